#pragma once

#include "meta/timers/TimedRewardsInterface.h"
#include "meta/views/DeveloperView.h"

namespace brisk {

/// A timer's text as the player reads it: the ready word is the timer's own signal to the game and is shown in the
/// player's words, a countdown as it stands.
std::string ShownTimerText(const Engine& engine, const TimerKey& key, const std::string& text);

/// A timer's own panel, which only developers see. Claiming here restarts the money tree's period and pays nothing.
class TimerPanel final : public Component {
public:
    TimerPanel(TimedRewardsInterface& display, TimerRow row) : display(display), row(std::move(row)) {}

private:
    void OnFirstRun() override;
    void OnFrame() override;
    void InitializeAvailableRewardsUI();
    void ButtonClaim();
    void OnClickReward(int index);
    void ClaimReward(int index);

    Ref<TimedRewardsInterface> display;
    Ref<TimedRewards> timedRewards;
    TimerRow row;
};

}  // namespace brisk
