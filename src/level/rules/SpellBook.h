/*
 * A constant table of the spells, with their price, unlock level, texts and the save field that
 * counts their charges.
 */
#pragma once

#include <array>
#include <string_view>

#include "state/SaveData.h"

namespace brisk {

enum SpellNumber { noSpell, shuffleSpell, lightningSpell, dragonBreathSpell, shootingStarSpell, fireballSpell };

inline constexpr int chargesPerPurchase = 3;

struct Spell {
    SpellNumber number;
    int unlockLevel;
    int price;  ///< gems for one purchase
    // A pointer to a member, so one piece of code can read or change the charges of whichever
    // spell it is given, as `record.*spell.charges`.
    int SaveData::*charges;
    std::string_view picture, nameTerm, descriptionTerm;

    bool IsUnlocked(const SaveData& record) const { return record.level >= unlockLevel; }
};

// Must stay in the order of SpellNumber, not of unlock level, since SpellOf(2) takes index 1,
// lightningSpell. noSpell has no entry.
inline constexpr std::array<Spell, 5> spellBook{{
    {shuffleSpell, 114, 300, &SaveData::spell01, "icons/spell_shuffle", "spell01_name", "spell01_descr"},
    {lightningSpell, 109, 300, &SaveData::spell02, "icons/spell_lightning", "spell02_name", "spell02_descr"},
    {dragonBreathSpell, 110, 400, &SaveData::spell03, "icons/spell_dragon", "spell03_name", "spell03_descr"},
    {shootingStarSpell, 112, 400, &SaveData::spell04, "icons/spell_star", "spell04_name", "spell04_descr"},
    {fireballSpell, 117, 500, &SaveData::spell05, "icons/spell_fireball", "spell05_name", "spell05_descr"},
}};

/// `number` is 1 to 5.
constexpr const Spell& SpellOf(int number) { return spellBook[static_cast<std::size_t>(number - 1)]; }

}  // namespace brisk
