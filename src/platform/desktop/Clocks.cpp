/*
 * Reads the date order, separator and decimal sign from the user's locale once, at construction.
 * Local time is UTC plus the zone's offset, looked up for the moment in question, so summer time
 * is followed.
 */
#include "platform/desktop/Clocks.h"

#include <langinfo.h>
#include <locale.h>

#include <ctime>

namespace brisk {
namespace {

DateTime UnixEpoch() { return DateTime::From({.year = 1970}); }

/// From a strftime pattern such as "%d.%m.%Y".
Culture CultureOfPattern(std::string_view pattern) {
    Culture culture;
    // "%d.%m.%Y" gives day first and '.', while "%m/%d/%y" matches neither test and keeps the
    // default order.
    if (pattern.starts_with("%d") || pattern.starts_with("%e")) culture.order = Culture::Order::DayMonthYear;
    if (pattern.starts_with("%Y") || pattern.starts_with("%y")) culture.order = Culture::Order::YearMonthDay;
    if (const auto at = pattern.find_first_of("./-"); at != std::string_view::npos) culture.separator = pattern[at];
    return culture;
}

}  // namespace

SystemClock::SystemClock() {
    if (const locale_t locale = newlocale(LC_TIME_MASK | LC_NUMERIC_MASK, "", nullptr)) {
        // The strings belong to the locale, so they are used up before it is freed.
        culture = CultureOfPattern(nl_langinfo_l(D_FMT, locale));
        if (*nl_langinfo_l(RADIXCHAR, locale) == ',') culture.decimalSeparator = ',';
        freelocale(locale);
    }
}

DateTime SystemClock::Now() const {
    const DateTime utc =
        UnixEpoch() + std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
    return utc + UtcOffsetAt(utc);
}

TimeSpan SystemClock::UtcOffsetAt(DateTime utc) const {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc - UnixEpoch()).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace brisk
