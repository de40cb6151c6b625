/*
 * Finds out whether the player has a move and deals the pieces anew. Moves are tried on the board
 * itself: TrialSwap exchanges two pieces, the board is searched for lines, and the swap is undone,
 * so the queries need a board they can change but leave it as it was. Trying right and up from
 * each cell covers each pair of neighbours.
 */
#include "level/rules/DeadLock.h"

#include <algorithm>

#include "level/rules/Matching.h"
#include "level/rules/SetUp.h"
#include "level/rules/Swapping.h"

namespace brisk {
namespace {

// Bounds the search at one cell, for every piece left in the hand may make a match there.
constexpr int mostRedraws = 1000;

/// Exchanges two pieces for as long as it lives, if the player could.
class TrialSwap {
public:
    TrialSwap(BoardGrids& grids, Cell cell, Cell direction) : grids(grids), first(cell), second(cell + direction) {
        SwitchCrystalsDeadLock();
    }
    ~TrialSwap() { SwitchCrystalsDeadLock(); }
    TrialSwap(const TrialSwap&) = delete;
    TrialSwap& operator=(const TrialSwap&) = delete;

private:
    void SwitchCrystalsDeadLock() {
        // The same call makes and undoes the swap, so the board must not change in between. If
        // CanSwap refuses, the board is searched as it stands.
        if (CanSwap(grids, first, second)) grids.SwapDots(first, second);
    }

    BoardGrids& grids;
    Cell first;
    Cell second;
};

/// How many alike pieces stand in a line from `start` on.
int RunLength(const BoardGrids& grids, Cell start, Cell step) {
    // Zero without a piece. Holds is false off the board, so a run stops at the edge; three reds
    // in a row count 3, 2 and 1 from their successive cells.
    const Dot* dot = grids.DotAt(start);
    int length = 0;
    while (dot && grids.Holds(start + step * length, dot->kind)) ++length;
    return length;
}

bool CheckMatchesDeadLock(const BoardGrids& grids) {
    return std::ranges::any_of(grids.Cells(), [&](Cell cell) {
        // A line of power-ups promises a move only because one of them can be set off.
        if (const Dot* dot = grids.DotAt(cell); dot && IsPowerUp(dot->kind) && !grids.IsMovable(cell)) return false;
        return RunLength(grids, cell, cellRight) >= 3 || RunLength(grids, cell, cellAbove) >= 3;
    });
}

std::vector<BoardId> GetMatchingCombination(const BoardGrids& grids) {
    std::vector<BoardId> pieces;
    for (Cell cell : grids.Cells()) {
        for (Cell step : {cellRight, cellAbove}) {
            const int length = RunLength(grids, cell, step);
            // A piece that starts both a row and a column of three is listed twice.
            for (int i = 0; length >= 3 && i < length; ++i) pieces.push_back(grids.DotAt(cell + step * i)->id);
        }
        if (!pieces.empty()) break;
    }
    return pieces;
}

}  // namespace

bool SwitchAndCheckDeadLock(BoardGrids& grids, Cell cell, Cell direction) {
    if (!grids.DotAt(cell) || !grids.Contains(cell + direction)) return false;
    // Needs a name to live until the return value is worked out; an unnamed one would swap back
    // before the search.
    const TrialSwap trial(grids, cell, direction);
    return CheckMatchesDeadLock(grids) || CrossPowerUpOnBoard(grids);
}

bool IsBoardDeadLocked(BoardGrids& grids) {
    return std::ranges::none_of(grids.Cells(), [&](Cell cell) {
        return SwitchAndCheckDeadLock(grids, cell, cellRight) || SwitchAndCheckDeadLock(grids, cell, cellAbove);
    });
}

bool NoPowerupsOnBoard(const BoardGrids& grids) {
    return std::ranges::none_of(grids.Cells(), [&](Cell cell) {
        if (!grids.IsMovable(cell)) return false;
        const Piece kind = grids.DotAt(cell)->kind;
        // A colour bomb needs a movable neighbour to be swapped with, while the other kinds,
        // except a cross, count on their own.
        if (kind != Piece::colorBomb) return IsPowerUp(kind) && kind != Piece::cross;
        return std::ranges::any_of(std::initializer_list<Cell>{cellRight, cellAbove, cellLeft, cellBelow},
                                   [&](Cell step) { return grids.IsMovable(cell + step); });
    });
}

std::vector<Cell> FindAllMoves(BoardGrids& grids) {
    std::vector<Cell> moves;
    for (Cell cell : grids.Cells())
        for (Cell direction : {cellRight, cellAbove})
            if (SwitchAndCheckDeadLock(grids, cell, direction)) moves.push_back(cell);
    return moves;
}

std::vector<BoardId> SwitchAndFindCombination(BoardGrids& grids, Cell cell, Cell direction) {
    const TrialSwap trial(grids, cell, direction);
    // Ids are gathered while the pieces are swapped and stay valid after the swap is undone, when
    // cells would no longer fit.
    return GetMatchingCombination(grids);
}

int ShufflePieces(BoardGrids& grids, bool avoidsMatches, const Dice& dice) {
    std::vector<Cell> cells;
    std::vector<Dot> hand;
    for (Cell cell : grids.Cells()) {
        if (!grids.IsMovable(cell)) continue;
        cells.push_back(cell);
        hand.push_back(*grids.allDots[cell]);
    }

    // Only the cells that gave a piece take one, so the hand never runs out; holes are left to the refill.
    int allRedraws = 0;
    for (Cell cell : cells) {
        const auto pick = [&] { return hand.begin() + dice(static_cast<int>(hand.size())); };
        auto picked = pick();
        // A cell settled by its third draw adds 2 to the count. After 1000 redraws the last pick
        // stays, even if it makes a match.
        for (int redraws = 0; avoidsMatches && redraws < mostRedraws && MatchesAt(grids, cell, picked->kind);
             ++redraws, ++allRedraws)
            picked = pick();
        // Pieces keep their id and position, and the listener is not told. The entry leaves the
        // hand only after it has been copied to the board.
        picked->cell = cell;
        grids.allDots[cell] = *picked;
        hand.erase(picked);
    }
    return allRedraws;
}

void DealFreshCrystals(BoardGrids& grids, const Dice& dice) {
    // Covered or coated pieces and power-ups stay. AddDot gives new ids and tells the listener;
    // matches are not avoided, and grids.dots must not be empty.
    for (Cell cell : grids.Cells())
        if (grids.IsMovable(cell) && !IsPowerUp(grids.DotAt(cell)->kind)) grids.AddDot(cell, Draw(grids.dots, dice));
}

}  // namespace brisk
