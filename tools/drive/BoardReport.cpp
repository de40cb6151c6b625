/*
 * Turns a running board into text for a driver outside the game. The pieces become a sketch with
 * one letter to a cell, and the JSON report embeds that sketch beside the goals and a list of
 * blockers with their hit points. Both only read the board.
 */
#include "drive/BoardReport.h"

#include <nlohmann/json.hpp>

#include "level/Board.h"
#include "level/EndGameControler.h"
#include "level/GoalControler.h"

namespace brisk {

std::string PiecesOf(const BoardGrids& grids) {
    std::string sketch;
    // Row 0 is the bottom, so the rows are walked downwards. A 2 by 2 board with kinds 0 and 1
    // above kind 2 and a concrete tile gives "rg/b#".
    for (int row = grids.height - 1; row >= 0; --row) {
        for (Cell cell{0, row}; cell.column < grids.width; ++cell.column) {
            // A piece hides whatever tile shares its cell. The letters are indexed by the kind's
            // number, 0 to 10, so they must keep the enum's order, and a new kind needs its
            // letter.
            if (const Dot* dot = grids.DotAt(cell))
                sketch += "rgbyvc-|*@+"[static_cast<int>(dot->kind)];
            else if (grids.ingredientTiles[cell])
                sketch += 'P';
            else
                sketch += grids.concreteTiles[cell] ? '#' : grids.blankTiles[cell] ? '_' : '0';
        }
        if (row > 0) sketch += '/';
    }
    return sketch;
}

std::string BoardToJson(const Board& board) {
    // Indexed by the state's number, so the names must follow the order of the enum.
    constexpr const char* kStates[] = {"boardLocked", "boardAvailable", "castingSpell", "win", "lose", "pause"};
    const BoardGrids& grids = board.Grids();
    nlohmann::ordered_json report{
        {"level", board.level},
        {"state", kStates[static_cast<int>(board.CurrentState())]},
        {"counter", board.Find<EndGameControler>()->CurrentCounterValue()},
        {"guided", board.tutorialMove.has_value()},
        {"width", grids.width},
        {"height", grids.height},
        {"pieces", PiecesOf(grids)},
        {"goals", nlohmann::json::array()},
        {"blockers", nlohmann::json::array()},
    };
    for (const BlankGoal& goal : board.Find<GoalControler>()->LevelGoals())
        report["goals"].push_back(
            {{"tag", goal.matchValue}, {"needed", goal.numberNeeded}, {"collected", goal.numberCollected}});

    for (Cell cell : grids.Cells()) {
        // One cell can add several entries: one for each layer with a tile, then one for the coat
        // of its piece.
        const auto add = [&](std::string_view tag, int hitPoints) {
            report["blockers"].push_back(
                {{"tag", tag}, {"column", cell.column}, {"row", cell.row}, {"hitPoints", hitPoints}});
        };
        for (Layer layer : allLayers)
            if (const auto& tile = grids.TilesOf(layer)[cell]) add(tile->kind->tag, tile->hitPoints);
        if (const Dot* dot = grids.DotAt(cell); dot && dot->IsCoated())
            add(TagOfCoat(dot->isWaxed ? TileType::wax : TileType::ice), 1);
    }
    return report.dump();
}

}  // namespace brisk
