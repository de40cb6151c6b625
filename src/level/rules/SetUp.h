#pragma once

#include "level/rules/BoardGrids.h"

namespace brisk {

/// Lays a level's blockers and preset pieces on fresh grids of its size, fills the remaining cells at random without
/// making a match, and coats the pieces that the layout marks. Returns the cells where no colour could avoid a match.
std::vector<Cell> SetUp(BoardGrids& grids, const Level& level, const Dice& dice);

/// Whether a piece of this kind in the cell would complete a line, or a square of which it is the top right corner.
bool MatchesAt(const BoardGrids& grids, Cell cell, Piece kind);

/// Puts a random piece that completes no match into the cell. False if every colour does, and one was put anyway.
bool DealWithoutMatch(BoardGrids& grids, Cell cell, const Dice& dice);

enum class FramePart { side, cornerOut, cornerIn };

/// One piece of the frame around the playable cells.
struct FramePiece {
    FramePart part;
    Cell cell;
    glm::vec2 offset;  ///< from the cell's centre
    float degrees;
};

/// `frameOffset` is the distance from a cell's centre to the rail, `cornerInOffset` that of an inner corner along it.
std::vector<FramePiece> DrawFrame(const BoardGrids& grids, float frameOffset, float cornerInOffset);

}  // namespace brisk
