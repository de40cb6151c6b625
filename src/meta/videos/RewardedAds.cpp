/*
 * Starts the ad service on devices with enough memory, shows one rewarded video at a time and
 * takes its outcome to the part of the game that asked. Each frame the service is polled with this
 * object as its listener. OnInitializationComplete has to come first, since it opens the way for
 * IsAdLoaded and asks for the first video. After that `showing` carries the request from ShowAd to
 * OnShowCompleted or OnShowFailed.
 */
#include "meta/videos/RewardedAds.h"

#include <fmt/core.h>

#include <utility>

#include "level/EndGameControler.h"
#include "meta/GameStartManager.h"
#include "meta/bonus/BonusesManager.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "state/UISoundManager.h"

namespace brisk {
namespace {

/// A device with no more memory than this cannot hold a video beside the castle.
constexpr int tooLittleMegabytes = 1200;

// In the order of RewardedAdsType, because AdShown uses the enum's value as the index: WakeUp is 2
// and finds the third name. A type added without a name here would read past the end.
constexpr std::string_view typeNames[] = {"Hearts", "DailyBonus", "WakeUp", "MoreTurns", "Keys"};

}  // namespace

// On a device left out here `isInitialized` stays false, so every ShowAd that gets through ends in
// a failed result at once.
void RewardedAds::OnFirstRun() {
    if (services().application.MemoryMegabytes() > tooLittleMegabytes) InitServices();
}

void RewardedAds::InitServices() { services().ads.Initialize(services().settings.Get("adsApplicationKey")); }

void RewardedAds::LoadAd() { services().ads.Load(adUnitId); }

void RewardedAds::OnFrame() { services().ads.Poll(*this); }

void RewardedAds::OnPause(bool paused) { services().ads.SetPaused(paused); }

bool RewardedAds::IsAdLoaded() const { return isInitialized && services().ads.IsLoaded(); }

void RewardedAds::ShowAd(RewardedAdsType rewardedAdsType) {
    // A request made while a video is showing is dropped, and its asker hears nothing.
    if (showing) return;
    if (!IsAdLoaded()) return Deliver(rewardedAdsType, false);
    showing = rewardedAdsType;
    services().ads.Show({.userId = "UserId", .customData = "CustomData", .autoReload = true});
}

void RewardedAds::OnShowCompleted() {
    // The request is cleared before it is delivered, so the receiver may ask for the next video at
    // once and a repeated completion does nothing.
    if (const auto shown = std::exchange(showing, std::nullopt)) AdShown(*shown);
}

void RewardedAds::AdShown(RewardedAdsType rewardedAdsType) {
    log().Info(fmt::format("Ad shown:  {}", typeNames[static_cast<int>(rewardedAdsType)]));
    Deliver(rewardedAdsType, true);
}

void RewardedAds::OnShowFailed(std::string_view message) {
    log().Info(message);
    // Without this the check at the top of ShowAd would turn down every later request.
    showing.reset();
    // The popup stays for another try, but the castle's music was paused for the video and no result will resume it.
    if (auto* sounds = Find<UISoundManager>()) sounds->MenuMusicPlay();
}

void RewardedAds::Deliver(RewardedAdsType rewardedAdsType, bool result) {
    switch (rewardedAdsType) {
        case RewardedAdsType::Hearts: controller().VideoHeartsCompleted(result); break;
        case RewardedAdsType::DailyBonus: Require<BonusesManager>().DailyBonusVideoWatched(result); break;
        case RewardedAdsType::WakeUp: controller().WakeUpVideoCompleted(result); break;
        case RewardedAdsType::MoreTurns:
            // This object serves both scenes, so the level's end may not be there to be told. A
            // failed result is not passed on to it.
            if (auto* levelEnd = Find<EndGameControler>(); levelEnd && result) levelEnd->LoseWatchVideoComplete(true);
            break;
        case RewardedAdsType::Keys: break;
    }
}

void RewardedAds::OnInitializationComplete() {
    log().Warning("InitializationComplete()");
    isInitialized = true;
    LoadAd();
}

void RewardedAds::OnAdLoaded() { log().Info("Ad loaded"); }
void RewardedAds::OnAdFailedToLoad(std::string_view message) {
    log().Info(fmt::format("Failed to load ad {}", message));
}
void RewardedAds::OnAdClicked() { log().Info("Ad has been clicked"); }
void RewardedAds::OnAdClosed() { log().Info("Ad has closed"); }

// Only logged: what the player gets is decided by Deliver, whatever type and amount the service
// names.
void RewardedAds::OnUserRewarded(std::string_view type, int amount) {
    log().Info(fmt::format("Received reward: type:{}; amount:{}", type, amount));
}

void RewardedAds::OnImpression(std::string_view adUnit, std::string_view data) {
    log().Info(fmt::format("Impression event from ad unit id {} {}", adUnit, data.empty() ? "null" : data));
}

}  // namespace brisk
