/*
 * Builds a board's grids and makes the basic changes to them, telling the listener of pieces that
 * come or go and of new tiles. Pieces and tiles take their ids from one counter, so a replaced
 * piece cannot be found by its old id.
 */
#include "level/rules/BoardGrids.h"

#include <cmath>
#include <utility>

namespace brisk {

BoardGrids::BoardGrids(int width, int height)
    : width(width),
      height(height),
      allDots(width, height),
      breakableTiles(width, height),
      lockedTiles(width, height),
      slimeTiles(width, height),
      concreteTiles(width, height),
      ingredientTiles(width, height),
      blankTiles(width, height),
      emptyTiles(width, height) {
    for (int column = 0; column < width; ++column)
        for (int row = 0; row < height; ++row) cells.push_back({column, row});
}

Cell BoardGrids::CellAt(glm::vec2 position) const {
    // Positions are cell centres, hence the rounding: with no offset and a size of 51.2, x = 70
    // gives column 1 and x = 80 column 2. The result may lie outside the board.
    const glm::vec2 inCells = (position - boardOffset) / boardSizeCoef;
    return {static_cast<int>(std::lround(inCells.x)), static_cast<int>(std::lround(inCells.y))};
}

const Dot* BoardGrids::FindDot(BoardId id) const {
    for (Cell cell : cells)
        if (allDots[cell] && allDots[cell]->id == id) return &*allDots[cell];
    return nullptr;
}

Dot* BoardGrids::FindDot(BoardId id) { return const_cast<Dot*>(std::as_const(*this).FindDot(id)); }

const CellGrid<std::optional<Tile>>& BoardGrids::TilesOf(Layer layer) const {
    switch (layer) {
        case Layer::breakable: return breakableTiles;
        case Layer::locked: return lockedTiles;
        case Layer::slime: return slimeTiles;
        case Layer::ingredient: return ingredientTiles;
        case Layer::concrete: break;
    }
    return concreteTiles;
}

CellGrid<std::optional<Tile>>& BoardGrids::TilesOf(Layer layer) {
    return const_cast<CellGrid<std::optional<Tile>>&>(std::as_const(*this).TilesOf(layer));
}

Dot& BoardGrids::AddDot(Cell cell, Piece kind, glm::vec2 position) {
    // The old piece is reported as removed before the new one as added.
    RemoveDot(cell);
    allDots[cell] =
        Dot{.id = NextId(), .kind = kind, .cell = cell, .currentPosition = position, .isArmed = IsPowerUp(kind)};
    emptyTiles[cell] = false;
    Tell(&BoardListener::OnPieceAdded, *allDots[cell]);
    return *allDots[cell];
}

void BoardGrids::RemoveDot(Cell cell) {
    if (!allDots[cell]) return;
    // Told before the reset, while the reference still points to a piece.
    Tell(&BoardListener::OnPieceRemoved, *allDots[cell]);
    allDots[cell].reset();
}

void BoardGrids::SwapDots(Cell first, Cell second) {
    std::swap(allDots[first], allDots[second]);
    // Only the cell changes; currentPosition stays behind, which is what leaves the piece a way to
    // glide.
    for (Cell cell : {first, second})
        if (allDots[cell]) allDots[cell]->cell = cell;
}

Tile& BoardGrids::AddTile(Cell cell, TileType type) {
    const TileTemplate* kind = TemplateOf(type);
    std::optional<Tile>& tile = TilesOf(kind->layer)[cell];
    tile = Tile{
        .id = NextId(), .kind = kind, .cell = cell, .currentPosition = CentreOf(cell), .hitPoints = kind->hitPoints};
    Tell(&BoardListener::OnTileAdded, *tile);
    return *tile;
}

}  // namespace brisk
