/*
 * Draws the fixed parts of the castle from the room layout and the state of each room. A room
 * below `RoomState::fogged` is still closed and gets high walls, doors, windows and perhaps a
 * roof, while later states get low walls and bare door frames. Most pieces go through
 * `AddConstruction`, which files them under their room so that `RemoveRoomConstructions` can clear
 * them when the room changes. Walls are also kept by side and tile, because `OpenDoorways` has to
 * find single ones again.
 */
#include <fmt/format.h>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/rules/Outline.h"
#include "castle/views/CastleEffects.h"
#include "castle/views/Scenery.h"
#include "platform/engine/Mosaic.h"
#include "platform/engine/Sprite.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

// The high picture is for closed rooms and the low one for opened rooms. `isInFront` marks the two
// lower sides, whose walls must cover what stands on their tile.
struct WallKind {
    std::string_view name, offset, high, low;
    bool isInFront;
};

/// By `TileSide`.
constexpr WallKind wallKinds[] = {
    {"Wall Left Down", "wallLeftDown", "highWall02", "smallWall02", true},
    {"Wall Right Up", "wallRightUp", "highWall02", "smallWall02", false},
    {"Wall Right Down", "wallRightDown", "highWall01", "smallWall01", true},
    {"Wall Left Up", "wallLeftUp", "highWall01", "smallWall01", false},
};

/// By `ColumnPosition`.
constexpr std::string_view columnOffsets[] = {"columnUp", "columnRight", "columnDown", "columnLeft"};

/// By `WallDecoration`, which alternates between left and right.
constexpr std::string_view wallDecorations[] = {
    "wall_tourch_L", "wall_tourch_R", "wall_axe_L",     "wall_axe_R",     "shield_L",        "shield_R",
    "shield_blue_L", "shield_blue_R", "shield_green_L", "shield_green_R", "shield_purple_L", "shield_purple_R",
};

// Among pieces of one sorting order the deepest is drawn first.
constexpr float lowWallDepth = 3, floorDepth = 2, lowColumnDepth = 2, highWallDepth = 1, fittingDepth = 0.5f;

std::string NameAt(std::string_view kind, TileCastle tile) {
    return fmt::format("{} ( {}, {} )", kind, tile.column, tile.row);
}

std::string_view DoorOffset(const DoorCastleTypeClass& door) { return door.isLeft ? "doorLeft" : "doorRight"; }

}  // namespace

// The test for `noRoom` has to come first, since the number is then used as an index. The
// comparison relies on the order of the `RoomState` values. A closed room whose layout names no
// roof template does not count as roofed, so its floor is drawn.
bool BoardCastle::IsUnderRoof(int roomID) const {
    return roomID != noRoom && StateOfRoom(roomID) < RoomState::fogged &&
           !castleRoomLayout[roomID].roofCastleLayout.templateName.empty();
}

void BoardCastle::DrawFloors() {
    for (int room = 0; room < RoomCount(); ++room) {
        if (!IsUnderRoof(room)) DrawFloorInRoom(room);
    }
}

void BoardCastle::DrawFloorInRoom(int roomID) {
    const std::string& floorType = castleRoomLayout[roomID].floorType;
    Object& floor = object().AddChild(fmt::format("Floor of room {}", roomID));
    floor.SetDepth(floorDepth);
    auto& tiles = floor.Add<Mosaic>(Scenery::floorOrder);
    for (TileCastle tile : TilesOfRoom(roomID)) {
        if (!HasFloor(tile)) continue;
        // Neighbouring tiles get different shades. With a height of 10, tile (0, 1) gives 1 and
        // tile (1, 0) gives 11, both dark, while (1, 1) gives 12 and is light.
        const bool isDark = (tile.column * (height + 1) + tile.row) % 2 == 1;
        tiles.Add(scenery->FloorPicture(roomID, floorType, isDark, tile.column, tile.row), TilePosition(tile));
    }
}

// Places a piece at its tile plus a named offset from the scenery, dresses it and files it under
// the room of that tile.
Object& BoardCastle::AddConstruction(std::string_view kind, TileCastle tile, std::string_view piece,
                                     std::string_view offset, int order, float depth) {
    Object& made = object().AddChild(NameAt(kind, tile), TilePosition(tile) + scenery->Offset(offset));
    made.SetDepth(depth);
    scenery->Dress(made, scenery->Picture(piece, tile.column, tile.row), order);
    // A piece on a tile without a room is drawn but not filed, so `RemoveRoomConstructions` will
    // not find it.
    if (const int room = GetRoomNumber(tile); room != noRoom) constructions[room].push_back(made);
    return made;
}

