/*
 * Puts items on the board and answers questions about those that stand there. Loading creates the
 * items whose tiles are free first, and then finds new places for the rest; items that arrive
 * during play go through CreateNewMoveableNear. Whatever finds no room has its tag put in the
 * save's reserve. The lookups rest on allBoardItems, which holds each item at its anchor, while
 * itemsWithWork is a separate list of cursed and ruined items that is tidied when it is read.
 */
#include <fmt/format.h>

#include "castle/BoardCastle.h"
#include "castle/BoardHintManager.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "platform/engine/Camera.h"
#include "platform/services/Log.h"
#include "state/ContentTables.h"
#include "state/GameData.h"

namespace brisk {

std::string BoardCastle::ChoseMoveableImageByTag(std::string_view tag) const {
    return ChoseObjectTypeByTag(tag) ? ItemPicture(tag) : "";
}

Footprint BoardCastle::FootprintOf(std::string_view tag, bool isLeft) const {
    const DataMoveable& row = Tables().moveables.Get(tag);
    // A side of 0 in the table counts as 1, so each item covers at least one tile. The table
    // describes the item facing left.
    const Footprint size{std::max(row.sizeX, 1), std::max(row.sizeY, 1)};
    return isLeft ? size : size.Turned();
}

MoveableInCastle& BoardCastle::CreateMoveable(const SavedItem& item) {
    Object& root = object().AddChild(item.tag);
    // The new component reads its tag from the object when it builds its picture and name, so the
    // tag has to be there first.
    root.SetTag(item.tag);
    return root.Add<MoveableInCastle>(*this, item, FootprintOf(item.tag, item.isLeft));
}

// Callers must expect null, both for an unknown tag and when the board is full; in the second case
// the tag has gone to the reserve.
MoveableInCastle* BoardCastle::CreateNewMoveableNear(TileCastle tile, const std::string& tag, Arrival arrival) {
    if (!ChoseObjectTypeByTag(tag)) {
        log().Error("Tag not found = " + tag);
        return nullptr;
    }
    const Footprint size = FootprintOf(tag, false);
    const auto place = arrival.isSpread ? FindPlaceInPlainSight(tile, size) : FindEmptyPlaceNear(tile, size);
    if (!place) {
        AddToReserve(tag);
        return nullptr;
    }

    MoveableInCastle& item = CreateMoveable({.tag = tag, .column = place->column, .row = place->row});
    // It pops up at the tile that was asked for and glides from there to the place that was found.
    item.Appear(TilePosition(tile));
    if (arrival.isAddingScore) AddScore(item.score, TilePosition(*place));
    if (arrival.isFromShop) cameraMain->object().SetPosition(TilePosition(*place));
    boardHintManager->OnItemCreated(item);
    return &item;
}

std::optional<TileCastle> BoardCastle::FindPlaceInPlainSight(TileCastle centre, Footprint size) const {
    constexpr int farthest = 6;
    constexpr TileCastle straightBehind{1, 1};
    const auto place = FindTileNear(centre, [&](TileCastle anchor) {
        const TileCastle way = anchor - centre;
        // The limit holds for each axis by itself: from (10, 10), an anchor at (13, 16) is near
        // enough, but (17, 10) is 7 columns away and is refused.
        if (std::max(std::abs(way.column), std::abs(way.row)) > farthest || !IsFreePlace({anchor, size})) return false;
        for (TileCastle tile : TileBlock{anchor, size}) {
            // Both diagonal neighbours of each tile must be bare, so the new item neither hides
            // another nor is hidden. For tile (13, 16) these are (14, 17) and (12, 15).
            if (ItemCovering(tile + straightBehind) || ItemCovering(tile - straightBehind)) return false;
        }
        return true;
    });
    // With no such place in reach, the nearest empty one will do, in plain sight or not.
    return place ? place : FindEmptyPlaceNear(centre, size);
}

void BoardCastle::AddToReserve(const std::string& tag) {
    Save().itemsInReserve.push_back(tag);
    // The snapshot goes with it, or a write could hold both a merge's result and the items that made it.
    gameData->SaveMoveables();
    if (reserveItem) reserveItem->UpdateReserveItems();
    ShowNoSpaceText();
}

void BoardCastle::AddScore(int score, Vec2 point) {
    Save().scoreCastle += score;
    counters->ShowManaAnimation(point, score, false);
    UpdateCrystals();
}

void BoardCastle::CreateMoveablesFromLayout() {
    const bool isNewGame = Save().isFirstLoad;
    std::vector<SavedItem> misplaced;
    for (const SavedItem& item : isNewGame ? FirstLayout() : SavedItems()) {
        const TileCastle tile{item.column, item.row};
        const std::string where = fmt::format("Item in ({}; {})", item.column, item.row);
        if (!ChoseObjectTypeByTag(item.tag)) {
            log().Error(where + " - tag not found = " + item.tag);
        } else if (HasFloor(tile) && TilesEmpty({tile, FootprintOf(item.tag, item.isLeft)})) {
            CreateMoveable(item);
        } else {
            if (isNewGame) log().Error(where + " - already exists - trying to add a 2nd one");
            misplaced.push_back(item);
        }
    }

    // Only now, so that no item that is in its place is pushed out of it.
    const bool isAskedFor = !isNewGame && std::exchange(Save().moveablePosUpdate, false);
    // The flag decides about the log line and the full save; misplaced items are moved with or
    // without it.
    if (isAskedFor) log().Info("Updated positions of moveables, resetting the flag");
    FixPositionsOfMisplacedMoveables(misplaced);
    if (isAskedFor) gameData->SaveData();
}

std::vector<SavedItem> BoardCastle::SavedItems() const {
    const SaveData& save = Save();
    std::vector<SavedItem> items;
    // The saved lists run in parallel, one index for each item, so all of them must be as long as
    // moveableTag. Blank entries are skipped without shifting the others.
    for (std::size_t i = 0; i < save.moveableTag.size(); ++i) {
        if (!HasText(save.moveableTag[i]) || *save.moveableTag[i] == itemTag::blank) continue;
        items.push_back({*save.moveableTag[i], save.moveableColumn[i], save.moveableRow[i], save.moveableHitPoints[i],
                         save.moveableGreyPoints[i], save.moveableGreyPointsOrig[i], save.moveableIsLeft[i]});
    }
    return items;
}

std::vector<SavedItem> BoardCastle::FirstLayout() const {
    std::vector<SavedItem> items;
    const auto add = [&](const std::string& tag, TileCastle tile, int greyPoints, bool isLeft) {
        // The 0 stands for no saved strength, and the item's constructor then takes the strength
        // from its table row.
        if (tag != itemTag::blank) items.push_back({tag, tile.column, tile.row, 0, greyPoints, greyPoints, isLeft});
    };
    const std::vector<DataLayoutMoveable>& table = Tables().layoutMoveables.dataLayoutMoveables;
    for (const DataLayoutMoveable& row : table) {
        // Table positions count from the room's anchor: column 2, row 1 in a room anchored at (20,
        // 30) gives tile (22, 31). The fallback layout below already holds board positions.
        add(row.tag, RoomBlock(row.roomID).anchor + TileCastle{row.column, row.row}, row.greyPoints, row.isLeft);
    }
    if (!table.empty()) return items;
    for (const TileCastleTypeClass& record : castleLayout) {
        add(record.tag, {record.column, record.row}, record.greyPoints, false);
    }
    return items;
}

void BoardCastle::FixPositionsOfMisplacedMoveables(const std::vector<SavedItem>& misplaced) {
    // Many may stand on one tile, and each only takes a place; so each search goes on where the last one stopped.
    PlaceSearches searches;
    for (SavedItem item : misplaced) {
        log().Info(
            fmt::format("item is in the wrong position, fixing... : {}( {}, {} )", item.tag, item.column, item.row));
        // A position off the board still gives a starting point: column -3 begins the search at
        // column 0.
        const TileCastle wrong{std::clamp(item.column, 0, width), std::clamp(item.row, 0, height)};
        if (const auto place = FindEmptyPlaceNear(wrong, FootprintOf(item.tag, item.isLeft), &searches)) {
            item.column = place->column;
            item.row = place->row;
            CreateMoveable(item);
        } else {
            // Pushed directly, since AddToReserve would save and show its message for each item.
            Save().itemsInReserve.push_back(item.tag);
        }
    }
    if (!misplaced.empty() && !Save().isFirstLoad) DeliverAfter(0, [this] { gameData->SaveMoveables(); });
}

BoardCastle::ItemGroup BoardCastle::AllItems() const {
    ItemGroup items;
    for (const Ref<MoveableInCastle>& item : allBoardItems) {
        if (item) items.push_back(item);
    }
    return items;
}

BoardCastle::ItemGroup BoardCastle::GetMoveabalesInUnlockedRooms() const {
    ItemGroup items = AllItems();
    std::erase_if(items, [this](const MoveableInCastle* item) {
        return StateAt(item->tile) < RoomState::open || item->hitPoints > 0 || item->IsGrey();
    });
    return items;
}

Tags BoardCastle::GetMoveabaleTagsInUnlockedRooms() const {
    Tags tags;
    for (const MoveableInCastle* item : GetMoveabalesInUnlockedRooms()) tags.push_back(item->Tag());
    return tags;
}

BoardCastle::ItemGroup BoardCastle::ItemsWithWork() {
    // Tidied here, so whatever finishes the work or destroys the item needn't take it off the
    // list.
    std::erase_if(itemsWithWork,
                  [](const Ref<MoveableInCastle>& item) { return !item || (!item->IsGrey() && item->hitPoints <= 0); });
    ItemGroup items;
    for (MoveableInCastle* item : itemsWithWork) {
        // One that is held up in the air, or about to go, is not on the board.
        if (allBoardItems.At(item->tile).Get() == item) items.push_back(item);
    }
    // The order follows the tiles, whatever the order in which the work was noted.
    std::ranges::sort(items, {}, &MoveableInCastle::tile);
    return items;
}

// Doesn't look for duplicates, so it suits an item that is just being created; later calls belong
// to NoteWork, or an item could be listed twice.
void BoardCastle::NoteWorkOfNewItem(MoveableInCastle& item) { itemsWithWork.emplace_back(&item); }

void BoardCastle::NoteWork(MoveableInCastle& item) {
    if (std::ranges::find(itemsWithWork, &item, &Ref<MoveableInCastle>::Get) == itemsWithWork.end()) {
        itemsWithWork.emplace_back(&item);
    }
}

MoveableInCastle* BoardCastle::ItemCovering(TileCastle tile) const {
    constexpr int longestSide = 3;
    // Tries each anchor from which an item could reach the tile. For (5, 5) these run back to (3,
    // 3), and an item of 2 by 2 at (4, 4) is found. A footprint with a side above 3 would need
    // longestSide raised.
    for (TileCastle back : TileBlock{{}, {longestSide, longestSide}}) {
        MoveableInCastle* item = allBoardItems.At(tile - back);
        if (item && item->Block().Contains(tile)) return item;
    }
    return nullptr;
}

}  // namespace brisk
