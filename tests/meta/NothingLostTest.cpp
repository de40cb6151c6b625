// What a player has earned survives a kill, or a disk that refuses, at every step of every write.

#include <cstdlib>
#include <numeric>

#include "app/Soak.h"
#include "drive/Monkey.h"
#include "meta/EconomyGame.h"
#include "meta/store/BuyingConsumables.h"
#include "platform/desktop/LocalServices.h"
#include "state/GameData.h"
#include "state/save/SaveStream.h"
#include "support/DiskAttack.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

using namespace testing;
using namespace fixtures;

constexpr int startCoins = 10, startGems = 35, coinLevelWinnings = 150, gemsBought = 500;

/// The coins are the castle's, or still waiting in the preferences after a coin level, and never both.
struct Holdings {
    int coins, coinsAfterLevel, gems, spell01;
    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& held, std::ostream* out) {
        *out << held.coins << " coins, " << held.coinsAfterLevel << " after a level, " << held.gems << " gems, "
             << held.spell01 << " of the first spell";
    }
};

Holdings HoldingsOf(Harness& game) {
    return {game.save().coins, game.services().preferences.GetInt("CoinsAfterLevel"), game.save().hardCurrency,
            game.save().spell01};
}

/// Soak rounds play on at random for a while; the usual one plays only the scene below.
struct Round {
    int number;
    double randomSeconds;
};

Round RoundOf(int number) {
    const char* asked = std::getenv("SOAK_DISK_SECONDS");
    return {number, number == 0 ? 0 : asked ? std::atof(asked) : 20};
}

/// Back from a coin level: the castle pays its coins, then the player buys gems, plays on and quits.
void Play(EconomyGame& game, const Round& round) {
    game.EnterCastle();
    game.Wait(2.5);
    game.TakeRewards();
    game.Get<BuyingConsumables>().BuyButton("gems_005");
    game.Wait(0.5);
    game.Tap("CheckoutConfirm");
    game.Wait(2);
    game.TakeRewards();
    if (round.randomSeconds > 0) Monkey(game, game.NewSeed()).Play(round.randomSeconds);
    game.Wait(1.5);
    game.Quit();
}

/// A player back from a coin level, in a data folder of their own, where every file that the game writes will be
/// written: the record and its copy before a repair, the preferences, the ledger, the reminders, and the events, which
/// are about to fill their file.
std::string PrepareFolder(const TemporaryFolder& root, const Round& round) {
    const std::string folder = root / "start";
    {
        // An hour before the attack, so that the reminders are written again then.
        EconomyGame game({.seed = static_cast<std::uint64_t>(round.number + 1),
                          .now = DateTime::From(HarnessOptions::kUsualStart) - std::chrono::hours(1),
                          .dataDirectory = folder});
        game.services().preferences.SetInt("CoinsAfterLevel", coinLevelWinnings);
        game.save().notificationsConcent = SaveData::consentGiven;
        game.save().spell01 = -3;
        game.Quit();
    }
    PutBytes(folder + "/analytics.log", std::string(FileAnalytics::mostBytes - 100, '.') + "\n");
    return folder;
}

std::string CopyOf(const std::string& folder, const std::string& to) {
    std::filesystem::copy(folder, to, std::filesystem::copy_options::recursive);
    std::filesystem::remove(to + "/lock");
    return to;
}

/// A game played under watch: besides the attack's, it notes what each write that the record or the preferences
/// depend on held, at the step where it took effect.
struct WatchedPlay {
    WatchedPlay(const std::string& folder, const std::string& copies, const Round& round)
        : attack(folder, copies), round(round) {}

    void Run() {
        EconomyGame played(
            {.seed = static_cast<std::uint64_t>(round.number + 1),
             .dataDirectory = attack.folder,
             .watchDisk = [this](DiskStep step, const std::string& path) { return Before(step, path); }});
        played.expectsErrors = attack.refused >= 0;
        game = &played;
        Play(played, round);
        game = nullptr;
        lines = played.Lines();
    }

