#pragma once

#include <vector>

namespace brisk {

struct SaveData;

/// Which hint owns the top panel.
enum class HintType { none, getKeys, collectBoxes, merge, ruins, cursed, quest, shop, activateDoor, activateCry };

enum class Hint { crystal, door, shop, quests, merge, ruins, cursed, work, playForDoors, play };

/// The hints to try, the most useful first. Without `showAll`, those that do not suit the castle's state are left out.
std::vector<Hint> HintOrder(const std::vector<int>& roomStates, bool showAll);

/// The coins would buy the three eggs that hatch a mage.
bool CanBuyMageEgg(const SaveData& record, int shopPriceIncrease);

}  // namespace brisk
