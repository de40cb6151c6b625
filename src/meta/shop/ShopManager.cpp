/*
 * Ties the shop page together: it creates a manager for each tab, switches between them, and keeps
 * badges and saved prices in step with the record. On the first run prices are brought up to date
 * before the badges are set. OpenTab is the one way into every tab, and it checks the tutorial's
 * progress before it changes anything on screen.
 */
#include "meta/shop/ShopManager.h"

#include <algorithm>

#include "meta/GameStartManager.h"
#include "meta/rules/Gates.h"
#include "meta/rules/ShopPrices.h"
#include "meta/shop/BankTab.h"
#include "meta/shop/ShopPanelManager.h"
#include "state/ContentTables.h"
#include "state/GameData.h"

namespace brisk {

// The panels are taken from the parameter before it is moved into the member. This works because
// the member view is declared after them in the class, and moving it up would leave them reading
// an emptied view.
ShopManager::ShopManager(ShopView view, Object& mainMenuBadge)
    : shopPanel(view.page.root),
      mainMenuBadge(mainMenuBadge),
      bankPanel(view.bankPanel),
      itemPanel(view.itemList->object()),
      creaturesPanel(view.creatureList->object()),
      view(std::move(view)) {}

void ShopManager::OnCreate() {
    bank = object().Add<BankTab>(*view.bankList, *view.shopWaitingText);
    itemShop = object().Add<ShopPanelManager>(*view.itemList, false);
    creatureShop = object().Add<ShopPanelManager>(*view.creatureList, true);
    for (auto tab : {ShopView::bankTab, ShopView::itemsTab, ShopView::creaturesTab}) {
        view.tabs.buttons[tab].button->OnClick(this, &ShopManager::OpenTab, tab);
    }
}

void ShopManager::OnFirstRun() {
    UpdateShopPrices();
    UpdateShopBadges();
}

void ShopManager::SetupShopPrices() { ShopPrices(record(), tables().shopItems).Setup(); }

void ShopManager::UpdateShopPrices() {
    // The flag asks for a single update. It is cleared before saving, or the saved record would
    // ask for the same update at the next start.
    if (!record().gameVersionPrices) return;
    ShopPrices(record(), tables().shopItems).Update(log());
    record().gameVersionPrices = false;
    gameData().SaveData();
}

void ShopManager::IncreasePrice(const std::string& tag) {
    ShopPrices(record(), tables().shopItems).IncreasePrice(tag, shopPriceIncrease);
}

void ShopManager::UpdateShopBadges() {
    const auto hasNews = [this](bool ofCreatures) {
        return std::ranges::any_of(tables().shopItems.dataShopItems, [&](const DataShopItem& good) {
            // News counts only through the shop table, so a tag that the table no longer has
            // lights no badge.
            return good.isCreature == ofCreatures && std::ranges::count(record().newShopItemTags, good.tag) > 0;
        });
    };
    const bool hasNewItems = hasNews(false), hasNewCreatures = hasNews(true);
    view.itemsBadge->SetActive(hasNewItems);
    view.creaturesBadge->SetActive(hasNewCreatures);
    mainMenuBadge->SetActive(hasNewItems || hasNewCreatures);
}

void ShopManager::RemoveBadge(bool ofCreatures) {
    for (const DataShopItem& good : tables().shopItems.dataShopItems) {
        // Only the opened tab's kind is forgotten, and news of the other kind keeps its badge.
        if (good.isCreature == ofCreatures) std::erase(record().newShopItemTags, good.tag);
    }
    UpdateShopBadges();
}

void ShopManager::OpenTab(ShopView::Tab tab) {
    PlayButtonSound();
    const bool isCreatures = tab == ShopView::creaturesTab;
    const int step = record().tutorialStep;
    // Items share the bank's condition, while creatures have their own. A refused press has made
    // its sound but leaves the page as it was.
    if (!(isCreatures ? IsCreatureShopOpen(step) : IsBankOpen(step))) return controller().ShowFloatingTerm("LOCKED");

    view.tabs.Select(tab);
    bankPanel->SetActive(tab == ShopView::bankTab);
    itemPanel->SetActive(tab == ShopView::itemsTab);
    creaturesPanel->SetActive(isCreatures);
    controller().ShowPanel(*shopPanel);
    // The bank has no badge to clear and no hint to show.
    if (tab == ShopView::bankTab) return bank->OpenTabPanel();

    (isCreatures ? creatureShop : itemShop)->OpenTabPanel();
    // This must follow OpenTabPanel, whose cards read the same tags to mark what is new. Cleared
    // earlier, no card would show its mark.
    RemoveBadge(isCreatures);
    if (auto* tutorial = FindAny<MetaTutorial>(); tutorial && isCreatures) tutorial->ShowInShopBuyHint();
}

}  // namespace brisk
