/*
 * Builds the starting board and its frame. SetUp works in a fixed order: the level's colours, the
 * layout, random pieces for the remaining holes, and finally the coats, each step relying on the
 * one before. DrawFrame is separate and only reads which cells are playable.
 */
#include "level/rules/SetUp.h"

#include <algorithm>

namespace brisk {
namespace {

// Wax and ice match no branch, so their cells stay open for a random piece that is coated later.
void PlaceLayoutEntry(BoardGrids& grids, Cell cell, TileType type) {
    if (type == TileType::blank) {
        grids.blankTiles[cell] = true;
    } else if (type == TileType::empty) {
        grids.emptyTiles[cell] = true;
    } else if (TemplateOf(type)) {
        grids.AddTile(cell, type);
    } else if (const auto piece = PresetPieceOf(type)) {
        // A preset colour that the level does not use is replaced by the level's first one.
        // `grids.dots` must therefore be filled before, and not be empty.
        const bool isAvailable = IsPowerUp(*piece) || std::ranges::count(grids.dots, *piece) > 0;
        grids.AddDot(cell, isAvailable ? *piece : grids.dots.front());
    }
}

void CreateWaxOnCrystals(BoardGrids& grids, const Level& level) {
    for (const TileTypeClass& entry : level.boardLayout) {
        Dot* dot = grids.DotAt({entry.column, entry.row});
        if (dot && entry.tileType == TileType::wax) dot->isWaxed = true;
        if (dot && entry.tileType == TileType::ice) dot->isIced = true;
    }
}

/// How the pieces at the two ends of a cell's lower or upper rail are turned.
struct RailEnd {
    // `rail` points to the unplayable side and `side` to the end of that rail. As `rail` is only
    // below or above, no corner is reported a second time from its vertical edge.
    Cell rail;
    Cell side;
    float outerDegrees;
    float innerDegrees;
};
constexpr RailEnd railEnds[]{
    {cellBelow, cellLeft, 90, 0},
    {cellBelow, cellRight, 180, 270},
    {cellAbove, cellLeft, 0, 90},
    {cellAbove, cellRight, 270, 180},
};
constexpr std::pair<Cell, float> rails[]{{cellLeft, 0}, {cellRight, 180}, {cellBelow, 90}, {cellAbove, 270}};

}  // namespace

std::vector<Cell> SetUp(BoardGrids& grids, const Level& level, const Dice& dice) {
    for (const std::string& tag : level.crystals)
        if (const auto piece = PieceOfTag(tag)) grids.dots.push_back(*piece);

    for (const TileTypeClass& entry : level.boardLayout)
        PlaceLayoutEntry(grids, {entry.column, entry.row}, entry.tileType);

    std::vector<Cell> forcedMatches;
    // The order of the conditions matters: DealWithoutMatch places a piece, so it may run only for
    // a real hole that the layout did not mark as empty.
    for (Cell cell : grids.Cells())
        if (grids.IsHole(cell) && !grids.emptyTiles[cell] && !DealWithoutMatch(grids, cell, dice))
            forcedMatches.push_back(cell);

    // Coats come last because they are set on pieces, and the random ones exist only now.
    CreateWaxOnCrystals(grids, level);
    return forcedMatches;
}

bool MatchesAt(const BoardGrids& grids, Cell cell, Piece kind) {
    const auto holds = [&](Cell step) { return grids.Holds(cell + step, kind); };
    for (Cell step : {cellRight, cellAbove}) {
        const bool before = holds(step * -1);
        const bool after = holds(step);
        // The new piece may be the last, the middle or the first of three.
        if ((before && holds(step * -2)) || (before && after) || (after && holds(step * 2))) return true;
    }
    return holds(cellLeft) && holds(cellBelow) && holds(cellLeft + cellBelow);
}

bool DealWithoutMatch(BoardGrids& grids, Cell cell, const Dice& dice) {
    std::vector<Piece> safe = grids.dots;
    std::erase_if(safe, [&](Piece kind) { return MatchesAt(grids, cell, kind); });
    // With red, green and blue in play and two reds to the left, only green and blue are drawn
    // from. If nothing is left, the full list is used and the result is false.
    grids.AddDot(cell, Draw(safe.empty() ? grids.dots : safe, dice));
    return !safe.empty();
}

std::vector<FramePiece> DrawFrame(const BoardGrids& grids, float frameOffset, float cornerInOffset) {
    std::vector<FramePiece> frame;
    for (Cell cell : grids.Cells()) {
        if (!grids.IsNormalTile(cell)) continue;
        for (const auto& [step, degrees] : rails)
            if (!grids.IsNormalTile(cell + step))
                frame.push_back({FramePart::side, cell, frameOffset * glm::vec2(step.column, step.row), degrees});

        for (const RailEnd& end : railEnds) {
            if (grids.IsNormalTile(cell + end.rail)) continue;
            const glm::vec2 toward(end.side.column, end.rail.row);
            // A lone cell gets four sides and four outer corners. For cells (0,0), (1,0) and
            // (1,1), the upper rail of (0,0) meets (1,1) at its right end and gets an inner
            // corner. If the diagonal cell is unplayable too, the rail runs straight on and needs
            // none.
            if (!grids.IsNormalTile(cell + end.side))
                frame.push_back({FramePart::cornerOut, cell, toward * frameOffset, end.outerDegrees});
            else if (grids.IsNormalTile(cell + end.side + end.rail))
                frame.push_back(
                    {FramePart::cornerIn, cell, toward * glm::vec2(cornerInOffset, frameOffset), end.innerDegrees});
        }
    }
    return frame;
}

}  // namespace brisk
