/*
 * Drives the game on a clock that the tests move, and checks the lives and countdowns that result.
 * The timers keep their text in the preferences: TextOf reads it there, and a test claims a prize
 * by writing timers::claimed under the same key and letting the game run on. The first tests use
 * the device's clock alone, while the NetworkClock tests start a local server first and then a
 * NetworkGame that asks it for the time. Expected texts such as 00:04:5 leave out the last digit,
 * so that the few seconds spent on frames do not matter.
 */
#include <atomic>
#include <thread>

#include "EconomyGame.h"
#include "drive/CastleBot.h"
#include "meta/timers/TimedRewards.h"
#include "platform/desktop/Clocks.h"
#include "platform/desktop/LocalServices.h"
#include "state/GameData.h"
#include "support/LoopbackServer.h"

namespace brisk {
namespace {

using fixtures::LoopbackServer;
using testing::StartsWith;

// All three are in seconds; a year has 365 days here, which is exact enough for jumps meant only
// to dwarf every period.
constexpr double minutes = 60, hours = 3600, years = 365 * 24 * hours;

std::string TextOf(const Harness& game, const TimerKey& timer) {
    return game.services().preferences.GetString(timer.textKey);
}

// A life takes 30 minutes. After 20 minutes none has come, and after 85 two have (60 minutes),
// with 25 minutes of the third spent and 5 left, hence 00:04:5. The 20 minutes must therefore
// carry over from one absence to the next.
TEST(Timers, LivesGrowBackWhileTheGameIsAwayOrClosedAndSurviveAKill) {
    for (bool isClosed : {false, true}) {
        EconomyGame game;
        // Both ways of leaving take the same seconds, so one set of expectations serves for both;
        // a restarted game has to enter the castle again before its timers can be read.
        const auto leave = [&](double seconds) {
            if (!isClosed) return game.Away(seconds);
            game.Restart(seconds);
            game.EnterCastle();
        };
        game.save().lives = 2;
        game.EnterCastle();
        leave(20 * minutes);
        EXPECT_EQ(game.save().lives, 2);
        leave(65 * minutes);
        EXPECT_THAT(TextOf(game, timers::lives), StartsWith("00:04:5"));

        // Lets the game run for a little over a second before Launch begins the next run, which
        // must still find the four lives.
        game.Wait(1.1);
        game.Launch();
        game.EnterCastle();
        EXPECT_EQ(game.save().lives, 4);
        // Forty hours would be enough for 80 lives, so this checks the cap of five.
        leave(40 * hours);
        EXPECT_EQ(game.save().lives, 5);
        EXPECT_EQ(TextOf(game, timers::lives), "Full!");
    }
}

TEST(Timers, KeepPaceWithTheDevicesClockWhileTheGameRuns) {
    EconomyGame game;
    game.EnterCastle();
    const std::string before = TextOf(game, timers::dailyCoins);
    game.Wait(hours);
    // Exactly one hour later the minutes and seconds must be the same and only the hours differ,
    // so 23:59:58 would become 22:59:58. This catches a drift of even one second.
    EXPECT_EQ(TextOf(game, timers::dailyCoins), "22" + before.substr(2)) << before;
}

TEST(Timers, OnlyTheFirstLifeSpentStartsAWholePeriod) {
    // With five lives no timer runs during the ten minutes away, so the life spent on Play starts
    // a full 30 minutes. With three lives the timer has been running since the castle was entered,
    // and spending another leaves it alone: 30 - 10 = 20 minutes.
    for (const auto& [lives, countdown] : {std::pair{5, "00:29:5"}, {3, "00:19:5"}}) {
        EconomyGame game;
        game.save().lives = lives;
        game.EnterCastle();
        game.Away(10 * minutes);
        game.Use("Play");
        game.Use("ConfirmPlay");
        EXPECT_THAT(TextOf(game, timers::lives), StartsWith(countdown)) << lives;
    }
}

TEST(Timers, AClaimRestartsOnlyATimerThatHasRunOut) {
    EconomyGame game;
    // This text is no date, yet the countdowns below come out as if a whole day had begun on
    // entering the castle.
    game.services().preferences.SetString("TimedRewardsTime_2", "the day before yesterday");
    game.EnterCastle();
    // The claim is only a text until the timer's next frame, so the short wait has to come before
    // the result is read.
    const auto claim = [&] {
        game.services().preferences.SetString(timers::moneyTree.textKey, timers::claimed);
        game.Wait(0.1);
        return TextOf(game, timers::moneyTree);
    };
    game.Away(20 * hours);
    // 24 - 20 = 4 hours are left, and a claim made too early must not turn them back into 24. Five
    // hours later the period is over, and the same claim starts a new one.
    EXPECT_THAT(claim(), StartsWith("03:59:5"));
    game.Away(5 * hours);
    EXPECT_EQ(TextOf(game, timers::moneyTree), "CLAIM");
    EXPECT_EQ(claim(), "23:59:59");
}

TEST(Timers, EachSleeperChangesTheHousesPeriodByTenMinutes) {
    EconomyGame game;
    game.EnterCastle();
    // Takes the flag by reference because the save is the channel: the test raises the flag and
    // the timer acts on it in the frames that follow.
    const auto signal = [&](bool& flag) {
        flag = true;
        game.Wait(0.1);
        return TextOf(game, timers::creatureHouse);
    };
    // An empty house waits 5 minutes, so its timer has run out before the claim. One sleeper more
    // makes 5 + 10 = 15 minutes, one fewer takes it back to 5, and a second removal would go below
    // zero, which ends the wait as EMPTY.
    game.Away(5 * minutes);
    game.services().preferences.SetString(timers::creatureHouse.textKey, timers::claimed);
    EXPECT_THAT(signal(game.save().addSleepingCreature), StartsWith("00:14:5"));
    EXPECT_THAT(signal(game.save().removeSleepingCreature), StartsWith("00:04:5"));
    EXPECT_EQ(signal(game.save().removeSleepingCreature), "EMPTY");
}

TEST(Timers, AClaimIsNotUndoneByThePauseOrTheKillThatFollowsIt) {
    for (bool isKilled : {false, true}) {
        EconomyGame game;
        game.EnterCastle();
        // One hour more than the money tree's day, so that the claim below meets a timer that has
        // run out.
        game.Away(25 * hours);
        game.Wait(3);
        game.services().preferences.SetString(timers::moneyTree.textKey, timers::claimed);
        if (isKilled) {
            game.Wait(1.1);
            game.Launch();
            game.EnterCastle();
        }
        // Without a kill this follows the claim directly, with no wait between them, so the pause
        // itself must not lose the claim.
        game.Away(1);
        EXPECT_THAT(TextOf(game, timers::moneyTree), StartsWith("23:59:5")) << isKilled;
    }
}

TEST(Timers, AClaimOnTheDiskStartsTheNextPeriodEvenIfTheGameDiedBeforeItCould) {
    // After 25 hours the timer has run out and the claim found at the start begins a whole day.
    // After one hour it is still running, so the same claim changes nothing and 23 hours remain.
    for (const auto& [away, countdown] : {std::pair{25 * hours, "23:59:5"}, {hours, "22:59:5"}}) {
        EconomyGame game;
        game.EnterCastle();
        game.Away(away);
        // The prize and the claim reach the disk together, and the game dies before the timer has seen the claim.
        game.services().preferences.SetString(timers::moneyTree.textKey, timers::claimed);
        game.Get<GameData>().SaveNow();
        game.Launch();
        game.EnterCastle();
        EXPECT_THAT(TextOf(game, timers::moneyTree), StartsWith(countdown)) << away;
    }
}

enum class While { running, away, closed };

/// Two lives and five running timers, on a device whose clock is about to be set by years.
struct ClockChange : testing::TestWithParam<While> {
    ClockChange() {
        game.save().lives = 2;
        game.EnterCastle();
        game.Wait(2);
    }

