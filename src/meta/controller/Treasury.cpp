/*
 * Sells treasury levels for crowns, and starts and pays out the daily coin level. BindTreasury
 * wires the buttons, and UpdateTreasury redraws the panel from the record, which is why a purchase
 * calls it after changing the level. The haul of a coin level travels through one preference:
 * CheckCoinLevel reads it, then either grants a small haul after a short wait or opens a popup
 * with two choices. CoinLevelReward empties the preference and grants the haul.
 */
#include <fmt/format.h>

#include "meta/GameStartManager.h"
#include "meta/panels/PopupCancel.h"
#include "meta/quests/QuestManager.h"
#include "meta/store/BuyingConsumables.h"
#include "meta/timers/TimerKeys.h"
#include "meta/views/Pieces.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/GameData.h"
#include "state/UISoundManager.h"

namespace brisk {
namespace {

/// A larger haul comes with the offer of as many gems.
constexpr int largestPlainPayout = 200;
// Preference key of a haul not yet granted; zero or less means nothing is waiting.
constexpr std::string_view coinsAfterLevel = "CoinsAfterLevel";
// The popup's price label and the purchase both use this id, so the price shown belongs to what is
// bought.
constexpr std::string_view payoutProduct = "level_001";

/// In crowns.
constexpr int UpgradePrice(int treasuryLevel) { return treasuryLevel + 1; }

/// The treasure that comes with a level, or none.
Sprite* TreasureOfLevel(const TreasuryPanel& panel, int treasuryLevel) {
    // Treasures start at level 2, so level 2 gives index 0 and level 4 gives index 2. Level 1
    // gives -1, which the cast turns into a huge unsigned number, so the single bounds check below
    // covers both ends.
    const auto index = static_cast<std::size_t>(treasuryLevel - 2);
    return index < panel.items.size() ? panel.items[index].Get() : nullptr;
}

}  // namespace

void GameStartManager::BindTreasury() {
    treasuryPanel.upgradeButton->OnClick(this, &GameStartManager::TreasuryUpgradeButton);
    treasuryPanel.dailyCoinsButton->OnClick(this, &GameStartManager::ButtonDailyCoins);
    treasuryUpgradePopup.buy.button->OnClick(this, &GameStartManager::BuyTreasuryUpgradeButton);
    AddPopupCancel(treasuryUpgradePopup, PopupCancel::Over::popup);
    coinExchaingePopup.coinsOnly.button->OnClick(this, &GameStartManager::ButtonCoinLevelRewardSC);
    coinExchaingePopup.withGems.button->OnClick(this, &GameStartManager::ButtonCoinLevelRewardHC);
}

void GameStartManager::UpdateTreasury() {
    const int level = record().treasuryLevel;
    treasuryPanel.levelText->SetText(
        engine().localization().Compose({Tr("Level_lowcase"), ":", " ", std::to_string(level)}));
    treasuryPanel.multiplierText->SetText(fmt::format("x{}", level));
    treasuryPanel.crownsText->SetNumber(record().crowns);
    // Treasures are shown here but never hidden: at level 3 the loop shows the items at index 0
    // and 1, and a level without an item is skipped.
    for (int reached = 2; reached <= level; ++reached) {
        if (Sprite* treasure = TreasureOfLevel(treasuryPanel, reached)) treasure->object().Show();
    }
    treasuryPanel.upgradeButton->object().SetActive(level < SaveData::maxTreasuryLevel);
}

void GameStartManager::SetDailyCoinsLevelText(const std::string& text) {
    treasuryPanel.dailyCoinsLevelText->SetText(text);
}

void GameStartManager::TreasuryUpgradeButton() {
    PlayButtonSound();
    const int level = record().treasuryLevel;
    // At the top level the popup would offer a level beyond the maximum.
    if (level >= SaveData::maxTreasuryLevel) return;
    ShowOnTop(treasuryUpgradePopup);
    treasuryUpgradePopup.bonusText->SetText(fmt::format("x{}", level + 1));
    // Crowns owned against crowns needed: 3 crowns at level 4 read 3/5.
    treasuryUpgradePopup.buy.label->SetText(fmt::format("{}/{}", record().crowns, UpgradePrice(level)));
    const Sprite* treasure = TreasureOfLevel(treasuryPanel, level + 1);
    treasuryUpgradePopup.image->SetPicture(treasure ? treasure->object().Name() : "");
    treasuryPanel.sunraySmall->Hide();
}

void GameStartManager::BuyTreasuryUpgradeButton() {
    PlayButtonSound();
    // Taken before the level goes up: at level 4 with 7 crowns the price is 5, which leaves 2
    // crowns and level 5. Read after the increment, it would be 6.
    const int price = UpgradePrice(record().treasuryLevel);
    if (record().crowns < price) return SendToBank(treasuryUpgradePopup);

    record().crowns -= price;
    ++record().treasuryLevel;
    // Payment and level are both in the record by now, so one save covers the two.
    gameData->SaveData();
    UpdateCurrencyNumber();
    UpdateTreasury();
    if (const Sprite* treasure = TreasureOfLevel(treasuryPanel, record().treasuryLevel)) {
        treasuryPanel.Highlight(treasure->object());
    }
    uiSoundManager->UpgradeSound();
    treasuryUpgradePopup.root->Hide();
}

bool GameStartManager::IsCoinLevelReady() const {
    return record().dailyCoinstInit ||
           services().preferences.GetString(timers::dailyCoins.textKey) == timers::dailyCoins.readyWord;
}

void GameStartManager::ButtonDailyCoins() {
    PlayButtonSound();
    log().Info("PlayerDailyCoinsTimer = " + services().preferences.GetString(timers::dailyCoins.textKey));
    if (!IsCoinLevelReady() || isLeaving) return;

    // The flag and the timer text each make IsCoinLevelReady true, so both are overwritten when
    // the level is claimed.
    record().dailyCoinstInit = false;
    treasuryPanel.dailyCoinsButton->interactable = false;
    services().preferences.SetString(timers::dailyCoins.textKey, timers::claimed);
    // Steps on before playing and wraps round: after index coinLevelCount - 1 comes 0.
    record().coinLevelToPlay = (record().coinLevelToPlay + 1) % SaveData::coinLevelCount;
    questManager->IncrementDailyQuest(QuestType::TreasuryDaily);
    gameData->SaveDailyQuests();
    CloudsCloseAnimation(record().coinLevelToPlay);
}

Routine GameStartManager::CheckCoinLevel() {
    const int won = services().preferences.GetInt(coinsAfterLevel);
    if (won <= 0) co_return;
    ShowPanel(*treasuryPanel.root);
    // A haul of 200 is granted without a question; 201 opens the popup.
    if (won <= largestPlainPayout) {
        co_await Seconds(1.5);
        CoinLevelReward(true);
        co_return;
    }
    for (const Ref<Text>& amount : coinExchaingePopup.amountTexts) amount->SetNumber(won);
    ShowOnTop(coinExchaingePopup);
    // After a restart the popup is up before the store has told its prices.
    while (coinExchaingePopup.root->IsActiveSelf()) {
        // Asked for again on each pass, so that a late price still appears. Hiding the popup, as
        // CoinLevelReward does, ends the loop.
        coinExchaingePopup.withGems.label->SetText(buyingConsumables->PriceText(payoutProduct));
        co_await Seconds(0.1);
    }
}

void GameStartManager::ButtonCoinLevelRewardSC() {
    PlayButtonSound();
    CoinLevelReward(true);
}

void GameStartManager::ButtonCoinLevelRewardHC() {
    // Without a store connection the haul is still granted, as coins only.
    if (!buyingConsumables->isIAPConnectionOn) return ButtonCoinLevelRewardSC();
    buyingConsumables->BuyButton(payoutProduct);
}

// With true, a haul of 350 gives 350 coins; with false, 350 gems come on top. A repeated call
// finds 0 in the preference.
void GameStartManager::CoinLevelReward(bool isCurrencyCoins) {
    // Cleared before the grant's save takes the preferences to the disk, or a kill would have it paid twice.
    const int won = services().preferences.GetInt(coinsAfterLevel);
    services().preferences.SetInt(coinsAfterLevel, 0);
    GiveRewards(Bundle(won, isCurrencyCoins ? 0 : won, 0, 0, 0));
    coinExchaingePopup.root->Hide();
}

}  // namespace brisk
