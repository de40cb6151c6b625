#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/SaveData.h"

namespace brisk {

struct ContentTables;

/// What the item table and the creature table both say of a tag. The texts belong to the tables.
struct Collectible {
    std::string_view tag;
    std::string_view name;  ///< term
    std::string_view type;
    std::string_view description;  ///< term
    int level = 0;
    int score = 0;
    bool isCreature = false;

    std::string Picture() const { return (isCreature ? "creatures/" : "items/") + std::string(tag); }
    /// The tables mark "no description" with a short placeholder.
    bool HasDescription() const { return description.size() > 5; }
};

/// Looks among the items, then among the creatures.
std::optional<Collectible> FindCollectible(const ContentTables& tables, std::string_view tag);
/// Every level of a type: its items, then its creatures.
std::vector<Collectible> CollectionOfType(const ContentTables& tables, std::string_view type);
int CountItemTypes(const ContentTables& tables);

/// The highest level found of a type, if any has been.
std::optional<Collectible> HighestFound(const std::vector<SavedText>& slots, const ContentTables& tables,
                                        std::string_view type);
/// Every level up to the highest one found is unlocked.
bool IsUnlocked(const std::vector<SavedText>& slots, const ContentTables& tables, std::string_view tag);

/// Records a find. Gives the number of levels that its type has gained, or nothing when the find is no news.
std::optional<int> RecordFind(std::vector<SavedText>& slots, const ContentTables& tables, const Collectible& find);

/// A type without its digits is the term of its name: "Mage01" and "Mage02" are both "Mage".
std::string RemoveNumbers(std::string_view text);

}  // namespace brisk
