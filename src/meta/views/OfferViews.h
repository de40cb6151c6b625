#pragma once

#include "meta/views/SideButton.h"
#include "platform/kit/Kit.h"

namespace brisk {

struct RewardSet;

struct OfferView {
    /// Fills the grid with a cell for each kind of reward in the set; the fewer, the larger.
    void ShowContents(const RewardSet& contents) const;

    SideButton menuBanner;
    kit::Popup popup;
    Ref<Text> name;
    Ref<Object> specialOfferGrid;
    Ref<Text> textOfferTimer;
    kit::TextButton buy;
};

OfferView BuildOfferView(Object& popups, Object& sideColumn);

}  // namespace brisk
