#pragma once

#include <set>

#include "BoardSketch.h"
#include "level/Board.h"
#include "level/rules/Falling.h"
#include "level/views/BoardView.h"

namespace brisk {

/// What must hold between two turns: every piece is in exactly one cell and is shown there, none is marked or spent,
/// and nothing is left to fall.
inline void ExpectBoardAtRest(const Board& board) {
    const BoardGrids& grids = board.Grids();
    const BoardView& view = *board.Find<BoardView>();
    SCOPED_TRACE("level " + std::to_string(board.level) + ": " + PiecesOf(grids));
    EXPECT_EQ(board.CurrentState(), GameState::boardAvailable);

    std::set<BoardId> things;
    for (Cell cell : grids.Cells()) {
        for (Layer layer : allLayers)
            if (const auto& tile = grids.TilesOf(layer)[cell]) things.insert(tile->id);
        const Dot* dot = grids.DotAt(cell);
        EXPECT_EQ(!!dot + !!grids.concreteTiles[cell] + !!grids.ingredientTiles[cell] + grids.blankTiles[cell] +
                      grids.emptyTiles[cell],
                  1)
            << testing::PrintToString(cell);
        if (!dot) continue;
        EXPECT_TRUE(things.insert(dot->id).second);
        EXPECT_EQ(dot->cell, cell);
        EXPECT_FALSE(dot->isMatched);
        EXPECT_EQ(dot->isArmed, IsPowerUp(dot->kind));
        ASSERT_TRUE(view.ObjectOf(dot->id));
        EXPECT_LT(Distance(view.ObjectOf(dot->id)->Position(), grids.CentreOf(cell)), 1);
    }
    EXPECT_EQ(view.ShownCount(), things.size());
}

}  // namespace brisk
