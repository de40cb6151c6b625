#pragma once

#include "level/rules/BoardGrids.h"

namespace brisk {

/// Closes every gap in every column up to its first obstacle, and marks the holes under an obstacle as empty tiles.
void CrystallsFallDown(BoardGrids& grids);

/// Gives every hole that is open to the sky a random piece, stacked `offSet` rows above its column.
void RefillBoard(BoardGrids& grids, int offSet, const Dice& dice);

/// Slides pieces into the lowest row of empty tiles that can be reached from the side.
/// True while there is sliding to do, even if the pieces for it have not arrived yet.
bool SlideIntoEmptyTiles(BoardGrids& grids);

/// Whether every piece has reached its cell.
bool IsSettled(const BoardGrids& grids);

/// Collects one ingredient that stands on the lowest playable cell of its column. False without one.
bool IngredientsOnBottom(BoardGrids& grids);

/// One frame's step toward `target`: at an even pace while more than `brakingCells` above or below it, then easing in.
glm::vec2 Glide(glm::vec2 position, glm::vec2 target, float speed, float cellSize, float brakingCells);

}  // namespace brisk
