/*
 * Turns the castle's JSON into plain records. Each kind of record has a small reader, and
 * `ReadRoom` and `LoadCastle` put the larger ones together from these through `ReadEach`. A field
 * read without a fallback must be in the file; one read with a fallback may be left out. The
 * readers handle no faults themselves: a `DataError` from any depth travels up to `LoadCastle`,
 * which logs it and gives back an empty castle.
 */
#include "state/CastleData.h"

#include <algorithm>
#include <span>

#include "platform/services/Json.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

// Both in the order of their enumerations.
constexpr std::string_view wallDecorationNames[] = {
    "wall_tourch_L", "wall_tourch_R", "wall_axe_L",     "wall_axe_R",     "shield_L",        "shield_R",
    "shield_blue_L", "shield_blue_R", "shield_green_L", "shield_green_R", "shield_purple_L", "shield_purple_R",
};
constexpr std::string_view buildingNames[] = {
    "roomCrystal", "roomDoor",  "furnitureGenerator", "treasury",     "creatureHouse",
    "ballVideos",  "treeMoney", "unlockRoom",         "reserveItems", "goldGenerator",
};

// The position of the name becomes the value of the enumerator: "shield_L" stands at 4, and so
// does `WallDecoration::shield_L`. The cast hides a mismatch from the compiler, so a new kind must
// go into the same place in both lists.
template <class Enum>
Enum ReadName(const Json& json, std::span<const std::string_view> names) {
    const std::string name = json.Text();
    const auto found = std::ranges::find(names, name);
    // `Fail` throws, so the cast below only sees a position inside the list.
    if (found == names.end()) json.Fail("\"" + name + "\" is not a known kind");
    return static_cast<Enum>(found - names.begin());
}

// A missing array has no items and gives an empty list. The first faulty item throws, and the
// records read before it are dropped.
template <class Record>
std::vector<Record> ReadEach(const Json& array, Record (*read)(const Json&)) {
    std::vector<Record> records;
    for (const Json& item : array.Items()) records.push_back(read(item));
    return records;
}

DoorCastleTypeClass ReadDoor(const Json& json) {
    // Values meet the struct's members by position, here and in the readers below. Reordering the
    // members of one type, such as column and row, would still compile and swap them silently.
    return {json["isLeft"].Bool(), json["column"].Int(), json["row"].Int(), json["connectedRoom"].Int()};
}

WindowCastleTypeClass ReadWindow(const Json& json) {
    return {json["isLeft"].Bool(), json["column"].Int(), json["row"].Int()};
}

DecorationWallTypeClass ReadWallDecoration(const Json& json) {
    return {ReadName<WallDecoration>(json["wallDecoration"], wallDecorationNames), json["column"].Int(),
            json["row"].Int()};
}

RoofCastleTypeClass ReadRoof(const Json& json) {
    // A room without a roof passes null here, whose members are null too, so every fallback
    // applies: no template, at 0, 0.
    return {json["template"].Text(""), json["x"].Float(0), json["y"].Float(0)};
}

ClickableInCastleTypeClass ReadBuilding(const Json& json) {
    return {ReadName<ClickableObjectType>(json["clickableObjectType"], buildingNames), json["column"].Int(),
            json["row"].Int()};
}

DecorationCastleTypeClass ReadDecoration(const Json& json) {
    // Unlike a roof, a decoration that is listed must have its template and its place.
    return {json["template"].Text(), json["x"].Float(), json["y"].Float(), json["orderInLayout"].Int(0)};
}

RoomCastleTypeClass ReadRoom(const Json& json) {
    RoomCastleTypeClass room;
    // The only plain value that a room must give; the others have fallbacks, and a missing layout
    // reads as empty.
    room.roomState = json["roomState"].Int();
    room.scoreRequired = json["scoreRequired"].Int(0);
    room.keysRequired = json["keysRequired"].Int(0);
    room.floorType = json["floorType"].Text("");
    room.notplayablearea = json["notplayablearea"].Bool(false);
    room.doorCastleLayout = ReadEach(json["doorCastleLayout"], ReadDoor);
    room.windowCastleLayout = ReadEach(json["windowCastleLayout"], ReadWindow);
    room.decorationWallsLayout = ReadEach(json["decorationWallsLayout"], ReadWallDecoration);
    room.roofCastleLayout = ReadRoof(json["roofCastleLayout"]);
    room.clickableInCastleLayout = ReadEach(json["clickableInCastleLayout"], ReadBuilding);
    room.decorationCastleLayout = ReadEach(json["decorationCastleLayout"], ReadDecoration);
    return room;
}

TileCastleTypeClass ReadTile(const Json& json) {
    return {json["column"].Int(), json["row"].Int(), json["greyPoints"].Int(0), json["tag"].Text()};
}

}  // namespace

Castle LoadCastle(Assets& assets, Log& log) {
    try {
        const Json json = Json::Load(assets, "castle/castle.json");
        // Filled locally and returned only when complete, so a fault in the last tile also
        // discards the rooms already read.
        Castle castle;
        castle.width = json["width"].Int();
        castle.height = json["height"].Int();
        castle.xCamOffset = json["xCamOffset"].Int(0);
        castle.yCamOffset = json["yCamOffset"].Int(0);
        castle.castleRoomLayout = ReadEach(json["castleRoomLayout"], ReadRoom);
        castle.castleLayout = ReadEach(json["castleLayout"], ReadTile);
        return castle;
    } catch (const DataError& error) {
        // The caller sees no exception, only a castle of width and height 0 without rooms.
        log.Error(error.what());
        return {};
    }
}

}  // namespace brisk
