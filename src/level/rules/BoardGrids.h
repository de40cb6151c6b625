#pragma once

#include <functional>
#include <span>
#include <vector>

#include "level/rules/Pieces.h"

namespace brisk {

/// Draws a whole number from 0 up to, but without, its argument.
using Dice = std::function<int(int)>;

/// One value for each cell of a board.
template <class T>
class CellGrid {
public:
    CellGrid() = default;
    CellGrid(int width, int height) : height(height), slots(static_cast<std::size_t>(width) * height) {}

    T& operator[](Cell cell) { return slots[IndexOf(cell)].value; }
    const T& operator[](Cell cell) const { return slots[IndexOf(cell)].value; }

private:
    struct Slot {
        T value{};
    };
    std::size_t IndexOf(Cell cell) const { return static_cast<std::size_t>(cell.column) * height + cell.row; }

    int height = 0;
    std::vector<Slot> slots;
};

/// Hears what the rules do to a board, to show it and count it. This base class is the deaf listener.
class BoardListener {
public:
    virtual ~BoardListener() = default;

    virtual void OnPieceAdded(const Dot&) {}
    /// The piece leaves the board, whether destroyed, replaced or swallowed.
    virtual void OnPieceRemoved(const Dot&) {}
    virtual void OnPieceDestroyed(const Dot&) {}
    /// `coat` is wax or ice.
    virtual void OnCoatBroken(const Dot&, TileType /*coat*/) {}
    virtual void OnPieceWaxed(const Dot&) {}
    virtual void OnTileAdded(const Tile&) {}
    virtual void OnTileSpread(const Tile&) {}
    /// Every hit is told, also one that costs the blocker nothing.
    virtual void OnTileHit(const Tile&) {}
    virtual void OnTileDestroyed(const Tile&) {}
    /// A blast has reached a power-up that has not gone off yet.
    virtual void OnPowerUpHit(Dot&) {}
};

/// Which blockers may grow at the end of this turn.
struct SpreadingFlags {
    bool makeFog = true;
    bool makeIvy = true;
    bool makeWax = true;
    bool makeAmber = true;
    bool makeAmber2 = true;

    static constexpr SpreadingFlags None() { return {false, false, false, false, false}; }
};

/// Everything that lies on a level's board. Plain data: a copy can be played on without touching the game.
class BoardGrids {
public:
    BoardGrids() = default;
    BoardGrids(int width, int height);

    int width = 0;
    int height = 0;
    glm::vec2 boardOffset{};      ///< world position of cell (0, 0)
    float boardSizeCoef = 51.2f;  ///< size of a cell in world units
    double time = 0;              ///< seconds; blockers measure the pause between two hits by it
    std::vector<Piece> dots;      ///< what random pieces are drawn from
    SpreadingFlags spreading;

    CellGrid<std::optional<Dot>> allDots;
    CellGrid<std::optional<Tile>> breakableTiles;   ///< paper and grass, under the piece
    CellGrid<std::optional<Tile>> lockedTiles;      ///< chains, over the piece
    CellGrid<std::optional<Tile>> slimeTiles;       ///< fog and ivy, over the piece
    CellGrid<std::optional<Tile>> concreteTiles;    ///< blockers that stand in a piece's place
    CellGrid<std::optional<Tile>> ingredientTiles;  ///< potions, which fall like pieces
    CellGrid<bool> blankTiles;                      ///< cells outside the board's shape
    CellGrid<bool> emptyTiles;                      ///< holes that only a slide can fill

    /// Every cell, column by column and bottom to top: the order in which all rules walk the board.
    std::span<const Cell> Cells() const { return cells; }
    bool Contains(Cell cell) const {
        return cell.column >= 0 && cell.column < width && cell.row >= 0 && cell.row < height;
    }
    /// Inside the board and with a floor tile.
    bool IsNormalTile(Cell cell) const { return Contains(cell) && !blankTiles[cell]; }
    glm::vec2 CentreOf(Cell cell) const { return boardOffset + boardSizeCoef * glm::vec2(cell.column, cell.row); }
    Cell CellAt(glm::vec2 position) const;

    /// Null for a cell without a piece or outside the board.
    Dot* DotAt(Cell cell) { return Contains(cell) && allDots[cell] ? &*allDots[cell] : nullptr; }
    const Dot* DotAt(Cell cell) const { return Contains(cell) && allDots[cell] ? &*allDots[cell] : nullptr; }
    /// Null once the piece is gone.
    Dot* FindDot(BoardId id);
    const Dot* FindDot(BoardId id) const;
    bool Holds(Cell cell, Piece kind) const { return Contains(cell) && allDots[cell] && allDots[cell]->kind == kind; }

    /// Under a chain, fog or ivy.
    bool IsCovered(Cell cell) const { return slimeTiles[cell] || lockedTiles[cell]; }
    /// Holds a piece that nothing covers or coats.
    bool IsMovable(Cell cell) const { return DotAt(cell) && !IsCovered(cell) && !allDots[cell]->IsCoated(); }
    /// A playable cell with nothing in it.
    bool IsHole(Cell cell) const {
        return !allDots[cell] && !blankTiles[cell] && !concreteTiles[cell] && !ingredientTiles[cell];
    }

    CellGrid<std::optional<Tile>>& TilesOf(Layer layer);
    const CellGrid<std::optional<Tile>>& TilesOf(Layer layer) const;

    /// Replaces whatever piece is in the cell.
    Dot& AddDot(Cell cell, Piece kind) { return AddDot(cell, kind, CentreOf(cell)); }
    Dot& AddDot(Cell cell, Piece kind, glm::vec2 position);
    void RemoveDot(Cell cell);
    /// Exchanges the contents of two cells, of which one may be without a piece. The pieces then glide there.
    void SwapDots(Cell first, Cell second);
    Tile& AddTile(Cell cell, TileType type);

    /// Null makes the board silent. A copy keeps the listener, so silence a copy before playing on it.
    void SetListener(BoardListener* newListener) { listener = newListener; }
    template <class... Parameters, class... Arguments>
    void Tell(void (BoardListener::*event)(Parameters...), Arguments&&... arguments) {
        if (listener) (listener->*event)(arguments...);
    }

private:
    BoardId NextId() { return static_cast<BoardId>(++lastId); }

    std::vector<Cell> cells;
    BoardListener* listener = nullptr;
    std::uint32_t lastId = 0;
};

inline constexpr Layer allLayers[]{Layer::breakable, Layer::concrete, Layer::ingredient, Layer::locked, Layer::slime};

/// One entry of a list that is not empty.
template <class T>
T Draw(const std::vector<T>& entries, const Dice& dice) {
    return entries[static_cast<std::size_t>(dice(static_cast<int>(entries.size())))];
}

}  // namespace brisk
