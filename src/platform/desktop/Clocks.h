#pragma once

#include "platform/services/Clock.h"

namespace brisk {

/// The machine's clock, time zone and date format.
class SystemClock final : public Clock {
public:
    SystemClock();

    DateTime Now() const override;
    TimeSpan UtcOffsetAt(DateTime utc) const override;
    Culture DeviceCulture() const override { return culture; }

private:
    Culture culture;
};

/// A clock that moves only when it is told to.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime now) : now(now) {}

    DateTime Now() const override { return now; }
    TimeSpan UtcOffsetAt(DateTime) const override { return utcOffset; }
    Culture DeviceCulture() const override { return culture; }

    void Advance(double seconds) { now += FromSeconds(seconds); }

    DateTime now;
    TimeSpan utcOffset{};
    Culture culture;
};

}  // namespace brisk
