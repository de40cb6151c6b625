#pragma once

#include "level/rules/BoardGrids.h"

// What grows at the end of a turn, as far as the board's spreading flags allow.

namespace brisk {

/// One fog (from fog or a rip stone) and one ivy each creep over a neighbouring piece.
void MakeFogIvy(BoardGrids& grids, const Dice& dice);

/// Every burning candle drips wax on a neighbouring crystal.
void MakeWax(BoardGrids& grids, const Dice& dice);

/// One amber of each kind swallows a neighbouring crystal.
void MakeAmber(BoardGrids& grids, const Dice& dice);

}  // namespace brisk
