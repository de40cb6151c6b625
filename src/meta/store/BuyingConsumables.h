#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelHost.h"
#include "meta/EconomyManager.h"
#include "meta/rules/Products.h"
#include "platform/services/Store.h"

namespace brisk {

/// The game's side of the store: prices, purchases, grants and their reports. Products go by their suffix.
///
/// A purchase waits until there is someone to grant it, and is acknowledged only once its grant is on disk. Until
/// then the store keeps it and the record marks it, so that a scene change or a kill neither loses nor doubles it.
class BuyingConsumables final : public EconomyManager, public LevelStore, private StoreListener {
public:
    explicit BuyingConsumables(std::vector<Product> products) : products(std::move(products)) {}

    /// What every purchase button of the castle does: the sound, then the purchase or the connection popup.
    void BuyButton(std::string_view suffix);
    /// Takes the whole id.
    void BuyIAP(std::string_view IAP_ID);
    /// "000" until the store has reported.
    std::string PriceText(std::string_view suffix) const;

    /// A purchase has been started, and has neither failed nor been granted.
    bool IsBusy() const { return isCheckingOut || !waiting.empty(); }

    bool IsIAPConnectionOn() const override { return isIAPConnectionOn; }
    std::string PriceTextOf(std::string_view suffix) const override { return PriceText(suffix); }
    void BuyInLevel(std::string_view suffix) override { BuyIAP(bundleID + std::string(suffix)); }

    const std::string bundleID = "com.valdrivex.w7k.";
    const std::vector<Product> products;
    bool isIAPConnectionOn = false;

private:
    void OnFirstRun() override { InitializePurchasing(); }
    void OnFrame() override;
    void InitializePurchasing();
    const Product* ProductWithId(std::string_view id) const;

    void OnInitializeFailed(std::string_view reason, std::string_view message) override;
    void OnPurchaseCompleted(const Purchase& purchase) override;
    void OnPurchaseFailed(std::string_view productId, std::string_view reason) override;
    void OnInitialized(const std::vector<StoreProduct>& catalogue) override;
    void OnInitializeFailed(std::string_view reason) override;

    /// False when the purchase has to wait.
    bool SuccessfulPurchaseProcess(const Purchase& purchase);
    bool CanGrant(const Product& product) const;
    void Grant(const Product& product);
    Routine AcknowledgeOnceSaved(Purchase purchase, bool isSaved);
    void UpdateAnalytics(const Purchase& purchase, int usdCents);
    void SendBusinessEvent(const Purchase& purchase, int usdCents);
    void SendAttributionPurhaseEvent(const std::string& name, double amount);

    std::map<std::string, std::string, std::less<>> priceTexts;  ///< by suffix
    std::vector<Purchase> waiting;                               ///< paid for, but not yet granted
    bool isCheckingOut = false, isUnreachable = false;
};

}  // namespace brisk
