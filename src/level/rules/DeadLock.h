#pragma once

#include "level/rules/BoardGrids.h"

// Looking for moves, and dealing the pieces anew when there is none. Trial swaps leave the grids as they were.

namespace brisk {

/// Whether swapping the piece with its neighbour in `direction` would leave a line or a square on the board.
bool SwitchAndCheckDeadLock(BoardGrids& grids, Cell cell, Cell direction);

/// True when no swap makes a line or a square.
bool IsBoardDeadLocked(BoardGrids& grids);

/// True when there is no line or area power-up, and no colour bomb, that the player could set off.
bool NoPowerupsOnBoard(const BoardGrids& grids);

/// The pieces that can be swapped rightward or upward for a match; one that can go both ways is listed twice.
std::vector<Cell> FindAllMoves(BoardGrids& grids);

/// The pieces of the first line that the swap would make. Empty if it makes none, or only a square.
std::vector<BoardId> SwitchAndFindCombination(BoardGrids& grids, Cell cell, Cell direction);

/// Deals the movable pieces over their cells at random. Returns how often a draw was put back to avoid a match.
int ShufflePieces(BoardGrids& grids, bool avoidsMatches, const Dice& dice);

/// Replaces every movable crystal with a new one, for a board whose own pieces can be given no move.
void DealFreshCrystals(BoardGrids& grids, const Dice& dice);

}  // namespace brisk
