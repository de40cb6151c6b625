#pragma once

#include <string>
#include <string_view>

namespace brisk {

class LoadShopItems;
class Log;
struct SaveData;

/// The record's price table. Coin prices rise with every purchase; gem prices follow the shop table.
class ShopPrices {
public:
    /// What a good costs when the table has no room for it.
    static constexpr int noPrice = 10000;

    ShopPrices(SaveData& record, const LoadShopItems& goods) : record(record), goods(goods) {}

    /// A new game's prices, a slot for each row.
    void Setup();
    /// After an upgrade: takes over changed gem prices and adds the goods that are new.
    void Update(Log& log);

    /// A good that has no price yet is given one first.
    int GetPrice(std::string_view tag);
    /// True for coins, false for gems.
    bool GetPriceType(std::string_view tag) const;
    void AddNewPrice(std::string_view tag);
    void IncreasePrice(std::string_view tag, int coins);

private:
    static constexpr int noSlot = -1;

    int SlotOf(std::string_view tag) const;
    int FreeSlot() const;
    void Put(int slot, std::string_view tag, int priceSC, int priceHC);

    SaveData& record;
    const LoadShopItems& goods;
};

/// The discount is rounded down, never the price.
constexpr int DiscountedPrice(int price, int percent) { return price - percent * price / 100; }

inline std::string DiscountText(int percent) { return "-" + std::to_string(percent) + "%"; }

}  // namespace brisk
