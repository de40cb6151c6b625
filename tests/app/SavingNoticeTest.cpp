#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <array>

#include <csignal>
#include <filesystem>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "drive/CastleTouches.h"
#include "drive/LevelBot.h"
#include "drive/TutorialBot.h"
#include "level/Board.h"
#include "level/EndGameControler.h"
#include "meta/GameStartManager.h"
#include "state/GameData.h"
#include "state/SavingWatch.h"
#include "story/CinematicManager.h"
#include "story/TutorialManager.h"
#include "story/rules/Stage.h"
#include "story/rules/TutorialSteps.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

/// Writes past a few bytes fail as on a full disk, for as long as this lives.
struct FullDisk {
    FullDisk() {
        usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        Limit(10);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        Limit(RLIM_INFINITY);
        std::signal(SIGXFSZ, usualHandler);
    }
    static void Limit(rlim_t bytes) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    void (*usualHandler)(int) = nullptr;
};

/// A folder where the save is first written, before it takes the old one's place.
struct InTheWay {
    explicit InTheWay(const std::string& dataDirectory) : path(dataDirectory + "/playerData.dat.new") {
        std::filesystem::create_directory(path);
    }
    InTheWay(const InTheWay&) = delete;
    ~InTheWay() { Clear(); }
    void Clear() const { std::filesystem::remove_all(path); }
    std::string path;
};

/// The game, with a count of the times that each of the two words came into sight.
struct SavingGame : Harness {
    explicit SavingGame(HarnessOptions options = {}) : Harness(std::move(options)) {
        afterFrame = [this] {
            Count(fails, engine().Tr("saving_fails_text"));
            Count(works, engine().Tr("floating_saving_works"));
        };
    }
    struct Sightings {
        int times = 0;
        bool inSight = false;
    };
    void Count(Sightings& sightings, const std::string& text) {
        const bool shown = Shows(text);
        sightings.times += shown && !sightings.inSight;
        sightings.inSight = shown;
    }
    /// A player past the tutorial, whom no story or prompt interrupts.
    void BeSeasoned() {
        save().tutorialStep = step::finished;
        save().rateConcent = SaveData::consentGiven;
        save().dialogs.assign(save().dialogs.size(), true);
        for (int room : {45, 1, 2, 4, 5, 6}) save().roomStates[room] = 1;
        save().level = SaveData::firstCampaignLevel + 40;  // with every spell
        save().hardCurrency = 5000;
    }
    /// Into the castle, with what opens over it by itself closed.
    void Arrive() {
        EnterCastle();
        for (int round = 0; round < 2; ++round) {
            Wait(2);
            for (const char* cross : {"EventPanelClose", "OfferPopupClose"}) {
                if (CanTap(cross)) Tap(cross);
            }
        }
        Wait(1);
    }
    bool AwaitNotice() {
        return WaitUntil([this] { return CanTap("SavingFailsOK"); }, 10);
    }
    /// Every error is a write that the disk refused.
    bool LoggedOnlySavingErrors() const {
        return std::ranges::all_of(
            Errors(), [](const std::string& line) { return line.find("could not be saved") != std::string::npos; });
    }
    /// Merges chairs of the first room, which earns castle score and asks for a write.
    void MergeChairs() {
        DragTile(*this, {33, 23}, {34, 24});
        Wait(2);
    }
    /// Spends gems on a spell that has run out, and puts it away again.
    void BuySpell(int spell) {
        constexpr std::array charges{&SaveData::spell01, &SaveData::spell02, &SaveData::spell03, &SaveData::spell04,
                                     &SaveData::spell05};
        save().*charges.at(spell - 1) = 0;
        const std::string button = "Spell" + std::to_string(spell);
        Tap(button);
        Wait(0.8);
        Tap("SpellOfferBuy");
        Wait(0.5);
        Tap(button);
        Wait(0.5);
    }

    Sightings fails, works;
};