    int Before(DiskStep step, const std::string& path) {
        const int refusal = attack.Before(step, path);
        // A journal's rename is the moment of a change to both files; a file's own rename is the moment of a change
        // to it alone, unless a journal already holds it.
        const std::string name = std::filesystem::path(path).filename();
        const bool isMoment =
            step == DiskStep::rename && refusal == 0 &&
            (name == "brisklowe.journal.new" || ((name == "playerData.dat.new" || name == "preferences.json.new") &&
                                                 !std::filesystem::exists(attack.folder + "/brisklowe.journal")));
        if (isMoment && game && game->IsRunning()) {
            moments.push_back({static_cast<int>(attack.steps.size()) - 1, HoldingsOf(*game)});
        }
        return refusal;
    }

    /// What the disk holds once the steps before `step` are made.
    std::optional<Holdings> HeldBefore(int step) const {
        std::optional<Holdings> held;
        for (const auto& [at, holdings] : moments) {
            if (at < step) held = holdings;
        }
        return held;
    }

    DiskAttack attack;
    Round round;
    Harness* game = nullptr;
    std::vector<std::pair<int, Holdings>> moments;
    std::vector<std::string> lines;
};

/// What a start on the folder finds, and then what the castle has once it has settled.
struct Outcome {
    Holdings found, settled;
    bool wasDamaged;
    std::vector<std::string> errors;
};

Outcome StartOn(const std::string& folder, bool settles) {
    EconomyGame game({.dataDirectory = folder});
    Outcome outcome{.found = HoldingsOf(game), .wasDamaged = game.Get<GameData>().SaveWasDamaged()};
    if (settles) {
        game.EnterCastle();
        game.Wait(4);
        game.TakeRewards();
    }
    outcome.settled = HoldingsOf(game);
    outcome.errors = game.Errors();
    return outcome;
}

constexpr Holdings before{startCoins, coinLevelWinnings, startGems, -3},
    paid{startCoins + coinLevelWinnings, 0, startGems, 0},
    all{startCoins + coinLevelWinnings, 0, startGems + gemsBought, 0};

struct NothingLost : TestWithParam<int> {};

TEST_P(NothingLost, AKillAtAnyStepOfAnyWriteFindsWhatTheLastWholeWriteHeld) {
    const Round round = RoundOf(GetParam());
    TemporaryFolder root;
    const std::string start = PrepareFolder(root, round);
    WatchedPlay play(CopyOf(start, root / "played"), root / "kills", round);
    std::filesystem::create_directory(play.attack.copies);
    play.Run();
    for (const char* file : {"playerData.dat", "playerData.dat.before-repair", "preferences.json", "purchases.json",
                             "notifications.json", "analytics.log.old", "journal"}) {
        EXPECT_THAT(play.attack.steps, Contains(HasSubstr(file))) << file << " is never written";
    }

    const std::vector<std::string>& steps = play.attack.steps;
    for (std::size_t step = 0; step < play.attack.kills.size(); ++step) {
        SCOPED_TRACE("killed before " + steps[step] + ", step " + std::to_string(step));
        const bool settles = round.randomSeconds == 0;
        const Outcome outcome =
            StartOn(CopyOf(play.attack.kills[step], root / ("start" + std::to_string(step))), settles);
        EXPECT_FALSE(outcome.wasDamaged);
        EXPECT_EQ(outcome.found, play.HeldBefore(static_cast<int>(step)).value_or(before));
        if (!settles) continue;
        EXPECT_THAT(outcome.settled, AnyOf(paid, all)) << "the coins are paid once, and the gems at most once";
        if (std::filesystem::exists(play.attack.kills[step] + "/purchases.json")) {
            EXPECT_EQ(outcome.settled, all) << "a purchase that the store took is granted";
        }
    }
}

