#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level/LevelHost.h"
#include "meta/EconomyManager.h"
#include "platform/services/Ads.h"

namespace brisk {

/// What a video is watched for.
enum class RewardedAdsType { Hearts, DailyBonus, WakeUp, MoreTurns, Keys };

/// Keeps a rewarded video loaded, shows it, and takes the result to whoever asked. It serves both scenes.
class RewardedAds final : public EconomyManager, public LevelVideos, private AdListener {
public:
    bool IsAdLoaded() const override;
    /// Without a loaded video the failure is delivered at once. A video that is cut short delivers nothing.
    void ShowAd(RewardedAdsType rewardedAdsType);
    void ShowMoreTurnsAd() override { ShowAd(RewardedAdsType::MoreTurns); }

    std::string adUnitId = "Rewarded_Android";

private:
    void OnFirstRun() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void InitServices();
    void LoadAd();
    void AdShown(RewardedAdsType rewardedAdsType);
    void Deliver(RewardedAdsType rewardedAdsType, bool result);

    void OnInitializationComplete() override;
    void OnAdLoaded() override;
    void OnAdFailedToLoad(std::string_view message) override;
    void OnImpression(std::string_view adUnit, std::string_view data) override;
    void OnAdClicked() override;
    void OnUserRewarded(std::string_view type, int amount) override;
    void OnAdClosed() override;
    void OnShowCompleted() override;
    void OnShowFailed(std::string_view message) override;

    bool isInitialized = false;
    std::optional<RewardedAdsType> showing;
};

}  // namespace brisk
