#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "meta/timers/WorldClockBuilder.h"

namespace brisk {

/// The clock of a timer: the network's time or the device's, carried on from frame to frame.
class DailyRewardsCore : public Component {
public:
    /// Advances the timer by this frame's real time.
    virtual void TickTime();

    int instanceId = 0;
    /// 0: the device's clock only. 1: the network's is required. 2: the network's, falling back on the device's.
    int timerServer = 2;
    bool useCloudClock = true;
    std::vector<WorldClock> cloudClockList;
    int maxRetries = 3;  ///< for each source

    /// Raised once, when the clock is settled or has failed for good.
    std::function<void(bool error, const std::string& errorMessage)> onInitialize;
    bool isInitialized = false;
    bool isErrorConnect = false;
    std::string errorMessage;
    DateTime now;

protected:
    Routine InitializeDate();
    /// Reads the clock anew, after the game was in the background.
    void RefreshTime();
    Ref<WorldClockBuilder> worldClock;
    /// This frame's real time, in whole milliseconds that add up to the frames' own times.
    std::chrono::milliseconds frameTime{};

private:
    TimeSpan roundedOff{};  ///< what the rounding of the frames so far has left out
};

}  // namespace brisk
