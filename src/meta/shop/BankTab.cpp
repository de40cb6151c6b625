/*
 * Fills the bank's list with the store products that the player can buy now, and sends a press on
 * a row to the purchase or to a popup. A routine waits for the store connection and then fills the
 * list if it is on screen. Later openings build the rows again from the current record.
 */
#include "meta/shop/BankTab.h"

#include "meta/GameStartManager.h"
#include "meta/store/BuyingConsumables.h"
#include "meta/views/BankViews.h"
#include "state/SaveData.h"

namespace brisk {

Routine BankTab::UpdateIAPPrices() {
    while (!Require<BuyingConsumables>().isIAPConnectionOn) co_await Seconds(0.1);
    shopWaitingText->Hide();
    // A hidden list needs no rows yet, as opening the tab builds them.
    if (list->object().IsActive()) OpenTabPanel();
}

void BankTab::OpenTabPanel() {
    list->Content().DestroyChildren();
    const auto& store = Require<BuyingConsumables>();
    // The list stays empty for now, and UpdateIAPPrices fills it once the store is connected.
    if (!store.isIAPConnectionOn) return;
    for (const Product& product : store.products) {
        if (IsOnSale(product)) AddRow(product);
    }
    list->ScrollTo(0);
}

bool BankTab::IsOnSale(const Product& product) const {
    // The tree and the rooms come on sale together with their signs in the castle.
    const bool isCastleOpen = record().roomStates[6] >= 0;
    switch (product.kind) {
        case ProductKind::bundle:
        case ProductKind::creatures:
        case ProductKind::gems: return true;
        // The tree can be bought again only when its paid days have run out.
        case ProductKind::moneyTree: return isCastleOpen && record().treeMoneyDaysLeft <= 0;
        // The room number is read for room products alone. A state below zero means that the room
        // is still for sale.
        case ProductKind::room: return isCastleOpen && record().roomStates[product.room] < 0;
        case ProductKind::coinLevel:
        case ProductKind::offer: break;
    }
    return false;
}

void BankTab::AddRow(const Product& product) {
    const std::string price = Require<BuyingConsumables>().PriceText(product.suffix);
    // The handler gets the address of the product in the store's own list, so that list must stay
    // in place while the rows exist.
    BuildBankRow(list->Content(), product, price).OnClick(this, &BankTab::ButtonBuy, &product);
}

void BankTab::ButtonBuy(const Product* product) {
    if (product->kind != ProductKind::room && product->kind != ProductKind::moneyTree) {
        return Require<BuyingConsumables>().BuyButton(product->suffix);
    }
    // These two have offers of their own, and what they bring happens out in the castle.
    controller().BackButton();
    if (product->kind == ProductKind::room) {
        controller().OpenPayedRoomPopup(product->room);
    } else {
        controller().OpenTreeMoneyPopup();
    }
}

}  // namespace brisk
