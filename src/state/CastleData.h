#pragma once

#include <string>
#include <vector>

namespace brisk {

class Assets;
class Log;

enum class WallDecoration {
    wall_tourch_L,
    wall_tourch_R,
    wall_axe_L,
    wall_axe_R,
    shield_L,
    shield_R,
    shield_blue_L,
    shield_blue_R,
    shield_green_L,
    shield_green_R,
    shield_purple_L,
    shield_purple_R,
};

enum class ClickableObjectType {
    roomCrystal,
    roomDoor,
    furnitureGenerator,
    treasury,
    creatureHouse,
    ballVideos,
    treeMoney,
    unlockRoom,
    reserveItems,
    goldGenerator,
};

struct DoorCastleTypeClass {
    bool isLeft = false;
    int column = 0;
    int row = 0;
    int connectedRoom = 0;  ///< the room behind the door
};

struct WindowCastleTypeClass {
    bool isLeft = false;
    int column = 0;
    int row = 0;
};

struct DecorationWallTypeClass {
    WallDecoration wallDecoration = WallDecoration::wall_tourch_L;
    int column = 0;
    int row = 0;
};

struct RoofCastleTypeClass {
    std::string templateName;  ///< "template" in the file; empty for a room without a roof
    float x = 0;
    float y = 0;
};

/// A building; its tile counts from the room's first.
struct ClickableInCastleTypeClass {
    ClickableObjectType clickableObjectType = ClickableObjectType::roomCrystal;
    int column = 0;
    int row = 0;
};

struct DecorationCastleTypeClass {
    std::string templateName;  ///< "template" in the file
    float x = 0;
    float y = 0;
    int orderInLayout = 0;  ///< drawing order
};

struct RoomCastleTypeClass {
    int roomState = 0;  ///< holds until the save has a state for the room
    int scoreRequired = 0;
    int keysRequired = 0;
    std::string floorType;  ///< "Stone", or anything else for wood
    bool notplayablearea = false;
    std::vector<DoorCastleTypeClass> doorCastleLayout;
    std::vector<WindowCastleTypeClass> windowCastleLayout;
    std::vector<DecorationWallTypeClass> decorationWallsLayout;
    RoofCastleTypeClass roofCastleLayout;
    std::vector<ClickableInCastleTypeClass> clickableInCastleLayout;
    std::vector<DecorationCastleTypeClass> decorationCastleLayout;
};

/// A special tile of the whole grid; the tag "Blank" leaves it without a floor.
struct TileCastleTypeClass {
    int column = 0;
    int row = 0;
    int greyPoints = 0;
    std::string tag;
};

/// The castle's ground plan.
struct Castle {
    int width = 0;
    int height = 0;
    int xCamOffset = 0;
    int yCamOffset = 0;
    std::vector<RoomCastleTypeClass> castleRoomLayout;  ///< by room number
    std::vector<TileCastleTypeClass> castleLayout;
};

/// Reads assets/castle/castle.json. A fault in it is logged with its place, and the castle is then empty.
Castle LoadCastle(Assets& assets, Log& log);

}  // namespace brisk
