/*
 * Turns dates into text and back by way of `DateParts`, the calendar fields that stand between
 * ticks and characters. Formatting and exact parsing share `TakePiece` and `PartOf`, so both walk
 * a pattern the same way. Free-form parsing has no pattern: it gathers the bare figures first and
 * gives them their meaning at the end, once their number and any month name are known. Both
 * parsers let impossible values such as month 0 or minute -1 run on to `TimeOf`, which refuses
 * them.
 */
#include "platform/services/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace brisk {
namespace {

namespace chrono = std::chrono;

// Tick 0. `sys_days` counts from 1970, so conversions in both directions go through this day.
constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr int fractionDigits = 7;
constexpr std::array<std::string_view, 12> monthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Ignores case; texts of different length are never equal. The bytes go in as unsigned because
// `std::tolower` is undefined for most negative values.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Nothing for a reading the calendar lacks. The plain ranges are tested first, then `ok` catches
// what depends on month and year, such as 30 February or 29 February 2023.
std::optional<DateTime> TimeOf(const DateParts& parts) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(parts.year, 1, 9999) || !within(parts.month, 1, 12) || !within(parts.day, 1, 31)) return {};
    if (!within(parts.hour, 0, 23) || !within(parts.minute, 0, 59) || !within(parts.second, 0, 59)) return {};
    const chrono::year_month_day date = chrono::year(parts.year) / parts.month / parts.day;
    if (!date.ok()) return {};
    return DateTime{0, DateTimeKind::Local} + (chrono::sys_days(date) - firstDay) + chrono::hours(parts.hour) +
           chrono::minutes(parts.minute) + chrono::seconds(parts.second);
}

/// A run of one pattern letter, or with no letter a piece of plain text.
struct PatternPiece {
    char letter;
    std::string_view text;

    int Width() const { return static_cast<int>(text.size()); }
};

PatternPiece TakePiece(std::string_view& pattern) {
    const char first = pattern.front();
    if (first == '\'') {
        // Without a closing quote `find` gives `npos` and the rest of the pattern counts as text;
        // the `min` below then keeps the two counted quotes from reaching past the end.
        const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
        pattern.remove_prefix(std::min(quoted.size() + 2, pattern.size()));
        return {0, quoted};
    }
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(first));
    pattern.remove_prefix(run.size());
    return {std::string_view("yMdHmsfz").find(first) == std::string_view::npos ? '\0' : first, run};
}

// Gives a reference, so the formatter reads and the exact parser writes through one mapping.
// Callers deal with f, z and plain text beforehand, which leaves s for the default.
int& PartOf(DateParts& parts, char letter) {
    switch (letter) {
        case 'y': return parts.year;
        case 'M': return parts.month;
        case 'd': return parts.day;
        case 'H': return parts.hour;
        case 'm': return parts.minute;
        default: return parts.second;
    }
}

/// Takes a date text apart from the front. A read that does not fit takes nothing.
struct Scanner {
    std::string_view rest;

    bool Take(std::string_view expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(expected.size());
        return true;
    }

