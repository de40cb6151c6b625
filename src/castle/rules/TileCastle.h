#pragma once

#include <compare>
#include <cstddef>
#include <vector>

namespace brisk {

/// A tile of the castle. Columns run up and to the right on the screen, rows up and to the left.
struct TileCastle {
    int column = 0;
    int row = 0;

    // clang-tidy 14 mistakes the defaulted comparison's zero for a null pointer.
    friend constexpr auto operator<=>(TileCastle, TileCastle) = default;  // NOLINT(modernize-use-nullptr)
    friend constexpr TileCastle operator+(TileCastle a, TileCastle b) { return {a.column + b.column, a.row + b.row}; }
    friend constexpr TileCastle operator-(TileCastle a, TileCastle b) { return {a.column - b.column, a.row - b.row}; }
};

/// How many columns and rows something covers.
struct Footprint {
    int sizeX = 1;
    int sizeY = 1;

    friend constexpr bool operator==(Footprint, Footprint) = default;
    constexpr bool IsSingle() const { return sizeX == 1 && sizeY == 1; }
    constexpr Footprint Turned() const { return {sizeY, sizeX}; }
};

/// A rectangle of tiles. A loop over it goes column by column, and within a column row by row.
struct TileBlock {
    TileCastle anchor;  ///< the lowest column and row, which is the corner nearest the player
    Footprint size;

    constexpr bool Contains(TileCastle tile) const {
        const TileCastle inside = tile - anchor;
        return inside.column >= 0 && inside.column < size.sizeX && inside.row >= 0 && inside.row < size.sizeY;
    }

    struct Iterator {
        TileCastle tile;
        int firstRow;
        int endRow;

        constexpr TileCastle operator*() const { return tile; }
        constexpr bool operator==(const Iterator&) const = default;
        constexpr Iterator& operator++() {
            if (++tile.row == endRow) tile = {tile.column + 1, firstRow};
            return *this;
        }
    };

    constexpr Iterator begin() const { return {anchor, anchor.row, anchor.row + size.sizeY}; }
    constexpr Iterator end() const {
        Iterator last = begin();
        if (size.sizeX > 0 && size.sizeY > 0) last.tile.column += size.sizeX;
        return last;
    }
};

/// One value for each tile of the castle. A loop over it meets the values column by column.
template <class T>
class CastleGrid {
public:
    CastleGrid() = default;
    explicit CastleGrid(Footprint size, const T& value = {})
        : size(size), cells(static_cast<std::size_t>(size.sizeX) * static_cast<std::size_t>(size.sizeY), value) {}

    bool Contains(TileCastle tile) const { return TileBlock{{}, size}.Contains(tile); }

    /// The tile must be on the grid.
    decltype(auto) operator[](TileCastle tile) { return cells[Index(tile)]; }
    decltype(auto) operator[](TileCastle tile) const { return cells[Index(tile)]; }
    /// Any tile may be asked for.
    T At(TileCastle tile, const T& outside = {}) const { return Contains(tile) ? T(cells[Index(tile)]) : outside; }

    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

private:
    std::size_t Index(TileCastle tile) const { return static_cast<std::size_t>(tile.column) * size.sizeY + tile.row; }

    Footprint size{0, 0};
    std::vector<T> cells;
};

}  // namespace brisk
