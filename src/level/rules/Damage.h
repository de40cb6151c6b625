#pragma once

#include "level/rules/BoardGrids.h"

namespace brisk {

/// A blocker loses points to one hit in this time at most, however many reach it.
inline constexpr double hitLockSeconds = 0.6;

/// Bells and crows count toward their goal with every hit and never leave.
bool CountsEveryHit(const Tile& tile);

/// Hits a blocker and takes it off the board when its points run out.
void TakeDamege(BoardGrids& grids, Tile& tile, int newDamage);

/// Resolves one cell: a marked piece is destroyed and hits what lies under and beside it, unless something protects
/// it, which then takes the hit instead.
void DestroyMatchesAt(BoardGrids& grids, Cell cell);

/// One hit on the uppermost of the cell's fog or ivy, wax, ice, chain, and paper or grass.
void DamageLockedOrBreakableTile(BoardGrids& grids, Cell cell, bool forceHitColorPaper);

/// One hit of a blast: marks the cell's piece and sets off a power-up there, or damages what is in the way.
void HitTile(BoardGrids& grids, Cell cell);

/// The cells that a row, column, cross or area blast hits, in order. Some may lie outside the board.
std::vector<Cell> BlastCells(const BoardGrids& grids, Piece powerUp, Cell centre);

/// Marks every piece of one kind (red, if that kind is a power-up) and turns the bomb into one. Returns their cells.
std::vector<Cell> DestroyCrystalsOfColor(BoardGrids& grids, Dot& bomb, Piece color);

}  // namespace brisk
