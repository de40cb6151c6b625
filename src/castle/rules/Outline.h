#pragma once

#include <vector>

#include "castle/rules/TileCastle.h"

namespace brisk {

/// The edges and the corners of a tile, as they lie on the screen.
enum class TileSide { leftDown, rightUp, rightDown, leftUp };
enum class ColumnPosition { up, right, down, left };

constexpr TileCastle Beyond(TileCastle tile, TileSide side) {
    constexpr TileCastle steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    return tile + steps[static_cast<int>(side)];
}

/// A tile's share of its room's outline.
struct Outline {
    std::vector<TileSide> walls;
    std::vector<ColumnPosition> columns;
};

/// A wall stands wherever the room ends, and a column wherever a wall turns.
Outline OutlineAt(const CastleGrid<int>& tileRoomNumber, TileCastle tile);

}  // namespace brisk