void BoardCastle::DrawFrame() {
    for (int room = 0; room < RoomCount(); ++room) DrawFrameInRoom(room);
}

void BoardCastle::DrawFrameInRoom(int roomID) {
    for (TileCastle tile : TilesOfRoom(roomID)) DrawFrameNearTile(tile);
}

// Draws the walls and columns that the outline of the rooms asks for at this tile. The height of
// both depends on the state of the tile's own room, not on that of its neighbour.
void BoardCastle::DrawFrameNearTile(TileCastle tile) {
    const Outline outline = OutlineAt(tileRoomNumber, tile);
    const bool isHigh = StateAt(tile) < RoomState::fogged;

    for (TileSide side : outline.walls) {
        const WallKind& wall = wallKinds[static_cast<int>(side)];
        // Walls at the back of a roofed room are left out, while those in front are still drawn.
        if (!wall.isInFront && IsUnderRoof(GetRoomNumber(tile))) continue;
        // A front wall is sorted one step above its tile and a back wall level with it. The grid
        // keeps the wall under its side and tile for `OpenDoorways`.
        walls[static_cast<int>(side)][tile] =
            AddConstruction(wall.name, tile, isHigh ? wall.high : wall.low, wall.offset,
                            OrderAt(tile) + (wall.isInFront ? 1 : 0), isHigh ? highWallDepth : lowWallDepth);
    }
    for (ColumnPosition position : outline.columns) DrawCornerNearTileSide(tile, position, !isHigh);
}

void BoardCastle::DrawCornerNearTileSide(TileCastle tile, ColumnPosition position, bool isWallLow) {
    // Only the upper column stands behind its tile. The other three are sorted in front, as the
    // front walls are.
    const bool isInFront = position != ColumnPosition::up;
    AddConstruction("Column", tile, isWallLow ? "columnLow" : "columnHigh", columnOffsets[static_cast<int>(position)],
                    OrderAt(tile) + (isInFront ? 1 : 0), isWallLow ? lowColumnDepth : fittingDepth);
}

// Needs `DrawFrame` to have run, because `OpenDoorways` takes out walls that the frame has put up.
void BoardCastle::DrawDoors() {
    for (int room = 0; room < RoomCount(); ++room) DrawDoorsInRoom(room);
    OpenDoorways();
}

void BoardCastle::DrawDoorsInRoom(int roomID) {
    const RoomCastleTypeClass& room = castleRoomLayout[roomID];
    for (const DoorCastleTypeClass& record : room.doorCastleLayout) {
        // Records count from the corner of their room: with an anchor at (10, 4), a door at (2, 0)
        // stands on tile (12, 4). Windows and wall decorations are placed in the same way.
        const TileCastle tile = RoomBlock(roomID).anchor + TileCastle{record.column, record.row};
        if (!HasFloor(tile)) continue;
        const int order = OrderAt(tile) + 1;
        // An opened room keeps only the frame of its door, with nothing to click and no entry in
        // the door grids.
        if (StateOfRoom(roomID) >= RoomState::fogged) {
            AddConstruction("Door", tile, record.isLeft ? "doorLeftFrame" : "doorRightFrame", DoorOffset(record), order,
                            fittingDepth);
            continue;
        }

        Object& root =
            object().AddChild(NameAt("Door", tile), TilePosition(tile) + scenery->Offset(DoorOffset(record)));
        const std::string picture(scenery->Picture(record.isLeft ? "doorLeft" : "doorRight", tile.column, tile.row));
        auto& door = root.Add<ClickableInCastle>(*this, ClickableObjectType::roomDoor, roomID, tile,
                                                 BuildDoorView(root, picture, order, *scenery));
        // Closed doors all start from the same count of keys in the save, while the original
        // amount comes from the room that the door opens.
        door.hitPoints = Save().levelKeys;
        door.hitPointsOriginal = room.keysRequired;
        (record.isLeft ? doorsLeftDown : doorsRightDown)[tile] = door;
        // The door was not made by `AddConstruction`, so it has to be filed here to fade with the
        // rest of its room.
        constructions[roomID].push_back(root);
    }
}

