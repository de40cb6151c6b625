#pragma once

#include <string>

namespace brisk {

class Board;
class BoardGrids;

/// The pieces in the letters of a level file, rows from the top with '/' between them. 'c' is a coin, and '#' any
/// blocker in a piece's place.
std::string PiecesOf(const BoardGrids& grids);

/// A running level in JSON: its state, limit, goals, pieces and blockers.
std::string BoardToJson(const Board& board);

}  // namespace brisk
