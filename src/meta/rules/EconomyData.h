#pragma once

#include <vector>

#include "meta/rules/Events.h"
#include "meta/rules/Offers.h"
#include "meta/rules/Products.h"

namespace brisk {

class Assets;

/// All of assets/economy.
struct EconomyData {
    std::vector<Product> products;  ///< in the order in which the store hears of them
    std::vector<SpecialOffer> offers;
    std::vector<RewardKind> dailyGifts;  ///< by day, from 0
    std::vector<EventData> events;
};

/// Throws `DataError` about the first thing that is wrong.
EconomyData LoadEconomyData(Assets& assets);

}  // namespace brisk