TEST(SavingNotice, AFullDiskIsToldOnceWhereverThePlayerGoesAndTheNextGoodWriteKeepsAllThatWasEarned) {
    SavingGame game;
    game.BeSeasoned();
    game.Arrive();
    const int score = game.save().scoreCastle;
    {
        const FullDisk full;
        game.MergeChairs();
        ASSERT_TRUE(game.AwaitNotice());
        EXPECT_TRUE(game.Get<GameStartManager>().isUIOpen) << "the castle waits behind the notice";
        game.Tap("SavingFailsOK");
        EXPECT_GT(game.save().scoreCastle, score);

        // Failing again, on the way into a level and in it, is the same news.
        EnterLevel(game, game.save().level);
        ASSERT_TRUE(LevelBot(game).WaitForTurn());
        game.BuySpell(3);
        game.Wait(3);
        EXPECT_EQ(game.fails.times, 1);
        EXPECT_EQ(game.works.times, 0);
    }
    game.BuySpell(2);
    ASSERT_TRUE(game.WaitUntil([&] { return game.works.inSight; }, 3));
    game.Wait(3);
    EXPECT_EQ(std::tuple(game.fails.times, game.works.times), std::tuple(1, 1));
    EXPECT_TRUE(game.LoggedOnlySavingErrors()) << testing::PrintToString(game.Errors());

    const SaveData written = game.save();
    game.Kill();
    game.Launch();
    EXPECT_GT(written.scoreCastle, score);
    EXPECT_GT(written.spell03, 0);
    EXPECT_EQ(std::tuple(game.save().scoreCastle, game.save().spell03, game.save().hardCurrency),
              std::tuple(written.scoreCastle, written.spell03, written.hardCurrency));
}

TEST(SavingNotice, AWriteRefusedAsALevelStartsIsToldThereOnceTheGuidedMoveIsMadeAndHoldsTheClock) {
    SavingGame game;
    game.BeSeasoned();
    game.save().level = SaveData::firstCampaignLevel + 19;  // against the clock, with a guided move
    game.Arrive();
    InTheWay way(game.DataDirectory());
    EnterLevel(game, game.save().level);
    EXPECT_TRUE(game.Get<GameData>().SavingFails());

    LevelBot bot(game);
    ASSERT_TRUE(bot.WaitForTurn());
    game.Wait(3);
    EXPECT_EQ(game.fails.times, 0) << "the guided move comes first";
    bot.MakeNextMove();
    ASSERT_TRUE(game.AwaitNotice());
    const auto& clock = game.Get<EndGameControler>();
    const int secondsLeft = clock.CurrentCounterValue();
    game.Wait(5);
    EXPECT_EQ(clock.CurrentCounterValue(), secondsLeft);
    game.Tap("SavingFailsOK");
    game.Wait(3);
    EXPECT_LT(clock.CurrentCounterValue(), secondsLeft);
    EXPECT_TRUE(game.Get<Board>().AcceptsMove());

    // The way clears, and the castle says so once the player is back.
    way.Clear();
    game.Tap("LevelPause");
    game.Wait(0.5);
    game.Tap("PauseExit");
    ASSERT_TRUE(game.WaitUntil([&] { return game.works.inSight; }, 10));
    EXPECT_EQ(game.engine().SceneName(), "MainMenu");
    EXPECT_EQ(std::tuple(game.fails.times, game.works.times), std::tuple(1, 1));
    EXPECT_FALSE(game.Get<GameData>().SavingFails());

    // A failure after the mending is news again.
    const InTheWay again(game.DataDirectory());
    game.save().coins += 1;
    game.Get<GameData>().SaveData();
    ASSERT_TRUE(game.AwaitNotice());
    EXPECT_EQ(game.fails.times, 2);
}

TEST(SavingNotice, TheNoticeThatSavingFailsGoesOnceSavingWorksAgain) {
    SavingGame game;
    game.BeSeasoned();
    game.Arrive();
    InTheWay way(game.DataDirectory());
    game.MergeChairs();
    ASSERT_TRUE(game.AwaitNotice());
    way.Clear();
    game.Get<GameData>().SaveData();
    ASSERT_TRUE(game.WaitUntil([&] { return game.works.inSight; }, 3));
    EXPECT_FALSE(game.fails.inSight) << "the old news stands under the new";
    EXPECT_FALSE(game.Get<GameStartManager>().isUIOpen);
}

TEST(SavingNotice, TheWatchHearsFromTheWritesAndRestsBetweenTwoPiecesOfNews) {
    SavingGame game;
    game.BeSeasoned();
    game.Arrive();
    const SavingWatch& watch = game.Get<SavingWatch>();
    EXPECT_FALSE(watch.HasNews());
    InTheWay way(game.DataDirectory());
    game.MergeChairs();
    ASSERT_TRUE(game.AwaitNotice());
    game.Wait(1);
    EXPECT_FALSE(watch.HasNews()) << "once told, nothing runs";

    game.Tap("SavingFailsOK");
    way.Clear();
    game.save().coins += 1;
    game.Get<GameData>().SaveData();
    ASSERT_TRUE(game.WaitUntil([&] { return game.works.inSight; }, 3));
    game.Wait(1);
    EXPECT_FALSE(watch.HasNews());
    EXPECT_EQ(std::tuple(game.fails.times, game.works.times), std::tuple(1, 1));
}

