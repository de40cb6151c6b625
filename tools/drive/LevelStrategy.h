#pragma once

#include <optional>
#include <span>
#include <vector>

#include "level/rules/BoardGrids.h"

// How the level bot thinks. It sees what a player sees: the board and the goals, but not the crystals still to come.

namespace brisk {

/// A swipe from one cell to the next, or a tap when both are the same.
struct LevelMove {
    Cell from;
    Cell to;
};

/// Every swipe and tap that would count as a move.
std::vector<LevelMove> LegalMoves(const BoardGrids& board);

/// The move that does most for the open goals, by playing each out on a copy of the board without a refill.
/// In a level of `CoinsTime` the goals never close.
std::optional<LevelMove> BestMove(const BoardGrids& board, std::span<const BlankGoal> goals, GameType gameType);

}  // namespace brisk
