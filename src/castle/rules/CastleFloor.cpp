/*
 * Turns the list of rooms into per-tile grids, then answers from them whose tile it is, whether it
 * is free and where it lies in the world. LayFloor must run first, and boardOffset and the two
 * tile steps must be set before it, because it sorts the outward search steps by them. Searches
 * test a place through IsFreePlace, TilesEmpty and TilesLocked, and SetEmpty records what has been
 * taken or given back.
 */
#include "castle/rules/CastleFloor.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/geometric.hpp>

#include "state/ContentTables.h"

namespace brisk {

void CastleFloor::LayFloor(Footprint size, const std::vector<DataLayoutRoom>& rooms, const std::vector<int>& states) {
    width = size.sizeX;
    height = size.sizeY;
    // Only the address is kept, so the caller's vector must outlive the floor.
    roomStates = &states;
    roomOfTile = CastleGrid<int>(size, noRoom);
    blankTiles = CastleGrid<bool>(size, true);
    emptyTiles = CastleGrid<bool>(size, false);
    blockedTiles = CastleGrid<bool>(size, false);

    roomBlocks.clear();
    // Blocks are stored in list order but looked up by room number, so the list must run in roomID
    // order from 0. Ends are inclusive: columns 3 to 5 make a block 3 wide.
    for (const DataLayoutRoom& room : rooms) {
        roomBlocks.push_back({{room.columnBegin, room.rowBegin},
                              {room.columnEnd - room.columnBegin + 1, room.rowEnd - room.rowBegin + 1}});
        for (TileCastle tile : roomBlocks.back()) {
            // Where rectangles overlap, the earlier room keeps the tile.
            if (!roomOfTile.Contains(tile) || roomOfTile[tile] != noRoom) continue;
            roomOfTile[tile] = room.roomID;
            blankTiles[tile] = false;
            emptyTiles[tile] = true;
        }
    }
    // MakeBlank changes this copy alone; roomOfTile still knows the room of a blank tile.
    tileRoomNumber = roomOfTile;
    SortStepsOutward();
}

void CastleFloor::SortStepsOutward() {
    constexpr float searchRadius = 1000;
    const int reach = std::max(width, height);

    stepsOutward.clear();
    // Offsets reach the full longer side in each direction, so a search from a corner can still
    // cross the board.
    for (TileCastle step : TileBlock{{-reach, -reach}, {2 * reach + 1, 2 * reach + 1}}) {
        if (glm::length(TilePosition(step) - boardOffset) < searchRadius) stepsOutward.push_back(step);
    }
    // Distance on the floor comes first, so that things land side by side and can go on to merge.
    const auto nearness = [](TileCastle step) {
        // Steps (1, 1) and (1, -1) are both at squared distance 2, but differences of 0 and 2 put
        // (1, 1) first. The step itself settles what is left, so the order is the same on each
        // run.
        return std::tuple(step.column * step.column + step.row * step.row, std::abs(step.column - step.row), step);
    };
    std::ranges::sort(stepsOutward, {}, nearness);
}

void CastleFloor::MakeBlank(TileCastle tile) {
    if (!blankTiles.Contains(tile)) return;
    blankTiles[tile] = true;
    emptyTiles[tile] = false;
    tileRoomNumber[tile] = noRoom;
}

TileBlock CastleFloor::RoomBlock(int roomID) const {
    if (roomID < 0 || roomID >= std::ssize(roomBlocks)) return {{}, {0, 0}};
    return roomBlocks[roomID];
}

std::vector<TileCastle> CastleFloor::TilesOfRoom(int roomID) const {
    std::vector<TileCastle> tiles;
    for (TileCastle tile : RoomBlock(roomID)) {
        if (GetRoomNumber(tile) == roomID) tiles.push_back(tile);
    }
    return tiles;
}

int CastleFloor::StateOfRoom(int roomID) const {
    if (!roomStates || roomID < 0 || roomID >= std::ssize(*roomStates)) return RoomState::outOfReach;
    return (*roomStates)[roomID];
}

glm::vec2 CastleFloor::TilePosition(TileCastle tile) const {
    return boardOffset + static_cast<float>(tile.column) * tileHorDelta + static_cast<float>(tile.row) * tileVerDelta;
}

// Solves point = offset + column * hor + row * ver by cross products. With steps (2, 1) and (-2,
// 1), a point (0, 2) from the offset gives 4 / 4 and 4 / 4, so column 1, row 1. Steps on one line
// would make the divisor 0.
glm::vec2 CastleFloor::ToLattice(glm::vec2 point) const {
    const auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
    const glm::vec2 fromOrigin = point - boardOffset;
    return glm::vec2(cross(fromOrigin, tileVerDelta), cross(tileHorDelta, fromOrigin)) /
           cross(tileHorDelta, tileVerDelta);
}

TileCastle CastleFloor::TileAt(glm::vec2 point) const {
    const glm::vec2 lattice = ToLattice(point);
    // Whole numbers are tile centres, so rounding rather than cutting off finds the tile: 2.6
    // belongs to column 3.
    return {static_cast<int>(std::lround(lattice.x)), static_cast<int>(std::lround(lattice.y))};
}

bool CastleFloor::IsTileLocked(TileCastle tile) const {
    return blockedTiles.At(tile, true) || StateAt(tile) < RoomState::open;
}

bool CastleFloor::IsTileInFog(TileCastle tile) const {
    return !blockedTiles.At(tile, true) && StateAt(tile) == RoomState::fogged;
}

bool CastleFloor::TilesEmpty(TileBlock block) const {
    for (TileCastle tile : block) {
        if (!emptyTiles.At(tile, false) || GetRoomNumber(tile) != GetRoomNumber(block.anchor)) return false;
    }
    return true;
}

bool CastleFloor::TilesLocked(TileBlock block) const {
    for (TileCastle tile : block) {
        if (IsTileLocked(tile)) return true;
    }
    return false;
}

void CastleFloor::SetEmpty(TileBlock block, bool empty) {
    for (TileCastle tile : block) {
        // HasFloor is false off the board, so it has to come before the plain index. Tiles under a
        // building keep their flag: change it before blocking them, or after unblocking.
        if (HasFloor(tile) && !blockedTiles[tile]) emptyTiles[tile] = empty;
    }
}

bool CastleFloor::IsFreePlace(TileBlock block) const {
    // Tile (0, 0) stands for "no place" wherever a found place is handed on as a plain tile, so no search answers it.
    return block.anchor != TileCastle{} && HasSpaceFor(block);
}

std::optional<TileCastle> CastleFloor::FindEmptyPlaceOnAllBoard(Footprint size, std::size_t* resume) const {
    // The grid keeps its tiles column by column, as the search goes, so a run down its cells skips the taken ones
    // with no arithmetic; only an empty tile is looked at more closely.
    auto cell = emptyTiles.begin() + static_cast<std::ptrdiff_t>(resume ? *resume : 0);
    for (; cell < emptyTiles.end(); ++cell) {
        if (!*cell) continue;
        const auto index = static_cast<int>(cell - emptyTiles.begin());
        // An index is column * height + row: with height 10, cell 23 is column 2, row 3.
        if (IsFreePlace({{index / height, index % height}, size})) break;
    }
    const auto index = static_cast<int>(cell - emptyTiles.begin());
    // The cursor stays on the found cell, not past it, so the next search offers the same place
    // again unless it has been taken.
    if (resume) *resume = static_cast<std::size_t>(index);
    if (cell >= emptyTiles.end()) return std::nullopt;
    return TileCastle{index / height, index % height};
}

std::optional<TileCastle> CastleFloor::FindEmptyPlaceNear(TileCastle centre, Footprint size,
                                                          PlaceSearches* searches) const {
    const auto isFree = [&](TileCastle tile) { return IsFreePlace({tile, size}); };
    // Each centre and footprint has its own cursor, since a tile too tight for a large thing may
    // still suit a small one. A new key starts at 0.
    const auto near = FindTileNear(
        centre, isFree, searches ? &searches->near[{centre.column, centre.row, size.sizeX, size.sizeY}] : nullptr);
    if (near) return near;
    return FindEmptyPlaceOnAllBoard(size, searches ? &searches->board[{size.sizeX, size.sizeY}] : nullptr);
}

}  // namespace brisk
