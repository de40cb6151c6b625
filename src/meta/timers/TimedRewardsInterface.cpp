/*
 * Builds the timers from a JSON asset and drives each one through a companion component on the
 * same object. Once the timer's clock has settled, a routine ticks it every frame and writes the
 * remaining time to the timer's preference text. When the period ends, the timer's callback writes
 * the ready word there instead.
 */
#include "meta/timers/TimedRewardsInterface.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/services/Json.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

namespace brisk {
namespace {

const TimerKey& KeyOf(const Json& id) {
    const auto found = std::ranges::find(timers::all, id.Int(), &TimerKey::id);
    // The dereference below relies on Fail not returning.
    if (found == timers::all.end()) id.Fail("is not the id of a timer");
    return *found;
}

void Configure(TimedRewards& timer, const Json& entry, const std::string& clockAddress) {
    timer.maxTime = std::chrono::seconds(entry["maxTime"].Int());
    // A full claim sets the timer back to this period, so at zero the next one would be over at
    // once.
    if (timer.maxTime <= TimeSpan::zero()) entry["maxTime"].Fail("must be above 0");
    // An entry without this field gets 0, not the ten minutes that the class starts with.
    timer.extraTime = std::chrono::seconds(entry["extraTime"].Int(0));
    timer.isRewardRandom = entry["isRewardRandom"].Bool(false);
    for (const Json& reward : entry["rewards"].Items()) {
        timer.rewards.push_back({reward["unit"].Text(), reward["reward"].Int(0), reward["sprite"].Text()});
    }
    // With no address configured, the timer goes straight to the device's clock.
    timer.useCloudClock = !clockAddress.empty();
    timer.cloudClockList = {WorldClock{.name = "World time", .url = clockAddress}};
}

}  // namespace

void TimedRewardsInterface::OnCreate() {
    timedRewards = object().Get<TimedRewards>();
    timedRewards->onCanClaim = [this] { OnCanClaim(); };
    timedRewards->onInitialize = [this](bool error, const std::string& /*errorMessage*/) { OnInitialize(error); };
}

void TimedRewardsInterface::OnInitialize(bool error) {
    // After an error no routine starts, so the timer never ticks and its text stays empty.
    if (!error) StartRoutine(TickTime());
}

Routine TimedRewardsInterface::TickTime() {
    // The clock was read in this very frame, so the frame's time is in it already.
    while (true) {
        UpdateTextInfo();
        co_await NextFrame();
        timedRewards->TickTime();
    }
}

void TimedRewardsInterface::UpdateTextInfo() {
    // The same preference also carries the ready word and the claimed mark. Writing a countdown at
    // zero would wipe out a claim before the timer has seen it.
    if (timedRewards->timer > TimeSpan::zero()) Publish(timedRewards->GetFormattedTime());
}

void TimedRewardsInterface::OnCanClaim() { Publish(std::string(timedRewards->key.readyWord)); }

void TimedRewardsInterface::Publish(std::string text) {
    textInfo = std::move(text);
    services().preferences.SetString(timedRewards->key.textKey, textInfo);
}

Object& AddTimers(Object& parent) {
    const Services& services = parent.engine().services();
    const std::string clockAddress = services.settings.Get("worldClockUrl");
    Object& root = parent.AddChild("Timers");
    // First, so that it hears of a return from the background before the timers do.
    root.Add<WorldClockBuilder>();
    for (const Json& entry : Json::Load(services.assets, "meta/timers.json").Items()) {
        const TimerKey& key = KeyOf(entry["id"]);
        Object& timer = root.AddChild(std::string(key.textKey));
        // The timer must be added before its interface, which looks it up on the object when
        // created.
        Configure(timer.Add<TimedRewards>(key), entry, clockAddress);
        timer.Add<TimedRewardsInterface>();
    }
    return root;
}

}  // namespace brisk
