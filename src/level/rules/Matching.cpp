/*
 * Finds lines and squares of equal pieces and decides which power-ups they earn. FindAllMatches
 * marks the pieces of lines and collects their cells in two lists; EarnPowerUps then reads those
 * lists together with the grids, so it must run while the matched pieces are still in place. Lines
 * are served first and squares afterwards, from pieces that no longer list has used. The order
 * inside a list carries meaning, since it sets the place of a power-up when no swap does.
 */
#include "level/rules/Matching.h"

#include <algorithm>
#include <array>

namespace brisk {
namespace {

using MatchList = std::vector<Cell>;

bool Lists(std::span<const Cell> list, Cell cell) { return std::ranges::find(list, cell) != list.end(); }

// `line` starts with the middle piece, followed by its left or upper neighbour and then the
// opposite one. CheckPowerUps reads the direction of a line from the first two entries.
// Overlapping triples build longer runs, and the search for duplicates keeps the list size equal
// to the number of pieces.
void AddLine(BoardGrids& grids, MatchLists& lists, std::array<Cell, 3> line) {
    MatchList& first = lists.currentMatchesColor1;
    const bool takesFirst = first.empty() || grids.Holds(first.front(), grids.DotAt(line[0])->kind);
    MatchList& list = takesFirst ? first : lists.currentMatchesColor2;
    for (Cell cell : line) {
        if (!Lists(list, cell)) list.push_back(cell);
        grids.DotAt(cell)->isMatched = true;
    }
}

// The corner is the top right one, so each square is found from exactly one cell.
std::array<Cell, 4> SquareBelowLeftOf(Cell corner) {
    return {corner, corner + cellLeft, corner + cellBelow, corner + cellLeft + cellBelow};
}

bool IsSquare(const BoardGrids& grids, Cell corner) {
    const Dot* dot = grids.DotAt(corner);
    return dot && !IsPowerUp(dot->kind) &&
           std::ranges::all_of(SquareBelowLeftOf(corner), [&](Cell cell) { return grids.Holds(cell, dot->kind); });
}

/// Whether the `length` cells that follow `from` in one direction hold its kind.
bool RunFollows(const BoardGrids& grids, Cell from, Cell step, int length) {
    // `from` must hold a piece, as its kind is read without a check.
    const Piece kind = grids.DotAt(from)->kind;
    for (int i = 1; i <= length; ++i)
        if (!grids.Holds(from + step * i, kind)) return false;
    return true;
}

bool IsOneLine(const MatchList& list, Cell step) {
    // Along a row or column the sum of column and row grows by one per step, so the smallest sum
    // is the left or lower end. Cells in column 3, rows 2 to 7, start at (3, 2), and all six steps
    // upward must be listed.
    const Cell start = std::ranges::min(list, {}, [](Cell cell) { return cell.column + cell.row; });
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (!Lists(list, start + step * i)) return false;
    return true;
}

// True if a vertical run of three passes through any of the cells, whether as its middle, lower or
// upper piece.
bool CheckVerticalCombination(const BoardGrids& grids, std::array<Cell, 3> line) {
    return std::ranges::any_of(line, [&](Cell cell) {
        return (RunFollows(grids, cell, cellAbove, 1) && RunFollows(grids, cell, cellBelow, 1)) ||
               RunFollows(grids, cell, cellAbove, 2) || RunFollows(grids, cell, cellBelow, 2);
    });
}

/// One straight line, or lines that cross.
bool IsMatch6Combo(const BoardGrids& grids, const MatchList& list) {
    if (IsOneLine(list, cellAbove) || IsOneLine(list, cellRight)) return true;
    // Looks for a horizontal triple with a vertical one through any of its three cells, which
    // covers crosses, T and L shapes. Two parallel or distant lines fail.
    return std::ranges::any_of(list, [&](Cell cell) {
        return RunFollows(grids, cell, cellLeft, 1) && RunFollows(grids, cell, cellRight, 1) &&
               CheckVerticalCombination(grids, {cell, cell + cellLeft, cell + cellRight});
    });
}

/// Chooses the power-ups of one turn's destruction.
class PowerUpChooser {
public:
    // `partner` is initialised from the member `swiped`, so `swiped` has to stay declared before
    // it. Looking the pieces up by id gives null for one that is gone.
    PowerUpChooser(BoardGrids& grids, const MatchLists& lists, const SwipedPieces& swiped)
        : grids(grids),
          lists(lists),
          swiped(grids.FindDot(swiped.currentCrystal)),
          partner(this->swiped ? grids.FindDot(swiped.otherDot) : nullptr),
          swipedLine(swiped.isVertical ? Piece::column : Piece::row) {}

