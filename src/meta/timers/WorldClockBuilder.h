#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/DateTime.h"

namespace brisk {

/// A web service that tells the time.
struct WorldClock {
    std::string name;
    std::string url;
    std::string timeFormat = "yyyy-MM-dd'T'HH:mm:ss.ffffffzzz";
};

/// The network time, asked for once a run and shared by all timers, which carry it on from frame to frame. Time spent
/// in the background, when no frames run, is carried on by the device's own measure of it.
class WorldClockBuilder final : public Component {
public:
    enum class State { NotInitialized, Initializing, Initialized, FailedToInitialize };

    /// Tries the sources in order. It always ends in `Initialized` or `FailedToInitialize`.
    Routine InitializeWorldClock(std::vector<WorldClock> cloudClockList, int maxRetries);
    bool HasFailed() const { return currentState == State::FailedToInitialize; }

    State currentState = State::NotInitialized;
    DateTime cloudClockDate;
    std::string errorMessage;

private:
    /// Said to the clock before the timers, which are made after it, so that they read the time moved on.
    void OnPause(bool paused) override;
    Routine AskSource(WorldClock source, int maxRetries);
    /// Nothing, and the reason in `errorMessage`, for a reply that holds no time.
    std::optional<DateTime> ReadReply(const WorldClock& source, const std::string& reply);

    /// A reading of the device's clock.
    struct LocalMoment {
        DateTime time;
        TimeSpan utcOffset;  ///< of the zone that `time` is in
    };

    std::optional<LocalMoment> leftAt;  ///< when the game went to the background
    int comebacks = 0;                  ///< from the background, this run
};

}  // namespace brisk
