/*
 * Plays out a pretend video in three states: a load leads to loaded, `Show` to playing, and a full
 * countdown or an early close back to empty. What the listener should hear is queued in `answers`
 * and handed over by `Poll`, so a caller is not called back from inside its own call.
 */
#include "platform/desktop/LocalAds.h"

#include "platform/services/Settings.h"

namespace brisk {

void LocalAds::Initialize(std::string_view /*applicationKey*/) {
    answers.Clear();
    state = State::empty;
    answers.Send(&AdListener::OnInitializationComplete);
}

void LocalAds::Load(std::string_view adUnitId) {
    adUnit = adUnitId;
    // The state turns to loaded inside the queued answer, so `IsLoaded` stays false until `Poll`
    // delivers it. The setting is read at that moment too.
    answers.Send([this](AdListener& listener) {
        if (settings.Get("videosFailToLoad") == "true") return listener.OnAdFailedToLoad("No video is available");
        state = State::loaded;
        listener.OnAdLoaded();
    });
}

void LocalAds::Show(const AdShowOptions& options) {
    if (!IsLoaded()) return answers.Send([](AdListener& listener) { listener.OnShowFailed("No video is loaded"); });
    // Set before the failure below, so that a video that cannot play is also followed by a new
    // load if the options ask for it.
    reloads = options.autoReload;
    if (settings.Get("videosFailToPlay") == "true") return EndShow("The video could not be played");

    state = State::playing;
    secondsLeft = videoSeconds;
    answers.Send([this](AdListener& listener) { listener.OnImpression(adUnit, ""); });
}

void LocalAds::Advance(float seconds) {
    if (!IsPlaying() || isPaused) return;
    // Five seconds advanced by 2 at a time go to 3, 1 and -1, and the third step ends the video.
    secondsLeft -= seconds;
    if (secondsLeft > 0) return;
    answers.Send([](AdListener& listener) { listener.OnUserRewarded("reward", 1); });
    answers.Send(&AdListener::OnAdClosed);
    EndShow({});
}

void LocalAds::CloseEarly() {
    if (!IsPlaying()) return;
    answers.Send(&AdListener::OnAdClosed);
    EndShow("The video was closed before its end");
}

/// An empty `failure` is a success.
void LocalAds::EndShow(std::string failure) {
    state = State::empty;
    answers.Send([failure](AdListener& listener) {
        failure.empty() ? listener.OnShowCompleted() : listener.OnShowFailed(failure);
    });
    // Comes last, so the outcome of this video is queued ahead of the answer to the next load.
    if (reloads) Load(std::string(adUnit));
}

}  // namespace brisk
