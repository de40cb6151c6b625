/*
 * Declares a pretend ad service with two sides over one state. One group of methods loads, shows
 * and polls; the other reads the countdown and drives it. Time passes only through `Advance`, so a
 * video stands still unless something calls it.
 */
#pragma once

#include <string>

#include "platform/desktop/Answers.h"
#include "platform/services/Ads.h"
#include "platform/services/StandIns.h"

namespace brisk {

class Settings;

/// Stands in for an ad network: its video is a short countdown. The settings "videosFailToLoad" and "videosFailToPlay"
/// make it go wrong.
class LocalAds final : public Ads, public PretendVideo {
public:
    static constexpr float videoSeconds = 5;

    // Only a reference is kept, so the settings have to outlive this object.
    explicit LocalAds(const Settings& settings) : settings(settings) {}

    void Initialize(std::string_view applicationKey) override;
    void Load(std::string_view adUnitId) override;
    bool IsLoaded() const override { return state == State::loaded; }
    void Show(const AdShowOptions& options) override;
    // A pause holds the countdown, but `IsPlaying` stays true and `CloseEarly` still works.
    void SetPaused(bool paused) override { isPaused = paused; }
    void Poll(AdListener& listener) override { answers.DeliverTo(listener); }

    bool IsPlaying() const override { return state == State::playing; }
    // Has a meaning only while playing. Afterwards it keeps its last value, which is zero or less
    // after a full run.
    float SecondsLeft() const override { return secondsLeft; }
    void Advance(float seconds) override;
    void CloseEarly() override;

private:
    enum class State { empty, loaded, playing };

    void EndShow(std::string failure);

    const Settings& settings;
    std::string adUnit;
    State state = State::empty;
    float secondsLeft = 0;
    bool isPaused = false, reloads = false;
    Answers<AdListener> answers;
};

}  // namespace brisk
