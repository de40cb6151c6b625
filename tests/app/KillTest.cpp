#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/Soak.h"
#include "drive/Monkey.h"
#include "state/GameData.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

/// What a player would miss most. The tutorial's step is left out: it moves on later in the very frame of the write
/// that saves what the step was waiting for, so no frame ends with that pair.
using Progress = std::array<int, 7>;

Progress ProgressOf(const SaveData& save) {
    const auto opened = std::ranges::count_if(save.roomStates, [](int state) { return state > 0; });
    return {save.level,     save.coins,       save.hardCurrency,       save.crowns,
            save.levelKeys, save.scoreCastle, static_cast<int>(opened)};
}

/// The last frames of a process, in memory that outlives it: a write's one-second hold, and a delivery's flight.
struct LastMoments {
    std::array<Progress, 60> frames;
    std::size_t count;
};

/// Whether the save is what a frame ended with, or lies between two frames in a row: one frame may make two changes
/// and a write between them.
bool IsAmongTheLastMoments(const LastMoments& moments, const Progress& saved) {
    const std::size_t size = moments.frames.size();
    for (std::size_t step = 0; step + 1 < size; ++step) {
        const Progress& before = moments.frames[(moments.count + step) % size];
        const Progress& after = moments.frames[(moments.count + step + 1) % size];
        bool isBetween = true;
        for (std::size_t i = 0; i < saved.size(); ++i) {
            isBetween =
                isBetween && std::min(before[i], after[i]) <= saved[i] && saved[i] <= std::max(before[i], after[i]);
        }
        if (isBetween) return true;
    }
    return false;
}

/// From here on a write ends the process at that byte or, with the signal ignored, fails there as on a full disk.
void LimitFiles(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

[[noreturn]] void PlayUntilKilled(const HarnessOptions& options, LastMoments& moments, bool insideAWrite) {
    const rlimit noCoreFile{};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    Harness game(options);
    Random chance(options.seed);
    moments.frames.fill(ProgressOf(game.save()));
    int framesLeft = chance.Range(1, 1500);
    game.afterFrame = [&] {
        moments.frames[moments.count++ % moments.frames.size()] = ProgressOf(game.save());
        if (--framesLeft == 0 && !insideAWrite) raise(SIGKILL);
        if (framesLeft == 0) LimitFiles(chance.Range(1, 100'000));
        // A monkey that has changed nothing for this long closes the game, which writes too.
        if (framesLeft == -3000) game.engine().Quit();
    };
    Monkey(game, options.seed).Play(1e9);
    std::abort();
}

class KillSoak : public testing::TestWithParam<int> {};

TEST_P(KillSoak, TheSaveAlwaysLoadsAndIsOnlyMomentsBehind) {
    auto& moments = *static_cast<LastMoments*>(
        mmap(nullptr, sizeof(LastMoments), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    HarnessOptions options = OptionsOfRound(GetParam());
    Harness game(options);
    BeginRound(game, GetParam());
    game.Quit();
    options.dataDirectory = game.DataDirectory();

    for (const bool insideAWrite : {true, false, true, false}) {
        options.seed = game.NewSeed();
        const pid_t player = fork();
        if (player == 0) PlayUntilKilled(options, moments, insideAWrite);
        int status = 0;
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(WTERMSIG(status), insideAWrite ? SIGXFSZ : SIGKILL);

        game.Launch();
        ASSERT_FALSE(game.Get<GameData>().SaveWasDamaged());
        EXPECT_TRUE(IsAmongTheLastMoments(moments, ProgressOf(game.save())))
            << testing::PrintToString(ProgressOf(game.save())) << " is not among "
            << testing::PrintToString(moments.frames);
        game.Kill();
    }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
    munmap(&moments, sizeof moments);
}

INSTANTIATE_TEST_SUITE_P(Soak, KillSoak, testing::Range(0, Rounds("SOAK_KILLED_GAMES", 3)));

TEST(Soak, AFullDiskKeepsTheOldSaveAndTheNextWriteCatchesUp) {
    Harness game(OptionsOfRound(1));
    BeginRound(game, 1);
    game.Wait(3);
    const std::string path = game.DataDirectory() + "/playerData.dat", before = fixtures::BytesOf(path);

    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    LimitFiles(10);
    Monkey(game, 1).Play(120);
    LimitFiles(RLIM_INFINITY);
    std::signal(SIGXFSZ, usualHandler);
    EXPECT_TRUE(fixtures::BytesOf(path) == before);
    EXPECT_THAT(game.Errors(), testing::Contains(testing::HasSubstr("playerData.dat")));

    const int coins = game.save().coins;
    game.Restart();
    EXPECT_FALSE(fixtures::BytesOf(path) == before);
    EXPECT_EQ(game.save().coins, coins);
}

}  // namespace
}  // namespace brisk
