#include "platform/desktop/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "platform/services/Assets.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

constexpr int kChannels = 32, kSampleRate = 44100, kBufferSamples = 1024;

/// The mixer cuts off what adds up to too much, so it is fed this many times too softly and `Limit` makes up for it.
constexpr float kHeadroom = 2;
/// The same sound started again within this time is heard as one, only louder.
constexpr Uint64 kSameMomentMilliseconds = 10;

int Loudness(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME / kHeadroom)); }

/// Fading in and out of the background takes this long; a sound cut off or started at once clicks.
constexpr float kFadeSeconds = 0.015f;

}  // namespace

/// Runs on the mixer's thread: turns the gain down at once for a peak, and slowly back up after it; and fades the whole
/// mix out while the game is held in the background.
void Speaker::Mixdown(void* speaker, Uint8* bytes, int length) {
    constexpr float kCeiling = 31000, kRecoveryPerSample = 4.0f / kSampleRate;
    constexpr float kFadePerSample = 1 / (kFadeSeconds * kSampleRate * 2);
    Output& output = static_cast<Speaker*>(speaker)->output;
    const float heard = output.isHeld ? 0 : 1;
    for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(bytes), length / sizeof(Sint16))) {
        const float wanted = sample * kHeadroom;
        output.gain += (1 - output.gain) * kRecoveryPerSample;
        if (std::abs(wanted) * output.gain > kCeiling) output.gain = kCeiling / std::abs(wanted);
        output.level = heard > output.level ? std::min(output.level + kFadePerSample, heard)
                                            : std::max(output.level - kFadePerSample, heard);
        sample = static_cast<Sint16>(wanted * output.gain * output.level);
    }
    output.isQuiet = output.level == 0;
}

namespace {

SDL_RWops* Open(const std::string& bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

}  // namespace

Speaker::Speaker(Assets& assets, Log& log) : assets(assets), log(log) {
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (!isOpen) {
        log.Warning(fmt::format("No audio device, so the game will be silent: {}", SDL_GetError()));
        return;
    }
    channels.resize(Mix_AllocateChannels(kChannels));
    Mix_SetPostMix(Mixdown, this);
}

Speaker::~Speaker() {
    if (!isOpen) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_FreeMusic(music);
    for (const auto& [name, chunk] : effects) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string Speaker::ReadClip(std::string_view clip) {
    return assets.Read(fmt::format("sound/{}.ogg", clip)).value_or("");
}

void Speaker::Play(int voice, std::string_view clip, float volume, bool loop, bool streamed) {
    if (!isOpen) return;
    if (streamed) {
        Mix_VolumeMusic(Loudness(volume));
        PlayStream(voice, clip, loop);
    } else {
        PlayEffect(voice, clip, volume, loop);
    }
    if (isSuspended) ApplyPauses();
}

void Speaker::PlayStream(int voice, std::string_view clip, bool loop) {
    Mix_FreeMusic(music);
    streamBytes = ReadClip(clip);
    music = Mix_LoadMUS_RW(Open(streamBytes), true);
    stream = {voice};
    if (!music) return log.Error(fmt::format("sound/{}.ogg is missing or damaged", clip));
    Mix_PlayMusic(music, loop ? -1 : 1);
}

void Speaker::PlayEffect(int voice, std::string_view clip, float volume, bool loop) {
    auto known = effects.find(clip);
    if (known == effects.end()) {
        const std::string bytes = ReadClip(clip);
        known = effects.emplace(clip, Mix_LoadWAV_RW(Open(bytes), true)).first;
        if (!known->second) log.Error(fmt::format("sound/{}.ogg is missing or damaged", clip));
    }
    const Uint64 now = SDL_GetTicks64();
    if (const int last = ChannelOf(voice);
        last >= 0 && !channels[last].isPaused && now - channels[last].startedAt < kSameMomentMilliseconds)
        return;
    // A sound that is cut off clicks, so the one that this replaces fades out on its old channel.
    Stop(voice);
    const int channel = Mix_GroupAvailable(-1);
    if (!known->second || channel < 0) return;
    channels[channel] = {.voice = voice, .startedAt = now};
    Mix_Volume(channel, Loudness(volume));
    Mix_PlayChannel(channel, known->second, loop ? -1 : 0);
}

int Speaker::ChannelOf(int voice) const {
    const auto use = std::find_if(channels.begin(), channels.end(), [voice](Use used) { return used.voice == voice; });
    return use == channels.end() ? -1 : static_cast<int>(use - channels.begin());
}

void Speaker::Stop(int voice) {
    constexpr int kFadeMilliseconds = 50;
    if (stream.voice == voice) {
        Mix_HaltMusic();
        stream = {};
    } else if (const int channel = ChannelOf(voice); channel >= 0) {
        if (Mix_Paused(channel) || Mix_FadeOutChannel(channel, kFadeMilliseconds) == 0) Mix_HaltChannel(channel);
        channels[channel] = {};
    }
}

void Speaker::SetPaused(int voice, bool paused) {
    if (stream.voice == voice) stream.isPaused = paused;
    if (const int channel = ChannelOf(voice); channel >= 0) channels[channel].isPaused = paused;
    ApplyPauses();
}

void Speaker::SetVolume(int voice, float volume) {
    if (stream.voice == voice) Mix_VolumeMusic(Loudness(volume));
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, Loudness(volume));
}

void Speaker::SetSuspended(bool suspended) {
    if (std::exchange(isSuspended, suspended) == suspended || !isOpen) return;
    if (suspended) {
        output.isQuiet = false;
        output.isHeld = true;
        // Pausing before the fade has reached the loudspeaker would cut the sound off; a device that has stopped
        // asking for more is not waited for long.
        constexpr int kLongestWaitMilliseconds = 200;
        for (int waited = 0; !output.isQuiet && waited < kLongestWaitMilliseconds; ++waited) SDL_Delay(1);
        ApplyPauses();
    } else {
        // Back at silence, then faded in.
        ApplyPauses();
        output.isHeld = false;
    }
}

void Speaker::ApplyPauses() {
    if (!isOpen) return;
    (isSuspended || stream.isPaused ? Mix_PauseMusic : Mix_ResumeMusic)();
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        (isSuspended || channels[channel].isPaused ? Mix_Pause : Mix_Resume)(static_cast<int>(channel));
    }
}

}  // namespace brisk
