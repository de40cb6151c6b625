/*
 * Plays whole turns on sketched boards and checks when the board is locked, what a move costs and
 * what is left afterwards. Sketch rows run from the top down while cells count from the bottom, so
 * in a five-row sketch the first row is y = 4. A move from a cell to itself is a tap. Several
 * tests look at fixed times in the middle of an animation, so their waits are tied to how long
 * swaps and blasts take, and changing those durations can break them.
 */
#include <gmock/gmock.h>

#include "BoardAtRest.h"
#include "PlayedLevel.h"
#include "level/HintControler.h"
#include "level/SwipeManager.h"
#include "level/rules/DeadLock.h"

namespace brisk {
namespace {

using testing::IsEmpty;

// 999 reds are out of reach in 20 moves, so the level does not end in a win during these short
// tests.
const std::string longGame = "limit moves 20/goal red 999";

TEST(LevelTurn, TheBoardIsSoundAfterEveryTurnAmongEveryKindOfBlocker) {
    const std::string everything =
        "_..P.P.._/........./..-.@.|../T..*.+..C/........./L.1_2.3.W/........./A.RGBYV.Z/_mn0X.M._"
        ";floor/........./pp.....ww/rg.....WW/.b.....y./v......../........./........./........./........."
        ";coat/........./........./..i....../........./.w.....i./........./........./........./........."
        ";chains/........./........./......1../........./........./........./.2......./........./........."
        ";cover/........./........./........./...f...../........./........./.......i./........./.........";
    // The seed sets both the board's chance and the bot's. Odd seeds play at random and even ones
    // chase goals, so the same blockers meet two kinds of play.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        PlayedLevel game("limit moves 40/goal potion 2/goal bell 25/goal box 3", everything, seed);
        LevelBot bot(game, seed % 2 ? LevelBot::Style::random : LevelBot::Style::goalSeeking, seed);
        bot.beforeEachMove = ExpectBoardAtRest;
        bot.skipsWinAnimation = false;
        // Guards the check itself: a game that ended after a move or two would hardly have
        // exercised ExpectBoardAtRest, which the bot calls before its moves.
        EXPECT_GT(bot.PlayLevel().movesMade, 5);
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

// The blocker stands alone in the fourth column of the lowest row, and one hit on its goal must
// win. A letter's meaning depends on its layer: W is violet grass on the floor but a crow on the
// board.
TEST(LevelTurn, EveryBlockerCountsTowardItsOwnGoal) {
    const struct {
        std::string goal, layer, letter;
    } things[]{
        {"paper", "floor", "p"},
        {"red-paper", "floor", "r"},
        {"green-paper", "floor", "g"},
        {"blue-paper", "floor", "b"},
        {"yellow-paper", "floor", "y"},
        {"violet-paper", "floor", "v"},
        {"green-grass", "floor", "w"},
        {"violet-grass", "floor", "W"},
        {"wax", "coat", "w"},
        {"ice", "coat", "i"},
        {"chain", "chains", "2"},
        {"fog", "cover", "f"},
        {"ivy", "cover", "i"},
        {"box", "", "3"},
        {"red-box", "", "R"},
        {"green-box", "", "G"},
        {"blue-box", "", "B"},
        {"yellow-box", "", "Y"},
        {"violet-box", "", "V"},
        {"mushroom", "", "M"},
        {"bell", "", "L"},
        {"crow", "", "W"},
        {"stone", "", "T"},
        {"candle", "", "C"},
        {"amber", "", "A"},
        {"amber2", "", "Z"},
        {"potion", "", "P"},
        {"row", "", "-"},
        {"column", "", "|"},
        {"cross", "", "+"},
        {"area", "", "*"},
    };
    for (const auto& [goal, layer, letter] : things) {
        const std::string upperRows = "....../....../....../....../....../";
        const std::string lowest = "..." + letter + "..";
        // Without a layer the letter goes into the board sketch itself. Otherwise the board is six
        // plain rows, and the named layer repeats that shape with the letter in its last row, so
        // both have the same size.
        PlayedLevel game("limit moves 200/goal " + goal + " 1",
                         layer.empty() ? upperRows + lowest : upperRows + "......;" + layer + "/" + upperRows + lowest);
        EXPECT_TRUE(game.bot.PlayLevel().won) << goal;
        EXPECT_THAT(game.Errors(), IsEmpty()) << goal;
    }
}

TEST(LevelTurn, OnlyASwapThatMatchesTakesAMove) {
    PlayedLevel game(longGame, "gbr../rrg../y1.../v..../b....;chains/...../...../...../1..../.....");
    ASSERT_TRUE(game.bot.WaitForTurn());
    const std::string dealt = PiecesOf(game.board().Grids());

    // (1, 2) holds a box and (0, 1) a chained piece. The board must accept moves straight after
    // each try, so no swap was even begun.
    for (Cell blocked : {Cell{1, 2}, Cell{0, 1}}) {
        game.bot.Make({{0, 2}, blocked});
        EXPECT_TRUE(game.board().AcceptsMove());
    }
    // This is the swap that would match, so only the 1.2 seconds of holding can be what refuses
    // it.
    game.Press(CellPoint(game, {2, 4}));
    game.Wait(1.2);
    game.MoveTo(CellPoint(game, {2, 3}));
    game.Release();
    EXPECT_TRUE(game.board().AcceptsMove()) << "too slow for a swipe";

    game.Move({0, 4}, {1, 4});
    // A swap without a match plays forward and back. At 0.8 seconds it is still running, and by
    // 1.1 the pieces must stand as dealt with no move spent.
    game.Wait(0.8);
    EXPECT_FALSE(game.board().AcceptsMove());
    game.Wait(0.3);
    EXPECT_EQ(PiecesOf(game.board().Grids()), dealt);
    EXPECT_EQ(game.Counter(), 20);

    game.MakeTheOneMove();
    game.Wait(0.5);
    EXPECT_EQ(game.Counter(), 19);
    // At least 3, since pieces falling in may match and add more reds.
    EXPECT_GE(game.Collected(), 3);
}

TEST(LevelTurn, ASwipeIsVerticalUnlessItIsNearlyLevel) {
    // 40 is nearer to level than to upright and still gives Up, while 200, only 20 off level,
    // gives Left. With true as the second argument diagonals are possible, and no movement gives
    // None.
    EXPECT_EQ(GetSwipeDirByTouch(Direction(40), false), Swipe::Up);
    EXPECT_EQ(GetSwipeDirByTouch(Direction(200), false), Swipe::Left);
    EXPECT_EQ(GetSwipeDirByTouch(Direction(-40), true), Swipe::DownRight);
    EXPECT_EQ(GetSwipeDirByTouch({}, false), Swipe::None);
}

TEST(LevelTurn, ATapSetsOffOnlyAFreePowerUpThatWasNotSwiped) {
    PlayedLevel game(longGame, "gbr../rrg../...../-1.../@.|..;chains/...../...../...../...../..1..");
    // Three attempts that must do nothing: swiping the row power-up into a box, tapping the colour
    // bomb, and tapping the chained column power-up.
    game.Move({0, 1}, {1, 1});
    game.TapCell({0, 0});
    game.TapCell({2, 0});
    EXPECT_TRUE(game.board().AcceptsMove());

    game.TapCell({0, 1});
    game.Wait(0.6);
    EXPECT_EQ(game.Counter(), 19);
    EXPECT_FALSE((game.board().Grids().concreteTiles[{1, 1}]));
}

TEST(LevelTurn, AChainOfBlastsLongerThanTheSwapEndsWithinItsTurn) {
    // The tap fires the row at (0, 1), which hits the column at (1, 1), which hits the row at (1,
    // 2), and so on up the staircase. The ninth blast, from (4, 5), reaches the box at (5, 5), and
    // the whole chain costs one move.
    PlayedLevel game("limit moves 20/goal box 9", "....-1/...-|./..-|../.-|.../-|..../......");
    game.Move({0, 1}, {0, 1});
    ASSERT_TRUE(game.bot.WaitForTurn());
    EXPECT_EQ(game.Collected(), 1);
    EXPECT_EQ(game.Counter(), 19);
    ExpectBoardAtRest(game.board());
}

TEST(LevelTurn, ABlastWhosePowerUpHasGoneMeanwhileStillLandsWithinItsTurn) {
    PlayedLevel game("limit moves 20/goal box 9", "gbr../rrg../...../-1.1.");
    ASSERT_TRUE(game.bot.WaitForTurn());
    game.TapCell({0, 0});
    game.Wait(0.05);
    // Takes the power-up off the board while its blast is under way. Both boxes in its row must
    // still be hit, and the turn must still end.
    game.board().Grids().RemoveDot({0, 0});
    ASSERT_TRUE(game.bot.WaitForTurn());
    EXPECT_EQ(std::pair(game.Collected(), game.Counter()), std::pair(2, 19));
    ExpectBoardAtRest(game.board());
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(LevelTurn, AColourBombTakesItsPartnersColourAndCountsAsOne) {
    PlayedLevel game("limit moves 20/goal blue 99", "b00b/000b/@b00;chains/1.../..../....");
    game.Move({0, 0}, {1, 0});
    game.Wait(0.5);
    // Three free blue pieces and the bomb itself, which takes on blue, make 4. The blue piece at
    // (0, 2) stays on the board without its chain.
    EXPECT_EQ(game.Collected(), 4) << "the chained one only loses its chain";
    EXPECT_FALSE((game.board().Grids().lockedTiles[{0, 2}]));
}

TEST(LevelTurn, PausingNeitherFreesTheBoardNorMakesTheMoveFree) {
    PlayedLevel game(longGame, oneMove);
    game.MakeTheOneMove();
    game.Tap("LevelPause");
    game.Wait(0.6);
    game.Tap("PauseResume");
    // The pause fell inside the move's turn, so resuming has to lead back to the locked board and
    // not to an open one.
    EXPECT_EQ(game.board().CurrentState(), GameState::boardLocked);
    EXPECT_EQ(game.Counter(), 19);

    game.TapWhenShown("LevelPause");
    game.Wait(20);
    EXPECT_EQ(game.board().CurrentState(), GameState::pause);
    game.Tap("PauseMusic");
    EXPECT_EQ(game.preferences().GetInt("Music"), 0);
    game.Tap("PauseResume");
    game.PressBack();
    ExpectBoardAtRest(game.board());
}

TEST(LevelShuffle, AFirstBoardWithoutAMoveIsDealtAgainAndPlayStillWaitsForTheGoals) {
    for (const char* sketch : {"rgby/byrg/rgby", "rgb/yvr/_g_"}) {
        PlayedLevel game(longGame, sketch);
        game.Wait(3);
        EXPECT_TRUE(game.Logged("DEAD LOCK TURN 1"));
        // The new deal is done, but the opening still holds the board in pause, so a shuffle must
        // not start play early.
        EXPECT_EQ(game.board().CurrentState(), GameState::pause);
        ASSERT_TRUE(game.bot.WaitForTurn()) << sketch;
        EXPECT_FALSE(IsBoardDeadLocked(game.board().Grids()));
    }
}

TEST(LevelShuffle, ABoardThatCanNeverHaveAMoveIsLostWithoutAContinue) {
    PlayedLevel game(longGame, "___/-._/___");
    // 100 gems would cover a continue, which costs 50 in the spell tests. The missing button is
    // thus due to the hopeless board and not to an empty purse.
    game.save().hardCurrency = 100;
    game.Move({0, 1}, {0, 1});
    ASSERT_TRUE(game.WaitUntil([&] { return game.board().IsShuffling(); }));
    game.Tap("LevelPause");
    // Pausing is refused during a shuffle, so the state stays locked.
    EXPECT_EQ(game.board().CurrentState(), GameState::boardLocked);

    EXPECT_FALSE(game.bot.WaitForTurn());
    EXPECT_THAT(game.Buttons(), testing::ElementsAre("LoseOK"));
}

TEST(LevelHints, AnIdlePlayerIsShownTheLineUntilAPress) {
    PlayedLevel game(longGame, "00r0/rrgr/0000");
    const HintControler& hints = game.Get<HintControler>();
    ASSERT_TRUE(game.WaitUntil([&] { return !hints.CurrentHints().empty(); }));
    std::vector<Cell> cells;
    for (BoardId piece : hints.CurrentHints()) cells.push_back(game.board().Grids().FindDot(piece)->cell);
    // Red can complete the row from (2, 2) or from (3, 1), so the check names just the two pieces
    // common to both lines. The green piece in the gap must not be lit.
    EXPECT_THAT(cells, testing::IsSupersetOf({Cell{0, 1}, Cell{1, 1}}));
    EXPECT_THAT(cells, testing::Not(testing::Contains(Cell{2, 1})));

    game.TapCell({0, 1});
    // The press restarts the idle time. One second before the delay nothing may show, and 1.2
    // seconds later the delay has passed by 0.2.
    game.Wait(hints.hintDelay - 1);
    EXPECT_THAT(hints.CurrentHints(), IsEmpty());
    game.Wait(1.2);
    EXPECT_FALSE(hints.CurrentHints().empty());
}

TEST(LevelGuidedMove, NothingElseIsTakenAndBroughtPowerUpsKeepClearOfIt) {
    PlayedLevel game(longGame, "gbr/rrg/vyv;guide 2 2 down/say level_guide_swap/lit/..*/**o/...");
    for (const char* key : {"RowPowerUp", "ColumnPowerUp", "BombPowerUp"}) game.preferences().SetInt(key, 1);
    ASSERT_TRUE(game.bot.WaitForTurn());
    const std::string pieces = PiecesOf(game.board().Grids());
    // Characters 2 to 6 of "gbr/rrg/vyv" are the guided piece and the row it drops into. The three
    // power-ups must land among the other five cells.
    EXPECT_EQ(pieces.substr(2, 5), "r/rrg");
    for (char powerUp : {'-', '|', '*'}) EXPECT_EQ(std::ranges::count(pieces, powerUp), 1) << pieces;
    EXPECT_EQ(game.preferences().GetInt("BombPowerUp"), 0);
    EXPECT_TRUE(game.Shows("Swipe the heart"));

    // In turn: the guided piece in another direction, a swap elsewhere, a tap, and a swap that
    // involves just the guided target cell.
    for (LevelMove wrong : {LevelMove{{2, 2}, {1, 2}}, {{0, 0}, {1, 0}}, {{1, 0}, {1, 0}}, {{1, 1}, {2, 1}}}) {
        game.bot.Make(wrong);
        EXPECT_TRUE(game.board().AcceptsMove());
    }
    // The guided swap is also accepted when swiped from its other end.
    game.Move({2, 1}, {2, 2});
    game.Wait(0.6);
    EXPECT_EQ(game.Counter(), 19);
    EXPECT_FALSE(game.Shows("Swipe the heart"));
}

}  // namespace
}  // namespace brisk
