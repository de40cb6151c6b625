/*
 * Runs the board rules directly on small boards drawn as text and compares what is left with a
 * second drawing or with single layer tiles. Sketch builds the board, the rule functions change it
 * in place, and PiecesOf turns it back into text. The last line of a sketch is row 0, so Cell{0,
 * 0} is its lower left character. AlwaysFirst and SeededDice stand in for chance, which makes
 * every run give the same result.
 */
#include <gmock/gmock.h>

#include <random>

#include "BoardSketch.h"
#include "level/rules/Damage.h"
#include "level/rules/DeadLock.h"
#include "level/rules/Falling.h"
#include "level/rules/Matching.h"
#include "level/rules/Spreading.h"

namespace brisk {
namespace {

Dice SeededDice(unsigned seed) {
    // The lambda owns its generator and is mutable so that each call moves it on. A plain
    // remainder gives the same numbers with every standard library; sides must not be zero.
    return [random = std::mt19937(seed)](int sides) mutable { return static_cast<int>(random() % sides); };
}

/// One round of destruction, with the power-ups that it earns put in place.
void Resolve(BoardGrids& grids, const SwipedPieces& swiped = {}) {
    MatchLists lists;
    FindAllMatches(grids, lists);
    // Power-ups are worked out while the matched pieces still stand, and put down only after the
    // sweep has cleared their cells.
    const auto earned = EarnPowerUps(grids, lists, swiped);
    for (Cell cell : grids.Cells()) DestroyMatchesAt(grids, cell);
    for (const auto& [kind, cell] : earned) grids.AddDot(cell, kind);
}

// before may carry several layers, but after is compared with PiecesOf, which writes only the
// board and shows blockers such as X as '#'.
struct Outcome {
    const char* what;
    const char* before;
    const char* after;
};

TEST(LevelMatching, ShapesWithoutASwipeEarnTheirPowerUps) {
    // The shape decides, not the number of pieces. Six in one line leave '@', while two lines of
    // three, a block of six, or ggg and rrr in one list clear six pieces and leave nothing.
    // Without a swipe the rules choose the cell: four across leave '-' in column 3.
    const Outcome outcomes[]{
        {"three", "rrr/000/gg0", "000/000/gg0"},
        {"four across", "0000/rrrr/0000", "0000/000-/0000"},
        {"four upright", "r00/r00/r00/r00", "000/|00/000/000"},
        {"five across", "00000/rrrrr/00000", "00000/00*00/00000"},
        {"five upright", "r00/r00/r00/r00/r00", "000/000/000/000/*00"},
        {"an L of five", "r00/r00/rrr", "000/000/*00"},
        {"six in a line", "000000/rrrrrr/000000", "000000/00@000/000000"},
        {"a T of six", "rrrr/0r00/0r00", "0000/0000/0@00"},
        {"two lines of three", "rrr/000/rrr", "000/000/000"},
        {"two lines of four", "rrrr/0000/rrrr", "00-0/0000/00-0"},
        {"a square", "000/rr0/rr0", "000/0+0/000"},
        {"a square with a tail", "000/rr0/rrr", "000/0+0/000"},
        {"a block of six", "rr0/rr0/rr0", "000/000/000"},
        {"three kinds, the last two in one list", "bbbb00/ggg000/rrr000", "00-000/000000/000000"},
        {"power-ups never match", "---/++0/++0", "---/++0/++0"},
    };
    for (const auto& [what, before, after] : outcomes) {
        BoardGrids grids = Sketch(before);
        Resolve(grids);
        EXPECT_EQ(PiecesOf(grids), after) << what;
    }
}

TEST(LevelMatching, SwappedPiecesGetThePowerUpsTurnedByTheSwipe) {
    // The swipe turns the power-up, whichever way the line runs. In the first board r moves left
    // and completes four upright, yet leaves '-'. In the second one upright swap completes gggg
    // and rrrr, and both leave '|' in column 1.
    const struct {
        const char* before;
        Cell from, to;
        const char* after;
    } swaps[]{
        {"r00/gr0/r00/r00", {1, 2}, {0, 2}, "000/-g0/000/000"},
        {"grgg/rgrr/0000", {1, 2}, {1, 1}, "0|00/0|00/0000"},
        {"0rr/rgr/000", {0, 1}, {1, 1}, "000/g+0/000"},
    };
    for (const auto& [before, from, to, after] : swaps) {
        BoardGrids grids = Sketch(before);
        grids.SwapDots(from, to);
        // The pieces have already changed places, so the swiped one now stands at to.
        Resolve(grids, {grids.DotAt(to)->id, grids.DotAt(from)->id, from.column == to.column});
        EXPECT_EQ(PiecesOf(grids), after) << before;
    }
}

TEST(LevelDamage, LayersComeOffOneHitAtATimeFromTheTop) {
    BoardGrids grids = Sketch("000/000/r00;floor/.../.../p..;coat/.../.../w..;chains/.../.../2..;cover/.../.../f..");
    // Each hit comes at a later time and marks the piece matched anew. The piece is looked up
    // again afterwards because the last hit removes it.
    const auto hit = [&] {
        grids.time += 1;
        grids.DotAt({0, 0})->isMatched = true;
        DestroyMatchesAt(grids, {0, 0});
        const Dot* dot = grids.DotAt({0, 0});
        return std::string(grids.slimeTiles[{0, 0}] ? "fog " : "") + (dot && dot->isWaxed ? "wax " : "") +
               (grids.lockedTiles[{0, 0}] ? "chain " : "") + (dot ? "piece " : "") +
               (grids.breakableTiles[{0, 0}] ? "paper" : "");
    };
    // Fog goes first, then wax. The chain of 2 needs two hits, so the second and third results
    // read the same, and the fifth hit takes piece and paper together.
    for (const char* left : {"wax chain piece paper", "chain piece paper", "chain piece paper", "piece paper", ""})
        EXPECT_EQ(hit(), left);
}

TEST(LevelDamage, ColouredBlockersAnswerToTheirColourAndToBlasts) {
    BoardGrids grids = Sketch("RB1/rrr/L0b;floor/.../rg./..y;coat/.../.../..i");
    Resolve(grids);
    EXPECT_EQ(PiecesOf(grids), "0#0/000/#0b");
    EXPECT_FALSE((grids.breakableTiles[{0, 1}]));
    EXPECT_TRUE((grids.breakableTiles[{1, 1}]));

    // From {0, 0} the blast reaches B at {1, 2} and the ice at {2, 0}. It asks for no colour, so B
    // and the green paper go too.
    for (Cell cell : BlastCells(grids, Piece::area, {0, 0})) HitTile(grids, cell);
    for (Cell cell : grids.Cells()) DestroyMatchesAt(grids, cell);
    EXPECT_EQ(PiecesOf(grids), "000/000/#0b") << "only the bell and the piece in ice stay";
    EXPECT_FALSE((grids.breakableTiles[{1, 1}]));
    EXPECT_TRUE((grids.breakableTiles[{2, 0}])) << "a coat shields the paper under it, from a blast too";
    EXPECT_FALSE(grids.DotAt({2, 0})->isIced) << "the coat takes the blast";
}

TEST(LevelDamage, ABoxInTheCornerOfAMatchLosesOnePoint) {
    BoardGrids grids = Sketch("r00/r30/rrr");
    Resolve(grids);
    // The cleared pieces at {0, 1} and {1, 0} both touch the box, yet it drops from 3 to 2 and not
    // to 1.
    EXPECT_EQ((grids.concreteTiles[{1, 1}]->hitPoints), 2);
}

TEST(LevelDamage, ABlastSetsOffOnlyFreePowerUps) {
    struct : BoardListener {
        std::vector<Cell> setOff;
        void OnPowerUpHit(Dot& dot) override { setOff.push_back(dot.cell); }
    } listener;
    BoardGrids grids = Sketch("000/000/|||;coat/.../.../i..;chains/.../.../.1.");
    grids.SetListener(&listener);
    for (Cell cell : BlastCells(grids, Piece::row, {0, 0})) HitTile(grids, cell);
    EXPECT_EQ(listener.setOff, (std::vector<Cell>{{2, 0}}));
}

TEST(LevelFalling, PiecesFallAndSlideUntilNothingMoves) {
    // In the third board g and b both border the hole under the middle box, and g wins. In the
    // last, b moves sideways to {2, 0} and g slides from {0, 1} into the cell that b has left.
    const Outcome outcomes[]{
        {"a gap closes", "g00/000/000", "000/000/g00"},
        {"a potion falls too", "g00/P00/000", "000/g00/P00"},
        {"from the upper left first", "000/gXb/X0X", "000/0#b/#g#"},
        {"not through a blank gap", "g00/_00/000", "g00/_00/000"},
        {"a chain holds its column", "g00/b00/000;chains/.../1../...", "g00/b00/000"},
        {"sideways along a fed run", "0000/gXXX/Xb0X", "0000/0###/#gb#"},
    };
    for (const auto& [what, before, after] : outcomes) {
        BoardGrids grids = Sketch(before);
        // Pieces fall before they slide, and are put at the centre of their cells in between, as
        // if their fall had ended. The loop stops once a pass slides nothing.
        do {
            CrystallsFallDown(grids);
            for (Cell cell : grids.Cells())
                if (Dot* dot = grids.DotAt(cell)) dot->currentPosition = grids.CentreOf(cell);
        } while (SlideIntoEmptyTiles(grids));
        EXPECT_EQ(PiecesOf(grids), after) << what;
    }
}

TEST(LevelFalling, TheRefillStacksAboveEachColumnAndSkipsShelteredHoles) {
    BoardGrids grids = Sketch("_10/000/00g");
    CrystallsFallDown(grids);
    RefillBoard(grids, 0, AlwaysFirst);
    EXPECT_EQ(PiecesOf(grids), "_#r/r0r/r0g");
    // Column 0 has two holes below its blank cell. Their pieces wait in rows 2 and 3, so each has
    // two rows to fall and they keep their order.
    EXPECT_EQ(grids.DotAt({0, 0})->currentPosition, grids.CentreOf({0, 2}));
    EXPECT_EQ(grids.DotAt({0, 1})->currentPosition, grids.CentreOf({0, 3}));
}

TEST(LevelSpreading, EachKindTakesOneEligibleNeighbourUnlessItWasHit) {
    BoardGrids grids = Sketch("AgA0b/0000T/Z-Cr0;chains/....1/...../.....");
    BoardGrids afterHits = grids;
    const auto spread = [](BoardGrids& board) {
        for (auto make : {MakeFogIvy, MakeWax, MakeAmber}) make(board, AlwaysFirst);
    };
    spread(grids);
    EXPECT_EQ(PiecesOf(grids), "###0b/0000#/#-#r0") << "amber spares power-ups";
    EXPECT_TRUE((grids.slimeTiles[{4, 2}])) << "fog creeps over chains";
    EXPECT_TRUE(grids.DotAt({3, 0})->isWaxed);

    // One hit holds back the whole kind: the A at {2, 2} is untouched and still borders g, but g
    // stays free. T and C survive their hits and do not spread either.
    for (Cell cell : {Cell{0, 2}, Cell{4, 1}, Cell{2, 0}}) HitTile(afterHits, cell);
    spread(afterHits);
    EXPECT_EQ(PiecesOf(afterHits), "0g#0b/0000#/#-#r0");
    EXPECT_FALSE((afterHits.slimeTiles[{4, 2}]));
    EXPECT_FALSE(afterHits.DotAt({3, 0})->isWaxed);
}

TEST(LevelDeadLock, OnlySwapsThatThePlayerCanMakeCount) {
    // true means that no move is left. In the first board r at {2, 2} can go down to finish rr; in
    // the third it would have to enter an empty cell, which does not count. A chain or ice on
    // either piece of the swap forbids it, while fog on a piece that stays put does not.
    const std::pair<const char*, bool> boards[]{
        {"00r/rrg/000", false},
        {"rr0/rgr/000", false},
        {"00r/rr0/000", true},
        {"000/---/000", false},
        {"000/---/000;coat/.../iii/...", true},
        {"00r/rrg/000;chains/..1/.../...", true},
        {"00r/rrg/000;coat/.../..i/...", true},
        {"00r/rrg/000;cover/.../f../...", false},
    };
    for (const auto& [sketch, isDeadLocked] : boards) {
        BoardGrids grids = Sketch(sketch);
        const std::string before = PiecesOf(grids);
        EXPECT_EQ(IsBoardDeadLocked(grids), isDeadLocked) << sketch;
        EXPECT_EQ(PiecesOf(grids), before);
    }
}

TEST(LevelDeadLock, AHintShowsTheLineThatAMoveMakesAndNothingForASquare) {
    BoardGrids square = Sketch("___/rbr/rr0;chains/.../.../.1.");
    // Swapping b with the r on its right makes a square. The r below would complete a line, but it
    // is chained.
    ASSERT_EQ(FindAllMoves(square), (std::vector<Cell>{{1, 1}}));
    EXPECT_THAT(SwitchAndFindCombination(square, {1, 1}, cellRight), testing::IsEmpty());

    BoardGrids four = Sketch("____/rrbr/ggrg");
    const BoardId swiped = four.DotAt({2, 0})->id, pushedAside = four.DotAt({2, 1})->id;
    const std::vector<BoardId> hint = SwitchAndFindCombination(four, {2, 0}, cellAbove);
    EXPECT_EQ(hint.size(), 4u);
    EXPECT_THAT(hint, testing::Contains(swiped));
    EXPECT_THAT(hint, testing::Not(testing::Contains(pushedAside)));
    EXPECT_EQ(four.DotAt({2, 0})->id, swiped) << "the trial is undone";
}

TEST(LevelDeadLock, AShuffleKeepsEveryPieceAndLeavesHeldOnesAndHolesAlone) {
    BoardGrids grids = Sketch("rgby/v-0r/gby1;chains/1.../..../....;coat/..../..../.w..");
    std::string before = PiecesOf(grids);
    ShufflePieces(grids, false, SeededDice(1));
    std::string after = PiecesOf(grids);
    EXPECT_NE(after, before);
    // Places in the text, slashes included: the chained r, the hole, the waxed b and the box.
    for (std::size_t held : {0, 7, 11, 13}) EXPECT_EQ(after[held], before[held]);
    EXPECT_TRUE(std::ranges::is_permutation(after, before));
}

TEST(LevelSetUp, TheFillMakesNoMatchAndReportsWhereItMust) {
    for (unsigned seed = 0; seed < 50; ++seed) {
        BoardGrids grids = Sketch("....../..rr../....../....../......", SeededDice(seed));
        MatchLists lists;
        EXPECT_FALSE(MatchesOnBoard(grids, lists)) << PiecesOf(grids);
    }
    BoardGrids cornered = Sketch("00g00/00g00/rr0bb");
    cornered.dots = {Piece::red, Piece::green, Piece::blue};
    // Red would finish rr, blue bb and green the column, so no colour fits. The cell gets a piece
    // all the same, and false reports the match.
    EXPECT_FALSE(DealWithoutMatch(cornered, {2, 0}, AlwaysFirst));
    EXPECT_TRUE(cornered.DotAt({2, 0}));
}

TEST(LevelSetUp, APieceIsRefusedWhereItWouldCompleteALineOrASquareToItsLowerLeft) {
    // A line counts whether the new piece ends it or fills its gap. A square counts at its upper
    // right corner, {1, 1} in the seventh board, but not at its lower left one, {0, 0} in the
    // eighth.
    const struct {
        const char* sketch;
        Cell cell;
        bool matches;
    } cases[]{
        {"000/000/rr0", {2, 0}, true},  {"000/000/r0r", {1, 0}, true},  {"000/000/0rr", {0, 0}, true},
        {"000/r00/r00", {0, 2}, true},  {"r00/000/r00", {0, 1}, true},  {"r00/r00/000", {0, 0}, true},
        {"000/r00/rr0", {1, 1}, true},  {"000/rr0/0r0", {0, 0}, false}, {"000/000/gg0", {2, 0}, false},
        {"000/000/r0g", {1, 0}, false},
    };
    for (const auto& [sketch, cell, matches] : cases)
        EXPECT_EQ(MatchesAt(Sketch(sketch), cell, Piece::red), matches) << sketch;
}

TEST(LevelSetUp, TheFrameFollowsTheShape) {
    const auto frame = DrawFrame(Sketch(".__/.._/___"), 30, 20);
    EXPECT_EQ(std::ranges::count(frame, FramePart::side, &FramePiece::part), 8);
    EXPECT_EQ(std::ranges::count(frame, FramePart::cornerOut, &FramePiece::part), 5);
    EXPECT_EQ(std::ranges::count(frame, FramePart::cornerIn, &FramePiece::part), 1);
}

}  // namespace
}  // namespace brisk
