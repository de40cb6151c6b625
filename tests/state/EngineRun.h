#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "platform/desktop/Clocks.h"
#include "platform/desktop/LocalServices.h"
#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "support/Fixtures.h"

namespace brisk::fixtures {

/// Keeps the names of the clips that were started, the volume of each as it is now, and whether all is held.
struct RecordingAudio final : Audio {
    void Play(int voice, std::string_view clip, float volume, bool, bool) override {
        played.emplace_back(clipOfVoice[voice] = clip);
        SetVolume(voice, volume);
    }
    void Stop(int voice) override { SetVolume(voice, 0); }
    void SetVolume(int voice, float volume) override { loudness[clipOfVoice[voice]] = volume; }
    void SetSuspended(bool suspended) override { isSuspended = suspended; }

    std::vector<std::string> played;
    std::map<int, std::string> clipOfVoice;
    std::map<std::string, float> loudness;
    bool isSuspended = false;
};

/// An engine without any of the game's scenes, on a data folder of its own.
struct EngineRun : testing::Test {
    EngineRun() {
        assets.files = {{"art/index.txt", "folder none"},
                        {"sound/index.txt", "silence 1"},
                        {"text/English.json", BytesOf(BRISKLOWE_SOURCE_DIR "/assets/text/English.json")}};
    }

    /// Kills the run before, if there is one.
    void Launch() {
        engine.reset();
        local.emplace(folder.path, assets, clock, log, Durability::kill);
        engine.emplace(local->Get(), audio, EngineOptions{});
    }

    void Wait(double seconds) {
        constexpr double frame = 0.01;
        for (; seconds > frame / 2; seconds -= frame) engine->Frame(frame);
    }

    TemporaryFolder folder;
    MemoryAssets assets;
    SimulatedClock clock{DateTime::From({2026, 12, 26, 12})};
    RecordingLog log;
    RecordingAudio audio;
    std::optional<LocalServices> local;
    std::optional<Engine> engine;
};

}  // namespace brisk::fixtures
