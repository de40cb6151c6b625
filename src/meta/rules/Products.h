#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisk {

/// How a product is granted, and on which shelf of the bank it stands.
enum class ProductKind { bundle, creatures, gems, room, moneyTree, coinLevel, offer };

/// A row of assets/economy/products.json.
struct Product {
    std::string suffix;  ///< the store's id without the game's prefix
    int usdCents = 0;    ///< for the reports; what the player sees comes from the store
    ProductKind kind = ProductKind::bundle;
    int coins = 0;
    int gems = 0;
    int powerUps = 0;  ///< of each spell and each power-up
    int crowns = 0;    ///< these also choose what comes in a creature pack
    int room = 0;      ///< the one that a room product opens

    std::string NameTerm() const { return "product_" + suffix; }
    std::string Picture() const { return "store/" + suffix; }
};

/// Whole dollars, with 4.99 counting as 5.
constexpr int SpenderLevelOf(int usdCents) { return (usdCents + 1) / 100; }

/// What proves a purchase to the game-analytics service. Neither text may reach the log.
struct PurchaseProof {
    std::string json;
    std::string signature;
};

/// Nothing when the store's record is no JSON object.
std::optional<PurchaseProof> ReadReceipt(std::string_view receipt);

}  // namespace brisk
