/*
 * Sets up the castle board, ties it to the other managers and takes snapshots of it for the save.
 * `BuildCastle` creates the objects, and the first run then finds the neighbours, reads the data
 * and builds the rooms, each step resting on the one before. `isBuilt` marks the end of that
 * building, and the item snapshots refuse to answer until it is set. `MakeBoardIdle` and
 * `LoadReferences` put the finished board to rest and wake it again.
 */
#include "castle/BoardCastle.h"

#include <fmt/format.h>

#include "castle/BoardHintManager.h"
#include "castle/CameraDragAndZoom.h"
#include "castle/MoveableInCastle.h"
#include "castle/TapManager.h"
#include "castle/rules/CastleScene.h"
#include "castle/views/CastleEffects.h"
#include "castle/views/Scenery.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "state/ContentTables.h"
#include "state/GameData.h"
#include "state/UISoundManager.h"

namespace brisk {

void BuildCastle(Engine& engine) {
    if (engine.FindAny<BoardCastle>()) return;

    Object& board = engine.Create("BoardCastle");
    board.SetTag(BoardCastle::objectTag);
    board.Survive();

    Object& view = board.AddChild("Main Camera");
    view.SetTag(CameraDragAndZoom::objectTag);
    // The board takes the camera in its constructor, so the camera's object has to be made first.
    board.Add<BoardCastle>(view.Add<Camera>(300.0f));
    board.Add<BoardHintManager>();
    view.Add<TapManager>();
    view.Add<CameraDragAndZoom>();
}

BoardCastle::BoardCastle(Camera& camera) : cameraMain(camera) {}
// Destroying the `std::unique_ptr` to `Scenery` needs the complete type, which is included here.
BoardCastle::~BoardCastle() = default;

// This and the next accessor go through `gameData`, so they can be used only after
// `FindNeighbours` has found it.
SaveData& BoardCastle::Save() const { return gameData->saveData; }
const ContentTables& BoardCastle::Tables() const { return gameData->Tables(); }
Vec2 BoardCastle::PointerInWorld() const { return cameraMain->ScreenToWorld(engine().input().PointerPosition()); }

void BoardCastle::OnFirstRun() {
    FindNeighbours();
    if (!panels) log().Error("game start manager is not here");
    // After a failure the castle is not set up and `isBuilt` is not raised, so no empty board can
    // be written over the saved items.
    if (!ReadCastleData()) return;

    SetUpCastle();
    itmeSelection = AddSelectionMarker(object());
    SetUpNPCs();
}

void BoardCastle::OnFrame() {
    // The developer's restart drops the record, and the castle is built anew from the next one.
    if (!gameData) object().Destroy();
}

// Looks up the other components by type, most of them through an interface, so the board does not
// depend on who implements it.
void BoardCastle::FindNeighbours() {
    gameData = FindAny<GameData>();
    uiSoundManager = FindAny<UISoundManager>();
    tapManager = FindAny<TapManager>();
    boardHintManager = FindAny<BoardHintManager>();
    counters = FindAny<CastleCounters>();
    panels = FindAny<CastlePanels>();
    quests = FindAny<CastleQuests>();
    collection = FindAny<CastleCollection>();
    shop = FindAny<CastleShop>();
    events = FindAny<CastleEvents>();
    tutorial = FindAny<CastleTutorial>();
    cinematics = FindAny<CastleCinematics>();
}

// Loads the rules and the layout and gives the grids their size. It returns false, with the reason
// logged, when a file is damaged or the room lists differ. It must run after `FindNeighbours`,
// because it uses the tables, the save and the tap manager.
bool BoardCastle::ReadCastleData() {
    try {
        families = Families::Read(Json::Load(services().assets, "castle/families.json"));
        figureTemplates = FigureTemplates::Read(Json::Load(services().assets, "castle/figures.json"));
        ReadScene(CastleScene::Read(Json::Load(services().assets, "castle/scene.json")));
    } catch (const DataError& error) {
        log().Error(error.what());
        return false;
    }
    scenery = std::make_unique<Scenery>(services().assets, log());
    Castle castle = LoadCastle(services().assets, log());
    castleRoomLayout = std::move(castle.castleRoomLayout);
    castleLayout = std::move(castle.castleLayout);
    if (castleRoomLayout.size() != Tables().layoutRooms.dataLayoutRooms.size()) {
        log().Error("castle/castle.json and dataLayoutRooms do not list the same number of rooms");
        return false;
    }

    const Footprint size{castle.width, castle.height};
    LayFloor(size, Tables().layoutRooms.dataLayoutRooms, Save().roomStates);
    allBoardItems = CastleGrid<Ref<MoveableInCastle>>(size);
    allBoardCreatures = CastleGrid<Ref<CreatureInCastle>>(size);
    allBoardClickables = doorsLeftDown = doorsRightDown = CastleGrid<Ref<ClickableInCastle>>(size);
    fogTiles = CastleGrid<Ref<Object>>(size);
    // The fog grid is still empty here and serves as the pattern that gives the wall grid of each
    // side the same size.
    walls.fill(fogTiles);
    // Both lists are indexed by room number, so they need a slot for each room before anything is
    // drawn.
    constructions.resize(castleRoomLayout.size());
    roofs.resize(castleRoomLayout.size());
    return true;
}

// Shares the scene's settings out among the board, the camera's drag and zoom, and the tap
// manager. The last two are used without a test for null, so they must exist by now.
void BoardCastle::ReadScene(const CastleScene& scene) {
    boardOffset = scene.boardOffset;
    tileHorDelta = scene.tileHorDelta;
    tileVerDelta = scene.tileVerDelta;
    itemsMovementSpeed = scene.itemsMovementSpeed;
    creatuesMovementSpeed = scene.creatuesMovementSpeed;

    CameraDragAndZoom& camera = *cameraMain->object().Get<CameraDragAndZoom>();
    camera.cameraZoomInLimit = scene.cameraZoomInLimit;
    camera.cameraZoomOutLimit = scene.cameraZoomOutLimit;
    camera.cameraZoomInSoftLimit = scene.cameraZoomInSoftLimit;
    camera.cameraZoomOutSoftLimit = scene.cameraZoomOutSoftLimit;
    camera.softBoxMargin = scene.softBoxMargin;
    camera.cameraZoomInertia = scene.cameraZoomInertia;
    camera.cameraCoordinatesInertia = scene.cameraCoordinatesInertia;
    camera.orthoZoomSpeed = scene.orthoZoomSpeed;

    tapManager->quickSingleTapTime = scene.quickSingleTapTime;
    tapManager->doubleTapTime = scene.doubleTapTime;
    tapManager->tapReach = scene.tapReach;
}

void BoardCastle::SetUpCastle() {
    std::vector<int>& roomStates = Save().roomStates;
    // A record with fewer rooms than the layout is filled up. With 10 saved states and 12 rooms,
    // rooms 10 and 11 are added as unset and take their state from the layout below, while states
    // already saved are kept.
    if (roomStates.size() < castleRoomLayout.size())
        roomStates.resize(castleRoomLayout.size(), SaveData::roomStateUnset);
    for (std::size_t room = 0; room < castleRoomLayout.size(); ++room) {
        if (roomStates[room] == SaveData::roomStateUnset) roomStates[room] = castleRoomLayout[room].roomState;
    }

    CreateBlankTiles();
    CreateClickableObjects();
    CreateMoveablesFromLayout();
    DrawFloors();
    // The frame goes before the doors, which cut their openings into it.
    DrawFrame();
    DrawDoors();
    DrawWindowsAndDecor();
    DrawFog();
    DrawDecorations();
    DrawRoofs();
    scenery->BuildLandscape(object());
    Scenery::BuildSky(*cameraMain);
    cameraMain->object().Get<CameraDragAndZoom>()->cameraBox = scenery->CameraBox();
    CreateEmptyRooms();
    // Raised before `StartNewGame`, which asks for a save of the moveables, since the item
    // snapshots give nothing until then.
    isBuilt = true;

    if (Save().isFirstLoad) StartNewGame();
    CreateCreatures();
    StartRoutine(ShakeEggs());
    DeliverAfter(0, [this] { ClearFogWithoutCrystal(); });
}

// Blank tiles come from two sources. Those in the castle file give their place on the whole board,
// while those in the layout table count from the anchor of their room.
void BoardCastle::CreateBlankTiles() {
    for (const TileCastleTypeClass& record : castleLayout) {
        if (record.tag == itemTag::blank) MakeBlank({record.column, record.row});
    }
    for (const DataLayoutMoveable& record : Tables().layoutMoveables.dataLayoutMoveables) {
        if (record.tag != itemTag::blank) continue;
        MakeBlank(RoomBlock(record.roomID).anchor + TileCastle{record.column, record.row});
    }
}

void BoardCastle::CreateEmptyRooms() {
    for (int room = 0; room < RoomCount(); ++room) {
        if (castleRoomLayout[room].notplayablearea) MakeRoomNotEmpty(room);
    }
}

// Marks the tiles as taken although nothing stands on them, so a room outside the playable area
// offers no free tile.
void BoardCastle::MakeRoomNotEmpty(int roomID) {
    for (TileCastle tile : TilesOfRoom(roomID)) emptyTiles[tile] = false;
}

void BoardCastle::StartNewGame() {
    quests->FirstStart();
    collection->CreateCollectionProgress();
    shop->SetupShopPrices();
    // Cleared before the save below, so the stored record already says that the first start is
    // done. Otherwise the next start could set everything up anew.
    Save().isFirstLoad = false;
    gameData->SaveMoveables();
}

void BoardCastle::CheckRoomsLayout() const {
    for (TileCastle tile : AllTiles()) {
        if (GetRoomNumber(tile) != noRoom) continue;
        log().Warning(fmt::format("Tile ({}; {}) not assigned to a room #", tile.column, tile.row));
    }
}

void BoardCastle::EndMovingObject() {
    // Other states are left alone, so ending a move cannot cancel something else that has begun
    // since.
    if (currentState == CastleState::boardMovingObject) currentState = CastleState::boardAvailable;
}

void BoardCastle::MakeBoardIdle() { StartRoutine(GoIdle()); }

// Tells items and creatures to stop, lets two frames pass, and only then marks the board as
// inactive. `LoadReferences` is the way back.
Routine BoardCastle::GoIdle() {
    for (MoveableInCastle* item : AllItems()) item->isStopped = true;
    StopCreatures();
    co_await NextFrame();
    co_await NextFrame();
    isActive = false;
}

void BoardCastle::LoadReferences() {
    isActive = true;
    for (MoveableInCastle* item : AllItems()) item->RestoreReferences();
    RestoreCreatures();
}

// Passes each item on the board to `take`, and then each load being carried. Five of the arguments
// are plain numbers in a row, so a change of their order must be made in both callers, as the
// compiler would not notice a swap.
template <class Take>
void BoardCastle::VisitSnapshotOfItems(Take take) const {
    for (const Ref<MoveableInCastle>& anchor : allBoardItems) {
        if (const MoveableInCastle* item = anchor) {
            take(item->Tag(), item->tile.column, item->tile.row, item->hitPoints, item->greyPoints,
                 item->greyPointsOriginal, item->isLeft);
        }
    }
    // Carried loads are added from a list of their own, so that a save made in the middle of a
    // delivery keeps them.
    for (const SavedItem& load : CarriedLoads()) {
        take(load.tag, load.column, load.row, load.hitPoints, load.greyPoints, load.greyPointsOriginal, load.isLeft);
    }
}

std::optional<std::vector<SavedItem>> BoardCastle::SnapshotItems() const {
    // No value means that the castle is not built yet, which differs from an empty list, the
    // answer for a castle without items.
    if (!isBuilt) return std::nullopt;
    std::vector<SavedItem> items;
    VisitSnapshotOfItems([&items](const std::string& tag, int column, int row, int hitPoints, int greyPoints,
                                  int greyPointsOriginal, bool isLeft) {
        items.push_back({tag, column, row, hitPoints, greyPoints, greyPointsOriginal, isLeft});
    });
    return items;
}

/// Writes over the record's slots in place: a snapshot of a full castle copies no text and takes no memory.
bool BoardCastle::StoreSnapshotOfItems(SaveData& save) const {
    // Returning before the slots are touched leaves the items in the record as they were.
    if (!isBuilt) return false;
    ItemSlots slots(save);
    VisitSnapshotOfItems(
        [&slots](const std::string& tag, int column, int row, int hitPoints, int greyPoints, int greyPointsOriginal,
                 bool isLeft) { slots.Add(tag, column, row, hitPoints, greyPoints, greyPointsOriginal, isLeft); });
    slots.Finish();
    return true;
}

std::vector<CastleSnapshotSource::Cell> BoardCastle::BlankCells() const {
    std::vector<Cell> cells;
    for (TileCastle tile : AllTiles()) {
        if (blankTiles[tile]) cells.push_back({tile.column, tile.row});
    }
    return cells;
}

}  // namespace brisk
