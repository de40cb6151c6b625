/*
 * Builds the list of cards for one kind of good, either items or creatures, from the shop table.
 * Each opening throws the old cards away, then creates, reveals and prices new ones, and sorts
 * them last, since the order depends on locks and discounts. A running hatch event can unlock its
 * own egg and lower gem prices.
 */
#include "meta/shop/ShopPanelManager.h"

#include <algorithm>

#include "castle/rules/Families.h"
#include "meta/GameStartManager.h"
#include "meta/collection/CollectionManager.h"
#include "meta/events/EventManager.h"
#include "meta/rules/Collection.h"
#include "meta/rules/ShopPrices.h"
#include "meta/shop/ShopInstPanel.h"
#include "platform/services/Log.h"
#include "state/ContentTables.h"

namespace brisk {
namespace {

/// From the top of the list down.
enum class Rank { randomEgg, basket, discounted, unlocked, locked };

// The tests run in the order of importance: the random egg and the first basket keep their places
// even when discounted or locked. The second basket has no rank of its own and moves up only with
// a discount.
Rank RankOf(const ShopInstPanel& card) {
    if (card.itemInstanceTag == itemTag::randomEgg) return Rank::randomEgg;
    if (card.itemInstanceTag == itemTag::firstBasket) return Rank::basket;
    if (card.IsDiscounted()) return Rank::discounted;
    return card.isItemUnlocked ? Rank::unlocked : Rank::locked;
}

}  // namespace

ShopPanelManager::ShopPanelManager(ScrollList& list, bool isCreatureShop)
    : isCreatureShop(isCreatureShop), list(list) {}

void ShopPanelManager::OpenTabPanel() {
    RemoveItemInstances();
    PlaceItemInstances();
    SortItemInstances();
    list->ScrollTo(0);
}

void ShopPanelManager::RemoveItemInstances() {
    list->Content().DestroyChildren();
    // The references go together with the objects they point to, so that sorting never meets a
    // destroyed card.
    itemInstances.clear();
}

void ShopPanelManager::PlaceItemInstances() {
    // Null when no such event is running, which the methods below check before they use it.
    const EventData* hatchEvent = Require<EventManager>().Running(EventPhase::hatch);
    for (const DataShopItem& good : tables().shopItems.dataShopItems) {
        if (good.isCreature == isCreatureShop) itemInstances.emplace_back(AddCard(good, hatchEvent));
    }
}

ShopInstPanel& ShopPanelManager::AddCard(const DataShopItem& good, const EventData* hatchEvent) {
    ShopInstPanel& card = ShopInstPanel::AddTo(list->Content(), good.tag, CardUse::selling);
    // Any one of these is enough: a default good, cheats, the running event's egg, or an unlock in
    // the collection.
    const bool isUnlocked = good.isDefault || controller().isCheatsOn ||
                            (hatchEvent && hatchEvent->eventEggTag == good.tag) ||
                            Require<CollectionManager>().IsItemUnlocked(good.tag);
    if (const auto found = FindCollectible(tables(), good.tag); !found) {
        // Such a good keeps its secret card but is still priced below.
        log().Error("The shop sells something that is neither an item nor a creature: " + good.tag);
    } else if (isUnlocked) {
        card.Reveal(*found, std::ranges::count(record().newShopItemTags, good.tag) > 0);
    }
    FillItemPriceInfo(card, hatchEvent);
    return card;
}

void ShopPanelManager::FillItemPriceInfo(ShopInstPanel& card, const EventData* hatchEvent) {
    ShopPrices prices(record(), tables().shopItems);
    const std::string& tag = card.itemInstanceTag;
    // GetPrice comes before GetPriceType because it may first have to create the slot that the
    // other one reads. With no slot left, the card asks for noPrice in gems.
    const int price = prices.GetPrice(tag);
    if (prices.GetPriceType(tag)) return card.UpdateSCPrice(price);

    const bool isOnSale = hatchEvent && (tag == hatchEvent->eventEggTag || tag == itemTag::secondBasket);
    // Goods sold for coins have returned above, so an event never discounts them. A negative
    // percentage counts as no discount.
    card.UpdateHCPrice(price, isOnSale ? std::max(hatchEvent->discountPercent, 0) : 0);
}

void ShopPanelManager::SortItemInstances() {
    const auto rank = [](const Ref<ShopInstPanel>& card) { return RankOf(*card); };
    // A stable sort keeps the table's order within a rank. The searches below need the sorted list
    // to find the run of discounted cards: a second basket and then an event egg in the table end
    // up as egg, basket.
    std::ranges::stable_sort(itemInstances, {}, rank);
    // Of the bargains, the table's last comes first: that is the event's own egg.
    std::reverse(std::ranges::lower_bound(itemInstances, Rank::discounted, {}, rank),
                 std::ranges::upper_bound(itemInstances, Rank::discounted, {}, rank));
    // Sorting moved only the references. Sending each card to the end in turn gives the objects on
    // screen the same order.
    for (const auto& card : itemInstances) card->object().MakeLastSibling();
}

}  // namespace brisk
