/*
 * Plays short levels made for each case and checks how they begin, are counted, end and pay out.
 * Most tests build a PlayedLevel from a limit, a goal and a sketch, make its one prepared move,
 * and wait until a button can be tapped or the board changes state. They then read the texts on
 * screen, the save, the preferences or the log. Waits are in game seconds, so the timings between
 * steps are part of what is tested.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "PlayedLevel.h"
#include "level/LevelHost.h"
#include "level/views/BoardLooks.h"
#include "level/views/BoardView.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace brisk {
namespace {

/// Shows every video to its end at once.
class ObligingVideos final : public Component, public LevelVideos {
    bool IsAdLoaded() const override { return true; }
    // Reports success from inside the call, so the extra moves are already there when the tap on
    // the button returns.
    void ShowMoreTurnsAd() override { Find<EndGameControler>()->LoseWatchVideoComplete(true); }
};

// Its event is always running, so both ends have a second item to show beside the keys.
class EndlessWinEvent final : public Component, public LevelEvents {
    bool IsWinEventRunning() const override { return true; }
    std::string WinEventPicture() const override { return "icons/crown"; }
};

std::string AnalyticsOf(const Harness& game) {
    // With '\0' as the delimiter one call reads the whole log, line breaks included. A log that
    // cannot be opened gives an empty string.
    std::string lines;
    std::getline(std::ifstream(game.DataDirectory() + "/analytics.log"), lines, '\0');
    return lines;
}

// Makes the first legal move until the bot gets no further turn, then gives the losing panel half
// a second to come up. The limit must be finite and the goal out of reach.
void PlayUntilLost(PlayedLevel& game) {
    while (game.bot.WaitForTurn()) game.bot.Make(LegalMoves(game.board().Grids()).front());
    game.Wait(0.5);
}

TEST(LevelEnding, TheLastMoveCanWinAndAWinIsSavedOnce) {
    PlayedLevel game("limit moves 1/goal red 3", oneMove);
    SaveData& save = game.save();
    std::tie(save.level, save.lives, save.levelChestWinStreak) = std::tuple(112, 2, 3);
    game.MakeTheOneMove();
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("WinContinue"); }));
    EXPECT_TRUE(game.Shows("x3"));

    // The place is kept because the button may be gone after the first tap. Three taps on it must
    // still count as one win: level 112 becomes 113 and two lives become three.
    const Vec2 button = game.FindTouchable("WinContinue")->Position();
    for (int taps = 0; taps < 3; ++taps) game.Tap(button);
    game.Wait(2);
    ASSERT_TRUE(game.HasLeft());
    game.Launch();
    EXPECT_EQ(
        std::tuple(game.save().level, game.save().lives, game.save().levelStatus, game.save().levelChestWinStreak),
        std::tuple(113, 3, 2, 3));
}

TEST(LevelEnding, BothEndsShowAnEventsItemBesideTheKeysAndAreReported) {
    const struct {
        // One move can collect 3 red but never 999, so the goal alone decides which end is
        // reached.
        std::string goal, button, amount, report;
    } ends[]{{"3", "WinContinue", "x2", "levelComplete 101"}, {"999", "LoseOK", "2", "levelFail 101"}};
    for (const auto& end : ends) {
        PlayedLevel game("limit moves 1/goal red " + end.goal, oneMove);
        game.engine().Create("Events").Add<EndlessWinEvent>();
        game.save().levelChestWinStreak = 1;
        game.MakeTheOneMove();
        ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap(end.button); }));
        // The amount has to appear twice, once for the keys and once for the event's item.
        EXPECT_EQ(std::ranges::count(game.Texts(), end.amount), 2) << end.button;

        game.Tap(end.button);
        EXPECT_THAT(AnalyticsOf(game), testing::HasSubstr(end.report));
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }
}

TEST(LevelEnding, WhatIsLeftTurnsIntoPowerUpsUnlessThePlayerSkips) {
    for (const char* limit : {"limit moves 9", "limit time 35"}) {
        for (bool skips : {false, true}) {
            PlayedLevel game(limit + std::string("/goal red 3"), oneMove);
            game.MakeTheOneMove();
            if (skips) game.TapWhenShown("WinSkip");
            // A skip must bring the button within 0.3 seconds and leave moves or time on the
            // counter. Without one the bonus has up to a minute and must use the counter up.
            ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("WinContinue"); }, skips ? 0.3 : 60));
            EXPECT_EQ(game.Counter() > 0, skips) << limit;
            EXPECT_THAT(game.Errors(), testing::IsEmpty());
        }
    }
}

TEST(LevelEnding, TheBonusDrawsNoCrystalOutsideTheFrame) {
    // Cut corners at the top, where the pieces of the lower columns come in beside the frame's corners.
    PlayedLevel game("limit moves 12/goal red 3", "gbr__/rrg../...../...../.....");
    const BoardGrids& grids = game.board().Grids();
    const auto isInside = [&](Vec2 point) {
        // Within a cell, or under the frame's rail around it.
        const float reach = grids.boardSizeCoef * 0.7f;
        for (const Cell cell : grids.Cells()) {
            if (!grids.IsNormalTile(cell)) continue;
            const Vec2 offset = point - grids.CentreOf(cell);
            if (std::abs(offset.x) <= reach && std::abs(offset.y) <= reach) return true;
        }
        return false;
    };
    std::vector<std::string> outside;
    // Looks at the stage after every frame, since a crystal may stray for only a moment of the
    // bonus. The hook refers to local variables and is of use only while they live.
    game.afterFrame = [&] {
        const Object& stage = *game.Get<BoardView>().object().FindChild("Stage");
        for (const Object* shown : stage.Children()) {
            const auto* sprite = shown->Get<Sprite>();
            // Keeps to the drawing orders from piece to powerUp, which leaves out the board below
            // and effects above.
            if (!sprite || sprite->sortingOrder < levelOrder::piece || sprite->sortingOrder > levelOrder::powerUp)
                continue;
            if (!shown->IsActive() || shown->Tint().a < 0.02f) continue;
            // The corner of a crystal that stands in its cell reaches no further than its cell.
            const Vec2 top = shown->LocalPosition() + Vec2(0, grids.boardSizeCoef * 0.4f);
            // Five entries are enough to find the cause and keep the failure message short.
            if (!isInside(top) && outside.size() < 5) {
                outside.push_back(
                    fmt::format("{} at {:.0f}, {:.0f} seen at {:.2f}", shown->Name(), top.x, top.y, shown->Tint().a));
            }
        }
    };
    game.MakeTheOneMove();
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("WinContinue"); }, 60));
    EXPECT_THAT(outside, testing::IsEmpty());
}

TEST(LevelEnding, TheWayOnIsOfferedOnlyOnceTheSpellShelfHasSlidAway) {
    PlayedLevel game("limit moves 1/goal red 3", oneMove);
    game.MakeTheOneMove();
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("WinContinue"); }));
    const Object& screen = *game.FindTouchable("WinContinue");
    const auto parts = screen.Children();
    // The prompt is the first child with a text. The list of children is held in a variable
    // because the iterator points into it.
    const auto prompt = std::ranges::find_if(parts, [](const Object* part) { return part->Get<Text>(); });
    ASSERT_NE(prompt, parts.end());
    Object* shelf = nullptr;
    // Climbs from the button's object towards the root until an ancestor has a SpellBar, whose
    // first child is the shelf that slides.
    for (const Object* top = &screen; !shelf && top; top = top->Parent()) {
        if (const Object* bar = top->FindChild("SpellBar")) shelf = bar->Children().front();
    }
    ASSERT_NE(shelf, nullptr);

    float seenBeforeTheShelfLeft = 0, seenAfter = 0;
    for (double shown = 0; shown < 0.8; shown += 1.0 / 60) {
        // The poses are those of the last drawing, so Draw comes before they are read and Frame
        // moves the game on afterwards.
        game.Draw();
        const bool hasLeft = shelf->DrawnPose().offset.y <= -159;
        // Keeps the strongest tint of the prompt separately for the time before and after the
        // shelf has left. The second value also proves that the shelf did leave, as it would
        // otherwise stay 0.
        float& most = hasLeft ? seenAfter : seenBeforeTheShelfLeft;
        most = std::max(most, (*prompt)->DrawnPose().tint.a);
        game.Frame();
    }
    EXPECT_LT(seenBeforeTheShelfLeft, 0.05f);
    EXPECT_GT(seenAfter, 0.9f);
}

TEST(LevelEnding, GemsAndFiveVideosContinueALostLevel) {
    PlayedLevel game("limit moves 6/goal red 999", oneMove);
    game.engine().Create("Videos").Add<ObligingVideos>();
    game.save().hardCurrency = 99;
    game.MakeTheOneMove();
    game.Wait(0.6);
    EXPECT_TRUE(game.Shows("5 MOVES LEFT"));

    PlayUntilLost(game);
    game.Tap("LoseContinue");
    // Continuing costs 50 gems and gives 5 moves: 99 becomes 49, which is too little for a second
    // time. Each video gives 3 moves, and after five of them the button can no longer be tapped.
    EXPECT_EQ(std::pair(game.Counter(), game.save().hardCurrency), std::pair(5, 49));
    for (int video = 0; video < 5; ++video) {
        PlayUntilLost(game);
        game.Tap("LoseVideo");
        EXPECT_EQ(game.Counter(), 3);
    }

    PlayUntilLost(game);
    EXPECT_FALSE(game.CanTap("LoseVideo"));
    game.Tap("LoseContinue");
    game.TapWhenShown("LevelGemsClose");
    // A full copy, taken just before the level is left, shows that leaving changes nothing more in
    // the save.
    const SaveData before = game.save();
    game.TapWhenShown("LoseOK");
    game.Wait(1);
    EXPECT_TRUE(game.HasLeft());
    EXPECT_TRUE(game.save() == before);
}

TEST(LevelEnding, NoMoveGetsInBetweenTheLastTurnAndTheLoss) {
    PlayedLevel game("limit moves 1/goal red 999", "gbr../rrg../...../...../....+");
    game.MakeTheOneMove();
    ASSERT_TRUE(game.WaitUntil([&] { return game.board().CurrentState() != GameState::boardLocked; }));
    // The '+' in the lower right corner could be set off by a tap. Had the tap been accepted, the
    // board would be locked again at once.
    game.board().TapPiece({4, 0});
    EXPECT_NE(game.board().CurrentState(), GameState::boardLocked);
}

TEST(LevelEnding, TheClockRunsOnlyInPlayAndItsEndLeavesWithoutAPanel) {
    PlayedLevel game("limit time 90/goal red 999", oneMove);
    game.Wait(3);
    EXPECT_TRUE(game.Shows("1:30"));
    game.bot.WaitForTurn();
    // The clock starts with the first turn: 90 - 14.5 leaves 75.5, shown as 1:15, and 30 paused
    // seconds take nothing off. After 74 more about 1.5 are left, so the level ends within the
    // next 2.
    game.Wait(14.5);
    game.Tap("LevelPause");
    game.Wait(30);
    EXPECT_TRUE(game.Shows("1:15"));
    game.Tap("PauseResume");
    game.Wait(74);
    EXPECT_FALSE(game.HasLeft());
    game.Wait(2);
    EXPECT_TRUE(game.HasLeft());
}

TEST(LevelEnding, ACoinLevelPaysItsCountTimesTheTreasuryAndAtLeastOneWhenLeftEarly) {
    PlayedLevel played("limit coins 20/goal red 0", oneMove);
    played.save().treasuryLevel = 4;
    played.MakeTheOneMove();
    EXPECT_FALSE(played.FindTouchable("Spell2"));
    const LevelResult result = played.bot.PlayLevel();
    EXPECT_FALSE(result.won);
    EXPECT_GE(result.collected, 3);
    // The payout is the count times the treasury level, here 4. The level left early below has
    // collected nothing but is paid as if for one, 1 * 5.
    EXPECT_EQ(played.preferences().GetInt("CoinsAfterLevel"), result.collected * 4);

    PlayedLevel left("limit coins 20/goal red 0", oneMove);
    left.save().treasuryLevel = 5;
    for (const char* button : {"LevelPause", "PauseExit"}) left.TapWhenShown(button);
    left.Wait(40);
    EXPECT_EQ(left.Counter(), 20) << "the level must not begin behind its payout";
    left.Tap("CoinLevelOK");
    EXPECT_EQ(left.preferences().GetInt("CoinsAfterLevel"), 5);
}

TEST(LevelGoals, AGoalOfNoneIsMetAtTheFirstRemovalAndACoinLevelOnlyCountsUp) {
    PlayedLevel game("limit moves 20/goal red 3/goal blue 0", oneMove);
    game.MakeTheOneMove();
    EXPECT_TRUE(game.WaitUntil([&] { return game.board().CurrentState() == GameState::win; }, 1));

    // Three red pass the goal of 2, but a coin level goes on counting and does not turn to win.
    PlayedLevel coins("limit coins 30/goal red 2", oneMove);
    coins.MakeTheOneMove();
    coins.Wait(1);
    EXPECT_GE(coins.Collected(), 3);
    EXPECT_EQ(std::ranges::count(coins.Texts(), std::to_string(coins.Collected())), 1);
    EXPECT_NE(coins.board().CurrentState(), GameState::win);
}

TEST(LevelFlow, PlayBeginsAfterTheGoalsAndThePowerUpsBroughtFromTheCastle) {
    // Each power-up brought along adds one step of the board's pace: two of them make 3 steps,
    // none makes 1. Level 0 has no goals to present, so its seconds are 0.
    const struct {
        int level;
        std::vector<std::string> brought;
        double seconds;  ///< after the curtain has opened, besides some steps of the board's pace
        int paces;
    } starts[]{{101, {"RowPowerUp", "BombPowerUp"}, 3, 3}, {102, {}, 3, 1}, {0, {}, 0, 1}};
    for (const auto& [level, brought, seconds, paces] : starts) {
        Harness game({.start = LevelAlone(level)});
        for (const std::string& key : brought) game.engine().services().preferences.SetInt(key, 1);
        game.Frame();
        const Board& board = game.Get<Board>();
        const auto powerUps = [&] {
            const std::string pieces = PiecesOf(board.Grids());
            return std::ranges::count(pieces, '-') + std::ranges::count(pieces, '*');
        };
        // A level may deal power-ups of its own, so only the increase since this count is
        // compared.
        const auto dealt = powerUps();
        const double opened = game.engine().Time() + 1;
        ASSERT_TRUE(game.WaitUntil([&] { return board.CurrentState() != GameState::pause; }));
        EXPECT_NEAR(game.engine().Time() - opened, seconds + paces * board.decreaseRowWaitSeconds, 0.05) << level;
        EXPECT_EQ(powerUps() - dealt, std::ssize(brought)) << level;
        for (const std::string& key : brought) EXPECT_EQ(game.engine().services().preferences.GetInt(key), 0);
    }

    PlayedLevel crowded("limit moves 20/goal red 9", "---/|||/---");
    crowded.preferences().SetInt("RowPowerUp", 1);
    ASSERT_TRUE(crowded.bot.WaitForTurn());
    EXPECT_EQ(crowded.preferences().GetInt("RowPowerUp"), 1) << "kept for a board that has room for it";
}

TEST(LevelSetUp, AFillThatCannotAvoidAMatchSaysWhereAndPlayGoesOn) {
    // Around {2, 4} stand rr, bb, yy above and gg below, so each of the four colours would
    // complete a line there.
    const ParsedLevel parsed = ParseLevelFile("limit moves 30\ncolours red green blue yellow\ngoal red 20\n" +
                                              SketchedLayers("..y../..y../rr.bb/..g../..g../...../....."));
    ASSERT_TRUE(parsed.entry);
    Harness game({.start = LevelAlone(101, parsed.entry)});
    game.Frame();
    EXPECT_TRUE(game.Logged("every colour makes a match in cell (2, 4)"));
    EXPECT_GT(LevelBot(game).PlayLevel().movesMade, 0);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(LevelIndex, PastTheEndTheCampaignStartsOverAndNonsenseGetsAPlainBoard) {
    // The campaign is 200 levels long: 303 - 200 and 503 - 400 both give 103.
    for (int index : {303, 503}) {
        Harness game({.start = LevelAlone(index)});
        EXPECT_EQ(game.Get<Board>().level, 103);
        EXPECT_TRUE(game.Logged("Level was over maximum"));
    }
    // Neither number belongs to a coin level or to the campaign. The one error names the index,
    // and the board dealt instead can still be won.
    for (int index : {-7, 50}) {
        Harness game({.start = LevelAlone(index)});
        EXPECT_TRUE(LevelBot(game).PlayLevel().won);
        EXPECT_THAT(game.Errors(), testing::ElementsAre(testing::HasSubstr("no level " + std::to_string(index))));
    }
}

}  // namespace
}  // namespace brisk