    std::string_view TakeWhile(bool (*belongs)(char), std::size_t most = std::string_view::npos) {
        std::size_t count = 0;
        while (count < std::min(most, rest.size()) && belongs(rest[count])) ++count;
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    // Takes at most `mostDigits` and leaves further digits for the next read. Callers ask for
    // seven at most, so the value fits an int.
    std::optional<int> TakeNumber(std::size_t fewestDigits, std::size_t mostDigits) {
        const std::string_view digits = TakeWhile(IsDigit, mostDigits);
        if (digits.size() < fewestDigits) return {};
        int value = 0;
        for (const char digit : digits) value = value * 10 + (digit - '0');
        return value;
    }

    std::optional<TimeSpan> TakeUtcOffset() {
        // An absent part becomes sign 0 or -1, and the one test below refuses them all. "-05:30"
        // gives -(5 * 60 + 30) = -330 minutes.
        const int sign = Take("+") ? 1 : Take("-") ? -1 : 0;
        const int hours = TakeNumber(2, 2).value_or(-1);
        const int minutes = Take(":") ? TakeNumber(2, 2).value_or(-1) : -1;
        if (sign == 0 || hours < 0 || hours > 14 || minutes < 0 || minutes > 59) return {};
        return sign * chrono::minutes(hours * 60 + minutes);
    }
};

/// 0 for a word that is neither a month's name nor its first three letters.
int MonthOf(std::string_view word) {
    for (int month = 1; month <= 12; ++month) {
        if (SameLetters(word, MonthName(month)) || SameLetters(word, MonthName(month).substr(0, 3))) return month;
    }
    return 0;
}

/// Gives the figures of a date their meaning. A year shows itself by being too large for anything else.
bool PlaceFigures(const std::vector<int>& figures, int namedMonth, const Culture& culture, DateParts& parts) {
    // Beside a named month only a day and a year may remain; a stray figure fails the date.
    if (figures.size() != (namedMonth ? 2u : 3u)) return false;
    // No day or month exceeds 31, so 2020 in front must be the year. Otherwise the year is the
    // last figure, taken as written: 20 means the year 20.
    const bool yearFirst = figures.front() > 31;
    const std::size_t next = yearFirst ? 1 : 0;
    parts.year = yearFirst ? figures.front() : figures.back();
    if (namedMonth) {
        parts.month = namedMonth;
        parts.day = figures[next];
    } else {
        // For 25/10/2020 in day-first order `next` is 0, so the month is figure 1 and the day
        // figure 0. After a leading year the month comes first whatever the culture.
        const bool dayFirst = !yearFirst && culture.order == Culture::Order::DayMonthYear;
        parts.month = figures[dayFirst ? next + 1 : next];
        parts.day = figures[dayFirst ? next : next + 1];
    }
    return true;
}

}  // namespace

DateTime DateTime::From(const DateParts& parts) { return TimeOf(parts).value_or(DateTime{}); }

