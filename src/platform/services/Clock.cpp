#include "platform/services/Clock.h"

namespace brisk {

std::string Clock::ToText(DateTime time) const { return FormatDate(time, DeviceCulture()); }

DateTime Clock::FromText(std::string_view text) const { return ParseDate(text, DeviceCulture()).value_or(DateTime{}); }

std::string Clock::ToRoundTrip(DateTime local) const {
    // The offset is known by UTC time, so a first guess finds that time to within a change of the clocks.
    const DateTime nearUtc = local - UtcOffsetAt(local);
    return FormatDate(local, roundTripPattern, UtcOffsetAt(nearUtc));
}

std::optional<DateTime> Clock::ParseExact(std::string_view text, std::string_view pattern) const {
    const auto zoned = ParseDateExact(text, pattern);
    if (!zoned) return {};
    if (!zoned->utcOffset) return zoned->time;
    const DateTime utc = zoned->time - *zoned->utcOffset;
    return utc + UtcOffsetAt(utc);
}

}  // namespace brisk
