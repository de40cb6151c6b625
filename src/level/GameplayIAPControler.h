#pragma once

#include "level/views/SpellViews.h"

namespace brisk {

/// Offers gems to a player who runs short in a level, and grants whatever the store delivers while one runs.
class GameplayIAPControler final : public Component {
public:
    GameplayIAPControler(GemOffer notEnoughGoldPopup, GemReceipt IAPPopup)
        : notEnoughGoldPopup(std::move(notEnoughGoldPopup)), IAPPopup(std::move(IAPPopup)) {}

    /// `powerUps` is added to each spell and to each power-up that can be brought into a level.
    void GiveIAPRewardsConsumables(int coins, int hardCurrency, int powerUps, int crowns);
    void GiveIAPRewardsTreeMoney();

private:
    void OnFirstRun() override;
    Routine UpdateIAPText();
    void BuyIAP_005_Button();
    void ButtonCancelIAPpopup();

    GemOffer notEnoughGoldPopup;
    GemReceipt IAPPopup;
};

}  // namespace brisk