TEST_P(NothingLost, ADiskThatRefusesAnyOneStepLosesNothingOnceItTakesWritesAgain) {
    const Round round = RoundOf(GetParam());
    TemporaryFolder root;
    const std::string start = PrepareFolder(root, round);
    WatchedPlay counted(CopyOf(start, root / "counted"), "", round);
    counted.attack.keepsKills = false;
    counted.Run();

    // Every step in the usual round; a few at random in a long one, whose play does not come out the same twice.
    std::vector<std::size_t> refused(counted.attack.steps.size());
    std::iota(refused.begin(), refused.end(), 0);
    if (round.randomSeconds > 0) {
        Random chance(round.number);
        std::erase_if(refused, [&](std::size_t) { return chance.Range(0, refused.size()) >= 20; });
    }
    for (const std::size_t step : refused) {
        const std::string& what = counted.attack.steps[step];
        SCOPED_TRACE(what + " refused, step " + std::to_string(step));
        WatchedPlay play(CopyOf(start, root / ("refused" + std::to_string(step))), "", round);
        play.attack.keepsKills = false;
        play.attack.refused = static_cast<int>(step);
        play.Run();
        if (round.randomSeconds == 0) {
            // A rename stands even when its folder cannot be waited for; every other refusal is told.
            const std::string file = what.substr(what.find(' ') + 1);
            if (!what.starts_with("sync") || file.ends_with(".new")) {
                EXPECT_THAT(play.lines, Contains(HasSubstr(std::filesystem::path(file).stem().string())))
                    << "the refusal is not told";
            }
        }
        const Outcome outcome = StartOn(play.attack.folder, round.randomSeconds == 0);
        EXPECT_FALSE(outcome.wasDamaged);
        ASSERT_FALSE(play.moments.empty());
        EXPECT_EQ(outcome.found, play.moments.back().second) << "the quit wrote what the refused step held back";
        if (round.randomSeconds > 0) continue;
        // A store that cannot keep its ledger takes no payment, and says so.
        const bool wasDeclined = std::ranges::any_of(play.lines, [](const std::string& line) {
            return line.ends_with("PurchaseFailureReason: PaymentDeclined");
        });
        EXPECT_EQ(outcome.settled, wasDeclined ? paid : all);
        EXPECT_THAT(outcome.errors, IsEmpty());
    }
}

/// A start that cannot at first finish what a kill left in the journal must not take the save for missing, even when
/// the folder's other reader finishes it meanwhile.
TEST(NothingLostAtStart, AJournalThatTheStartCannotFinishAtOnceKeepsThePlayersSave) {
    TemporaryFolder folder;
    {
        Harness first({.dataDirectory = folder.path});
        first.save().coins = 777;
        first.Quit();
    }
    {
        // Killed once the journal was in place, before the record was moved into its own.
        DiskFiles killed(folder.path, Durability::kill, [](DiskStep step, const std::string& path) {
            return step == DiskStep::rename && !path.ends_with("journal.new") ? EIO : 0;
        });
        SaveData save = DecodeSave(BytesOf(folder / "playerData.dat")).save.value();
        save.coins = 778;
        std::string stream;
        EncodeSave(save, stream);
        const std::string preferences = BytesOf(folder / "preferences.json");
        const std::vector<FileChange> changes{{folder / "playerData.dat", stream},
                                              {folder / "preferences.json", preferences}};
        ASSERT_FALSE(killed.WriteTogether(changes));
    }
    int renames = 0;
    {
        Harness refused({.dataDirectory = folder.path, .watchDisk = [&](DiskStep step, const std::string&) {
                             return step == DiskStep::rename && renames++ == 0 ? EIO : 0;
                         }});
        EXPECT_EQ(refused.save().coins, 778);
        refused.Quit();
    }
    ASSERT_GT(renames, 1);
    Harness after({.dataDirectory = folder.path});
    EXPECT_EQ(after.save().coins, 778);
}

INSTANTIATE_TEST_SUITE_P(Disk, NothingLost, Range(0, 1));
INSTANTIATE_TEST_SUITE_P(Soak, NothingLost, Range(1, 1 + Rounds("SOAK_DISK_ROUNDS", 0)));

}  // namespace
}  // namespace brisk
