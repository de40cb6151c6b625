#pragma once

#include <vector>

#include "meta/EconomyManager.h"

namespace brisk {

class ScrollList;
class ShopInstPanel;
struct DataShopItem;
struct EventData;

/// The cards of the shop's items tab or creatures tab.
class ShopPanelManager final : public EconomyManager {
public:
    ShopPanelManager(ScrollList& list, bool isCreatureShop);

    /// Builds the cards anew.
    void OpenTabPanel();

    const bool isCreatureShop;
    std::vector<Ref<ShopInstPanel>> itemInstances;  ///< in the order shown

private:
    void RemoveItemInstances();
    void PlaceItemInstances();
    ShopInstPanel& AddCard(const DataShopItem& good, const EventData* hatchEvent);
    void FillItemPriceInfo(ShopInstPanel& card, const EventData* hatchEvent);
    void SortItemInstances();

    Ref<ScrollList> list;
};

}  // namespace brisk
