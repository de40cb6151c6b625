#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "castle/rules/TileCastle.h"
#include "state/CastleData.h"

namespace brisk {

/// Rooms whose opening changes the rest of the game.
namespace milestoneRoom {
constexpr int goldMine = 1;       ///< dragons dig once it is open
constexpr int firstCampaign = 5;  ///< hints grow rarer and random eggs more varied once it is open
constexpr int allFeatures = 6;    ///< the money tree and the paid rooms wake when its door opens
}  // namespace milestoneRoom

/// The only creatures that dig for gold, and the only ones that carry no furniture.
constexpr std::string_view dragonType = "Dragons01";

Footprint FootprintOfBuilding(ClickableObjectType kind);
/// Creatures step onto a work place, so its tile is taken but not blocked.
constexpr bool IsWorkPlace(ClickableObjectType kind) {
    return kind == ClickableObjectType::furnitureGenerator || kind == ClickableObjectType::goldGenerator;
}
/// As it is spelt in the castle's data.
std::string_view NameOf(ClickableObjectType kind);

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;

    int TotalMinutes() const { return 60 * hours + minutes; }
};

/// Reads "HH:MM:SS".
std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text);

/// The minutes for which the creature house keeps its guests.
constexpr int MaxSleepingMinutes(int sleepers) { return 5 + 10 * sleepers; }

/// The rooms that are bought, or come with the story, count for no quest.
bool CountsForCrystalQuest(int roomID);
bool HasDoorTo(const RoomCastleTypeClass& room, int otherRoomID);
/// The keys for the door that the player will reach next; 0 when there is none.
int NextDoorKeys(const std::vector<RoomCastleTypeClass>& rooms, const std::vector<int>& roomStates);

}  // namespace brisk
