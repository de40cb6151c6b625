/*
 * Turns time spans into clock text and an overdue lives timer into a number of lives.
 */
#include "meta/rules/Countdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace brisk {

std::string GetFormattedTime(std::chrono::milliseconds span) {
    const auto days = std::chrono::floor<std::chrono::days>(span);
    const std::chrono::hh_mm_ss rest{span - days};
    const std::string clock =
        fmt::format("{:02}:{:02}:{:02}", rest.hours().count(), rest.minutes().count(), rest.seconds().count());
    return days.count() > 0 ? fmt::format("{:02} days {}", days.count(), clock) : clock;
}

int LivesEarned(std::chrono::milliseconds remaining, std::chrono::milliseconds period) {
    // Division rounded up: with a 30-minute period, 31 minutes past zero give 2. At exactly zero
    // this is 0, which the clamp lifts to 1.
    const std::int64_t periodsBegun = (-remaining.count() + period.count() - 1) / period.count();
    return static_cast<int>(std::clamp<std::int64_t>(periodsBegun, 1, maxLives));
}

}  // namespace brisk
