#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/Component.h"

namespace brisk {

class Assets;
class Audio;

/// The clips that the build has rendered, and the loudspeaker that plays them.
class Sounds {
public:
    Sounds(Assets& assets, Log& log, Audio& audio);
    /// In seconds; an unknown clip is logged, once, and has no length.
    double LengthOf(std::string_view clip);
    int NewVoice() { return ++voices; }
    Audio& audio() const { return speaker; }
    /// Seconds for which the loudspeaker has been running; time in the background does not count.
    double Time() const { return time; }
    void Advance(double seconds) {
        if (!IsInBackground()) time += seconds;
    }
    /// The game is in the background while it is paused (minimised) or its window has lost the focus. Nothing is
    /// heard then, and what was sounding goes on where it left off on the way back.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsInBackground() const { return isPaused || !isFocused; }

private:
    Log& log;
    Audio& speaker;
    std::map<std::string, double, std::less<>> lengths;
    int voices = 0;
    double time = 0;
    bool isPaused = false, isFocused = true;
};

/// Plays one clip, such as "castle/doorOpen", and stops when its object is switched off. Whether it is playing follows
/// from the clip's length and the engine's time, so a run is the same with or without a loudspeaker.
class AudioSource final : public Component {
public:
    explicit AudioSource(std::string clip, float volume = 1, bool loop = false)
        : clip(std::move(clip)), volume(volume), loop(loop) {}

    /// From the start, also when it is playing already.
    void Play();
    void Stop();
    void Pause();
    /// Goes on after a pause; a stopped source starts again.
    void Resume();
    bool IsPlaying() const;
    float Volume() const { return volume; }
    /// Clamped to 0..1.
    void SetVolume(float newVolume);

private:
    enum class State { stopped, playing, paused };
    void OnDisable() override { Stop(); }

    std::string clip;
    float volume;
    bool loop;
    State state = State::stopped;
    int voice = 0;
    double endsAt = 0, pausedAt = 0;
};

}  // namespace brisk