    // Moves the clock by whole years, back if negative, in the situation the test is run for. All
    // three branches end in the castle with the texts refreshed, so the tests can compare them at
    // once.
    void SetClock(int yearsOn) {
        const double seconds = yearsOn * years;
        switch (GetParam()) {
            case While::running:
                game.clock().Advance(seconds);
                game.Wait(1);
                // A jump under a running game may either go unnoticed for now or finish the wait,
                // but it must not show anything else, such as a wait of years.
                EXPECT_THAT(TextOf(game, timers::dailyCoins), testing::AnyOf(StartsWith("23:59:"), "COLLECT"));
                // An absence of no length makes the game go through pause and return, where it
                // compares the clock with the time it left.
                game.Away(0);
                break;
            case While::away: game.Away(seconds); break;
            case While::closed:
                game.Restart(seconds);
                game.EnterCastle();
                break;
        }
        game.Wait(0.2);
    }

    // The order is that of timers::all: lives, money tree, daily coins, creature house, daily
    // quests. The ElementsAre lists below depend on it.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const TimerKey& timer : timers::all) texts.push_back(TextOf(game, timer));
        return texts;
    }

    EconomyGame game;
};

TEST_P(ClockChange, SetBackItNeverMakesAWaitLongerThanItsPeriod) {
    SetClock(-7);
    const auto day = StartsWith("23:59:5");
    // Every wait is back at its full period at most: 30 minutes, a day or 5 minutes. If the old
    // end times still counted, they would lie seven years ahead.
    EXPECT_THAT(Texts(), testing::ElementsAre(StartsWith("00:29:5"), day, day, StartsWith("00:04:5"), day));
    game.Away(30 * minutes);
    EXPECT_EQ(game.save().lives, 3);
    game.Restart(24 * hours);
    game.EnterCastle();
    // A day later the first four wait for the player, while the daily quests have begun their next
    // day without a claim.
    EXPECT_THAT(Texts(), testing::ElementsAre("Full!", "CLAIM", "COLLECT", "EMPTY", day));
}

TEST_P(ClockChange, SetForwardItPaysOnceAndNothingSticksWhenItIsPutRight) {
    SetClock(40);
    const auto day = StartsWith("23:59:5");
    EXPECT_THAT(Texts(), testing::ElementsAre("Full!", "CLAIM", "COLLECT", "EMPTY", day));
    EXPECT_EQ(game.save().lives, 5);

    SetClock(-40);
    EXPECT_THAT(TextOf(game, timers::dailyQuests), day);
    // After a restart the other four may be counting again, so only the quests are checked for
    // While::closed. No period is longer than a day, so 24 hours later all the cases must agree.
    if (GetParam() != While::closed) {
        EXPECT_THAT(Texts(), testing::ElementsAre("Full!", "CLAIM", "COLLECT", "EMPTY", day));
    }
    game.Away(24 * hours);
    game.Wait(0.2);
    EXPECT_THAT(Texts(), testing::ElementsAre("Full!", "CLAIM", "COLLECT", "EMPTY", day));
}

INSTANTIATE_TEST_SUITE_P(Timers, ClockChange, testing::Values(While::running, While::away, While::closed));

// One signal makes the wait 5 + 10 = 15 minutes, and the minute spent closed leaves 14. Had the
// extra ten been lost in the restart, the text would start with 00:03.
TEST(Timers, TheHousesWaitKeepsItsSleepersExtraTimeAcrossARestart) {
    EconomyGame game;
    SaveData& save = game.save();
    for (int sleeper : {0, 1}) {
        save.creatureTag[sleeper] = "Mage01_01";
        save.creatureSleeping[sleeper] = true;
    }
    game.EnterCastle();
    save.addSleepingCreature = true;
    game.Wait(0.1);
    game.Restart(minutes);
    game.EnterCastle();
    EXPECT_THAT(TextOf(game, timers::creatureHouse), StartsWith("00:13:5"));
}

// Content-Length is taken from the body itself, so even deliberately broken JSON arrives as a
// complete HTTP answer.
std::string Reply(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

/// The game with a network clock. The requests take real time, so frames are spaced out until they are over.
struct NetworkGame : Harness {
    explicit NetworkGame(const LoopbackServer& server)
        : Harness({.settings = R"({"worldClockUrl": ")" + server.url + "\"}"}) {
        save().tutorialStep = step::finished;
    }

    // Returns once the clock has reached Initialized or any later state, after failures too. The
    // loop has no limit, and without an address the state stays NotInitialized, so call this only
    // for a game that has one.
    void AwaitClock() {
        WaitUntil([this] { return engine().SceneName() == "MainMenu"; });
        while (Get<WorldClockBuilder>().currentState < WorldClockBuilder::State::Initialized) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Wait(0.1);
    }

    /// Spends a life on the campaign's level and walks out of it.
    void LoseALevel() {
        EnterLevelAsAPlayer(*this, save().level);
        // Dialogs can cover the pause button, and their number is not fixed, so they are tapped
        // away until the button is within reach.
        while (!CanTap("LevelPause")) {
            if (CanTap("DialogButton")) Tap("DialogButton");
            Wait(0.5);
        }
        Tap("LevelPause");
        Wait(0.5);
        Tap("PauseExit");
        WaitUntil([this] { return engine().SceneName() == "MainMenu"; });
        Wait(2);
    }
};

/// A world-time service whose time the test moves on, as the world's would while the game is away.
struct MovingWorldClock {
    // Atomic, because the test changes them while the server may be answering. They stand before
    // the server so that they exist before its first answer and until it is gone.
    std::atomic<int> hoursOn = 0;
    std::atomic<int> answerMilliseconds = 0;  ///< how long it takes to answer
    LoopbackServer server{[this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(answerMilliseconds));
        // Gives a valid hour for hoursOn from 0 to 13, that is 10 to 23 o'clock.
        const std::string time = "2030-06-15T" + std::to_string(10 + hoursOn) + ":00:00.000000-05:00";
        return Reply("200 OK", R"({"datetime": ")" + time + "\"}");
    }};
};

