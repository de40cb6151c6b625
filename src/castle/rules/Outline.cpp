/*
 * Works out which sides of a tile need a wall and which corners need a column, by comparing the
 * room numbers of nearby tiles. A tile of another room counts as outside, so two adjoining rooms
 * each get a wall along their border.
 */
#include "castle/rules/Outline.h"

#include "castle/rules/CastleFloor.h"

namespace brisk {

Outline OutlineAt(const CastleGrid<int>& tileRoomNumber, TileCastle tile) {
    using enum TileSide;
    const int room = tileRoomNumber.At(tile, CastleFloor::noRoom);
    // Blank tiles and places off the board have no outline.
    if (room == CastleFloor::noRoom) return {};
    const auto isInRoom = [&](TileCastle other) { return tileRoomNumber.At(other, CastleFloor::noRoom) == room; };

    Outline outline;
    for (TileSide side : {leftDown, rightUp, rightDown, leftUp}) {
        if (!isInRoom(Beyond(tile, side))) outline.walls.push_back(side);
    }

    // Every corner lies at the end of a wall that runs along a row, so only those are looked at.
    constexpr struct {
        ColumnPosition position;
        TileSide wall, end;
    } corners[] = {
        {ColumnPosition::down, rightDown, leftDown},
        {ColumnPosition::right, rightDown, rightUp},
        {ColumnPosition::left, leftUp, leftDown},
        {ColumnPosition::up, leftUp, rightUp},
    };
    for (const auto& [position, wall, end] : corners) {
        const TileCastle next = Beyond(tile, end);
        // A wall goes on when the next tile is in the room and has the same wall. In a room of (0,
        // 0) and (1, 0), the first tile gets the down and left columns and the second gets right
        // and up.
        const bool wallGoesOn = isInRoom(next) && !isInRoom(Beyond(next, wall));
        if (!isInRoom(Beyond(tile, wall)) && !wallGoesOn) outline.columns.push_back(position);
    }
    return outline;
}

}  // namespace brisk
