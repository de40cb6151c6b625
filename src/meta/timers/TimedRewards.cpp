#include "meta/timers/TimedRewards.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "meta/GameStartManager.h"
#include "meta/rules/Countdown.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/GameData.h"

namespace brisk {

using std::chrono::floor;
using std::chrono::milliseconds;

TimedRewards::TimedRewards(const TimerKey& key) : key(key), periodStartKey(fmt::format("TimedRewardsTime_{}", key.id)) {
    instanceId = key.id;
}

void TimedRewards::OnFirstRun() {
    gameData = Find<GameData>();
    if (gameData) gameData->Follow(this);
    StartRoutine(Start());
}

void TimedRewards::BeforeWrite() {
    if (isInitialized && instanceId != timers::lives.id && canClaim && IsClaimed()) ClaimReward(0, true);
}

Routine TimedRewards::Start() {
    co_await InitializeDate();
    if (!isErrorConnect) LoadTimerData(LongestWait());
    // A claim that an earlier run left behind on a period that had run out is kept, for its prize is on the disk with
    // it: the first check below starts the next period. One made while the period still ran means nothing.
    if (!isErrorConnect && timer > TimeSpan::zero() && IsClaimed()) services().preferences.DeleteKey(key.textKey);
    if (onInitialize) onInitialize(isErrorConnect, errorMessage);
    if (!isErrorConnect) CheckCanClaim();
}

void TimedRewards::OnFrame() {
    // The game's signals keep until the clock is settled; before that there is no period to apply them to.
    if (!isInitialized) return;
    if (instanceId == timers::lives.id) {
        FollowLives();
    } else if (canClaim && IsClaimed()) {
        StartNextPeriod();
    } else if (instanceId == timers::creatureHouse.id) {
        FollowSleepers();
    }
}

void TimedRewards::OnPause(bool paused) {
    if (!isInitialized) return;
    if (!paused) RefreshTime();
    LoadTimerData(timer);
    CheckCanClaim();
}

void TimedRewards::TickTime() {
    DailyRewardsCore::TickTime();
    if (!isInitialized || canClaim) return;
    timer -= frameTime;
    CheckCanClaim();
}

void TimedRewards::LoadTimerData(TimeSpan longest) {
    lastRewardTime = services().clock.ParseExact(services().preferences.GetString(periodStartKey));
    timer = std::min(lastRewardTime ? *lastRewardTime - now + maxTime : maxTime, longest);
}

TimeSpan TimedRewards::LongestWait() const {
    if (instanceId != timers::creatureHouse.id) return maxTime;
    return maxTime + std::ranges::count(gameData->saveData.creatureSleeping, true) * extraTime;
}

bool TimedRewards::IsClaimed() const { return services().preferences.GetString(key.textKey) == timers::claimed; }

void TimedRewards::StartNextPeriod() {
    ClaimReward(0, true);
    // The prize is saved already; were the old period still on the disk, a kill would have it paid again.
    gameData->SaveData();
}

void TimedRewards::SavePeriodStart() {
    const DateTime start = now + timer - maxTime;
    if (start == lastRewardTime) return;
    lastRewardTime = start;
    services().preferences.SetString(periodStartKey, services().clock.ToRoundTrip(start));
}

void TimedRewards::CheckCanClaim() {
    if (timer > TimeSpan::zero()) {
        SavePeriodStart();
        return;
    }
    if (instanceId == timers::lives.id) {
        GiveEarnedLives();
    } else if (IsClaimed()) {
        StartNextPeriod();
    } else {
        BecomeReady();
    }
    if (auto* gameStartManager = Find<GameStartManager>()) gameStartManager->UpdateLivesNumber();
}

void TimedRewards::BecomeReady() {
    canClaim = true;
    if (onCanClaim) onCanClaim();
}

void TimedRewards::ClaimReward(int rewardIdx, bool isCompleteReward) {
    if (isCompleteReward) timer = maxTime;
    SavePeriodStart();
    canClaim = false;
    if (onClaimPrize) onClaimPrize(rewardIdx);
}

void TimedRewards::Reset() {
    services().preferences.DeleteKey(periodStartKey);
    lastRewardTime.reset();
    timer = {};
    BecomeReady();
}

std::string TimedRewards::GetFormattedTime() const { return brisk::GetFormattedTime(floor<milliseconds>(timer)); }

void TimedRewards::GiveEarnedLives() {
    int& lives = gameData->saveData.lives;
    const int earned = LivesEarned(floor<milliseconds>(timer), floor<milliseconds>(maxTime));
    const int given = std::clamp(maxLives - lives, 0, earned);
    lives += given;
    if (lives < maxLives) {
        timer += earned * maxTime;
        ClaimReward(0, false);
        log().Info(fmt::format("seconds in lives timer{}", TotalSeconds(timer)));
    } else {
        BecomeReady();
    }
    // The period's start has moved on, so the lives that it paid for must reach the disk with it.
    if (given > 0) gameData->SaveData();
}

void TimedRewards::FollowLives() {
    SaveData& record = gameData->saveData;
    if (std::exchange(record.isStartingLevel, false)) canClaim = true;
    if (record.lives < maxLives && canClaim) {
        ClaimReward(0, record.lives == maxLives - 1);
    } else if (record.lives >= maxLives && !canClaim) {
        timer = {};
        BecomeReady();
    }
}

void TimedRewards::FollowSleepers() {
    SaveData& record = gameData->saveData;
    if (!record.addSleepingCreature && !record.removeSleepingCreature) return;
    if (std::exchange(record.addSleepingCreature, false)) timer += extraTime;
    if (std::exchange(record.removeSleepingCreature, false)) timer -= extraTime;
    SavePeriodStart();
    gameData->SaveData();
}

}  // namespace brisk