// What shows the player the way and waits on them: a hand with no words, such as the one that taps a free box while
// the first rooms are furnished, or a hint card that stays while its hint holds. The bad news waits for the player to
// follow it, but not for ever.
TEST(SavingNotice, TheNoticeLetsWhatShowsTheWayBeFollowedFirst) {
    struct Way {
        std::string_view name;
        void (*show)(SavingGame&);
        void (*followed)(SavingGame&);
    };
    const Way ways[] = {
        {"a hand without words",
         [](SavingGame& game) {
             game.Get<TutorialManager>().PointAt(
                 game.Get<BoardCastle>().allBoardClickables[stage::furnitureBoxes.front()]->object(),
                 HandMoveType::taptap);
         },
         // as the tutorial does once its box is taken
         [](SavingGame& game) { game.Get<TutorialManager>().StopPointing(); }},
        {"a hint card", [](SavingGame& game) { game.Get<TutorialManager>().tutorialHintPanel.Show("hint_menu_009"); },
         [](SavingGame& game) { game.Get<TutorialManager>().tutorialHintPanel.Hide(); }},
    };
    for (const Way& way : ways) {
        for (const bool follows : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, that the player {}", way.name, follows ? "follows" : "leaves be"));
            SavingGame game;
            game.BeSeasoned();
            game.Arrive();
            TutorialManager& tutorial = game.Get<TutorialManager>();
            ASSERT_TRUE(tutorial.IsNothingToInterrupt()) << "nothing else holds the notice back";
            way.show(game);

            const InTheWay blocked(game.DataDirectory());
            game.save().coins += 1;
            game.Get<GameData>().SaveData();
            EXPECT_FALSE(game.WaitUntil([&] { return game.fails.inSight; }, 3)) << "over what shows the way";
            if (follows) {
                way.followed(game);
                EXPECT_TRUE(game.WaitUntil([&] { return game.fails.inSight; }, 0.5));
            } else {
                EXPECT_TRUE(game.WaitUntil([&] { return game.fails.inSight; }, 3)) << "held back for ever";
            }
            EXPECT_EQ(game.fails.times, 1);
        }
    }
}

TEST(SavingNotice, ANewGameThatCannotBeSavedIsToldBeforeTheFirstPanelAndNotAgainInTheCastle) {
    const fixtures::TemporaryFolder folder;
    const InTheWay way(folder.path);
    HarnessOptions options;
    options.dataDirectory = folder.path;
    SavingGame game(options);
    ASSERT_TRUE(game.AwaitNotice());
    EXPECT_TRUE(game.Shows(game.engine().Tr("start_welcome")));
    game.Tap("SavingFailsOK");
    game.EnterCastle();
    game.Wait(5);
    EXPECT_TRUE(game.Get<GameData>().SavingFails());
    EXPECT_EQ(std::tuple(game.fails.times, game.works.times), std::tuple(1, 0));
}

TEST(SavingNotice, TheTutorialPlaysToItsEndAroundTheNotice) {
    SavingGame game;
    const FullDisk full;
    int stepTold = -1;
    const auto counting = game.afterFrame;
    game.afterFrame = [&] {
        counting();
        if (!game.fails.inSight || stepTold >= 0) return;
        stepTold = game.save().tutorialStep;
        EXPECT_FALSE(game.Get<TutorialManager>().isTutorialMove) << "the hand was pointing";
        EXPECT_FALSE(game.Get<CinematicManager>().AreStripesShown()) << "a cut-scene was playing";
    };
    TutorialBot bot(game);
    bot.PlayToTheEnd();
    EXPECT_EQ(game.save().tutorialStep, step::finished);
    EXPECT_EQ(game.fails.times, 1);
    // Between two of its steps, rather than only once it is over.
    EXPECT_THAT(stepTold, testing::AllOf(testing::Ge(0), testing::Lt(step::finished)));
}

}  // namespace
}  // namespace brisk
