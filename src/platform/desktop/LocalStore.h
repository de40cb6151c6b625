#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/Answers.h"
#include "platform/services/StandIns.h"
#include "platform/services/Store.h"

namespace brisk {

class Files;
class Log;
class Settings;

/// Stands in for a phone's store, and charges nothing. A confirmed purchase stays in "purchases.json" in the data
/// folder until it is acknowledged; a file that cannot be read is set aside beside it. With the setting
/// "storeUnreachable" it never connects.
class LocalStore final : public Store, public PretendCheckout {
public:
    LocalStore(Files& files, const Settings& settings, Log& log);

    void Initialize(std::vector<ProductListing> products) override;
    void InitiatePurchase(std::string_view productId) override;
    bool Acknowledge(const Purchase& purchase) override;
    void Poll(StoreListener& listener) override { answers.DeliverTo(listener); }

    const ProductListing* ProductAtCheckout() const override { return atCheckout ? &*atCheckout : nullptr; }
    std::string PriceText(const ProductListing& product) const override;
    void Confirm() override;
    void Cancel() override;

    const std::vector<Purchase>& Unacknowledged() const { return unacknowledged; }

private:
    void Deliver(const Purchase& purchase);
    void Refuse(std::string productId, std::string reason);
    bool Write();

    Files& files;
    const Settings& settings;
    Log& log;
    std::string path;
    std::vector<ProductListing> listings;  ///< empty while not connected
    std::optional<ProductListing> atCheckout;
    std::vector<Purchase> unacknowledged;
    int purchasesMade = 0;
    Answers<StoreListener> answers;
};

}  // namespace brisk
