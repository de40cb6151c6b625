#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace brisk {

class AudioSource;

/// What the two sound players share: the sources that assets/sound/mix.json lists for them, and the preferences
/// "Sound" and "Music". A source plays the clip "<group>/<source>".
class SoundPlayer : public Component {
protected:
    explicit SoundPlayer(std::string group) : group(std::move(group)) {}

    bool IsSoundOn() const;
    /// Music plays when "Music" is there and not 0.
    bool IsMusicOn() const;
    /// Without a "Music" key the music is left as it is: neither started nor stopped.
    bool IsMusicSet() const;

    AudioSource& Source(std::string_view name) { return *Channel(name).source; }
    void PlayEffect(std::string_view name);
    void PlayEffectAtMostEvery(double seconds, std::string_view name);

    /// Takes about a second, and leaves the tracks stopped at their own volumes.
    void FadeOutAndStop(std::vector<std::string_view> tracks);
    /// Ends a fade that is under way, and gives every source its own volume back.
    void CancelFade();

    RoutineHandle fade;

private:
    struct MixChannel {
        Ref<AudioSource> source;
        float volume = 0;
        double quietUntil = 0;  ///< game time
    };

    void OnCreate() override;
    void OnFirstRun() override;
    MixChannel& Channel(std::string_view name);
    MixChannel& AddChannel(const std::string& name, float volume, bool loop);
    Routine FadeOut(std::vector<std::string_view> tracks);

    std::string group;
    std::map<std::string, MixChannel, std::less<>> channels;
};

}  // namespace brisk
