/*
 * Copies the castle's items and creatures into the save record, which holds them as parallel
 * arrays: one slot number ties together a tag and its numbers. An empty tag marks a slot as
 * unused. Items go through `ItemSlots`, which writes over the old slots and empties the rest at
 * the end, while creatures are written after all their slots are emptied. Both grow the arrays
 * first when they are too short.
 */
#include "state/CastleSnapshot.h"

#include <cstddef>

#include "state/SaveData.h"

namespace brisk {
namespace {

/// Adds slots should the castle ever hold more than the record has room for.
void MakeRoom(SaveData& save, std::vector<SavedText>& tags, std::size_t needed) {
    if (tags.size() >= needed) return;
    tags.resize(needed);
    // Only the tags have grown so far. The callers write the other arrays at the same slots, so
    // they rely on this call to bring those to length.
    CompleteArrays(save, 0);
}

/// Empties every slot from `first` on.
void ClearSlots(std::vector<SavedText>& tags, std::size_t first) {
    for (std::size_t slot = first; slot < tags.size(); ++slot) {
        SavedText& tag = tags[slot];
        // A slot without any text gets an empty one too; a text that is already empty is left
        // alone.
        if (!tag || !tag->empty()) tag = "";
    }
}

}  // namespace

void ItemSlots::Add(const std::string& tag, int column, int row, int hitPoints, int greyPoints, int greyPointsOriginal,
                    bool isLeft) {
    // `next` is raised first, so it is also the length needed: the third item takes slot 2 and
    // needs 3 slots.
    const std::size_t slot = next++;
    MakeRoom(save, save.moveableTag, next);
    save.moveableTag[slot] = tag;
    save.moveableColumn[slot] = column;
    save.moveableRow[slot] = row;
    save.moveableHitPoints[slot] = hitPoints;
    save.moveableGreyPoints[slot] = greyPoints;
    save.moveableGreyPointsOrig[slot] = greyPointsOriginal;
    save.moveableIsLeft[slot] = isLeft;
}

// With five items saved before and three now, slots 3 and 4 would otherwise keep their old tags.
// Only tags are emptied; the numbers beside them stay.
void ItemSlots::Finish() { ClearSlots(save.moveableTag, next); }

void StoreItems(SaveData& save, const std::vector<SavedItem>& items) {
    // Growing once here spares `Add` from growing the arrays item by item.
    MakeRoom(save, save.moveableTag, items.size());
    ItemSlots slots(save);
    for (const SavedItem& item : items) slots.Add(item);
    slots.Finish();
}

bool CastleSnapshotSource::StoreSnapshotOfItems(SaveData& save) const {
    // No list and an empty list differ: the first leaves the record alone and returns false, the
    // second empties every slot and returns true.
    const auto items = SnapshotItems();
    if (items) StoreItems(save, *items);
    return items.has_value();
}

void StoreCreatures(SaveData& save, const std::vector<SavedCreature>& creatures) {
    MakeRoom(save, save.creatureTag, creatures.size());
    // Has to come before the loop, or it would wipe the new tags. Slots beyond the last creature
    // simply stay empty.
    ClearSlots(save.creatureTag, 0);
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
