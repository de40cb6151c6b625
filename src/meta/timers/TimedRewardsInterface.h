#pragma once

#include <string>

#include "meta/timers/TimedRewards.h"

namespace brisk {

/// Ticks the timer on its object once a frame, and publishes its countdown or its ready word in the preferences.
class TimedRewardsInterface final : public Component {
public:
    Ref<TimedRewards> timedRewards;
    std::string textInfo;  ///< what was published last; empty until the clock is settled

private:
    void OnCreate() override;
    void OnInitialize(bool error);
    void OnCanClaim();
    Routine TickTime();
    void UpdateTextInfo();
    void Publish(std::string text);
};

/// Adds the five timers, with their shared clock, below an object that is switched on for the whole run.
Object& AddTimers(Object& parent);

}  // namespace brisk
