#pragma once

#include <string>

#include "castle/CastleHosts.h"
#include "meta/EconomyManager.h"
#include "meta/views/ShopViews.h"

namespace brisk {

class BankTab;
class ShopPanelManager;

/// The shop's page with its three tabs, the badges for new goods, and the saved prices.
class ShopManager final : public EconomyManager, public CastleShop {
public:
    ShopManager(ShopView view, Object& mainMenuBadge);

    void SetupShopPrices() override;
    void IncreasePrice(const std::string& tag) override;
    void UpdateShopBadges();

    /// Each plays the button sound, and shows "LOCKED" too early in the tutorial.
    void OpenBankTab() { OpenTab(ShopView::bankTab); }
    void OpenItemsTab() { OpenTab(ShopView::itemsTab); }
    void OpenCreaturesTab() { OpenTab(ShopView::creaturesTab); }

    int shopPriceIncrease = 50;  ///< coins added to a coin price by each purchase
    Ref<Object> shopPanel, mainMenuBadge;
    Ref<Object> bankPanel, itemPanel, creaturesPanel;  ///< each is active only while the shop shows it
    Ref<ShopPanelManager> itemShop, creatureShop;

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void UpdateShopPrices();
    void OpenTab(ShopView::Tab tab);
    void RemoveBadge(bool ofCreatures);

    ShopView view;
    Ref<BankTab> bank;
};

}  // namespace brisk