// Clears the way through the doors of opened rooms. Two tiles meet at a doorway and each may have
// a wall of its own there, so both sides are removed. For a left door these are the right lower
// wall of the door's tile and the left upper wall of the tile beyond it.
void BoardCastle::OpenDoorways() {
    const auto removeWall = [this](TileCastle tile, TileSide side) {
        // A side may have no wall, or may have lost it in an earlier call, so null is passed over.
        if (Object* wall = walls[static_cast<int>(side)].At(tile)) wall->Destroy();
    };
    for (int room = 0; room < RoomCount(); ++room) {
        if (StateOfRoom(room) < RoomState::fogged) continue;
        for (const DoorCastleTypeClass& door : castleRoomLayout[room].doorCastleLayout) {
            const TileCastle tile = RoomBlock(room).anchor + TileCastle{door.column, door.row};
            const TileSide inner = door.isLeft ? TileSide::rightDown : TileSide::leftDown;
            removeWall(tile, inner);
            removeWall(Beyond(tile, inner), door.isLeft ? TileSide::leftUp : TileSide::rightUp);
        }
    }
}

void BoardCastle::DrawWindowsAndDecor() {
    for (int room = 0; room < RoomCount(); ++room) {
        // Windows and decorations hang on high walls, which opened rooms no longer have.
        if (StateOfRoom(room) >= RoomState::fogged) continue;
        DrawWindowsInRoom(room);
        DrawWallDecorationsInRoom(room);
    }
}

void BoardCastle::DrawWindowsInRoom(int roomID) {
    const TileCastle corner = RoomBlock(roomID).anchor;
    for (const WindowCastleTypeClass& window : castleRoomLayout[roomID].windowCastleLayout) {
        const TileCastle tile = corner + TileCastle{window.column, window.row};
        const std::string_view piece = window.isLeft ? "windowLeft" : "windowRight";
        AddConstruction("Window", tile, piece, piece, OrderAt(tile) + 1, fittingDepth);
    }
}

void BoardCastle::DrawWallDecorationsInRoom(int roomID) {
    const TileCastle corner = RoomBlock(roomID).anchor;
    for (const DecorationWallTypeClass& record : castleRoomLayout[roomID].decorationWallsLayout) {
        const TileCastle tile = corner + TileCastle{record.column, record.row};
        const auto kind = static_cast<std::size_t>(record.wallDecoration);
        // Kinds outside the list are skipped. Kind 5, for example, is shield_R and, being odd,
        // takes the right-hand offset.
        if (kind >= std::size(wallDecorations)) continue;
        AddConstruction("WallDecoration", tile, wallDecorations[kind],
                        kind % 2 == 0 ? "wallDecorationLeft" : "wallDecorationRight", OrderAt(tile) + 1, fittingDepth);
    }
}

void BoardCastle::DrawDecorations() {
    for (int room = 0; room < RoomCount(); ++room) DrawDecorationsInRoom(room);
}

void BoardCastle::DrawDecorationsInRoom(int roomID) {
    for (const DecorationCastleTypeClass& record : castleRoomLayout[roomID].decorationCastleLayout) {
        // These positions are passed on as they stand, without the room's anchor. The pieces are
        // not filed as constructions, so they stay when the room's walls are removed.
        scenery->BuildDecoration(object(), record.templateName, {record.x, record.y}, record.orderInLayout)
            .SetName(fmt::format("Decoration #{}", roomID));
    }
}

void BoardCastle::DrawRoofs() {
    for (int room = 0; room < RoomCount(); ++room) {
        // The same test as in `DrawFloors`, turned round, so a room gets either its floor or its
        // roof.
        if (IsUnderRoof(room)) DrawRoofInRoom(room);
    }
}

void BoardCastle::DrawRoofInRoom(int roomID) {
    const RoofCastleTypeClass& roof = castleRoomLayout[roomID].roofCastleLayout;
    roofs[roomID] = scenery->BuildRoof(object(), roof.templateName, {roof.x, roof.y});
    roofs[roomID]->SetName(fmt::format("Roof #{}", roomID));
}

// Clears a room of its roof, walls, columns, doors and wall pieces with their parting effects.
// Floors and decorations are not touched.
void BoardCastle::RemoveRoomConstructions(int roomID) {
    if (roofs[roomID]) LiftAway(*roofs[roomID]);
    // The list is emptied before the pieces fade, so a second call does not fade them twice and
    // newly drawn pieces start a fresh list.
    for (Object* piece : std::exchange(constructions[roomID], {})) {
        // Some entries may be gone already, such as a wall that `OpenDoorways` destroyed.
        if (piece) FadeAway(*piece);
    }
    // The doors are still fading at this point, so their grid entries are cleared at once to keep
    // the board from finding them.
    for (TileCastle tile : TilesOfRoom(roomID)) doorsLeftDown[tile] = doorsRightDown[tile] = nullptr;
}

}  // namespace brisk
