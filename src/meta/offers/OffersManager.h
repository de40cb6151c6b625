#pragma once

#include <vector>

#include "meta/EconomyManager.h"
#include "meta/rules/Offers.h"
#include "meta/views/OfferViews.h"

namespace brisk {

/// The special offers: their turns, the banner that counts each one down, and the popup that sells it once.
class OffersManager final : public EconomyManager {
public:
    OffersManager(OfferView view, std::vector<SpecialOffer> specialOffers);

    void ButtonOfferPopup();
    /// Grants the current offer.
    void IAPComplete();

private:
    void OnFirstRun() override;
    void SetupOffers();
    Routine CheckOffers();
    void UpdateOffer();
    void BeginNextPeriod(DateTime now);
    Routine IntrestitialSpecial();
    const SpecialOffer* CurrentOffer() const;
    /// Hours; 0 when the record names no offer.
    int GetOfferDuration() const;
    void UpdatePriceText(const SpecialOffer& offer);
    void ButtonBanner();
    void ButtonIAP();
    void ButtonClose();

    OfferView view;
    std::vector<SpecialOffer> specialOffers;
    bool isInterstitialShown = false;  ///< the popup opens by itself once a run
};

}  // namespace brisk
