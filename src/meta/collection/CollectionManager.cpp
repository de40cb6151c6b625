/*
 * Records which levels of each type were found and passes news of a find on. TryAddTagInCollection
 * is the way in for room scans, default tags and the rebuild alike: it looks the tag up, records
 * it, and only if that gained levels informs the quests, the list of unseen items and the shop,
 * then saves. The page draws its cards from the same record and clears the unseen mark of the item
 * it was opened on.
 */
#include "meta/collection/CollectionManager.h"

#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "meta/GameStartManager.h"
#include "meta/quests/QuestManager.h"
#include "meta/rules/Collection.h"
#include "meta/rules/Gates.h"
#include "meta/shop/ShopInstPanel.h"
#include "meta/shop/ShopManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/services/Log.h"
#include "state/ContentTables.h"
#include "state/GameData.h"

namespace brisk {

// collectionPanel is declared ahead of view in the class, so it is initialized from the parameter
// before that is moved from. Swapping the declarations would break this.
CollectionManager::CollectionManager(CollectionView view, Object& collectionButton)
    : collectionPanel(view.page.root), view(std::move(view)), collectionButton(collectionButton) {}

void CollectionManager::CreateCollectionProgress() {
    // Wipes the record, then earns it again from the items in rooms whose state is above zero and
    // from the default tags.
    std::ranges::fill(record().collectionTypeTag, "");
    for (int room = 0; room < std::ssize(record().roomStates); ++room) {
        if (record().roomStates[room] > 0) CheckItemsInRoomForCollection(room);
    }
    for (const std::string& tag : board().families.defaultCollectionTags) TryAddTagInCollection(tag);
}

void CollectionManager::CheckItemsInRoomForCollection(int roomID) {
    const BoardCastle& castle = board();
    for (int column = 0; column < castle.width; ++column) {
        for (int row = 0; row < castle.height; ++row) {
            const TileCastle tile{column, row};
            const MoveableInCastle* item = castle.allBoardItems[tile];
            if (item && castle.GetRoomNumber(tile) == roomID) TryAddTagInCollection(item->Tag());
        }
    }
}

void CollectionManager::TryAddTagInCollection(const std::string& tag) {
    const auto find = FindCollectible(tables(), tag);
    if (!find) return log().Warning("The collection has no place for the tag " + tag);
    const auto levelsGained = RecordFind(record().collectionTypeTag, tables(), *find);
    // A find that brings nothing new ends here, without quest progress, a badge or a save.
    if (!levelsGained) return;

    Require<QuestManager>().IncrementCampaignQuestTimes(find->type, *levelsGained);
    // On the first load items still count for the record and the quests, but they aren't announced
    // as new.
    if (!record().isFirstLoad) {
        newCollectionItem.push_back(tag);
        ShowCollectionButton();
        UpdateShopNewItems(tag);
    }
    gameData().SaveCollections(CountItemTypes(tables()));
}

bool CollectionManager::IsItemUnlocked(std::string_view tag) const {
    return IsUnlocked(record().collectionTypeTag, tables(), tag);
}

void CollectionManager::UpdateShopNewItems(const std::string& tag) {
    // Drops tags the shop doesn't sell and tags already listed, so this adds no duplicates.
    if (!tables().shopItems.TagExists(tag) || std::ranges::count(record().newShopItemTags, tag) > 0) return;
    record().newShopItemTags.push_back(tag);
    Require<ShopManager>().UpdateShopBadges();
}

void CollectionManager::ShowCollectionButton() {
    if (!newCollectionItem.empty() && IsCollectionButtonOpen(record().tutorialStep)) collectionButton->Show();
}

// The tag is a copy, so the erase below can't change it even if the caller passed an element of
// newCollectionItem.
void CollectionManager::OpenCollectionPanel(std::string tag) {
    const auto shown = FindCollectible(tables(), tag);
    if (!shown) return log().Warning("The collection has no place for the tag " + tag);

    controller().ShowPanel(*collectionPanel);
    PlaceItemInstances(shown->type, tag);
    view.page.title->SetText(
        engine().localization().Compose({Tr("Collection of"), " ", Tr(RemoveNumbers(shown->type))}));

    // Comes after the cards are placed, so the item's own card is still revealed as new. Other
    // unseen tags keep their mark and the button stays for them.
    std::erase(newCollectionItem, tag);
    if (newCollectionItem.empty()) collectionButton->Hide();
}

void CollectionManager::PlaceItemInstances(std::string_view type, std::string_view tagInFocus) {
    Object& grid = view.list->Content();
    grid.DestroyChildren();
    view.list->ScrollTo(0);
    Object* cardInFocus = nullptr;
    for (const Collectible& level : CollectionOfType(tables(), type)) {
        ShopInstPanel& card = ShopInstPanel::AddTo(grid, level.tag, CardUse::showing);
        // Cards of locked levels are placed too, but left unrevealed.
        if (IsItemUnlocked(level.tag)) card.Reveal(level, std::ranges::count(newCollectionItem, level.tag) > 0);
        if (level.tag == tagInFocus) cardInFocus = &card.object();
    }
    if (cardInFocus) view.list->Reveal(*cardInFocus);
}

}  // namespace brisk