DateParts DateTime::Parts() const {
    // Clamped because arithmetic on ticks can leave the years 1 to 9999.
    const TimeSpan sinceStart(std::clamp<std::int64_t>(ticks, 0, maxTicks));
    const auto days = chrono::floor<chrono::days>(sinceStart);
    const chrono::year_month_day date(firstDay + days);
    // The second within the day: 50645 becomes 14:04:05, from 50645 / 3600 = 14, 50645 / 60 % 60 =
    // 4 and 50645 % 60 = 5.
    const int second = static_cast<int>(chrono::floor<chrono::seconds>(sinceStart - days).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

DateTime DateTime::Date() const { return DateTime{0, kind} + chrono::floor<chrono::days>(TimeSpan(ticks)); }

// `at` throws for a month outside 1 to 12; 0 wraps round to a huge index.
std::string_view MonthName(int month) { return monthNames.at(month - 1); }

std::string FormatDate(DateTime time, std::string_view pattern, TimeSpan utcOffset) {
    DateParts parts = time.Parts();
    std::string text;
    while (!pattern.empty()) {
        const PatternPiece piece = TakePiece(pattern);
        if (piece.letter == 0) {
            text += piece.text;
        } else if (piece.text == "MMMM") {
            text += MonthName(parts.month);
        } else if (piece.letter == 'f') {
            // Cuts and never rounds: a fraction of 1239999 ticks under fff gives 123.
            text += fmt::format("{:07}", time.ticks % TimeSpan::period::den).substr(0, piece.text.size());
        } else if (piece.letter == 'z') {
            const auto minutes = chrono::floor<chrono::minutes>(chrono::abs(utcOffset)).count();
            text += fmt::format("{}{:02}:{:02}", utcOffset.count() < 0 ? '-' : '+', minutes / 60, minutes % 60);
        } else {
            text += fmt::format("{:0{}}", PartOf(parts, piece.letter), piece.Width());
        }
    }
    return text;
}

std::string FormatDate(DateTime time, const Culture& culture) {
    std::string pattern = culture.order == Culture::Order::MonthDayYear   ? "MM/dd/yyyy HH:mm:ss"
                          : culture.order == Culture::Order::DayMonthYear ? "dd/MM/yyyy HH:mm:ss"
                                                                          : "yyyy/MM/dd HH:mm:ss";
    std::ranges::replace(pattern, '/', culture.separator);
    return FormatDate(time, pattern);
}

std::optional<ZonedTime> ParseDateExact(std::string_view text, std::string_view pattern) {
    Scanner scanner{text};
    DateParts parts;
    TimeSpan fraction{};
    std::optional<TimeSpan> utcOffset;
    while (!pattern.empty()) {
        const PatternPiece piece = TakePiece(pattern);
        if (piece.letter == 0) {
            if (!scanner.Take(piece.text)) return {};
        } else if (piece.text == "MMMM") {
            parts.month = MonthOf(scanner.TakeWhile(IsLetter));
        } else if (piece.letter == 'z') {
            utcOffset = scanner.TakeUtcOffset();
            if (!utcOffset) return {};
        } else {
            // A single letter may match two digits, as M does in "12", while a fraction takes
            // exactly its width. The cap of seven makes a longer run of letters fail.
            const int most = piece.letter == 'f' ? piece.Width() : std::max(piece.Width(), 2);
            const auto number = scanner.TakeNumber(piece.Width(), std::min(most, fractionDigits));
            if (!number) return {};
            if (piece.letter == 'f') {
                fraction = TimeSpan(*number);
                // Scales the digits up to ticks: 123 under fff becomes 1230000.
                for (int digit = piece.Width(); digit < fractionDigits; ++digit) fraction *= 10;
            } else {
                PartOf(parts, piece.letter) = *number;
            }
        }
    }
    const auto time = TimeOf(parts);
    if (!time || !scanner.rest.empty()) return {};
    // The offset is handed back unapplied; `Clock::ParseExact` does the subtraction.
    return ZonedTime{*time + fraction, utcOffset};
}

std::optional<DateTime> ParseDate(std::string_view text, const Culture& culture) {
    Scanner scanner{text};
    DateParts parts;
    std::vector<int> figures;
    int namedMonth = 0;
    while (!scanner.rest.empty()) {
        // Without a digit in front this read takes nothing, so the branches below still see the
        // whole text. Each turn of the loop takes at least one character or returns, so it ends.
        if (const auto number = scanner.TakeNumber(1, 4)) {
            if (!scanner.Take(":")) {
                figures.push_back(*number);
                continue;
            }
            parts.hour = *number;
            parts.minute = scanner.TakeNumber(2, 2).value_or(-1);
            if (scanner.Take(":")) parts.second = scanner.TakeNumber(2, 2).value_or(-1);
        } else if (const std::string_view word = scanner.TakeWhile(IsLetter); !word.empty()) {
            if (SameLetters(word, "AM") || SameLetters(word, "PM")) {
                // 12 AM gives 12 % 12 + 0 = 0 and 3 PM gives 3 + 12 = 15. This changes the hour
                // read so far, so the marker has to follow the time.
                parts.hour = parts.hour % 12 + (SameLetters(word, "PM") ? 12 : 0);
            } else if (word != "T") {
                namedMonth = MonthOf(word);
                if (!namedMonth) return {};
            }
        } else if (scanner.TakeWhile([](char c) { return std::string_view(" ,./-").find(c) != std::string_view::npos; })
                       .empty()) {
            return {};
        }
    }
    if (!PlaceFigures(figures, namedMonth, culture, parts)) return {};
    return TimeOf(parts);
}

}  // namespace brisk
