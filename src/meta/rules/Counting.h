#pragma once

#include <string>

namespace brisk {

/// How a counter walks from the value it shows to a new one.
struct CountSteps {
    int count;  ///< text updates, 60 at most
    int step;   ///< added by each; rounded, so the last one may pass the end
};

CountSteps StepsBetween(int startNumber, int endNumber);

/// A counter's text: 999, 1.23k, 12.3k, 123k, 1000000.
std::string UIFriendlyNumber(float number, char decimalSeparator = '.');

/// How many icons fly to a counter for a gain.
int FlyingIconCount(int amount);

/// The keys that the next win pays after a streak of at least one win.
constexpr int KeysForNextWin(int winStreak) { return winStreak == 1 || winStreak == 2 ? winStreak + 1 : winStreak; }

}  // namespace brisk