TEST(NetworkClock, WithoutAnAddressItIsNeverAskedAndTheDevicesClockServes) {
    EconomyGame game;
    game.EnterCastle();
    game.Wait(3.5);
    const WorldClockBuilder& clock = game.Get<WorldClockBuilder>();
    for (const Object* timer : clock.object().Children()) {
        EXPECT_FALSE(timer->Get<TimedRewards>()->useCloudClock) << timer->Name();
        EXPECT_TRUE(timer->Get<TimedRewards>()->isInitialized) << timer->Name();
    }
    EXPECT_EQ(clock.object().Children().size(), timers::all.size());
    EXPECT_EQ(clock.currentState, WorldClockBuilder::State::NotInitialized);
    EXPECT_FALSE(game.controller().internetPopup.root->IsActive());
}

TEST(NetworkClock, ItsTimeCountsInPlaceOfTheDevices) {
    // 07:00 at -05:00 is noon in UTC, so the date stays the 15th in any zone less than twelve
    // hours away.
    const LoopbackServer server(Reply("200 OK", R"({"datetime": "2030-06-15T07:00:00.000000-05:00"})"));
    NetworkGame game(server);
    game.AwaitClock();
    EXPECT_TRUE(game.Logged("Time Cloud Clock: 2030/06/15"));
    EXPECT_THAT(game.services().preferences.GetString("TimedRewardsTime_3"), StartsWith("2030-06-15T"));

    // The server's answer is fixed, so the two days can only come from the device's clock.
    game.Away(48 * hours);
    EXPECT_EQ(TextOf(game, timers::dailyCoins), "COLLECT");
}

