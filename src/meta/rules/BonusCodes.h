#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisk {

class Assets;
struct SaveData;

/// A gift for typing a word in the settings, once for each save.
struct BonusCode {
    std::string bonusCodeID;  ///< compared exactly
    int levelRequired = 0;    ///< of `SaveData::level`
    int coins = 0;
    int hardCurrency = 0;
    int keys = 0;
    int mana = 0;
    int crowns = 0;
    int powerups = 0;  ///< of each
    int spells = 0;    ///< of each
};

std::vector<BonusCode> LoadBonusCodes(Assets& assets);

/// The code that the typed text earns this player now, or none.
const BonusCode* FindRedeemable(const std::vector<BonusCode>& codes, std::string_view typed, const SaveData& record);

}  // namespace brisk
