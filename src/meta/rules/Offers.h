#pragma once

#include <span>
#include <string>
#include <string_view>

#include "meta/rules/Rewards.h"
#include "platform/services/DateTime.h"

namespace brisk {

struct SaveData;

/// A row of assets/economy/offers.json. The offers take turns in the file's order.
struct SpecialOffer {
    std::string offerTag;
    int dollarValue = 0;                            ///< chooses the store's product
    int offerTime = 0;                              ///< hours
    RewardKind bannerSpriteID = RewardKind::coins;  ///< whose picture the banner shows
    RewardSet contents;

    /// "offer_005" for five dollars.
    std::string ProductSuffix() const;
};

/// Offers begin once the player has settled in.
bool AreOffersOpen(const SaveData& record);

const SpecialOffer* FindOffer(std::span<const SpecialOffer> offers, std::string_view tag);
/// The index of the offer after this one; the first again after the last, or after one that is unknown.
int GetNextOffer(std::span<const SpecialOffer> offers, std::string_view tag);

/// "2d", "05:07:09" or "42:03".
std::string GetTimeLeft(TimeSpan left);

/// How many cells of the popup stand side by side.
constexpr int OfferGridColumns(int cells) { return cells > 5 ? 3 : cells > 1 ? 2 : 1; }

}  // namespace brisk
