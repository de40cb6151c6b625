#pragma once

#include "meta/EconomyManager.h"

namespace brisk {

class ScrollList;
struct Product;

/// The shop's tab of store products. It shows a waiting text until the store has named its prices.
class BankTab final : public EconomyManager {
public:
    BankTab(ScrollList& list, Object& shopWaitingText) : list(list), shopWaitingText(shopWaitingText) {}

    /// Builds the rows anew.
    void OpenTabPanel();

private:
    void OnFirstRun() override { StartRoutine(UpdateIAPPrices()); }
    Routine UpdateIAPPrices();
    bool IsOnSale(const Product& product) const;
    void AddRow(const Product& product);
    void ButtonBuy(const Product* product);

    Ref<ScrollList> list;
    Ref<Object> shopWaitingText;
};

}  // namespace brisk
