// What a player has earned survives a kill, or a disk that refuses, at every step of every write.

#include "meta/EconomyGame.h"
#include "meta/store/BuyingConsumables.h"
#include "platform/desktop/LocalServices.h"
#include "state/GameData.h"
#include "support/DiskAttack.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

using namespace testing;
using namespace fixtures;

constexpr int startCoins = 10, startGems = 35, coinLevelWinnings = 150, gemsBought = 500;

/// The coins are the castle's, or still waiting in the preferences after a coin level, and never both.
struct Holdings {
    int coins, coinsAfterLevel, gems;
    bool operator==(const Holdings&) const = default;
};

Holdings HoldingsOf(Harness& game) {
    return {game.save().coins, game.services().preferences.GetInt("CoinsAfterLevel"), game.save().hardCurrency};
}

/// Back from a coin level: the castle pays its coins, then the player buys gems, then quits.
void PlayThePayoutAndAPurchase(EconomyGame& game) {
    game.EnterCastle();
    game.Wait(2.5);
    game.TakeRewards();
    game.Get<BuyingConsumables>().BuyButton("gems_005");
    game.Wait(0.5);
    game.Tap("CheckoutConfirm");
    game.Wait(2);
    game.TakeRewards();
    game.Wait(1.5);
    game.Quit();
}

/// A player back from a coin level, in a data folder of their own, where every file that the game writes will be
/// written: the record and its copy before a repair, the preferences, the ledger, the reminders, and the events, which
/// are about to fill their file.
std::string PrepareFolder(const TemporaryFolder& root) {
    const std::string folder = root / "start";
    {
        // An hour before the attack, so that the reminders are written again then.
        EconomyGame game(
            {.now = DateTime::From(HarnessOptions::kUsualStart) - std::chrono::hours(1), .dataDirectory = folder});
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

/// What a start on the folder finds, and then what the castle has once it has settled.
struct Outcome {
    Holdings found, settled;
    bool wasDamaged;
    std::vector<std::string> errors;
};

Outcome StartOn(const std::string& folder) {
    EconomyGame game({.dataDirectory = folder});
    Outcome outcome{.found = HoldingsOf(game), .wasDamaged = game.Get<GameData>().SaveWasDamaged()};
    game.EnterCastle();
    game.Wait(4);
    game.TakeRewards();
    outcome.settled = HoldingsOf(game);
    outcome.errors = game.Errors();
    return outcome;
}

constexpr Holdings before{startCoins, coinLevelWinnings, startGems}, paid{startCoins + coinLevelWinnings, 0, startGems},
    all{startCoins + coinLevelWinnings, 0, startGems + gemsBought};

TEST(NothingLost, AKillAtAnyStepOfAnyWriteLeavesEachChangeWholeOrNotAtAll) {
    TemporaryFolder root;
    const std::string start = PrepareFolder(root);
    const std::string played = CopyOf(start, root / "played");
    DiskAttack attack(played, root / "kills");
    std::filesystem::create_directory(attack.copies);
    {
        EconomyGame game({.dataDirectory = played, .watchDisk = attack.Watcher()});
        PlayThePayoutAndAPurchase(game);
    }
    for (const char* file : {"playerData.dat", "playerData.dat.before-repair", "preferences.json", "purchases.json",
                             "notifications.json", "analytics.log.old", "journal"}) {
        EXPECT_THAT(attack.steps, Contains(HasSubstr(file))) << file << " is never written";
    }

    for (std::size_t step = 0; step < attack.kills.size(); ++step) {
        SCOPED_TRACE("killed before " + attack.steps[step]);
        const Outcome outcome = StartOn(CopyOf(attack.kills[step], root / ("start" + std::to_string(step))));
        EXPECT_FALSE(outcome.wasDamaged);
        EXPECT_THAT(outcome.found, AnyOf(before, paid, all));
        EXPECT_THAT(outcome.settled, AnyOf(paid, all)) << "the coins are paid once, and the gems at most once";
        if (std::filesystem::exists(attack.kills[step] + "/purchases.json")) {
            EXPECT_EQ(outcome.settled, all) << "a purchase that the store took is granted";
        }
    }
}

TEST(NothingLost, ADiskThatRefusesAnyOneStepLosesNothingOnceItTakesWritesAgain) {
    TemporaryFolder root;
    const std::string start = PrepareFolder(root);
    DiskAttack counted(CopyOf(start, root / "counted"), "");
    counted.keepsKills = false;
    {
        EconomyGame game({.dataDirectory = counted.folder, .watchDisk = counted.Watcher()});
        PlayThePayoutAndAPurchase(game);
    }

    for (std::size_t step = 0; step < counted.steps.size(); ++step) {
        SCOPED_TRACE(counted.steps[step] + " refused");
        const std::string folder = CopyOf(start, root / ("refused" + std::to_string(step)));
        DiskAttack refusal(folder, "");
        refusal.keepsKills = false;
        refusal.refused = static_cast<int>(step);
        bool wasDeclined = false;
        {
            EconomyGame game({.dataDirectory = folder, .watchDisk = refusal.Watcher()});
            game.expectsErrors = true;
            PlayThePayoutAndAPurchase(game);
            // A rename stands even when its folder cannot be waited for; every other refusal is told.
            const std::string& what = counted.steps[step];
            const std::string file = what.substr(what.find(' ') + 1);
            if (!what.starts_with("sync") || file.ends_with(".new")) {
                EXPECT_THAT(game.Lines(), Contains(HasSubstr(std::filesystem::path(file).stem().string())))
                    << "the refusal is not told";
            }
            wasDeclined = game.Logged("PurchaseFailureReason: PaymentDeclined");
        }
        const Outcome outcome = StartOn(folder);
        EXPECT_FALSE(outcome.wasDamaged);
        // A store that cannot keep its ledger takes no payment, and says so.
        const Holdings expected = wasDeclined ? paid : all;
        EXPECT_EQ(outcome.found, expected) << "the quit wrote what the refused step held back";
        EXPECT_EQ(outcome.settled, expected);
        EXPECT_THAT(outcome.errors, IsEmpty());
    }
}

}  // namespace
}  // namespace brisk
