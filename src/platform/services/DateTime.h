#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisk {

/// A length of time in ticks of 100 ns. Whole std::chrono units convert to it: `now + std::chrono::hours(24)`.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
constexpr TimeSpan FromSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local, LocalAmbiguous };

/// A calendar reading. Months and days count from 1.
struct DateParts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// What a wall clock reads, in ticks since the start of year 1. `DateTime{}` is the earliest possible time.
/// The kind only records where the value came from; comparisons ignore it.
struct DateTime {
    /// The last tick of the year 9999.
    static constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    /// A local time; the earliest possible time if the calendar has no such reading.
    static DateTime From(const DateParts& parts);
    DateParts Parts() const;
    /// Midnight at the start of this day.
    DateTime Date() const;

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks - b.ticks); }
    friend constexpr DateTime operator+(DateTime time, TimeSpan span) { return {time.ticks + span.count(), time.kind}; }
    friend constexpr DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
};

/// How a device writes dates in figures.
struct Culture {
    enum class Order { MonthDayYear, DayMonthYear, YearMonthDay };

    Order order = Order::MonthDayYear;
    char separator = '/';
    char decimalSeparator = '.';
};

/// A reading, and its distance from UTC where the text gave one.
struct ZonedTime {
    DateTime time;
    std::optional<TimeSpan> utcOffset;
};

/// "January" for 1 up to "December" for 12. These are also the months' terms.
std::string_view MonthName(int month);

/// Patterns know yyyy, M, MM, MMMM (in English), d, dd, H, HH, m, mm, s, ss, f to fffffff, zzz and 'quoted' text.
std::string FormatDate(DateTime time, std::string_view pattern, TimeSpan utcOffset = {});
/// The culture's date followed by the time of day, such as "10/25/2020 12:48:00".
std::string FormatDate(DateTime time, const Culture& culture);

/// Reads a text that follows the pattern to the letter.
std::optional<ZonedTime> ParseDateExact(std::string_view text, std::string_view pattern);
/// Reads a date as people write it: in the culture's figures, year first, or with an English month name
/// ("12:48 25 October, 2020"). The time of day may be left out.
std::optional<DateTime> ParseDate(std::string_view text, const Culture& culture);

}  // namespace brisk
