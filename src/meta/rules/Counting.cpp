/*
 * Works out how counters move and how their numbers are written, with limits that keep the
 * animations short.
 */
#include "meta/rules/Counting.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brisk {
namespace {

constexpr int maxCountSteps = 60;
constexpr int maxFlyingIcons = 15;

/// Thousands with up to `decimals` places. Rounding the whole number first keeps exact halves exact.
std::string Thousands(float number, int decimals, char decimalSeparator) {
    // For 1234 with two decimals the last place is worth 10, so 123.4 rounds to 123 and the text
    // is "1.23k".
    const double lastPlace = std::pow(10.0, 3 - decimals);
    std::string text = fmt::format("{}k", std::nearbyint(number / lastPlace) * lastPlace / 1000);
    std::ranges::replace(text, '.', decimalSeparator);
    return text;
}

}  // namespace

CountSteps StepsBetween(int startNumber, int endNumber) {
    // Subtracting as floats avoids integer overflow between far-apart values.
    const float distance = static_cast<float>(endNumber) - static_cast<float>(startNumber);
    const float count = std::min(std::abs(distance), static_cast<float>(maxCountSteps));
    if (count == 0) return {0, 0};
    // A distance of 100 gives 60 steps of 2, and 70 gives 60 steps of 1, so the steps alone need
    // not land on the end value.
    return {static_cast<int>(count), static_cast<int>(std::nearbyint(distance / count))};
}

std::string UIFriendlyNumber(float number, char decimalSeparator) {
    if (number <= 999 || number >= 1'000'000) return fmt::format("{:.0f}", number);
    const int decimals = number < 10'000 ? 2 : number < 100'000 ? 1 : 0;
    return Thousands(number, decimals, decimalSeparator);
}

int FlyingIconCount(int amount) { return std::clamp(amount, 1, maxFlyingIcons); }

}  // namespace brisk
