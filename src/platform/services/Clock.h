#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/DateTime.h"

namespace brisk {

/// The device's calendar clock, with its time zone and its way of writing dates.
class Clock {
public:
    /// Keeps every tick and the zone, so it reads back the same on any device: 2024-03-01T14:05:09.1234567+01:00.
    static constexpr std::string_view roundTripPattern = "yyyy-MM-dd'T'HH:mm:ss.fffffffzzz";

    virtual ~Clock() = default;

    /// The local time.
    virtual DateTime Now() const = 0;
    /// How far local time is ahead of UTC at the given UTC time.
    virtual TimeSpan UtcOffsetAt(DateTime utc) const = 0;
    virtual Culture DeviceCulture() const = 0;

    /// The time as the device's culture writes it.
    std::string ToText(DateTime time) const;
    /// Reads a date in the device's culture. An unreadable text counts as the earliest possible time.
    DateTime FromText(std::string_view text) const;

    std::string ToRoundTrip(DateTime local) const;
    /// Reads a text of exactly this pattern and gives the instant in local time.
    std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern = roundTripPattern) const;
};

}  // namespace brisk
