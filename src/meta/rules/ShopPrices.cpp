/*
 * Keeps the price of each good in the record, in three parallel lists for tag, currency and amount
 * that share a slot number. Setup fills the slots from the shop table, Update brings an older
 * record up to date, and GetPrice adds a good that is still without a slot. An empty tag marks a
 * free slot.
 */
#include "meta/rules/ShopPrices.h"

#include <algorithm>

#include "platform/services/Log.h"
#include "state/ContentTables.h"
#include "state/SaveData.h"

namespace brisk {

void ShopPrices::Setup() {
    // Goods beyond the record's last slot are left out, and so are slots beyond the last good.
    const auto count = std::min(goods.dataShopItems.size(), record.shopItemTag.size());
    for (int slot = 0; slot < static_cast<int>(count); ++slot) {
        const DataShopItem& good = goods.dataShopItems[slot];
        Put(slot, good.tag, good.priceSC, good.priceHC);
    }
}

void ShopPrices::Update(Log& log) {
    for (const DataShopItem& good : goods.dataShopItems) {
        if (SlotOf(good.tag) == noSlot) {
            log.Info("Item doesn't exist: " + good.tag);
            if (FreeSlot() != noSlot) log.Info("empty item found, adding new...");
            AddNewPrice(good.tag);
            continue;
        }
        for (std::size_t slot = 0; slot < record.shopItemTag.size(); ++slot) {
            // Coin prices are left alone, since they may have risen through purchases and the
            // table's value would undo that.
            if (record.shopItemTag[slot] == good.tag && !record.shopItemSC[slot]) {
                record.shopItemPrice[slot] = good.priceHC;
            }
        }
    }
}

int ShopPrices::GetPrice(std::string_view tag) {
    if (SlotOf(tag) == noSlot) AddNewPrice(tag);
    // The search is repeated because the good may just have been added. If the table was full, it
    // still has no slot and costs noPrice.
    const int slot = SlotOf(tag);
    return slot == noSlot ? noPrice : record.shopItemPrice[slot];
}

bool ShopPrices::GetPriceType(std::string_view tag) const {
    const int slot = SlotOf(tag);
    // A good without a slot reads as one for gems, so GetPrice should come first.
    return slot != noSlot && record.shopItemSC[slot];
}

void ShopPrices::AddNewPrice(std::string_view tag) {
    if (const int slot = FreeSlot(); slot != noSlot) Put(slot, tag, goods.GetPriceSC(tag), goods.GetPriceHC(tag));
}

void ShopPrices::IncreasePrice(std::string_view tag, int coins) {
    if (const int slot = SlotOf(tag); slot != noSlot) record.shopItemPrice[slot] += coins;
}

int ShopPrices::SlotOf(std::string_view tag) const {
    const auto found = std::ranges::find(record.shopItemTag, SavedText(tag));
    return found == record.shopItemTag.end() ? noSlot : static_cast<int>(found - record.shopItemTag.begin());
}

int ShopPrices::FreeSlot() const {
    const auto found = std::ranges::find(record.shopItemTag, SavedText());
    return found == record.shopItemTag.end() ? noSlot : static_cast<int>(found - record.shopItemTag.begin());
}

void ShopPrices::Put(int slot, std::string_view tag, int priceSC, int priceHC) {
    record.shopItemTag[slot] = tag;
    record.shopItemSC[slot] = priceSC > 0;
    // A coin price above zero wins, and the gem price counts only without one.
    record.shopItemPrice[slot] = priceSC > 0 ? priceSC : priceHC;
}

}  // namespace brisk
