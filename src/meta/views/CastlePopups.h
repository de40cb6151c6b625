#pragma once

#include "platform/kit/Kit.h"

// The small popups that the castle's controller opens. Each starts hidden, and its buttons are not bound yet.

namespace brisk {

/// A picture, a few words and a button to go on.
struct NoticePopup : kit::Popup {
    Ref<Button> accept;
};
NoticePopup AddInternetPopup(Object& parent);
NoticePopup AddRatePopup(Object& parent);
NoticePopup AddNotificationsPopup(Object& parent);
/// The short terms of use, for a build that names no page for them.
NoticePopup AddTermsPopup(Object& parent);

struct RewardPopup : kit::Popup {
    Ref<Animator> rewardAnimation;  ///< has the flag "isClose"
    Ref<Image> itemImage;
    Ref<Text> itemName, itemQuantity;
    Ref<Button> collect;
};
RewardPopup AddRewardPopup(Object& parent);

/// Something to be had at once for gems or, when a video is ready, for watching that.
struct GemsOrVideo {
    kit::TextButton gems, video;

    void OfferVideo(bool isReady) const;
};

struct LivesPopup : kit::Popup {
    Ref<Text> number, timer;
    GemsOrVideo choice;
};
LivesPopup AddLivesPopup(Object& parent, int refillPrice);

struct WakeUpPopup : kit::Popup {
    Ref<Image> creatureImage;
    GemsOrVideo choice;
};
WakeUpPopup AddWakeUpPopup(Object& parent);

struct CrystalPopup : NoticePopup {
    kit::Bar progress;
};
CrystalPopup AddCrystalPopup(Object& parent);

struct DropRatesPopup : kit::Popup {
    Ref<Text> ratesText, itemsListText;
    Ref<Object> stage;

    /// In two rows; there is room for six.
    void ShowPictures(const std::vector<std::string>& pictures) const;
};
DropRatesPopup AddDropRatesPopup(Object& parent);

struct RoyaleChestPopup : kit::Popup {
    Ref<Image> chestImage;
    kit::TextButton open, sell;
};
RoyaleChestPopup AddRoyaleChestPopup(Object& parent);

struct TreeMoneyPopup : kit::Popup {
    Ref<Text> purchaseReward, dailyReward, totalReward;
    kit::TextButton buy;
};
TreeMoneyPopup AddTreeMoneyPopup(Object& parent);

struct PayedRoomPopup : kit::Popup {
    Ref<Image> picture;
    Ref<Text> worthText, description;
    kit::TextButton buy;
};
PayedRoomPopup AddPayedRoomPopup(Object& parent);

}  // namespace brisk
