/*
 * Decides from saved progress which hints to try and in what order, and whether the coins suffice
 * for a mage. Both functions only read what they are given.
 */
#include "story/rules/Hints.h"

#include <algorithm>

#include "state/SaveData.h"
#include "story/rules/TutorialSteps.h"

namespace brisk {

// The list must reach one room past the curses and the ruins. With every room at -1 and showAll
// off, the order is crystal, door, merge, quests, playForDoors, work, play.
std::vector<Hint> HintOrder(const std::vector<int>& roomStates, bool showAll) {
    const int firstRoom = roomStates[storyRoom::firstDoor], dragonRoom = roomStates[storyRoom::dragon];
    const bool cursesAreNew = roomStates[storyRoom::curses] >= 0 && roomStates[storyRoom::curses + 1] < 0;
    // Ruins stay new while the next room is at 0, whereas curses stop being new there.
    const bool ruinsAreNew = roomStates[storyRoom::ruins] >= 0 && roomStates[storyRoom::ruins + 1] <= 0;

    std::vector<Hint> order{Hint::crystal, Hint::door};
    const auto add = [&order](Hint hint, bool isWanted) {
        if (isWanted) order.push_back(hint);
    };
    add(Hint::shop, firstRoom > 0 || showAll);
    add(Hint::quests, dragonRoom >= 0 || showAll);
    add(Hint::merge, dragonRoom < 0 || showAll);
    // One hint at most is added, and curses win when both are new.
    add(cursesAreNew ? Hint::cursed : Hint::ruins, cursesAreNew || ruinsAreNew);
    // Quests and work can appear twice; the earlier place is the one that counts for a caller
    // going down the list.
    add(Hint::quests, firstRoom < 1 || showAll);
    add(Hint::work, dragonRoom >= 0 || showAll);
    add(Hint::playForDoors, dragonRoom < 0 || (dragonRoom > 0 && showAll));
    order.insert(order.end(), {Hint::work, Hint::play});
    return order;
}

bool CanBuyMageEgg(const SaveData& record, int shopPriceIncrease) {
    const auto slot = std::ranges::find(record.shopItemTag, SavedText("Mage01_Egg_01"));
    // A shop without the egg means no, as does a price of zero or less below. Prices are found by
    // the position of the tag. A price of 40 with an increase of 10 takes 150 coins.
    if (slot == record.shopItemTag.end()) return false;
    const int price = record.shopItemPrice[slot - record.shopItemTag.begin()];
    return price > 0 && record.coins >= (price + shopPriceIncrease) * 3;
}

}  // namespace brisk
