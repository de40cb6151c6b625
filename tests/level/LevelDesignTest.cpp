/*
 * Checks the shipped levels as data, without playing them. The fixture starts one game to read its
 * level table and copies every entry into a map, and the tests walk that map in order of index.
 * They look for repeated layouts, for blockers that arrive without a lesson, and for guided swaps
 * that some deal of the random pieces could spoil.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "BoardSketch.h"
#include "drive/LevelBot.h"
#include "level/rules/Matching.h"
#include "level/rules/Swapping.h"
#include "platform/engine/Localization.h"
#include "state/GameData.h"

namespace brisk {
namespace {

/// The levels that the game ships with.
class LevelDesign : public testing::Test {
protected:
    LevelDesign() {
        const World& world = game.Get<GameData>().Levels();
        // Indices without a level are passed over, so a gap in the numbering is no failure here.
        for (int index = 0; index < world.Count(); ++index)
            if (const LevelEntry* entry = world.Find(index)) levels.emplace(index, *entry);
    }

    Harness game{{.start = LevelAlone(101)}};
    // Ordered by index, which the test of new blockers needs: it must meet the levels as a player
    // does.
    std::map<int, LevelEntry> levels;
};

BoardGrids Deal(const Level& level, std::uint64_t seed) {
    Random chance(seed);
    BoardGrids grids(level.width, level.height);
    SetUp(grids, level, [&](int count) { return chance.Range(0, count); });
    return grids;
}

/// Blockers that are learnt together have one name.
std::string_view LessonOf(const TileTemplate& blocker) {
    if (!blocker.color) return blocker.tag;
    return blocker.layer == Layer::breakable ? "coloured paper" : "coloured box";
}

TEST_F(LevelDesign, AllAreThereNoTwoAlikeAndEveryKindOfCellAndLimitIsUsed) {
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
    EXPECT_EQ(levels.size(), 210u);

    std::set<std::vector<int>> layouts;
    // Starts with normal, because a layout need not list its normal cells.
    std::set<TileType> tileTypes{TileType::normal};
    std::set<GameType> gameTypes;
    for (const auto& [index, entry] : levels) {
        std::vector<int> layout{entry.level.width, entry.level.height};
        for (const auto& [column, row, type] : entry.level.boardLayout) {
            layout.insert(layout.end(), {column, row, static_cast<int>(type)});
            tileTypes.insert(type);
        }
        EXPECT_TRUE(layouts.insert(layout).second) << index << " repeats an earlier layout";
        gameTypes.insert(entry.level.endGameRequirements.gameType);
        EXPECT_EQ(entry.level.endGameRequirements.gameType == GameType::CoinsTime, index < 10) << index;
    }
    // Goes from 0 to powerUpCross, so a kind added after that one needs a new upper end here.
    for (int type = 0; type <= static_cast<int>(TileType::powerUpCross); ++type)
        EXPECT_TRUE(tileTypes.contains(static_cast<TileType>(type))) << "no level has the layout kind " << type;
    EXPECT_EQ(gameTypes.size(), 3u);
}

TEST_F(LevelDesign, BlockersArriveOneAtATimeAndEachWithAGuidedMove) {
    std::set<std::string_view> known;
    for (const auto& [index, entry] : levels) {
        const std::size_t knownBefore = known.size();
        for (const TileTypeClass& cell : entry.level.boardLayout) {
            if (const TileTemplate* blocker = TemplateOf(cell.tileType)) known.insert(LessonOf(*blocker));
            if (cell.tileType == TileType::wax || cell.tileType == TileType::ice)
                known.insert(TagOfCoat(cell.tileType));
        }
        // A level with a guided move may bring one new blocker, any other level none. Blockers met
        // before do not count again.
        EXPECT_LE(known.size() - knownBefore, entry.tutorial ? 1u : 0u) << index;
        if (!entry.tutorial) continue;
        EXPECT_TRUE(game.engine().localization().HasTerm(entry.tutorial->tutorialHintText)) << index;
    }
}

TEST_F(LevelDesign, AGuidedSwapTakesOnlyLitPiecesAndMakesWhatItPromisesWhateverIsDealt) {
    const std::map<int, Piece> promised{
        {102, Piece::cross}, {103, Piece::column}, {104, Piece::area}, {105, Piece::colorBomb}};
    for (const auto& [index, entry] : levels) {
        if (!entry.tutorial) continue;
        const GuidedMove move(*entry.tutorial);
        // A guided move without a second cell is not a swap and promises no match.
        if (!move.passiveItem) continue;
        const Cell from = move.item, to = *move.passiveItem;
        std::vector<Cell> lit;
        for (const auto& [column, row] : entry.tutorial->tutorialHighlight) lit.push_back({column, row});
        std::vector<EarnedPowerUp> expected;
        if (promised.contains(index)) expected.push_back({promised.at(index), to});

        // The cells that the layout leaves open are dealt at random, so one good deal proves
        // little.
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE("level " + std::to_string(index) + ", seed " + std::to_string(seed));
            BoardGrids grids = Deal(entry.level, seed);
            ASSERT_TRUE(CanSwap(grids, from, to));
            // The ids are read before the swap, so from still holds the piece that is swiped.
            const SwipedPieces swiped{grids.DotAt(from)->id, grids.DotAt(to)->id, from.column == to.column};
            grids.SwapDots(from, to);
            MatchLists lists;
            FindAllMatches(grids, lists);
            // Levels missing from promised must earn nothing, so a power-up made by chance fails
            // as well.
            ASSERT_EQ(EarnPowerUps(grids, lists, swiped), expected);
            ASSERT_TRUE(grids.DotAt(to)->isMatched);
            for (Cell cell : grids.Cells()) {
                if (!grids.DotAt(cell) || !grids.DotAt(cell)->isMatched) continue;
                // Every matched piece must be lit, which also rules out a match elsewhere on the
                // board.
                ASSERT_THAT(lit, testing::Contains(cell));
            }
        }
    }
}

}  // namespace
}  // namespace brisk
