#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/timers/DailyRewardsCore.h"
#include "meta/timers/TimerKeys.h"
#include "state/GameData.h"

namespace brisk {

class GameData;

/// An entry of a timer's own panel.
struct Reward {
    std::string unit;  ///< term
    int reward = 0;
    std::string sprite;
};

/// Counts a period down in real time, also while the game is closed, and then waits to be claimed.
class TimedRewards final : public DailyRewardsCore, public WriteFollower {
public:
    explicit TimedRewards(const TimerKey& key);

    void TickTime() override;
    /// Sets the timer counting again: through a whole new period, or on from where it stands.
    void ClaimReward(int rewardIdx, bool isCompleteReward);
    /// Makes it ready at once.
    void Reset();
    std::string GetFormattedTime() const;
    const Reward& GetReward(int index) const { return rewards.at(index); }

    const TimerKey key;
    TimeSpan maxTime = std::chrono::hours(1);       ///< the period
    TimeSpan extraTime = std::chrono::minutes(10);  ///< what one more sleeper adds to the creature house's period
    bool isRewardRandom = false;
    std::vector<Reward> rewards;
    std::function<void()> onCanClaim;
    std::function<void(int index)> onClaimPrize;

    TimeSpan timer{};       ///< what is left of the period
    bool canClaim = false;  ///< the period is over and the countdown stands still

private:
    void OnFirstRun() override;
    /// A claim starts the next period before the write that carries the claim's prize, which is made before this
    /// timer's next frame: else a kill meanwhile would leave the claim on the disk with the old period.
    void BeforeWrite() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    Routine Start();

    /// A clock that was set back would make the wait longer, by years if need be: it is cut to `longest`.
    void LoadTimerData(TimeSpan longest);
    TimeSpan LongestWait() const;
    bool IsClaimed() const;
    void StartNextPeriod();
    void SavePeriodStart();
    void CheckCanClaim();
    void BecomeReady();
    void GiveEarnedLives();
    void FollowLives();
    void FollowSleepers();

    Ref<GameData> gameData;
    std::string periodStartKey;
    std::optional<DateTime> lastRewardTime;  ///< the period's start, as it stands in the preferences
};

}  // namespace brisk
