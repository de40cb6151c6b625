/*
 * Places the castle's buildings from the room layouts, keeps the ways to find them again, and
 * passes status changes on to them. CreateClickableObjects goes through the rooms, and
 * CreateClickableInRoom marks the tiles, creates the component and files it by tile, with work
 * places and some single buildings also kept separately. The update methods at the end rely on
 * those references and do nothing for a building that was not placed. Purchase signs are the
 * exception: they are searched for by kind.
 */
#include <algorithm>

#include <fmt/format.h>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/views/Scenery.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/SaveData.h"

namespace brisk {

void BoardCastle::CreateClickableObjects() {
    for (int room = 0; room < RoomCount(); ++room) {
        for (const ClickableInCastleTypeClass& record : castleRoomLayout[room].clickableInCastleLayout) {
            if (record.clickableObjectType != ClickableObjectType::roomDoor) CreateClickableInRoom(room, record);
        }
        // Must follow the room's own records, because the signs to remove are found through
        // allBoardClickables.
        if (StateOfRoom(room) >= RoomState::open) RemoveBuyRoomUI(room);
    }
}

void BoardCastle::CreateClickableInRoom(int roomID, const ClickableInCastleTypeClass& record) {
    using Kind = ClickableObjectType;
    const Kind kind = record.clickableObjectType;
    // Layout positions count from the room's anchor: an anchor of (10, 20) and a record at (2, 3)
    // give tile (12, 23).
    const TileCastle tile = RoomBlock(roomID).anchor + TileCastle{record.column, record.row};
    const TileBlock block{tile, FootprintOfBuilding(kind)};
    // Without floor nothing is placed. A crystal on a taken tile is only logged and still goes in;
    // for other kinds a taken tile is not checked.
    if (!HasFloor(tile) || (kind == Kind::roomCrystal && !emptyTiles[tile])) {
        log().Error(fmt::format("Trying to place ClicableObject on ({}; {}) but it's taken!", tile.column, tile.row));
        if (!HasFloor(tile)) return;
    }
    SetEmpty(block, false);
    for (TileCastle taken : block) {
        // Work places take up their tiles without blocking them. Parts of the footprint that have
        // no floor are passed over.
        if (HasFloor(taken)) blockedTiles[taken] = !IsWorkPlace(kind);
    }

    Object& root = object().AddChild(fmt::format("{}_{}", NameOf(kind), roomID),
                                     TilePosition(tile) + scenery->Offset(NameOf(kind)));
    auto& building =
        root.Add<ClickableInCastle>(*this, kind, roomID, tile, BuildBuildingView(root, kind, OrderOf(block), *scenery));
    // A purchase sign has to show on a room that is still under its roof; other buildings there
    // start hidden.
    building.SetVisible(kind == Kind::unlockRoom || !IsUnderRoof(roomID));
    // Filed under its own tile only, not under the rest of its footprint.
    allBoardClickables[tile] = building;
    // Keeps workPlaceTiles sorted and free of duplicates: lower_bound gives the first tile not
    // less than this one, which is either the same tile or the place to insert before.
    if (const auto at = std::ranges::lower_bound(workPlaceTiles, tile);
        IsWorkPlace(kind) && (at == workPlaceTiles.end() || *at != tile)) {
        workPlaceTiles.insert(at, tile);
    }

    switch (kind) {
        case Kind::roomCrystal:
            building.hitPointsOriginal = castleRoomLayout[roomID].scoreRequired;
            if (StateOfRoom(roomID) == RoomState::fogged) building.hitPoints = Save().scoreCastle;
            if (StateOfRoom(roomID) >= RoomState::open) building.ActiveCrystalFX();
            break;
        // These references hold one building each, so a second of the same kind would take the
        // place of the first.
        case Kind::treasury: treasury = building; break;
        case Kind::creatureHouse: creatureHouse = building; break;
        case Kind::ballVideos: ballVideos = building; break;
        case Kind::treeMoney: treeMoney = building; break;
        case Kind::reserveItems: reserveItem = building; break;
        default: break;
    }
}

std::vector<ClickableInCastle*> BoardCastle::BuildingsOfKind(ClickableObjectType kind) const {
    std::vector<ClickableInCastle*> buildings;
    for (const Ref<ClickableInCastle>& building : allBoardClickables) {
        if (building && building->clickableObjectType == kind) buildings.push_back(building);
    }
    return buildings;
}

void BoardCastle::RemoveBuyRoomUI(int roomID) {
    for (TileCastle tile : TilesOfRoom(roomID)) {
        ClickableInCastle* sign = allBoardClickables[tile];
        if (!sign || sign->clickableObjectType != ClickableObjectType::unlockRoom) continue;
        // Undoes the marks made when the sign was placed, so that its tile can be used again.
        blockedTiles[tile] = false;
        emptyTiles[tile] = true;
        sign->object().Destroy();
    }
}

void BoardCastle::MoneyTreeTapped() {
    if (Save().treeMoneyDaysLeft <= 0) {
        // Days left are checked first, so a tree that has run out leads to the offer even if the
        // stored timer still reads CLAIM.
        panels->OpenTreeMoneyPopup();
    } else if (Save().moneyTreeInit || services().preferences.GetString("MoneyTreeTimer") == "CLAIM") {
        panels->TreeMoneyCollect();
    } else {
        ShowTreeMoneyNoText();
    }
}

void BoardCastle::UpdateTreasury(const std::string& text) {
    if (treasury) treasury->UpdateTreasury(text);
}

void BoardCastle::UpdateCreatureHouse(const std::string& text) {
    if (creatureHouse) creatureHouse->UpdateCreatureTimer(text);
}

void BoardCastle::UpdateMoneyTree(const std::string& text) {
    if (treeMoney) treeMoney->UpdateMoneyTreeTimer(text);
}

void BoardCastle::UpdateMoneyTreeStatus() {
    if (treeMoney) treeMoney->UpdateMoneyTreeStatus();
}

void BoardCastle::UpdateUnlockRoomStatus() {
    for (ClickableInCastle* sign : BuildingsOfKind(ClickableObjectType::unlockRoom)) sign->UpdateUnlockRoomStatus();
}

void BoardCastle::UpdateBallVideos(bool isBonusWaiting) {
    if (ballVideos) ballVideos->UpdateBallVideos(isBonusWaiting);
}

}  // namespace brisk
