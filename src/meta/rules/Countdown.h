#pragma once

#include <chrono>
#include <string>

namespace brisk {

constexpr int maxLives = 5;
constexpr int livesRefillPrice = 100;  ///< gems
constexpr int secondsPerDay = 86400;

/// "00:59:59", or "01 days 02:03:04" from one day up.
std::string GetFormattedTime(std::chrono::milliseconds span);

/// The lives that have grown back when the lives timer stands at `remaining`, which is zero or less.
int LivesEarned(std::chrono::milliseconds remaining, std::chrono::milliseconds period);

/// Seconds until all lives are back when a level is started with `livesBefore` of them.
constexpr int SecondsUntilFullLives(int livesBefore) { return 1800 * (maxLives + 1 - livesBefore); }

}  // namespace brisk
