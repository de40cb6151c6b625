/*
 * Answers questions about buildings, rooms and doors purely from what is passed in, and keeps no
 * state.
 */
#include "castle/rules/Buildings.h"

#include <algorithm>
#include <cctype>

#include "castle/rules/CastleFloor.h"

namespace brisk {

Footprint FootprintOfBuilding(ClickableObjectType kind) {
    using enum ClickableObjectType;
    const bool isLarge = kind == treasury || kind == creatureHouse || kind == ballVideos || kind == treeMoney;
    return isLarge ? Footprint{2, 2} : Footprint{1, 1};
}

std::string_view NameOf(ClickableObjectType kind) {
    // In the order of `ClickableObjectType`, whose value is the index, so both lists must change
    // together.
    constexpr std::string_view names[] = {
        "roomCrystal", "roomDoor",  "furnitureGenerator", "treasury",     "creatureHouse",
        "ballVideos",  "treeMoney", "unlockRoom",         "reserveItems", "goldGenerator",
    };
    return names[static_cast<int>(kind)];
}

std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text) {
    const auto fits = [](char letter, char pattern) {
        return pattern == '0' ? std::isdigit(static_cast<unsigned char>(letter)) != 0 : letter == pattern;
    };
    // A 0 in the pattern takes any digit, and a colon only itself. A text of another length fails
    // too, so the reads below stay inside it. "09:30:15" gives 9 and 30; the seconds are checked
    // but dropped.
    if (!std::ranges::equal(text, std::string_view("00:00:00"), fits)) return std::nullopt;
    const auto twoDigits = [&](std::size_t at) { return 10 * (text[at] - '0') + (text[at + 1] - '0'); };
    return TimeOfDay{twoDigits(0), twoDigits(3)};
}

bool CountsForCrystalQuest(int roomID) {
    constexpr int unearned[] = {1, 2, 33, 34, 35};
    return std::ranges::count(unearned, roomID) == 0;
}

bool HasDoorTo(const RoomCastleTypeClass& room, int otherRoomID) {
    return std::ranges::count(room.doorCastleLayout, otherRoomID, &DoorCastleTypeClass::connectedRoom) > 0;
}

// The first hit in list order decides, and 0 means that there is none. A locked room from 4 on
// gives its own keys; a fogged room gives those of the first room from 4 on with a door to it. If
// room 2 is fogged and room 5 is the first that leads there, the answer is room 5's keys. A room's
// place in the list serves as its ID.
int NextDoorKeys(const std::vector<RoomCastleTypeClass>& rooms, const std::vector<int>& roomStates) {
    constexpr int firstWithKeys = 4;
    // The lists may differ in length; only rooms found in both are looked at.
    const int count = static_cast<int>(std::min(rooms.size(), roomStates.size()));
    for (int room = 0; room < count; ++room) {
        if (room >= firstWithKeys && roomStates[room] == RoomState::locked) return rooms[room].keysRequired;
        if (roomStates[room] != RoomState::fogged) continue;
        for (int behind = firstWithKeys; behind < count; ++behind) {
            if (HasDoorTo(rooms[behind], room)) return rooms[behind].keysRequired;
        }
    }
    return 0;
}

}  // namespace brisk