TEST(NetworkClock, TimeAwayCountsAsTheDeviceMeasuredItAndNoMoreWhenItsClockIsSetBack) {
    MovingWorldClock world;
    NetworkGame game(world.server);
    game.save().lives = 2;
    game.AwaitClock();
    world.hoursOn = 1;
    game.Away(hours);
    // One hour is two lives of 30 minutes each, and the next one has just started its own 30.
    EXPECT_EQ(game.save().lives, 4);
    EXPECT_THAT(TextOf(game, timers::lives), StartsWith("00:29:5"));
    const auto hourLess = StartsWith("22:59:5");
    EXPECT_THAT(TextOf(game, timers::dailyCoins), hourLess);

    game.Away(-7 * years);
    EXPECT_THAT(TextOf(game, timers::dailyCoins), hourLess);
    // The next run asks the world again, which has not moved on meanwhile.
    game.Restart();
    game.AwaitClock();
    EXPECT_THAT(TextOf(game, timers::dailyCoins), hourLess);
    EXPECT_THAT(TextOf(game, timers::moneyTree), hourLess);
    EXPECT_EQ(game.save().lives, 4);
}

TEST(NetworkClock, TimeAwayIsTheTimeThatPassedWhenTheZoneOrTheSummerTimeChangesMeanwhile) {
    // Away for half an hour or an hour, while the device's clock moves into another zone or back for the winter.
    const struct {
        // The clock shows local time, so it moves by both numbers while only the first is time
        // that passed. In the second case it reads the same on return as on leaving, yet an hour
        // is gone and 22:59:5 is due.
        double away;
        int zoneHours;
        const char* left;
    } cases[] = {{hours, 8, "22:59:5"}, {hours, -1, "22:59:5"}, {30 * minutes, -1, "23:29:5"}};
    for (const auto& trip : cases) {
        SCOPED_TRACE(testing::Message() << trip.away << " s away, " << trip.zoneHours << " h");
        MovingWorldClock world;
        NetworkGame game(world.server);
        game.AwaitClock();
        // Done step by step instead of with Away, because the zone has to change during the pause.
        // The world's clock stands still throughout.
        game.engine().SetPaused(true);
        game.clock().Advance(trip.away + trip.zoneHours * hours);
        game.clock().utcOffset += std::chrono::hours(trip.zoneHours);
        game.engine().SetPaused(false);
        game.Frame();
        EXPECT_THAT(TextOf(game, timers::dailyCoins), StartsWith(trip.left));
    }
}

