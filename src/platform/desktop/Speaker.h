#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer's own name

namespace brisk {

class Assets;
class Log;

/// Plays the rendered clips through SDL's mixer. Without an audio device it says so once and stays silent.
class Speaker final : public Audio {
public:
    Speaker(Assets& assets, Log& log);
    ~Speaker() override;

    void Play(int voice, std::string_view clip, float volume, bool loop, bool streamed) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void SetSuspended(bool suspended) override;

private:
    /// What sounds on a channel or on the one stream.
    struct Use {
        int voice = 0;
        bool isPaused = false;
        std::uint64_t startedAt = 0;  ///< in milliseconds
    };
    std::string ReadClip(std::string_view clip);
    void PlayStream(int voice, std::string_view clip, bool loop);
    void PlayEffect(int voice, std::string_view clip, float volume, bool loop);
    int ChannelOf(int voice) const;
    void ApplyPauses();
    static void Mixdown(void* speaker, std::uint8_t* bytes, int length);

    /// What the mixer's thread keeps between mixes, and what the game's thread asks of it.
    struct Output {
        float gain = 1;   ///< of the limiter
        float level = 1;  ///< of the fade in and out of the background
        std::atomic<bool> isHeld = false, isQuiet = false;
    };

    Assets& assets;
    Log& log;
    bool isOpen = false, isSuspended = false;
    Output output;
    std::map<std::string, Mix_Chunk*, std::less<>> effects;
    std::vector<Use> channels;
    Use stream;
    std::string streamBytes;
    _Mix_Music* music = nullptr;
};

}  // namespace brisk
