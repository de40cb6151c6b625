/*
 * Refills lives and wakes a sleeping creature, for gems or for a rewarded video. Both popups offer
 * the two ways, and the video choice depends on whether an ad is loaded when the popup opens. The
 * video buttons pause the menu music and start the ad; the matching completion method later starts
 * the music again, closes the popup and gives the reward if the result is true.
 */
#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "meta/panels/PopupCancel.h"
#include "meta/quests/QuestManager.h"
#include "meta/rules/Countdown.h"
#include "meta/videos/RewardedAds.h"
#include "state/GameData.h"
#include "state/UISoundManager.h"

namespace brisk {

void GameStartManager::BindLivesAndWaking() {
    AddPopupCancel(notEnoughLivesPopup);
    notEnoughLivesPopup.choice.gems.button->OnClick(this, &GameStartManager::BuyLivesPopup);
    notEnoughLivesPopup.choice.video.button->OnClick(this, &GameStartManager::WatchRewardedVideosHeartsButton);
    wakeUpPopup.close->OnClick(this, &GameStartManager::WakeUpCancelButton);
    wakeUpPopup.choice.gems.button->OnClick(this, &GameStartManager::WakeUpGemsButton);
    wakeUpPopup.choice.video.button->OnClick(this, &GameStartManager::WakeUpVideosButton);
}

void GameStartManager::LivesButton() {
    questManager->ButtonCloseQuestsPanel();
    PlayButtonSound();
    if (record().lives >= maxLives) return ShowFloatingTerm("Full!");
    ShowLivesPopup();
}

void GameStartManager::ShowLivesPopup() {
    UpdateLivesNumber();
    ShowPopup(notEnoughLivesPopup);
    CheckHeartsVideo();
}

void GameStartManager::CheckHeartsVideo() { notEnoughLivesPopup.choice.OfferVideo(rewardedAds->IsAdLoaded()); }

void GameStartManager::BuyLivesPopup() {
    PlayButtonSound();
    if (record().lives >= maxLives) {
        // The last life grew back while the popup was open.
        HidePopup(notEnoughLivesPopup);
        return ShowFloatingTerm("Full!");
    }
    // Having exactly the price is enough. With fewer gems the popup gives way to the bank and the
    // record stays as it was.
    if (record().hardCurrency < livesRefillPrice) return SendToBank(notEnoughLivesPopup);

    // Lives and gems both change before the save, so the refill and its payment are stored
    // together.
    record().lives = maxLives;
    record().hardCurrency -= livesRefillPrice;
    gameData->SaveData();
    UpdateCurrencyNumber();
    UpdateLivesNumber();
    HidePopup(notEnoughLivesPopup);
    ShowRewardImage(RewardKind::hearts, maxLives);
}

void GameStartManager::WatchRewardedVideosHeartsButton() {
    PlayButtonSound();
    uiSoundManager->MenuMusicPause();
    rewardedAds->ShowAd(RewardedAdsType::Hearts);
}

void GameStartManager::VideoHeartsCompleted(bool result) {
    // Comes before the result is tested, so the music paused for the ad returns after a failed one
    // too.
    uiSoundManager->MenuMusicPlay();
    HidePopup(notEnoughLivesPopup);
    if (!result) return ShowFloatingTerm("floating_failed_ads");
    ++record().lives;
    UpdateLivesNumber();
    gameData->SaveData();
    ShowRewardImage(RewardKind::hearts, 1);
}

void GameStartManager::OpenWakeUpPopup(int price, std::string picture) {
    wakeUpPopup.choice.gems.label->SetNumber(price);
    wakeUpPopup.creatureImage->SetPicture(picture);
    ShowPopup(wakeUpPopup);
    CheckWakeUpVideo();
}

void GameStartManager::CheckWakeUpVideo() { wakeUpPopup.choice.OfferVideo(rewardedAds->IsAdLoaded()); }

void GameStartManager::WakeUpVideosButton() {
    uiSoundManager->MenuMusicPause();
    rewardedAds->ShowAd(RewardedAdsType::WakeUp);
}

void GameStartManager::WakeUpGemsButton() {
    PlayButtonSound();
    boardCastle->WakeUpCreatureForGems();
    WakeUpCancelButton();
}

// Shared by the close button, the gems path and the video path. ClosePopup updates isUIOpen and
// also holds back the crystal popup for half a second, which HidePopup would not do.
void GameStartManager::WakeUpCancelButton() {
    wakeUpPopup.root->Hide();
    ClosePopup();
}

void GameStartManager::WakeUpVideoCompleted(bool result) {
    uiSoundManager->MenuMusicPlay();
    WakeUpCancelButton();
    if (!result) return ShowFloatingTerm("floating_failed_ads");
    record().removeSleepingCreature = true;
    boardCastle->WakeUpCreature();
    gameData->SaveCreatures();
}

}  // namespace brisk
