/*
 * Describes the kinds of reward in one table and builds, pays out and names rewards from it. The
 * table and the amounts of a RewardSet share the numbering of RewardKind, so one index serves for
 * both. Bundle and CreaturePack make the sets, and AddRewards pays the currencies among them into
 * the record.
 */
#include "meta/rules/Rewards.h"

#include "state/SaveData.h"

namespace brisk {
namespace {

struct KindInfo {
    std::string_view picture;
    std::string_view nameTerm;
    // The record's counter for this kind, or null where no counter is kept and AddRewards has to
    // pass it by.
    int SaveData::*stock = nullptr;
};

// The rows must stand in the order of RewardKind. A row too few would still compile and leave the
// last kinds with blank names.
constexpr std::array<KindInfo, rewardKindCount> kinds{{
    {"icons/coin", "reward_coins", &SaveData::coins},
    {"icons/spell_shuffle", "spell01_name", &SaveData::spell01},
    {"icons/spell_lightning", "spell02_name", &SaveData::spell02},
    {"icons/spell_dragon", "spell03_name", &SaveData::spell03},
    {"icons/spell_star", "spell04_name", &SaveData::spell04},
    {"icons/spell_fireball", "spell05_name", &SaveData::spell05},
    {"icons/powerup_area", "reward_area", &SaveData::powerUpArea},
    {"icons/powerup_row", "reward_row", &SaveData::powerUpRow},
    {"icons/powerup_column", "reward_column", &SaveData::powerUpColumn},
    {"icons/gem", "reward_gems", &SaveData::hardCurrency},
    {"icons/crown", "reward_crowns", &SaveData::crowns},
    {"icons/heart", "reward_hearts"},
    {"items/Super_Egg_Shell", "reward_shell"},
    {"creatures/Mage02_01", "reward_mage"},
    {"items/Centaur02_Egg_01", "reward_centaur_egg"},
    {"creatures/Centaur02_03", "reward_centaur"},
    {"items/Castle_Chest_07", "reward_chest"},
    {"items/Super_Egg", "reward_super_egg"},
}};

const KindInfo& InfoOf(RewardKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    // A negative number turns into a huge index in the cast, so it falls back to the first row
    // too.
    return index < kinds.size() ? kinds[index] : kinds.front();
}

}  // namespace

RewardSet Bundle(int coins, int gems, int spells, int powerUps, int crowns) {
    // The amounts go by position: coins, five spells, three power-ups, gems, crowns. The kinds
    // after crowns stay at zero.
    return {{coins, spells, spells, spells, spells, spells, powerUps, powerUps, powerUps, gems, crowns}};
}

void AddRewards(SaveData& record, const RewardSet& rewards) {
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        if (kinds[kind].stock) record.*kinds[kind].stock += rewards.amounts[kind];
    }
}

std::vector<PackPart> CreaturePackParts(int crowns) {
    switch (crowns) {
        case 1: return {{RewardKind::superEggShell, "Super_Egg_Shell", 2}, {RewardKind::mage, "Mage02_01", 1, true}};
        case 5:
            return {{RewardKind::centaurEgg, "Centaur02_Egg_01", 2}, {RewardKind::centaur, "Centaur02_03", 1, true}};
        case 10: return {{RewardKind::chest, "Castle_Chest_07", 2}, {RewardKind::superEgg, "Super_Egg", 4}};
        default: return {};
    }
}

RewardSet CreaturePack(int coins, int gems, int crowns) {
    RewardSet pack = Bundle(coins, gems, 0, 0, crowns);
    // With 1 crown the pack gets 2 egg shells and 1 mage on top of its currencies. A number of
    // crowns without parts leaves the currencies alone.
    for (const PackPart& part : CreaturePackParts(crowns)) pack[part.kind] = part.count;
    return pack;
}

std::string_view GetRewardSprite(RewardKind kind) { return InfoOf(kind).picture; }

std::string_view RewardNameTerm(RewardKind kind) { return InfoOf(kind).nameTerm; }

}  // namespace brisk
