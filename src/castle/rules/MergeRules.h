#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "castle/CastleHosts.h"
#include "castle/rules/Families.h"

namespace brisk {

struct DataMoveable;

constexpr int smallestMerge = 3;
constexpr int bonusMerge = 5;

/// What a connected group of alike items turns into.
struct MergeYield {
    int upgraded;  ///< items of the next level
    int returned;  ///< items given back unchanged

    friend constexpr bool operator==(MergeYield, MergeYield) = default;
};

/// Five give two, so it pays to wait for a bigger group.
constexpr MergeYield YieldOf(int groupSize) {
    if (groupSize >= bonusMerge) return {2 * (groupSize / bonusMerge), groupSize % bonusMerge};
    return {1, groupSize - smallestMerge};
}

/// What the super egg and the random egg merge into. They only mark that the creatures are still to be drawn.
constexpr std::string_view manyCreatures = "Many_Creatures";
constexpr std::string_view randomCreature = "Random_Creature";

/// The tags of a table's rows of that level that may be drawn at random, or else the fallback.
template <class Row>
Tags RandomPool(const std::vector<Row>& table, int level, std::string_view fallback) {
    Tags pool;
    for (const Row& row : table) {
        if (row.isInRandomPull && row.level == level) pool.push_back(row.tag);
    }
    if (pool.empty()) pool.emplace_back(fallback);
    return pool;
}

/// The tags that a merge of this one can give, of which it takes one. Empty at the end of a chain; nothing at all for
/// a tag that stands in no chain.
std::optional<Tags> MergeResultsOf(std::string_view tag, const Families& families,
                                   const std::vector<DataMoveable>& items, const std::optional<RunningEvent>& event);

}  // namespace brisk
