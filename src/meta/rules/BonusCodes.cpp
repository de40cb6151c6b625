/*
 * Reads the bonus codes and finds the one that a typed text earns, without paying it or marking it
 * as used.
 */
#include "meta/rules/BonusCodes.h"

#include <algorithm>

#include "platform/services/Json.h"
#include "state/SaveData.h"

namespace brisk {

std::vector<BonusCode> LoadBonusCodes(Assets& assets) {
    std::vector<BonusCode> codes;
    for (const Json& code : Json::Load(assets, "meta/bonusCodes.json").Items()) {
        // Gifts that a row leaves out count as 0, so a row need only name what it gives.
        codes.push_back({.bonusCodeID = code["bonusCodeID"].Text(),
                         .levelRequired = code["levelRequired"].Int(0),
                         .coins = code["coins"].Int(0),
                         .hardCurrency = code["hardCurrency"].Int(0),
                         .keys = code["keys"].Int(0),
                         .mana = code["mana"].Int(0),
                         .crowns = code["crowns"].Int(0),
                         .powerups = code["powerups"].Int(0),
                         .spells = code["spells"].Int(0)});
    }
    return codes;
}

// The result points into the list, so it is valid only while that list stays unchanged. A used
// code, an unknown one and one whose level is not reached yet all give null alike.
const BonusCode* FindRedeemable(const std::vector<BonusCode>& codes, std::string_view typed, const SaveData& record) {
    if (typed.empty() || std::ranges::count(record.bonusCodesUsed, typed) > 0) return nullptr;
    const auto found = std::ranges::find_if(
        codes, [&](const BonusCode& code) { return code.bonusCodeID == typed && record.level >= code.levelRequired; });
    return found == codes.end() ? nullptr : &*found;
}

}  // namespace brisk
