#pragma once

#include <chrono>

#include "platform/services/DateTime.h"

namespace brisk {

constexpr int dailyBonusDays = 28;

/// What is remembered of a collection: five in the morning of its day, even when that is still to come.
inline DateTime DailyBonusStamp(DateTime collected) { return collected.Date() + std::chrono::hours(5); }

constexpr DateTime NextDailyBonusTime(DateTime stamp) { return stamp + std::chrono::hours(24); }

/// Days count from 0 here. A missed day is not skipped.
constexpr int NextDailyBonusDay(int day) { return (day + 1) % dailyBonusDays; }

}  // namespace brisk
