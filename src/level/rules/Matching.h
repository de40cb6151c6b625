#pragma once

#include "level/rules/BoardGrids.h"

namespace brisk {

/// The pieces that scans have found in lines, in the order found. That order decides where power-ups appear.
struct MatchLists {
    std::vector<Cell> currentMatchesColor1;  ///< the first kind met
    std::vector<Cell> currentMatchesColor2;  ///< every other kind
};

/// The swap that began a turn. Its two pieces get the power-ups that they help to make.
struct SwipedPieces {
    BoardId currentCrystal = BoardId::none;
    BoardId otherDot = BoardId::none;
    bool isVertical = false;
};

/// A power-up that a match has earned.
struct EarnedPowerUp {
    Piece kind;
    Cell cell;

    friend bool operator==(EarnedPowerUp, EarnedPowerUp) = default;
};

/// Marks every straight line of three or more and adds its pieces to the lists.
void FindAllMatches(BoardGrids& grids, MatchLists& lists);

/// Scans, then tells whether any piece is marked.
bool MatchesOnBoard(BoardGrids& grids, MatchLists& lists);

/// Whether four alike crystals stand in a square.
bool CrossPowerUpOnBoard(const BoardGrids& grids);

/// The power-ups that the listed lines and the board's squares earn, in the order of placing. Marks the squares.
std::vector<EarnedPowerUp> EarnPowerUps(BoardGrids& grids, const MatchLists& lists, const SwipedPieces& swiped);

/// A random crystal that nothing covers or coats, outside the spared cells, if there is one.
std::optional<Cell> FindRandomCrystal(const BoardGrids& grids, const Dice& dice, std::span<const Cell> spared = {});

}  // namespace brisk
