#pragma once

#include <string>
#include <string_view>

#include "meta/EconomyManager.h"
#include "meta/views/ShopViews.h"

namespace brisk {

struct Collectible;

/// One card of the shop or of a collection.
class ShopInstPanel final : public EconomyManager {
public:
    /// Adds a card that shows a secret until it is revealed.
    static ShopInstPanel& AddTo(Object& parent, std::string_view tag, CardUse use);
    ShopInstPanel(ShopCardView view, std::string tag, CardUse use);

    void Reveal(const Collectible& good, bool isNew);
    void UpdateSCPrice(int coins);
    void UpdateHCPrice(int gems, int discountPercent);
    bool IsDiscounted() const { return view.discountImage->IsActiveSelf(); }

    const ShopCardView view;
    const std::string itemInstanceTag;
    bool isItemUnlocked = false;  ///< a locked card sells nothing
    int priceCoins = 0, priceGems = 0;

private:
    void OnCreate() override;
    std::string ComposeItemLevelText(int level) const;
    bool HasDropRates() const;
    void CreateShopItem();
    void TapCard();
    void InfoButton();
    Routine Celebrate();

    const CardUse use;
    /// It shows its good, and if it is locked all the same, that is only for the moment.
    bool isRevealed = false;
    RoutineHandle celebration;
};

}  // namespace brisk
