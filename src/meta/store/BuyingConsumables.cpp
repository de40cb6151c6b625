/*
 * Registers the products with the store, then on each frame polls it and works through a queue of
 * paid purchases. The store's callbacks only log, set flags, fill the price table or append to
 * that queue; granting happens in OnFrame, where a purchase stays queued for as long as the
 * current scene cannot take it. The grant, its mark in the record and the spender level are
 * changed inside one SaveTogether call, and a separate routine acknowledges the purchase once a
 * save has succeeded.
 */
#include "meta/store/BuyingConsumables.h"

#include <fmt/core.h>

#include <algorithm>

#include "level/GameplayIAPControler.h"
#include "meta/GameStartManager.h"
#include "meta/offers/OffersManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "state/GameData.h"

namespace brisk {
namespace {

/// A transaction is granted once ever, like a bonus code, and the save's fields are fixed: so its mark shares their
/// list, for good.
std::string GrantedMark(const Purchase& purchase) { return "purchase:" + purchase.transactionId; }

}  // namespace

void BuyingConsumables::InitializePurchasing() {
    std::vector<ProductListing> listings;
    for (const Product& product : products) {
        // ProductWithId takes this id apart again, so both must agree on the prefix.
        listings.push_back({bundleID + product.suffix, product.NameTerm(), product.Picture(), product.usdCents});
    }
    services().store.Initialize(std::move(listings));
}

void BuyingConsumables::OnFrame() {
    services().store.Poll(*this);
    // The predicate grants as a side effect. erase_if calls it exactly once per element, and
    // nothing it reaches may append to the vector meanwhile.
    std::erase_if(waiting, [this](const Purchase& purchase) { return SuccessfulPurchaseProcess(purchase); });
}

const Product* BuyingConsumables::ProductWithId(std::string_view id) const {
    if (!id.starts_with(bundleID)) return nullptr;
    // The result points into the const product list, so it stays valid as long as this object
    // does.
    const auto found = std::ranges::find(products, id.substr(bundleID.size()), &Product::suffix);
    return found == products.end() ? nullptr : &*found;
}

std::string BuyingConsumables::PriceText(std::string_view suffix) const {
    // Checked before the table, so once the store counts as unreachable no price is shown, not
    // even one received earlier.
    if (isUnreachable) return Tr("No internet");
    const auto found = priceTexts.find(suffix);
    return found == priceTexts.end() ? "000" : found->second;
}

void BuyingConsumables::BuyButton(std::string_view suffix) {
    PlayButtonSound();
    if (isIAPConnectionOn) return BuyIAP(bundleID + std::string(suffix));
    controller().internetPopup.root->MakeLastSibling();
    controller().internetPopup.root->Show();
}

void BuyingConsumables::BuyIAP(std::string_view IAP_ID) {
    // Tests and sets the flag in one step: a second tap is dropped until the store reports
    // completion or failure. It is set before the store is called, so a report made during that
    // call is not overwritten.
    if (std::exchange(isCheckingOut, true)) return;
    services().store.InitiatePurchase(IAP_ID);
    log().Info(fmt::format("Trying to buy: {}", IAP_ID));
}

void BuyingConsumables::OnInitialized(const std::vector<StoreProduct>& catalogue) {
    log().Info("In-App Purchasing successfully initialized");
    for (const StoreProduct& listed : catalogue) {
        // Set inside the loop, so an empty catalogue leaves the connection off and BuyButton keeps
        // showing the popup. A listing with an unknown id still counts as a connection, but gets
        // no price.
        isIAPConnectionOn = true;
        if (const Product* product = ProductWithId(listed.id)) priceTexts[product->suffix] = listed.localizedPrice;
    }
}

void BuyingConsumables::OnInitializeFailed(std::string_view reason, std::string_view message) {
    log().Info(fmt::format("Purchasing failed to initialize. Reason: {}.{}{}", reason,
                           message.empty() ? "" : " More details: ", message));
}

void BuyingConsumables::OnInitializeFailed(std::string_view reason) {
    log().Info(fmt::format("In-App Purchasing initialize failed: {}", reason));
    isUnreachable = true;
}

void BuyingConsumables::OnPurchaseCompleted(const Purchase& purchase) {
    isCheckingOut = false;
    // Only queued here. The checkout is over, yet IsBusy stays true until OnFrame has processed
    // the entry.
    waiting.push_back(purchase);
}

void BuyingConsumables::OnPurchaseFailed(std::string_view productId, std::string_view reason) {
    isCheckingOut = false;
    log().Info(fmt::format("Purchase failed - Product: '{}', PurchaseFailureReason: {}", productId, reason));
}

bool BuyingConsumables::SuccessfulPurchaseProcess(const Purchase& purchase) {
    const Product* product = ProductWithId(purchase.productId);
    // An unknown product or a transaction already marked is not owed. It skips the grant but is
    // still acknowledged below, so it leaves the queue instead of waiting forever.
    const bool isOwed = product && std::ranges::count(record().bonusCodesUsed, GrantedMark(purchase)) == 0;
    if (isOwed && !CanGrant(*product)) return false;

    // Prize and mark belong in the same save: the prize alone could be paid again on a second
    // delivery, and the mark alone would lose it.
    const bool isSaved = gameData().SaveTogether([&] {
        if (!isOwed) return;
        Grant(*product);
        record().bonusCodesUsed.push_back(GrantedMark(purchase));
        UpdateAnalytics(purchase, product->usdCents);
    });
    log().Info("Purchase Complete - Product: " + purchase.productId);
    // The routine takes its own copy of the purchase, because the queue's element is erased as
    // soon as this returns true.
    StartRoutine(AcknowledgeOnceSaved(purchase, isSaved));
    return true;
}

Routine BuyingConsumables::AcknowledgeOnceSaved(Purchase purchase, bool isSaved) {
    // A failed save is retried once a second without limit. Until one succeeds the store is not
    // told, so it can deliver the purchase again after a restart.
    while (!isSaved) {
        co_await Seconds(1);
        isSaved = gameData().SaveNow();
    }
    // The mark stays: a store may deliver a transaction again, or twice, whatever it was told.
    static_cast<void>(services().store.Acknowledge(purchase));
}

bool BuyingConsumables::CanGrant(const Product& product) const {
    // With a level running, everything but a room can be granted; without one, everything waits
    // until the castle is shown. A room bought just before a level starts therefore stays queued
    // until the player is back.
    return Find<GameplayIAPControler>() ? product.kind != ProductKind::room : IsCastleShown();
}

void BuyingConsumables::Grant(const Product& product) {
    auto* level = Find<GameplayIAPControler>();
    // Generic, since the level and the castle's controller offer the same call without sharing a
    // type here.
    const auto grantConsumables = [&product](auto& scene) {
        scene.GiveIAPRewardsConsumables(product.coins, product.gems, product.powerUps, product.crowns);
    };

    switch (product.kind) {
        case ProductKind::offer: Require<OffersManager>().IAPComplete(); break;
        case ProductKind::coinLevel: controller().CoinLevelReward(false); break;
        case ProductKind::bundle:
        case ProductKind::gems: level ? grantConsumables(*level) : grantConsumables(controller()); break;
        case ProductKind::creatures:
            // The level has no creature reward of its own, so there the product goes through the
            // general call, power-ups included.
            level ? grantConsumables(*level)
                  : controller().GiveIAPRewardsCreatures(product.coins, product.gems, product.crowns);
            break;
        case ProductKind::moneyTree:
            level ? level->GiveIAPRewardsTreeMoney() : controller().GiveIAPRewardsTreeMoney();
            break;
        case ProductKind::room: controller().PayedRoomIAPSuccess(product.room); break;
    }
}

void BuyingConsumables::UpdateAnalytics(const Purchase& purchase, int usdCents) {
    // The floating divisor keeps the cents: 499 becomes 4.99, where an integer one would give 4.
    const double amount = usdCents / 100.0;
    services().analytics.Transaction("store", amount, "USD");
    // The level only rises, so a small purchase after a large one leaves it as it was. Being
    // called from within SaveTogether, this change belongs to the grant's save.
    record().spenderLevel = std::max(record().spenderLevel, SpenderLevelOf(usdCents));
    services().analytics.Transaction(purchase.productId, amount, "USD");
    SendBusinessEvent(purchase, usdCents);
    SendAttributionPurhaseEvent(purchase.productId, amount);
}

void BuyingConsumables::SendBusinessEvent(const Purchase& purchase, int usdCents) {
    const auto proof = ReadReceipt(purchase.receipt);
    // Without a readable receipt this one event is dropped; the grant and the other reports go on.
    if (!proof) return;
    const BusinessEvent event{.currency = "USD",
                              .cents = usdCents,
                              .itemType = purchase.productId,
                              .itemId = purchase.productId,
                              .cartType = "other",
                              .receipt = proof->json,
                              .signature = proof->signature};
    services().gameAnalytics.NewBusinessEvent(event);
    log().Info(fmt::format("Business event: {} {} cents, item {}, cart {}", event.currency, event.cents, event.itemId,
                           event.cartType));
}

void BuyingConsumables::SendAttributionPurhaseEvent(const std::string& name, double amount) {
    services().attribution.TrackEvent({.token = services().settings.Get("attributionPurchaseToken"),
                                       .revenue = amount,
                                       .currency = "USD",
                                       .transactionId = name + std::to_string(random().Range(0, 1000))});
}

}  // namespace brisk