    std::vector<EarnedPowerUp> Choose() {
        // A list of three earns nothing here, but its pieces may still be part of a square.
        for (const MatchList* list : {&lists.currentMatchesColor1, &lists.currentMatchesColor2})
            if (list->size() > 3) CheckPowerUps(*list);
        FindCrossPowerUps();
        return earned;
    }

private:
    void CheckPowerUps(const MatchList& list) {
        // A swapped piece takes the power-up if it is marked and of the list's kind, so the reward
        // appears where the player moved.
        for (const Dot* dot : {swiped, partner})
            if (dot && dot->isMatched && grids.Holds(list.front(), dot->kind)) Earn(list, dot->cell, swipedLine);
        // While both swapped pieces exist, a list that neither of them matches earns nothing.
        if (partner) return;

        // Without a partner the list order chooses the cell. The line passed for more than four
        // pieces has no effect, because Earn uses it only for exactly four.
        if (list.size() > 4)
            Earn(list, list[2], swipedLine);
        else if (list[0].column == list[1].column)
            Earn(list, list[1], Piece::column);
        else
            Earn(list, list[3], Piece::row);
    }

    // The size tells the shape: triples of one kind that cover four cells are a straight four, and
    // five cells are a straight five or two crossing lines. From six on the lines may be separate:
    // 3 + 3 earns nothing, 3 + 4 falls through to the search for runs of four.
    void Earn(const MatchList& list, Cell cell, Piece line) {
        if (list.size() == 4)
            earned.push_back({line, cell});
        else if (list.size() == 5)
            earned.push_back({Piece::area, cell});
        else if (IsMatch6Combo(grids, list))
            earned.push_back({Piece::colorBomb, cell});
        else if (list.size() >= 7)
            MakeScrollAfterFailedMatch7(list);
    }

    /// Separate lines still pay a line power-up for each run of four.
    void MakeScrollAfterFailedMatch7(const MatchList& list) {
        for (Cell cell : list) {
            // `cell` is the lower or left end of the run, and the power-up goes on its third
            // piece.
            if (RunFollows(grids, cell, cellAbove, 3)) earned.push_back({Piece::column, cell + cellAbove * 2});
            if (RunFollows(grids, cell, cellRight, 3)) earned.push_back({Piece::row, cell + cellRight * 2});
        }
    }

    bool IsUsedForPowerUps(Cell cell) const {
        const auto isIn = [&](const MatchList& list) { return list.size() > 3 && Lists(list, cell); };
        return isIn(lists.currentMatchesColor1) || isIn(lists.currentMatchesColor2);
    }

    // Pieces of a list longer than three, or of an earlier square, cannot pay twice. The marks are
    // needed because a square without a line of three was not marked by the scan.
    void FindCrossPowerUps() {
        std::vector<Cell> used;
        for (Cell corner : grids.Cells()) {
            if (!IsSquare(grids, corner)) continue;
            const auto square = SquareBelowLeftOf(corner);
            if (std::ranges::any_of(square, [&](Cell cell) { return Lists(used, cell) || IsUsedForPowerUps(cell); }))
                continue;

            Cell target = corner;
            for (Cell cell : square) {
                used.push_back(cell);
                grids.DotAt(cell)->isMatched = true;
                // A swapped piece inside the square overrides the corner. If both are inside, the
                // later one in the square's order wins.
                if (partner && (cell == swiped->cell || cell == partner->cell)) target = cell;
            }
            earned.push_back({Piece::cross, target});
        }
    }

    BoardGrids& grids;
    const MatchLists& lists;
    const Dot* swiped;
    const Dot* partner;  ///< only while the swiped piece exists too
    Piece swipedLine;
    std::vector<EarnedPowerUp> earned;
};

}  // namespace

// Treats each cell as the middle of a triple. A run of five is thus found as three overlapping
// triples, and AddLine merges them.
void FindAllMatches(BoardGrids& grids, MatchLists& lists) {
    constexpr std::pair<Cell, Cell> axes[]{{cellLeft, cellRight}, {cellAbove, cellBelow}};
    for (Cell cell : grids.Cells()) {
        const Dot* dot = grids.DotAt(cell);
        if (!dot || IsPowerUp(dot->kind)) continue;
        for (const auto& [first, second] : axes)
            if (grids.Holds(cell + first, dot->kind) && grids.Holds(cell + second, dot->kind))
                AddLine(grids, lists, {cell, cell + first, cell + second});
    }
}

bool MatchesOnBoard(BoardGrids& grids, MatchLists& lists) {
    FindAllMatches(grids, lists);
    // Reads the marks and not the lists, so marks set before this scan count too.
    return std::ranges::any_of(grids.Cells(),
                               [&](Cell cell) { return grids.DotAt(cell) && grids.DotAt(cell)->isMatched; });
}

bool CrossPowerUpOnBoard(const BoardGrids& grids) {
    return std::ranges::any_of(grids.Cells(), [&](Cell cell) { return IsSquare(grids, cell); });
}

std::vector<EarnedPowerUp> EarnPowerUps(BoardGrids& grids, const MatchLists& lists, const SwipedPieces& swiped) {
    return PowerUpChooser(grids, lists, swiped).Choose();
}

std::optional<Cell> FindRandomCrystal(const BoardGrids& grids, const Dice& dice, std::span<const Cell> spared) {
    std::vector<Cell> plain;
    for (Cell cell : grids.Cells())
        if (grids.IsMovable(cell) && !IsPowerUp(grids.DotAt(cell)->kind) && !Lists(spared, cell)) plain.push_back(cell);
    // Draw needs something to choose from, so an empty selection is answered before it.
    if (plain.empty()) return {};
    return Draw(plain, dice);
}

}  // namespace brisk
