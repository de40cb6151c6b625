/*
 * Looks up tags and types in the item and creature tables, and keeps track of the highest level
 * found of each type. The progress lives in a list of saved slots, where a type takes one slot
 * holding the tag of its highest find; lower levels count as found without being stored.
 * RecordFind keeps to that by overwriting a type's slot, and HighestFound depends on it when it
 * stops at the first match.
 */
#include "meta/rules/Collection.h"

#include <algorithm>
#include <set>

#include "state/ContentTables.h"

namespace brisk {
namespace {

template <class Row>
Collectible Describe(const Row& row) {
    return {row.tag, row.name, row.type, row.description, row.level, row.score, std::is_same_v<Row, DataCreature>};
}

}  // namespace

std::optional<Collectible> FindCollectible(const ContentTables& tables, std::string_view tag) {
    if (tables.moveables.TagExists(tag)) return Describe(tables.moveables.Get(tag));
    if (tables.creatures.TagExists(tag)) return Describe(tables.creatures.Get(tag));
    return std::nullopt;
}

std::vector<Collectible> CollectionOfType(const ContentTables& tables, std::string_view type) {
    std::vector<Collectible> levels;
    const auto gather = [&](const auto& rows) {
        for (const auto& row : rows) {
            if (row.type == type) levels.push_back(Describe(row));
        }
    };
    gather(tables.moveables.dataMoveables);
    gather(tables.creatures.dataCreatures);
    return levels;
}

// A type that occurs in both tables counts once.
int CountItemTypes(const ContentTables& tables) {
    std::set<std::string_view> types;
    for (const DataMoveable& row : tables.moveables.dataMoveables) types.insert(row.type);
    for (const DataCreature& row : tables.creatures.dataCreatures) types.insert(row.type);
    return static_cast<int>(types.size());
}

std::optional<Collectible> HighestFound(const std::vector<SavedText>& slots, const ContentTables& tables,
                                        std::string_view type) {
    for (const SavedText& slot : slots) {
        // Empty slots are passed over rather than ending the search, and so are tags that neither
        // table knows.
        if (!HasText(slot)) continue;
        if (const auto found = FindCollectible(tables, *slot); found && found->type == type) return found;
    }
    return std::nullopt;
}

bool IsUnlocked(const std::vector<SavedText>& slots, const ContentTables& tables, std::string_view tag) {
    const auto wanted = FindCollectible(tables, tag);
    if (!wanted) return false;
    const auto highest = HighestFound(slots, tables, wanted->type);
    // With level 4 as the highest find, levels 1 to 4 are unlocked and level 5 is not.
    return highest && highest->level >= wanted->level;
}

std::optional<int> RecordFind(std::vector<SavedText>& slots, const ContentTables& tables, const Collectible& find) {
    const auto highest = HighestFound(slots, tables, find.type);
    if (highest && highest->level >= find.level) return std::nullopt;

    // A known type reuses the slot of its old highest tag; a new type takes the first empty slot.
    // When no slot is free, nothing is recorded.
    const auto slot = std::ranges::find_if(
        slots, [&](const SavedText& held) { return highest ? held == highest->tag : !HasText(held); });
    if (slot == slots.end()) return std::nullopt;
    *slot = find.tag;
    // Going from level 2 to level 5 gives 3, and a first find at level 3 also gives 3.
    return find.level - (highest ? highest->level : 0);
}

std::string RemoveNumbers(std::string_view text) {
    std::string letters(text);
    std::erase_if(letters, [](char c) { return c >= '0' && c <= '9'; });
    return letters;
}

}  // namespace brisk
