#pragma once

#include <optional>
#include <vector>

#include "meta/rules/Gates.h"

namespace brisk {

/// The values of `SaveData::tutorialStep`, each named after what it teaches.
namespace step {
constexpr int arrival = 0, firstMerge = 1, keepMerging = 2, crystal = 3, cage = 4, furniture = 5, wakeUp = 6;
constexpr int firstLevel = firstLevelStep, firstDoor = 8, quests = 9, moreQuests = 10, shop = 11;
constexpr int creatureMerge = menusOpenStep, praise = 13, hintButton = 14, last = 15, finished = 51;
}  // namespace step

/// The rooms in which the story happens.
namespace storyRoom {
constexpr int treasury = 1;   ///< the dragon opens it
constexpr int entrance = 3;   ///< the first merges
constexpr int gateHall = 45;  ///< the first crystal and the first cage
constexpr int firstDoor = 4;
constexpr int dragon = 5;
constexpr int ruins = 6;
constexpr int curses = 8;
constexpr int lastWithHints = 10;
}  // namespace storyRoom

/// Gems for the egg that the shop step sells.
constexpr int luckyEggPrice = 75;

/// The shop step ends with the purchase, or when the player cannot make it or has no need of the lesson.
constexpr bool IsShopLessonOver(int gemsAtStart, int gems) {
    constexpr int plenty = 400;
    return gemsAtStart - gems == luckyEggPrice || gems < luckyEggPrice || gems >= plenty;
}

/// The seconds between context hints, which grow rarer as the castle opens; none once they stop coming by themselves.
inline std::optional<float> HintInterval(const std::vector<int>& roomStates) {
    if (roomStates[storyRoom::dragon] <= 0) return 10;
    if (roomStates[storyRoom::ruins] < 0) return 30;
    return std::nullopt;
}

/// While the first rooms are being furnished, the hand points out every free box.
inline bool IsWorkLabelWanted(const std::vector<int>& roomStates) {
    return roomStates[storyRoom::firstDoor] >= 0 && roomStates[storyRoom::ruins] <= 0;
}

}  // namespace brisk
