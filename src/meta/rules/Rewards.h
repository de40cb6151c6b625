#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace brisk {

struct SaveData;

/// Everything that a reward popup can show. A set's popups come in this order.
enum class RewardKind {
    coins,
    spell01,
    spell02,
    spell03,
    spell04,
    spell05,
    powerUpArea,
    powerUpRow,
    powerUpColumn,
    gems,
    crowns,
    hearts,
    superEggShell,
    mage,
    centaurEgg,
    centaur,
    chest,
    superEgg,
};

constexpr int rewardKindCount = static_cast<int>(RewardKind::superEgg) + 1;

/// An amount for each kind of reward. `{{100, 0, 1}}` is 100 coins and one second spell.
struct RewardSet {
    std::array<int, rewardKindCount> amounts{};

    int& operator[](RewardKind kind) { return amounts[static_cast<std::size_t>(kind)]; }
    int operator[](RewardKind kind) const { return amounts[static_cast<std::size_t>(kind)]; }
};

/// Currencies, with `spells` of each of the five spells and `powerUps` of each of the three power-ups.
RewardSet Bundle(int coins, int gems, int spells, int powerUps, int crowns);

/// Adds the kinds from coins to crowns to the record. Hearts, items and creatures are for the caller to deliver.
void AddRewards(SaveData& record, const RewardSet& rewards);

/// Some items, or creatures, of a pack from the store.
struct PackPart {
    RewardKind kind;
    std::string_view tag;
    int count;
    bool isCreature = false;
};

/// What a creature pack holds besides its currencies. Packs are told apart by their crowns.
std::vector<PackPart> CreaturePackParts(int crowns);
/// The whole pack as it is shown.
RewardSet CreaturePack(int coins, int gems, int crowns);

/// The name of a kind's picture; the coin's for a number that is no kind.
std::string_view GetRewardSprite(RewardKind kind);

/// The term that names a kind.
std::string_view RewardNameTerm(RewardKind kind);

}  // namespace brisk
