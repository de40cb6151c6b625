#include "meta/timers/DailyRewardsCore.h"

#include "platform/engine/Engine.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace brisk {

Routine DailyRewardsCore::InitializeDate() {
    using State = WorldClockBuilder::State;
    worldClock = Find<WorldClockBuilder>();
    if (timerServer == 0) useCloudClock = false;

    if (useCloudClock) {
        if (worldClock->currentState == State::NotInitialized) {
            co_await worldClock->InitializeWorldClock(cloudClockList, maxRetries);
        }
        while (worldClock->currentState == State::Initializing) co_await NextFrame();
    }
    if (useCloudClock && worldClock->HasFailed()) {
        if (timerServer == 1) {
            isErrorConnect = true;
            errorMessage = worldClock->errorMessage;
            co_return;
        }
        log().Warning("Failed to get server time, but trying to use local anyway, instanceId = " +
                      std::to_string(instanceId));
        useCloudClock = false;
    }
    RefreshTime();
    isInitialized = true;
}

void DailyRewardsCore::RefreshTime() { now = useCloudClock ? worldClock->cloudClockDate : services().clock.Now(); }

void DailyRewardsCore::TickTime() {
    if (!isInitialized) return;
    // What one frame's rounding leaves out is counted in the next: at thirty frames a second, rounding each alone would
    // hold every timer back by a second in a hundred.
    const TimeSpan exact = FromSeconds(engine().UnscaledDeltaTime()) + roundedOff;
    frameTime = std::chrono::round<std::chrono::milliseconds>(exact);
    roundedOff = exact - frameTime;
    now += frameTime;
    if (useCloudClock) worldClock->cloudClockDate = now;
}

}  // namespace brisk
