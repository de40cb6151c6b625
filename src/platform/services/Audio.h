#pragma once

#include <string_view>

namespace brisk {

/// The loudspeaker. A voice is the caller's number for one sound at a time; this base class stays silent.
class Audio {
public:
    virtual ~Audio() = default;
    /// Starts a clip from its beginning. A streamed clip is decoded as it plays, and only one sounds at a time.
    virtual void Play(int /*voice*/, std::string_view /*clip*/, float /*volume*/, bool /*loop*/, bool /*streamed*/) {}
    virtual void Stop(int /*voice*/) {}
    virtual void SetPaused(int /*voice*/, bool /*paused*/) {}
    virtual void SetVolume(int /*voice*/, float /*volume*/) {}
    /// Holds everything while the game is in the background.
    virtual void SetSuspended(bool /*suspended*/) {}
};

}  // namespace brisk
