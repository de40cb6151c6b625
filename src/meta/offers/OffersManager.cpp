/*
 * Runs the rotation of special offers from three fields of the saved record: the offer's tag, the
 * date its period began and how many may still be bought. Once the store is connected, CheckOffers
 * calls UpdateOffer each second while offers are open, and that call stamps the date, moves on to
 * the next offer and redraws the banner. The banner and the automatic popup both end in
 * ButtonOfferPopup; ButtonIAP starts the purchase, and IAPComplete takes the offer off sale and
 * hands out its contents.
 */
#include "meta/offers/OffersManager.h"

#include "meta/GameStartManager.h"
#include "meta/store/BuyingConsumables.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "state/GameData.h"

namespace brisk {

OffersManager::OffersManager(OfferView view, std::vector<SpecialOffer> specialOffers)
    : view(std::move(view)), specialOffers(std::move(specialOffers)) {}

void OffersManager::OnFirstRun() {
    view.menuBanner.button->OnClick(this, &OffersManager::ButtonBanner);
    view.buy.button->OnClick(this, &OffersManager::ButtonIAP);
    view.popup.close->OnClick(this, &OffersManager::ButtonClose);
    SetupOffers();
    StartRoutine(CheckOffers());
}

// Null when no offer in the list carries the recorded tag, so callers check the result.
const SpecialOffer* OffersManager::CurrentOffer() const {
    return FindOffer(specialOffers, record().specialOfferTag.value_or(""));
}

// The list must hold at least one offer, since the first is read without a check. The date stays
// unset here: UpdateOffer writes it on its first pass, so time spent before offers open is not
// counted.
void OffersManager::SetupOffers() {
    if (HasText(record().specialOfferDate)) return;
    record().specialOfferTag = specialOffers.front().offerTag;
    record().specialOffersLeft = 1;
    gameData().SaveData();
    log().Info("setting up special offers, tag = " + specialOffers.front().offerTag);
}

Routine OffersManager::CheckOffers() {
    while (!Require<BuyingConsumables>().isIAPConnectionOn) co_await NextFrame();
    while (true) {
        if (AreOffersOpen(record())) UpdateOffer();
        co_await Seconds(1);
    }
}

// With 0 hours a period ends where it began, so a tag that matches nothing gives way to the next
// offer on a later pass instead of blocking the rotation.
int OffersManager::GetOfferDuration() const {
    const SpecialOffer* offer = CurrentOffer();
    return offer ? offer->offerTime : 0;
}

void OffersManager::UpdateOffer() {
    const DateTime now = services().clock.Now();
    const auto start = [this] { return services().clock.FromText(*record().specialOfferDate); };
    // A period that began under a clock that was far ahead would last until that day comes.
    if (!HasText(record().specialOfferDate) || start() - now > std::chrono::days(2)) {
        // A start three days ahead is replaced by the present time, while one a single day ahead
        // is kept.
        record().specialOfferDate = services().clock.ToText(now);
        gameData().SaveData();
    }
    const DateTime end = start() + std::chrono::hours(GetOfferDuration());
    // The offer that the player is paying for must still be the current one when the store answers.
    if (now > end && !Require<BuyingConsumables>().IsBusy()) BeginNextPeriod(now);

    // Looked up after the possible change of period, which writes a new tag.
    const SpecialOffer* offer = CurrentOffer();
    const bool isOnSale = offer && record().specialOffersLeft > 0;
    view.menuBanner.root->SetActive(isOnSale);
    if (!isOnSale) return;

    // Empty while a purchase holds an expired offer in place, and on the pass that has just
    // changed offers, because end still belongs to the old period.
    const std::string timeLeft = now < end ? GetTimeLeft(end - now) : "";
    view.menuBanner.image->SetPicture(GetRewardSprite(offer->bannerSpriteID));
    view.menuBanner.text->SetText(timeLeft);
    view.textOfferTimer->SetText(timeLeft);
    if (!std::exchange(isInterstitialShown, true)) StartRoutine(IntrestitialSpecial());
}

void OffersManager::BeginNextPeriod(DateTime now) {
    const int next = GetNextOffer(specialOffers, record().specialOfferTag.value_or(""));
    if (next > 0) log().Info("Next offer should be " + specialOffers[next].offerTag);
    record().specialOfferTag = specialOffers[next].offerTag;
    record().specialOfferDate = services().clock.ToText(now);
    record().specialOffersLeft = 1;
    gameData().SaveData();
    // An open popup still shows the name, price and contents of the offer that has just ended.
    ClosePopup(*view.popup.root);
}

Routine OffersManager::IntrestitialSpecial() {
    while (!IsScreenFree()) co_await NextFrame();
    // The offer may have been sold during the wait; ButtonOfferPopup checks that again before it
    // opens anything.
    ButtonOfferPopup();
}

void OffersManager::ButtonBanner() {
    PlayButtonSound();
    ButtonOfferPopup();
}

void OffersManager::ButtonOfferPopup() {
    const SpecialOffer* offer = CurrentOffer();
    if (!offer || record().specialOffersLeft <= 0) return;
    view.name->SetText(Tr("offer_" + offer->offerTag));
    UpdatePriceText(*offer);
    view.ShowContents(offer->contents);
    OpenPopup(*view.popup.root);
}

void OffersManager::UpdatePriceText(const SpecialOffer& offer) {
    view.buy.label->SetText(Require<BuyingConsumables>().PriceText(offer.ProductSuffix()));
}

void OffersManager::ButtonClose() {
    PlayButtonSound();
    ClosePopup(*view.popup.root);
}

void OffersManager::ButtonIAP() {
    log().Info("Tapped on purchase button");
    if (const SpecialOffer* offer = CurrentOffer()) Require<BuyingConsumables>().BuyButton(offer->ProductSuffix());
}

void OffersManager::IAPComplete() {
    log().Info("Offer purchase complete");
    const SpecialOffer* offer = CurrentOffer();
    // Reaching 0 keeps the banner hidden on later passes, until BeginNextPeriod sets the count
    // back to 1.
    --record().specialOffersLeft;
    view.menuBanner.root->Hide();
    ClosePopup(*view.popup.root);
    controller().GiveIAPRewardsOffers((offer ? *offer : specialOffers.front()).contents);
}

}  // namespace brisk
