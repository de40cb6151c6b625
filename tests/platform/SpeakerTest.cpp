/*
 * Plays two looping clips through a real speaker while SDL's disk driver writes the mix to a file,
 * then judges the sound from the samples in it. The recording must be set up before the speaker,
 * because it chooses the driver and the output path through environment variables. The samples are
 * read back once the speaker has been destroyed. Positions and lengths in the checks count
 * interleaved samples, not frames or bytes.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Speaker.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

constexpr int kSampleRate = 44100, kChannels = 2;

/// The loudspeaker's mix, as SDL's disk driver writes it out: 16-bit stereo in real time.
class Recording {
public:
    explicit Recording(const std::string& path) : path(path) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    }
    ~Recording() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// Lets the mixer run for that long, by what it has written rather than by the clock.
    void Listen(double seconds) const {
        // One second is 44100 frames of 2 channels at 2 bytes, 176,400 bytes. The cast cuts to
        // whole frames before multiplying.
        const auto wanted = Written() + static_cast<std::uintmax_t>(seconds * kSampleRate) * kChannels * 2;
        // The limit on tries keeps a driver that writes nothing from hanging the test: the wait
        // ends after some seconds without an error, and the checks on the samples must notice.
        for (int tries = 0; Written() < wanted && tries < 4000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::vector<std::int16_t> Samples() const {
        std::ifstream file(path, std::ios::binary);
        std::vector<std::int16_t> samples(Written() / 2);
        file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        return samples;
    }

private:
    std::uintmax_t Written() const {
        std::error_code missing;
        const auto size = std::filesystem::file_size(path, missing);
        // A file that the driver has not created yet counts as empty.
        return missing ? 0 : size;
    }
    std::string path;
};

int PeakOf(const std::vector<std::int16_t>& samples, std::ptrdiff_t from, std::ptrdiff_t to) {
    // Clamping makes a window that reaches past the recording shorter, or empty with a peak of 0,
    // instead of reading out of bounds.
    from = std::clamp<std::ptrdiff_t>(from, 0, std::ssize(samples));
    to = std::clamp<std::ptrdiff_t>(to, from, std::ssize(samples));
    int peak = 0;
    for (auto at = from; at < to; ++at) peak = std::max(peak, std::abs(int{samples[at]}));
    return peak;
}

std::ptrdiff_t Milliseconds(double milliseconds) {
    // Cutting to whole frames first keeps the result a multiple of the channels: 1 ms is 44.1
    // frames, so 44, so 88 samples.
    return static_cast<std::ptrdiff_t>(milliseconds * kSampleRate / 1000) * kChannels;
}

TEST(Speaker, TheBackgroundIsSilentAndTheWayInAndOutFades) {
    fixtures::TemporaryFolder folder;
    const Recording recording(folder / "mix.raw");
    fixtures::RecordingLog log;
    DiskAssets assets(AssetsFolder());
    {
        Speaker speaker(assets, log);
        ASSERT_THAT(log.warnings, testing::IsEmpty()) << "SDL has no disk audio driver";
        speaker.Play(1, "castle/menuMusic", 1, true, true);
        speaker.Play(2, "castle/creatureAppearLoop", 1, true, false);
        recording.Listen(1);
        speaker.SetSuspended(true);
        recording.Listen(0.5);
        speaker.SetSuspended(false);
        recording.Listen(0.5);
    }
    const std::vector<std::int16_t> samples = recording.Samples();

    // The longest run of silence is the time in the background.
    std::ptrdiff_t quietFrom = 0, quietTo = 0;
    // `runFrom` is the index just after the last sample that was not zero. For 5, 0, 0, 7 the run
    // found is 1 to 3, its end exclusive.
    for (std::ptrdiff_t at = 0, runFrom = 0; at < std::ssize(samples); ++at) {
        if (samples[at] != 0) {
            runFrom = at + 1;
        } else if (at + 1 - runFrom > quietTo - quietFrom) {
            quietFrom = runFrom, quietTo = at + 1;
        }
    }
    EXPECT_GT(quietTo - quietFrom, Milliseconds(400));

    // A sound that stops or starts at full strength clicks: the last and first moments are much softer than the music.
    const int before = PeakOf(samples, quietFrom - Milliseconds(80), quietFrom - Milliseconds(30));
    const int after = PeakOf(samples, quietTo + Milliseconds(30), quietTo + Milliseconds(80));
    EXPECT_GT(before, 2000);
    EXPECT_GT(after, 2000);
    EXPECT_LT(PeakOf(samples, quietFrom - Milliseconds(1), quietFrom) * 4, before);
    EXPECT_LT(PeakOf(samples, quietTo, quietTo + Milliseconds(1)) * 4, after);
}

}  // namespace
}  // namespace brisk
