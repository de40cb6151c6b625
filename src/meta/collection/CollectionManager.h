#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "castle/CastleHosts.h"
#include "meta/EconomyManager.h"
#include "meta/views/ShopViews.h"

namespace brisk {

/// Remembers the highest level ever found of each type, which unlocks the shop's goods, and shows a type's levels.
class CollectionManager final : public EconomyManager, public CastleCollection {
public:
    CollectionManager(CollectionView view, Object& collectionButton);

    void CreateCollectionProgress() override;
    void TryAddTagInCollection(const std::string& tag) override;
    void CheckItemsInRoomForCollection(int roomID) override;
    bool IsItemUnlocked(std::string_view tag) const;

    /// Opens the page on the tag's type.
    void OpenCollectionPanel(std::string tag);
    /// Shows the castle's collection button if there are discoveries to look at and the tutorial allows it.
    void ShowCollectionButton();

    std::vector<std::string> newCollectionItem;  ///< found during this run and not yet looked at
    Ref<Object> collectionPanel;

private:
    void UpdateShopNewItems(const std::string& tag);
    void PlaceItemInstances(std::string_view type, std::string_view tagInFocus);

    CollectionView view;
    Ref<Object> collectionButton;
};

}  // namespace brisk
