#pragma once

#include <vector>

#include "platform/engine/Sprite.h"
#include "platform/kit/Kit.h"

namespace brisk {

/// The vault with its treasures, and the door to the daily coin level.
struct TreasuryPanel : kit::Page {
    Ref<Text> levelText, multiplierText, crownsText;
    std::vector<Ref<Sprite>> items;  ///< named after their pictures, in the order of the upgrades; all start hidden
    Ref<Object> sunraySmall;         ///< stands behind the newest treasure
    Ref<Button> upgradeButton, dailyCoinsButton;
    Ref<Text> dailyCoinsLevelText;

    /// Welcomes a new treasure with sparks, and puts the rays behind it.
    void Highlight(Object& treasure) const;
};
TreasuryPanel AddTreasuryPanel(Object& parent, float topMargin);

struct TreasuryUpgradePopup : kit::Popup {
    Ref<Image> image;
    Ref<Text> bonusText;
    kit::TextButton buy;
};
TreasuryUpgradePopup AddTreasuryUpgradePopup(Object& parent);

/// The choice between a coin level's coins alone and, for money, as many gems on top.
struct CoinExchangePopup : kit::Popup {
    std::vector<Ref<Text>> amountTexts;
    kit::TextButton coinsOnly, withGems;
};
CoinExchangePopup AddCoinExchangePopup(Object& parent);

}  // namespace brisk
