#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisk {

/// A consumable that the game offers. A store with listings of its own reads only the id.
struct ProductListing {
    std::string id;
    std::string title;    ///< a term
    std::string picture;  ///< a picture's name
    int usdCents = 0;
};

/// A product that the store is ready to sell.
struct StoreProduct {
    std::string id;
    std::string localizedPrice;
};

/// A payment that the store has taken.
struct Purchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;  ///< JSON; its "Payload" is a JSON text with the entries "json" and "signature"
};

/// Hears the store's answers. Every call comes from inside `Store::Poll`.
class StoreListener {
public:
    virtual void OnInitializeFailed(std::string_view reason, std::string_view message) = 0;
    /// The purchase stays with the store, and comes again at every start, until it is acknowledged.
    virtual void OnPurchaseCompleted(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(std::string_view productId, std::string_view reason) = 0;
    virtual void OnInitialized(const std::vector<StoreProduct>& catalogue) = 0;
    virtual void OnInitializeFailed(std::string_view reason) = 0;

protected:
    ~StoreListener() = default;
};

/// The platform's shop for consumables. Requests return at once and are answered at a later `Poll`.
class Store {
public:
    virtual ~Store() = default;

    /// Asks for the catalogue. Purchases that were never acknowledged follow it.
    virtual void Initialize(std::vector<ProductListing> products) = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    /// Tells the store that the goods are safely with the player. True when the purchase will not come again.
    virtual bool Acknowledge(const Purchase& purchase) = 0;
    /// Hands over the answers that have arrived. Call it once a frame.
    virtual void Poll(StoreListener& listener) = 0;
};

}  // namespace brisk
