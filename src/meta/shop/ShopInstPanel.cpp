/*
 * Runs a single card, which starts out secret, is revealed with its good's picture and texts, and
 * sells the good if it stands in the shop. The owner calls Reveal and one of the two price
 * methods, and a press then hands the stored prices to the board. When the board accepts, the card
 * raises its coin price and celebrates, and it takes no further order until that ends.
 */
#include "meta/shop/ShopInstPanel.h"

#include "castle/BoardCastle.h"
#include "meta/rules/Collection.h"
#include "meta/rules/ShopPrices.h"
#include "meta/shop/ShopManager.h"
#include "meta/views/Cheer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"

namespace brisk {
namespace {

/// A second press within this time is a slip of the finger, not a second order.
constexpr float doublePressSeconds = 0.35f;
constexpr int descriptionLineLength = 20;

}  // namespace

ShopInstPanel& ShopInstPanel::AddTo(Object& parent, std::string_view tag, CardUse use) {
    const ShopCardView view = BuildShopCard(parent, std::string(tag), use);
    // The card's objects are built first, because the component is attached to their root.
    return view.root->Add<ShopInstPanel>(view, std::string(tag), use);
}

ShopInstPanel::ShopInstPanel(ShopCardView view, std::string tag, CardUse use)
    : view(std::move(view)), itemInstanceTag(std::move(tag)), use(use) {}

void ShopInstPanel::OnCreate() {
    view.cardButton->OnClick(this, &ShopInstPanel::TapCard);
    view.buyButton.button->OnClick(this, &ShopInstPanel::CreateShopItem);
    view.infoButton->OnClick(this, &ShopInstPanel::InfoButton);
}

void ShopInstPanel::Reveal(const Collectible& good, bool isNew) {
    // Two flags are needed because isItemUnlocked can be changed from outside. A card that is
    // revealed but locked answers with the "not yet" text instead of the "locked" one.
    isItemUnlocked = isRevealed = true;
    view.Reveal(Tr(good.name), good.Picture(), isNew);
    view.buyButton.root->SetActive(use == CardUse::selling);

    if (good.HasDescription()) {
        const std::string& description = Tr(good.description);
        view.description->SetText(use == CardUse::selling
                                      ? engine().localization().SplitLines(description, descriptionLineLength)
                                      : description);
        view.infoButton->object().SetActive(use == CardUse::selling && HasDropRates());
    } else {
        view.description->SetText("");
        // A good without a description shows its level and score in place of the text.
        view.itemInstanceLevel->SetText(ComposeItemLevelText(good.level));
        view.score.root->Show();
        view.score.label->SetNumber(good.score);
    }
}

std::string ShopInstPanel::ComposeItemLevelText(int level) const {
    return engine().localization().Compose({Tr("Level_lowcase"), ":", " ", std::to_string(level)});
}

bool ShopInstPanel::HasDropRates() const {
    return itemInstanceTag == itemTag::randomEgg || itemInstanceTag == itemTag::firstBasket ||
           itemInstanceTag == itemTag::secondBasket;
}

void ShopInstPanel::UpdateSCPrice(int coins) {
    priceCoins = coins;
    // One of the two prices is always set to zero, which tells CreateShopItem the currency.
    priceGems = 0;
    view.ShowPrice(priceCoins, "icons/coin");
}

void ShopInstPanel::UpdateHCPrice(int gems, int discountPercent) {
    priceCoins = 0;
    // At 15 percent off, 50 gems lose 7, not 7.5, and cost 43.
    priceGems = DiscountedPrice(gems, discountPercent);
    view.ShowPrice(priceGems, "icons/gem");
    // IsDiscounted reads this image's state, and the shop sorts its cards by it, so it must be set
    // before sorting.
    view.discountImage->SetActive(discountPercent > 0);
    view.discountText->SetText(DiscountText(discountPercent));
}

void ShopInstPanel::CreateShopItem() {
    if (celebration.IsRunning()) return;
    PlayButtonSound();
    if (!isItemUnlocked) return isRevealed ? board().ShowNotYetText() : board().ShowItemLockedText();
    // If the board refuses, the price stays as it was and nothing is celebrated.
    if (!board().CreateShopItem(itemInstanceTag, priceCoins, priceGems)) return;

    // Only the card's own number rises here, say from 200 to 250 with an increase of 50. The saved
    // price is raised through ShopManager::IncreasePrice.
    if (priceCoins > 0) UpdateSCPrice(priceCoins + Require<ShopManager>().shopPriceIncrease);
    celebration = StartRoutine(Celebrate());
}

Routine ShopInstPanel::Celebrate() {
    view.animator->Play("bought");
    Cheer(object(), view.itemInstanceImage->object().Position());
    // The wait keeps the routine running, and that is what makes CreateShopItem ignore a second
    // press.
    co_await Seconds(doublePressSeconds);
}

void ShopInstPanel::TapCard() {
    // A locked card in the shop explains itself through the same path as the buy button, which
    // stops before any purchase.
    if (use == CardUse::selling && !isItemUnlocked) return CreateShopItem();
    view.animator->Play("touched");
}

void ShopInstPanel::InfoButton() {
    PlayButtonSound();
    if (itemInstanceTag == itemTag::randomEgg) {
        board().ShowLuckyEggInfo();
    } else {
        // The button is shown only for goods with drop rates, so what remains here is one of the
        // two baskets.
        board().ShowBasketInfo(itemInstanceTag);
    }
}

}  // namespace brisk
