#include "meta/timers/WorldClockBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/services/Clock.h"
#include "platform/services/Http.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace brisk {

Routine WorldClockBuilder::InitializeWorldClock(std::vector<WorldClock> cloudClockList, int maxRetries) {
    // The state holds until the last source has failed, so that the waiting timers never give up before this one does.
    currentState = State::Initializing;
    for (const WorldClock& source : cloudClockList) {
        co_await AskSource(source, maxRetries);
        if (currentState == State::Initialized) co_return;
    }
    currentState = State::FailedToInitialize;
}

Routine WorldClockBuilder::AskSource(WorldClock source, int maxRetries) {
    std::optional<DateTime> time;
    int connectionRetries = 0;
    while (connectionRetries < maxRetries) {
        const int asked = comebacks;
        const auto reply = services().http.Get(source.url);
        while (!reply->isDone) co_await NextFrame();
        // An answer given before the game went to the background would leave the time away out: it is asked again.
        if (comebacks != asked) continue;
        if (reply->error.empty()) {
            time = ReadReply(source, reply->text);
            break;
        }
        errorMessage = reply->error;
        ++connectionRetries;
        log().Warning(
            fmt::format("Error Loading Cloud Clock {}. Retrying connection {}", source.url, connectionRetries));
    }
    if (!time) {
        log().Error(fmt::format("Error Loading Cloud Clock: {} Error:{}", source.url, errorMessage));
        co_return;
    }
    cloudClockDate = *time + std::chrono::seconds(services().clock.Now().Parts().second);
    log().Info("Time Cloud Clock: " + FormatDate(cloudClockDate, "yyyy'/'MM'/'dd HH:mm:ss"));
    currentState = State::Initialized;
}

void WorldClockBuilder::OnPause(bool paused) {
    const Clock& clock = services().clock;
    const DateTime local = clock.Now();
    const LocalMoment now{local, clock.UtcOffsetAt(local - clock.UtcOffsetAt(local))};
    if (paused) {
        if (!leftAt) leftAt = now;
        return;
    }
    ++comebacks;
    if (!leftAt) return;
    if (currentState == State::Initialized) {
        // The network time is kept in local time, which a change of zone or of summer time moves as it moves the
        // device's, and the timers read their period starts in it. The time that passed meanwhile is told apart from
        // that: a clock set back counts as no time away, else every period would start anew years ago.
        const TimeSpan passed = (now.time - now.utcOffset) - (leftAt->time - leftAt->utcOffset);
        cloudClockDate += std::max(passed, TimeSpan::zero()) + (now.utcOffset - leftAt->utcOffset);
    }
    leftAt.reset();
}

std::optional<DateTime> WorldClockBuilder::ReadReply(const WorldClock& source, const std::string& reply) {
    try {
        const Json result = Json::Parse(reply, "the reply");
        std::string text = result["currentDateTime"].Text("");
        if (text.empty()) text = result["datetime"].Text("");
        const auto time = services().clock.ParseExact(text, source.timeFormat);
        if (!time) errorMessage = "the reply holds no time of the form " + source.timeFormat;
        return time;
    } catch (const DataError& error) {
        errorMessage = error.what();
        return std::nullopt;
    }
}

}  // namespace brisk
