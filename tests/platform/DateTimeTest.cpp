/*
 * Checks how dates are counted, read and written, with the expected values worked out by hand.
 * Plain dates go through FormatDate and ParseDate, while SimulatedClock adds a culture, which sets
 * order and separator, and an offset from UTC, which its round-trip texts carry.
 */
#include <gtest/gtest.h>

#include "platform/desktop/Clocks.h"

namespace brisk {
namespace {

using namespace std::chrono_literals;
using Order = Culture::Order;

TEST(DateTime, CountsTicksFromTheFirstYear) {
    EXPECT_EQ(DateTime::From({1970, 1, 1}).ticks, 621'355'968'000'000'000);
    // Date drops the 23:50, so 29 hours lead from midnight to 5:00 the next day, which exists
    // because 2024 is a leap year. With the time kept, the result would be 1 March, 4:50.
    EXPECT_EQ(FormatDate(DateTime::From({2024, 2, 28, 23, 50}).Date() + 29h, "dd MMMM, H:mm"), "29 February, 5:00");
}

// The order matters only where numbers alone leave it open: 03/04 is 4 March with the month first,
// and 03.04 is 3 April with the day first. A month's name or a leading year settles it, and 25/10
// with the month first is refused, not swapped.
TEST(DateTime, ReadsDatesAsPeopleWriteThem) {
    const struct {
        const char* text;
        Order order;
        const char* read;
    } cases[] = {
        {"12:48 25 October, 2020", Order::MonthDayYear, "2020-10-25 12:48:00"},
        {"March 3, 2027", Order::DayMonthYear, "2027-03-03 00:00:00"},
        {"03/04/2026 5:00:09 PM", Order::MonthDayYear, "2026-03-04 17:00:09"},
        {"03.04.2026 05:00:09", Order::DayMonthYear, "2026-04-03 05:00:09"},
        {"2026-03-04T12:00:00", Order::DayMonthYear, "2026-03-04 12:00:00"},
        {"25/10/2026 05:00:00", Order::MonthDayYear, "unreadable"},
        {"30 February 2026", Order::MonthDayYear, "unreadable"},
        {"25:00 1 May 2026", Order::MonthDayYear, "unreadable"},
        {"گنجینه", Order::MonthDayYear, "unreadable"},
        {"", Order::MonthDayYear, "unreadable"},
    };
    for (const auto& [text, order, read] : cases) {
        const auto time = ParseDate(text, {.order = order});
        EXPECT_EQ(time ? FormatDate(*time, "yyyy-MM-dd HH:mm:ss") : "unreadable", read) << text;
    }
}

TEST(Clock, EveryCultureReadsWhatItWrote) {
    // Day and month are both below 13, so mixing them up would still give a valid date, which the
    // comparison then catches.
    SimulatedClock clock(DateTime::From({2026, 3, 4, 5, 6, 7}));
    for (const Culture culture : {Culture{}, Culture{Order::DayMonthYear, '.'}, Culture{Order::YearMonthDay, '-'}}) {
        clock.culture = culture;
        EXPECT_EQ(clock.FromText(clock.ToText(clock.Now())), clock.Now()) << clock.ToText(clock.Now());
    }
}

TEST(Clock, ARoundTripTextNamesTheSameInstantInAnotherZone) {
    SimulatedClock clock(DateTime::From({2024, 3, 1, 14, 5, 9}) + TimeSpan(1'234'567));
    clock.utcOffset = -(3h + 30min);
    const std::string text = clock.ToRoundTrip(clock.Now());
    EXPECT_EQ(text, "2024-03-01T14:05:09.1234567-03:30");

    clock.utcOffset = 1h;
    // The clock's reading stays at 14:05 when its offset changes. The text means 17:35 UTC, which
    // is 18:35 at +01:00, so 4 h 30 min later.
    EXPECT_EQ(clock.ParseExact(text), clock.Now() + 4h + 30min);
    EXPECT_EQ(clock.ParseExact("2024-03-01T14:05:09.250000+01:00", "yyyy-MM-dd'T'HH:mm:ss.ffffffzzz"),
              DateTime::From({2024, 3, 1, 14, 5, 9}) + 250ms);
    // Refused for three digits of fraction instead of seven, for a missing offset, and for a
    // missing time.
    for (const char* wrong : {"2024-03-01T14:05:09.123+01:00", "2024-03-01T14:05:09.1234567", "2024-03-01"}) {
        EXPECT_FALSE(clock.ParseExact(wrong)) << wrong;
    }
}

}  // namespace
}  // namespace brisk
