/*
 * Keeps the clip lengths and a clock that stands still in the background, and decides from these
 * whether a source is playing, without asking the loudspeaker. A source takes its length and voice
 * from Sounds, sets its own state and end time, and then passes the order on to Audio.
 */
#include "platform/engine/AudioSource.h"

#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/services/Assets.h"
#include "platform/services/Audio.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

/// Longer clips are music, too large to keep decoded.
constexpr double kLongestEffect = 20;

}  // namespace

Sounds::Sounds(Assets& assets, Log& log, Audio& audio) : log(log), speaker(audio) {
    std::istringstream index(assets.Read("sound/index.txt").value_or(""));
    std::string clip;
    for (double seconds = 0; index >> clip >> seconds;) lengths[clip] = seconds;
    if (lengths.empty() || !index.eof()) log.Error("sound/index.txt is missing or damaged; delete it and build again");
}

void Sounds::SetPaused(bool paused) {
    isPaused = paused;
    // Passes on both conditions together, so ending the pause does not bring sound back while the
    // focus is elsewhere.
    speaker.SetSuspended(IsInBackground());
}

void Sounds::SetFocused(bool focused) {
    isFocused = focused;
    speaker.SetSuspended(IsInBackground());
}

double Sounds::LengthOf(std::string_view clip) {
    if (const auto known = lengths.find(clip); known != lengths.end()) return known->second;
    log.Error("Missing sound: " + std::string(clip));
    // Storing the zero makes later calls find the clip, so the error is logged once; Play then
    // gives up on it.
    return lengths[std::string(clip)] = 0;
}

void AudioSource::Play() {
    if (!object().IsActive()) return;
    Sounds& sounds = engine().sounds();
    const double length = sounds.LengthOf(clip);
    if (length <= 0) return;
    const bool isMusic = length > kLongestEffect;
    // A short sound asked for in the background would be heard late, on the way back; music and loops wait for it.
    if (sounds.IsInBackground() && !isMusic && !loop) return;
    // Zero means no voice yet. The number is kept, so playing again reuses the same voice.
    if (voice == 0) voice = sounds.NewVoice();
    state = State::playing;
    endsAt = sounds.Time() + length;
    sounds.audio().Play(voice, clip, volume, loop, isMusic);
}

void AudioSource::Stop() {
    if (std::exchange(state, State::stopped) != State::stopped) engine().sounds().audio().Stop(voice);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    state = State::paused;
    pausedAt = engine().sounds().Time();
    engine().sounds().audio().SetPaused(voice, true);
}

void AudioSource::Resume() {
    if (IsPlaying()) return;
    // A clip that has run out still has the state `playing`, so it starts again here too.
    if (state != State::paused) return Play();
    state = State::playing;
    // Moves the end by the time spent paused: an end at 8, paused at 5 and resumed at 9, becomes
    // 12.
    endsAt += engine().sounds().Time() - pausedAt;
    engine().sounds().audio().SetPaused(voice, false);
}

// A loop plays until stopped or paused, whatever `endsAt` says.
bool AudioSource::IsPlaying() const { return state == State::playing && (loop || engine().sounds().Time() < endsAt); }

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    if (state != State::stopped) engine().sounds().audio().SetVolume(voice, volume);
}

}  // namespace brisk
