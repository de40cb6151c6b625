/*
 * Moves a room through its states: UnlockRoom spends keys to turn a locked room into a fogged one,
 * and StopRoomFog spends score to turn a fogged room into an open one, which in turn makes the
 * rooms with a door to it locked. The state in the save decides everything else, so it is changed
 * first and the crystals, doors and counters are refreshed from it afterwards. Fog is one object
 * per tile, kept in fogTiles until the routine BlowFogAway clears it.
 */
#include <fmt/format.h>

#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/BoardHintManager.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/views/CastleEffects.h"
#include "castle/views/Scenery.h"
#include "state/GameData.h"

namespace brisk {
namespace {

ClickableInCastle* FirstAffordable(const std::vector<ClickableInCastle*>& buildings) {
    const auto found = std::ranges::find_if(buildings, &ClickableInCastle::IsAffordable);
    return found == buildings.end() ? nullptr : *found;
}

}  // namespace

// Keys are taken only from a locked room, so a second call for the same room costs nothing. The
// number of keys held is not compared with the price here.
void BoardCastle::UnlockRoom(int roomID) {
    const RoomCastleTypeClass& room = castleRoomLayout.at(roomID);
    if (StateOfRoom(roomID) == RoomState::locked) {
        // Asked before the state changes, so that it tells how the room looked while it was still
        // locked.
        const bool hadRoof = IsUnderRoof(roomID);
        Save().roomStates[roomID] = RoomState::fogged;
        Save().levelKeys -= room.keysRequired;
        quests->IncrementCampaignQuest(QuestType::Door);
        gameData->SaveData();
        counters->UpdateKeysNumber();

        if (hadRoof) DrawFloorInRoom(roomID);
        RevealRoom(roomID);
        UpdateCrystals();
        UpdateDoors();
        ShakeCages();
        if (ClickableInCastle* crystal = CrystalOfRoom(roomID)) cinematics->PlayDialogAfterDoor(*crystal);
        if (roomID == milestoneRoom::allFeatures) tutorial->EnableFeaturesAfterTutorial();
    }
    // A room that asks for no score passes from locked through fogged to open within this one
    // call. Any other stays fogged until StopRoomFog is called for it.
    if (room.scoreRequired == 0) StopRoomFog(roomID);
    if (ballVideos && ballVideos->roomID == roomID) ballVideos->UpdateBallVideos(true);
}

void BoardCastle::ClearFogWithoutCrystal() {
    for (int room = 0; room < RoomCount(); ++room) {
        if (StateOfRoom(room) != RoomState::fogged || castleRoomLayout[room].scoreRequired > 0) continue;
        StopRoomFog(room);
        RemoveBuyRoomUI(room);
    }
}

void BoardCastle::RevealRoom(int roomID) {
    RemoveRoomConstructions(roomID);
    DrawFrameInRoom(roomID);
    DrawDoorsInRoom(roomID);
    OpenDoorways();
    DrawFogInRoom(roomID);

    for (TileCastle tile : TilesOfRoom(roomID)) {
        if (ClickableInCastle* building = allBoardClickables[tile]) building->SetVisible(true);
        if (MoveableInCastle* item = allBoardItems[tile]) item->SetVisible(true);
    }
    // The last tile lies at corner plus size minus one: a room 4 columns wide from column 10 ends
    // at column 13. Halfway between those two tiles is the middle of the room, and the effect's
    // width grows with columns plus rows.
    const auto [corner, size] = RoomBlock(roomID);
    const auto [columns, rows] = size;
    const Vec2 middle = (TilePosition(corner) + TilePosition(corner + TileCastle{columns - 1, rows - 1})) * 0.5f;
    PlayRoofLiftFX(object(), middle, tileHorDelta * static_cast<float>(columns + rows));
}

// Null when the room has no crystal; if it has several, the last one listed wins.
ClickableInCastle* BoardCastle::CrystalOfRoom(int roomID) const {
    ClickableInCastle* last = nullptr;
    for (ClickableInCastle* crystal : BuildingsOfKind(ClickableObjectType::roomCrystal)) {
        if (crystal->roomID == roomID) last = crystal;
    }
    return last;
}

void BoardCastle::DrawFog() {
    for (int room = 0; room < RoomCount(); ++room) {
        if (StateOfRoom(room) == RoomState::fogged) DrawFogInRoom(room);
    }
}

void BoardCastle::DrawFogInRoom(int roomID) {
    const Vec2 offset = scenery->Offset("fog") + scenery->Offset("doorLeft");
    for (TileCastle tile : TilesOfRoom(roomID)) {
        const ClickableInCastle* building = allBoardClickables[tile];
        // Tiles without a floor and the crystal's own tile get no fog, so their entry in fogTiles
        // may be empty and BlowFogAway has to test each one.
        if (!HasFloor(tile) || (building && building->clickableObjectType == ClickableObjectType::roomCrystal))
            continue;
        Object& fog =
            object().AddChild(fmt::format("Fog ( {}, {} )", tile.column, tile.row), TilePosition(tile) + offset);
        BuildFog(fog, scenery->Picture("fogRoom", tile.column, tile.row), OrderAt(tile) + 1);
        fogTiles[tile] = fog;
    }
}

// Does nothing unless the room is fogged, which keeps the score from being taken twice. With 120
// score and a price of 100, 20 remain, and UpdateCrystals then shows those 20 on the crystals
// still waiting; this room's crystal has already dropped out, because its room is open.
void BoardCastle::StopRoomFog(int roomID) {
    if (StateOfRoom(roomID) != RoomState::fogged) return;
    Save().roomStates[roomID] = RoomState::open;
    Save().scoreCastle -= castleRoomLayout[roomID].scoreRequired;
    UpdateFurtherRooms(roomID);
    // Counting may write the record, and an open room with no door behind it awake would end the campaign.
    if (CountsForCrystalQuest(roomID)) quests->IncrementCampaignQuest(QuestType::Crystal);
    gameData->SaveData();
    counters->UpdateManaNumber();

    if (ClickableInCastle* crystal = CrystalOfRoom(roomID)) crystal->ActiveCrystalFX();
    UpdateCrystals();
    UpdateDoors();
    collection->CheckItemsInRoomForCollection(roomID);
    StartRoutine(BlowFogAway(roomID));
}

// Only the picture lags behind: the room is already open in the save when this starts. The pause
// comes after each fogged tile, so 40 of them take about 1.2 seconds, and the chest hints wait for
// the last.
Routine BoardCastle::BlowFogAway(int roomID) {
    for (TileCastle tile : TilesOfRoom(roomID)) {
        if (!fogTiles[tile]) continue;
        ClearFog(*fogTiles[tile]);
        co_await Seconds(0.03);
    }
    boardHintManager->ShowChestOpenHints();
}

void BoardCastle::UpdateFurtherRooms(int unlockedRoomID) {
    for (int room = 0; room < RoomCount(); ++room) {
        // Only states below locked are raised, so a room that has already got further is never set
        // back.
        if (StateOfRoom(room) < RoomState::locked && HasDoorTo(castleRoomLayout[room], unlockedRoomID)) {
            Save().roomStates[room] = RoomState::locked;
        }
    }
}

std::vector<ClickableInCastle*> BoardCastle::CrystalsTakingScore() const {
    std::vector<ClickableInCastle*> crystals = BuildingsOfKind(ClickableObjectType::roomCrystal);
    std::erase_if(crystals, [this](const auto* crystal) { return StateOfRoom(crystal->roomID) != RoomState::fogged; });
    return crystals;
}

// A locked room with two doors gives both. The order follows the tiles, and FindActiveDoor returns
// the first affordable one in it.
std::vector<ClickableInCastle*> BoardCastle::DoorsTakingKeys() const {
    std::vector<ClickableInCastle*> doors;
    for (TileCastle tile : AllTiles()) {
        for (ClickableInCastle* door : {doorsLeftDown[tile].Get(), doorsRightDown[tile].Get()}) {
            if (door && StateOfRoom(door->roomID) == RoomState::locked) doors.push_back(door);
        }
    }
    return doors;
}

void BoardCastle::UpdateCrystals() {
    // Each crystal is shown the whole score, not a share: with 50 in hand, crystals priced 40 and
    // 60 both get 50.
    for (ClickableInCastle* crystal : CrystalsTakingScore()) crystal->UpdateScore(Save().scoreCastle);
}

void BoardCastle::UpdateDoors() {
    for (ClickableInCastle* door : DoorsTakingKeys()) door->UpdateScore(Save().levelKeys);
}

ClickableInCastle* BoardCastle::FindActiveCrystal() const { return FirstAffordable(CrystalsTakingScore()); }
ClickableInCastle* BoardCastle::FindActiveDoor() const { return FirstAffordable(DoorsTakingKeys()); }

// True as soon as one waiting crystal is out of reach; false when none is waiting.
bool BoardCastle::NeedMoreMana() const {
    return !std::ranges::all_of(CrystalsTakingScore(), &ClickableInCastle::IsAffordable);
}

int BoardCastle::GetNextDoorKeys() const { return NextDoorKeys(castleRoomLayout, Save().roomStates); }

}  // namespace brisk
