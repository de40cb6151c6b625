/*
 * Fills gaps in the board. Moves take effect in the grids at once, while a piece's currentPosition
 * lags behind; Glide computes one step of catching up and IsSettled tells when the pieces have
 * arrived. CrystallsFallDown has to run first, because it decides the emptyTiles mark of each
 * hole: RefillBoard serves the unmarked holes, SlideIntoEmptyTiles the marked ones. A slide leaves
 * a new gap where the piece came from, which the next round of falling closes or marks.
 */
#include "level/rules/Falling.h"

#include <algorithm>
#include <cmath>

#include "level/rules/Damage.h"

namespace brisk {
namespace {

constexpr float settledDistance = 0.5f;
constexpr float slideTolerance = 9;  ///< how far from its own cell a piece may be when it starts to slide
constexpr int longestSidewaysRun = 3;
constexpr int collectingDamage = 1000;

bool IsBlankFrom(const BoardGrids& grids, Cell from, Cell step) {
    for (Cell cell = from; grids.Contains(cell); cell = cell + step)
        if (!grids.blankTiles[cell]) return false;
    return true;
}

// On row 0 the walk starts off the board and ends at once, so the lowest row counts as bottom.
bool ReachedBottom(const BoardGrids& grids, Cell cell) { return IsBlankFrom(grids, cell + cellBelow, cellBelow); }

// Clears the mark first, so it is decided anew on every call. If the walk leaves the top without
// meeting anything, the hole stays unmarked and open to the sky.
void FillFromAbove(BoardGrids& grids, Cell hole) {
    grids.emptyTiles[hole] = false;
    for (Cell cell = hole + cellAbove; grids.Contains(cell); cell = cell + cellAbove) {
        if (grids.concreteTiles[cell] || grids.lockedTiles[cell] || grids.blankTiles[cell]) {
            // Blank cells all the way up are sky, not a roof. A box, a locked cell or a blank gap
            // with playable cells above it marks the hole, which then has to be fed from the side.
            grids.emptyTiles[hole] = !IsBlankFrom(grids, cell, cellAbove);
            return;
        }
        const Dot* dot = grids.DotAt(cell);
        // A piece still sliding in from the side is not taken until it is nearly above the hole;
        // otherwise it would cut the corner.
        if (dot && std::abs(dot->currentPosition.x - grids.CentreOf(cell).x) <= grids.boardSizeCoef / 4) {
            grids.SwapDots(hole, cell);
            return;
        }
        if (grids.ingredientTiles[cell]) {
            std::swap(grids.ingredientTiles[hole], grids.ingredientTiles[cell]);
            grids.ingredientTiles[hole]->cell = hole;
            return;
        }
    }
}

int CountBlankTilesOnTop(const BoardGrids& grids, int column) {
    int count = 0;
    while (count < grids.height - 1 && grids.blankTiles[{column, grids.height - 1 - count}]) ++count;
    return count;
}

bool IsFree(const BoardGrids& grids, Cell cell) { return grids.DotAt(cell) && !grids.lockedTiles[cell]; }

/// Whether `length` free pieces stand beside the hole, with one more diagonally above the last to follow them.
bool IsFedRun(const BoardGrids& grids, Cell hole, Cell side, int length) {
    for (int i = 1; i <= length; ++i)
        if (!IsFree(grids, hole + side * i)) return false;
    return IsFree(grids, hole + side * (length + 1) + cellAbove);
}

// The test is one-sided: only lagging outward from the hole or upward delays the slide. With
// `side` to the right, a piece 12 units right of its centre waits, one 12 units left may go.
bool IsReadyToSlide(const BoardGrids& grids, const Dot& dot, Cell side) {
    const glm::vec2 away = dot.currentPosition - grids.CentreOf(dot.cell);
    return away.x * static_cast<float>(side.column) < slideTolerance && away.y < slideTolerance;
}

/// True if any piece could fill the hole, now or once it has arrived.
bool SlideInto(BoardGrids& grids, Cell hole) {
    bool hasCandidate = false;
    // A run of length 0 is the plain diagonal slide, which goes before the sideways ones.
    for (int length = 0; length <= longestSidewaysRun; ++length) {
        for (Cell side : {cellLeft, cellRight}) {
            if (!IsFedRun(grids, hole, side, length)) continue;
            hasCandidate = true;
            // In a sideways run only the piece next to the hole moves; the gap travels outward
            // until the diagonal piece can drop into it.
            const Cell from = length == 0 ? hole + side + cellAbove : hole + side;
            if (!IsReadyToSlide(grids, *grids.DotAt(from), side)) continue;
            grids.SwapDots(hole, from);
            grids.emptyTiles[hole] = false;
            return true;
        }
    }
    return hasCandidate;
}

}  // namespace

void CrystallsFallDown(BoardGrids& grids) {
    for (Cell cell : grids.Cells())
        if (grids.IsHole(cell)) FillFromAbove(grids, cell);
}

void RefillBoard(BoardGrids& grids, int offSet, const Dice& dice) {
    for (int column = 0; column < grids.width; ++column) {
        // With height 9, two blank rows on top and `offSet` 1, the first piece starts at row 8 and
        // the next at row 9, so new pieces do not overlap.
        Cell start{column, offSet + grids.height - CountBlankTilesOnTop(grids, column)};
        for (Cell cell{column, 0}; cell.row < grids.height; ++cell.row) {
            if (!grids.IsHole(cell) || grids.emptyTiles[cell]) continue;
            grids.AddDot(cell, Draw(grids.dots, dice), grids.CentreOf(start));
            ++start.row;
        }
    }
}

bool SlideIntoEmptyTiles(BoardGrids& grids) {
    bool hasCandidate = false;
    // The row is finished before the loop stops. A candidate that is still arriving also holds
    // back the rows above.
    for (int row = 0; row < grids.height && !hasCandidate; ++row)
        for (Cell cell{0, row}; cell.column < grids.width; ++cell.column)
            if (grids.emptyTiles[cell] && SlideInto(grids, cell)) hasCandidate = true;
    return hasCandidate;
}

bool IsSettled(const BoardGrids& grids) {
    return std::ranges::all_of(grids.Cells(), [&](Cell cell) {
        const Dot* dot = grids.DotAt(cell);
        if (!dot) return true;
        const glm::vec2 away = dot->currentPosition - grids.CentreOf(cell);
        return std::abs(away.x) <= settledDistance && std::abs(away.y) <= settledDistance;
    });
}

bool IngredientsOnBottom(BoardGrids& grids) {
    for (Cell cell : grids.Cells()) {
        std::optional<Tile>& ingredient = grids.ingredientTiles[cell];
        if (!ingredient || !ReachedBottom(grids, cell)) continue;
        TakeDamege(grids, *ingredient, collectingDamage);
        return true;
    }
    return false;
}

glm::vec2 Glide(glm::vec2 position, glm::vec2 target, float speed, float cellSize, float brakingCells) {
    const float height = std::nearbyint(std::abs(position.y - target.y));
    // Far away, the share shrinks as the height grows, which keeps the step even. With cell size
    // 100, speed 0.002 and 2 braking cells, heights 800 and 400 both give a step of 40, while 100
    // gives 20. The clamp prevents overshooting.
    const float share = speed * cellSize / std::max(1.0f, height / cellSize / brakingCells);
    return position + std::clamp(share, 0.0f, 1.0f) * (target - position);
}

}  // namespace brisk
