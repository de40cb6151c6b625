/*
 * Turns one group of the sound mix into audio sources, kept by name in a map beside their own
 * volume. OnCreate fills the map, and playing and fading reach a source through Channel. The
 * preferences are read anew for each effect, so a changed switch counts from the next one on. One
 * fade at a time is held in the shared handle.
 */
#include "state/SoundPlayer.h"

#include <fmt/core.h>

#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"

namespace brisk {

void SoundPlayer::OnCreate() {
    try {
        for (const auto& [name, mix] : Json::Load(services().assets, "sound/mix.json")[group].Members()) {
            AddChannel(name, mix["volume"].Float(), mix["loop"].Bool(false));
        }
    } catch (const DataError& error) {
        log().Error(error.what());
    }
}

void SoundPlayer::OnFirstRun() {
    for (const char* key : {"Sound", "Music"}) {
        // A key that is there already keeps the player's choice.
        if (!services().preferences.HasKey(key)) services().preferences.SetInt(key, 1);
    }
}

SoundPlayer::MixChannel& SoundPlayer::AddChannel(const std::string& name, float volume, bool loop) {
    return channels[name] = {object().AddChild(name).Add<AudioSource>(group + "/" + name, volume, loop), volume};
}

SoundPlayer::MixChannel& SoundPlayer::Channel(std::string_view name) {
    if (const auto found = channels.find(name); found != channels.end()) return found->second;
    log().Error(fmt::format("sound/mix.json has no source {} in {}", name, group));
    // The silent channel is stored under the missing name, so the caller still gets a channel and
    // the error is logged once per name.
    return AddChannel(std::string(name), 0, false);
}

bool SoundPlayer::IsSoundOn() const { return services().preferences.GetInt("Sound") == 1; }
bool SoundPlayer::IsMusicOn() const { return services().preferences.GetInt("Music") != 0; }
bool SoundPlayer::IsMusicSet() const { return services().preferences.HasKey("Music"); }

void SoundPlayer::PlayEffect(std::string_view name) {
    if (IsSoundOn()) Source(name).Play();
}

void SoundPlayer::PlayEffectAtMostEvery(double seconds, std::string_view name) {
    MixChannel& channel = Channel(name);
    if (engine().Time() < channel.quietUntil) return;
    // Set even when sound is off. With 0.2 seconds, a call at 10.0 shuts out those before 10.2.
    channel.quietUntil = engine().Time() + seconds;
    PlayEffect(name);
}

void SoundPlayer::FadeOutAndStop(std::vector<std::string_view> tracks) {
    fade.Stop();
    fade = StartRoutine(FadeOut(std::move(tracks)));
}

Routine SoundPlayer::FadeOut(std::vector<std::string_view> tracks) {
    for (float left = 1; left > 0;) {
        co_await NextFrame();
        // Scaling by the share of time left makes the fall linear: at 0.25 seconds a frame, the
        // factors 3/4, 2/3 and 1/2 take a volume of 1 to 0.75, 0.5 and 0.25.
        const float share = 1 - DeltaTime() / left;
        left -= DeltaTime();
        for (const std::string_view track : tracks) Source(track).SetVolume(Source(track).Volume() * share);
    }
    for (const std::string_view track : tracks) Source(track).Stop();
    CancelFade();
}

void SoundPlayer::CancelFade() {
    fade.Stop();
    for (const auto& [name, channel] : channels) channel.source->SetVolume(channel.volume);
}

}  // namespace brisk
