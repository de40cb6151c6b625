/*
 * Finds what a tag merges into by trying the kinds of chain in turn, where the first match
 * decides. Chains with an ordinary end go through NextIn with nothing after the top; the others
 * name what their top level yields instead.
 */
#include "castle/rules/MergeRules.h"

#include <algorithm>

#include "state/ContentTables.h"

namespace brisk {
namespace {

/// The next level of a tag that stands in the chain; after the top level comes `afterTop`.
Tags NextIn(const Tags& chain, std::string_view tag, Tags afterTop = {}) {
    // The tag must stand in the chain, or this steps past the end. In a chain A, B, C, tag B gives
    // C, and C gives afterTop.
    const auto next = std::ranges::find(chain, tag) + 1;
    return next == chain.end() ? afterTop : Tags{*next};
}

}  // namespace

std::optional<Tags> MergeResultsOf(std::string_view tag, const Families& families,
                                   const std::vector<DataMoveable>& items, const std::optional<RunningEvent>& event) {
    for (const Tags& chain : families.plainFamilies) {
        if (Contains(chain, tag)) return NextIn(chain, tag);
    }
    if (const Tags* chain = families.CreatureFamilyOf(tag)) return NextIn(*chain, tag);
    // These two give markers instead of item tags, and are tested before superEggTags below so
    // that the marker wins.
    if (tag == itemTag::superEgg) return Tags{std::string(manyCreatures)};
    if (tag == itemTag::randomEgg) return Tags{std::string(randomCreature)};
    if (Contains(families.basketTags, tag)) return Tags{};
    if (const auto shell = std::ranges::find(families.eggShellTags, tag); shell != families.eggShellTags.end()) {
        // The lists are parallel: the shell at position 2 gives the merge tag at position 2.
        return Tags{families.eggShellMergeTags[shell - families.eggShellTags.begin()]};
    }

    const struct {
        const Tags& chain;
        Tags afterTop;
    } chains[] = {
        {families.essenceDarkTags, families.essenceSmallTags},
        {families.garbBoxTags, RandomPool(items, 1, itemTag::plainChair)},
        {families.garbPlankTags, families.garbPlankDropTags},
        {families.garbPotTags, families.garbPotDropTags},
        {families.eventMergeTags, event ? Tags{event->eventShellTag} : Tags{}},
        {families.eventWinTags, event ? Tags{event->eventEggTag} : Tags{}},
        {families.superEggTags, {}},
        {families.prisonTags, {}},
        {families.chestRoyaleTags, {}},
    };
    for (const auto& [chain, afterTop] : chains) {
        if (Contains(chain, tag)) return NextIn(chain, tag, afterTop);
    }
    return std::nullopt;
}

}  // namespace brisk