TEST(NetworkClock, AnAnswerThatWaitedOutATimeAwayIsAskedForAgain) {
    MovingWorldClock world;
    NetworkGame game(world.server);
    game.AwaitClock();
    game.Restart();
    // The three frames below take about 60 ms, less than the 200 ms of the answer, so the request
    // is under way but cannot be read yet. The 500 ms without frames then let it arrive unread.
    world.answerMilliseconds = 200;
    game.WaitUntil([&] { return game.engine().SceneName() == "MainMenu"; });
    for (int frame = 0; frame < 3; ++frame) {
        game.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The world has answered; the game goes away before it reads the answer, and comes back an hour later.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    world.hoursOn = 1;
    game.Away(hours);
    game.AwaitClock();
    // The unread answer is an hour old by now; counting from it would show 23:59:5.
    EXPECT_THAT(TextOf(game, timers::dailyCoins), StartsWith("22:59:5"));
}

TEST(NetworkClock, OnceItHasFailedASpentLifeStillComesBackOnTheDevicesClock) {
    for (const int lives : {5, 3}) {
        SCOPED_TRACE(lives);
        const LoopbackServer server(Reply("503 Away", ""));
        NetworkGame game(server);
        game.save().lives = lives;
        game.AwaitClock();
        game.LoseALevel();
        EXPECT_EQ(game.save().lives, lives - 1);
        // The device's clock, which the timers now follow, is set back by years: the wait stays within its period.
        game.Away(-7 * years);
        // One minute over a period brings back exactly one life, in both cases; a second would
        // need an hour.
        game.Wait(31 * minutes);
        EXPECT_EQ(game.save().lives, lives);
        if (lives == 5) {
            EXPECT_EQ(TextOf(game, timers::lives), "Full!");
        }
    }
}

TEST(NetworkClock, EveryFailureEndsOnTheDevicesClock) {
    const struct {
        const char* name;
        std::string answer;
        // A request is repeated when the server fails or stays silent, but not when it answers
        // with something unusable.
        bool isRetried;
    } cases[] = {
        {"error", Reply("503 Away", ""), true},
        {"bad JSON", Reply("200 OK", "{\"datetime\": "), false},
        {"no object", Reply("200 OK", "[12]"), false},
        {"bad date", Reply("200 OK", R"({"currentDateTime": "teatime"})"), false},
        {"too deep", Reply("200 OK", R"({"datetime": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
         false},
        {"silence", "", true},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.name);
        const LoopbackServer server(failure.answer);
        NetworkGame game(server);
        game.AwaitClock();
        EXPECT_EQ(game.Logged("Retrying connection 3"), failure.isRetried);
        EXPECT_THAT(game.Errors(), testing::Contains(StartsWith("Error Loading Cloud Clock: " + server.url)));
        // Five lines, as many as there are timers.
        EXPECT_THAT(game.Lines(), testing::Contains(StartsWith("Failed to get server time")).Times(5));
        game.Away(24 * hours);
        EXPECT_EQ(TextOf(game, timers::dailyCoins), "COLLECT");
    }
}

TEST(NetworkClock, WhereItIsRequiredItsFailureIsShown) {
    const LoopbackServer server(Reply("503 Away", ""));
    NetworkGame game(server);
    game.WaitUntil([&] { return game.engine().SceneName() == "MainMenu"; });
    // Has to be set after the main menu has loaded these objects and before the request has
    // failed, since the outcome depends on it.
    game.Get<GameStartManager>().timerServer = game.Get<TimedRewards>().timerServer = 1;
    game.AwaitClock();
    game.Wait(3.5);
    EXPECT_FALSE(game.Get<TimedRewards>().isInitialized);
    EXPECT_THAT(game.Texts(), testing::Contains("-"));
    game.Tap("InternetPopupAccept");
}

}  // namespace
}  // namespace brisk
