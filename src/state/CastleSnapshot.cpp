#include "state/CastleSnapshot.h"

#include <cstddef>

#include "state/SaveData.h"

namespace brisk {
namespace {

/// Empties every slot, and adds slots should the castle ever hold more than the record has room for.
void ClearSlots(SaveData& save, std::vector<SavedText>& tags, std::size_t needed) {
    if (tags.size() < needed) {
        tags.resize(needed);
        CompleteArrays(save, 0);
    }
    for (SavedText& tag : tags) {
        if (!tag || !tag->empty()) tag = "";
    }
}

}  // namespace

void StoreItems(SaveData& save, const std::vector<SavedItem>& items) {
    ClearSlots(save, save.moveableTag, items.size());
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        const SavedItem& item = items[slot];
        save.moveableTag[slot] = item.tag;
        save.moveableColumn[slot] = item.column;
        save.moveableRow[slot] = item.row;
        save.moveableHitPoints[slot] = item.hitPoints;
        save.moveableGreyPoints[slot] = item.greyPoints;
        save.moveableGreyPointsOrig[slot] = item.greyPointsOriginal;
        save.moveableIsLeft[slot] = item.isLeft;
    }
}

void StoreCreatures(SaveData& save, const std::vector<SavedCreature>& creatures) {
    ClearSlots(save, save.creatureTag, creatures.size());
    for (std::size_t slot = 0; slot < creatures.size(); ++slot) {
        const SavedCreature& creature = creatures[slot];
        save.creatureTag[slot] = creature.tag;
        save.creatureSleeping[slot] = creature.isSleeping;
        save.creatureColumn[slot] = creature.column;
        save.creatureRow[slot] = creature.row;
        save.creatureActionPoints[slot] = creature.actionPoints;
    }
}

}  // namespace brisk
