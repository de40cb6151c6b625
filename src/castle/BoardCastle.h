#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "castle/CastleHosts.h"
#include "castle/creatures/Creature.h"
#include "castle/creatures/rules/CreatureRules.h"
#include "castle/creatures/rules/Templates.h"
#include "castle/rules/CastleFloor.h"
#include "castle/rules/Families.h"
#include "platform/engine/Component.h"
#include "state/CastleData.h"
#include "state/CastleSnapshot.h"

namespace brisk {

class BoardHintManager;
class Camera;
class ClickableInCastle;
class GameData;
class MoveableInCastle;
class NPCInCastle;
class Scenery;
class TapManager;
class UISoundManager;
enum class ColumnPosition;
struct CastleScene;
struct ContentTables;
struct SaveData;

enum class CastleState {
    boardLocked,        ///< a cut-scene holds the board
    boardAvailable,     ///< taps, drags and the camera act
    boardMovingObject,  ///< an item or a creature is held
    pause,
};

/// How a new item comes into the castle.
struct Arrival {
    bool isAddingScore = false;
    bool isFromShop = false;  ///< the camera goes to it
    bool isSpread = false;    ///< one of a crowd of tall things, which would hide one another if they stood close
};

/// The castle: its floor, rooms, items, buildings and creatures, all of them below the board's object. It is built
/// once a run and outlives every level. Each topic below has the source file named beside it. Operations return at
/// once; those that take time run on by themselves.
class BoardCastle final : public Component, public CastleFloor, public CastleSnapshotSource {
public:
    static constexpr std::string_view objectTag = "BoardMainMenu";
    using ItemGroup = std::vector<MoveableInCastle*>;

    explicit BoardCastle(Camera& camera);
    ~BoardCastle() override;

    // The board's life (BoardCastle.cpp)

    /// Stops items and creatures for a level; `isActive` turns false two frames later.
    void MakeBoardIdle();
    /// Wakes the castle after a level.
    void LoadReferences();
    /// Warns of every tile that lies in no room.
    void CheckRoomsLayout() const;
    bool TakesPresses() const {
        return currentState == CastleState::boardAvailable || currentState == CastleState::boardMovingObject;
    }
    /// The finger has let go. A cut-scene keeps its hold on the board.
    void EndMovingObject();
    /// Where the finger is, or last was, in the world.
    Vec2 PointerInWorld() const;
    SaveData& Save() const;
    const ContentTables& Tables() const;

    std::optional<std::vector<SavedItem>> SnapshotItems() const override;
    bool StoreSnapshotOfItems(SaveData& save) const override;
    bool HasCreatureHouse() const override { return creatureHouse != nullptr; }
    std::vector<Cell> BlankCells() const override;
    int RoomOfCell(int column, int row) const override { return GetRoomNumber({column, row}); }

    bool isActive = true;
    bool isBuilt = false;
    CastleState currentState = CastleState::boardAvailable;
    float itemsMovementSpeed = 0.4f;     ///< share of the way to go, a second; the scene sets it
    float creatuesMovementSpeed = 0.4f;  ///< world units a second; the scene sets it
    std::vector<RoomCastleTypeClass> castleRoomLayout;
    Families families;

    Ref<GameData> gameData;
    Ref<UISoundManager> uiSoundManager;
    Ref<Camera> cameraMain;
    Ref<TapManager> tapManager;
    Ref<BoardHintManager> boardHintManager;
    Ref<CastleCounters> counters;
    Ref<CastlePanels> panels;
    Ref<CastleQuests> quests;
    Ref<CastleCollection> collection;
    Ref<CastleShop> shop;
    Ref<CastleEvents> events;
    Ref<CastleTutorial> tutorial;
    Ref<CastleCinematics> cinematics;

    // Walls, doors and roofs (Architecture.cpp)

    /// Nothing inside such a room is drawn.
    bool IsUnderRoof(int roomID) const;

    /// The closed doors: left ones, then right ones.
    CastleGrid<Ref<ClickableInCastle>> doorsLeftDown, doorsRightDown;

    // Items (Items.cpp)

    /// Puts a new item at the free place nearest the tile. On a full board it goes to the reserve, and this gives none.
    MoveableInCastle* CreateNewMoveableNear(TileCastle tile, const std::string& tag, Arrival arrival = {});
    /// None for a tag that is not an item.
    const ItemTemplate* ChoseObjectTypeByTag(std::string_view tag) const { return families.TemplateOf(tag); }
    /// The name of the item's picture; empty for a tag that is not an item.
    std::string ChoseMoveableImageByTag(std::string_view tag) const;
    /// Column by column.
    ItemGroup AllItems() const;
    /// Neither ruins nor cursed items are among them.
    ItemGroup GetMoveabalesInUnlockedRooms() const;
    Tags GetMoveabaleTagsInUnlockedRooms() const;
    /// The item that has the tile anywhere in its footprint, or none.
    MoveableInCastle* ItemCovering(TileCastle tile) const;
    /// Every item on the board with strength or a curse left for creatures to work off, column by column.
    ItemGroup ItemsWithWork();
    /// To be called whenever an item gains strength or a curse, since only items so noted are offered for work.
    void NoteWork(MoveableInCastle& item);
    /// The same for an item that is only now made, which cannot have been noted yet; a saved castle may hold many.
    void NoteWorkOfNewItem(MoveableInCastle& item);
    void TryAddTagInCollection(const std::string& tag) { collection->TryAddTagInCollection(tag); }
    /// Adds to the castle score, with mana flying up from the point.
    void AddScore(int score, Vec2 point);

    CastleGrid<Ref<MoveableInCastle>> allBoardItems;  ///< each at its anchor only

    // The selected item (Selection.cpp)

    /// Selects the item in place of any other, and lays the marker under it.
    void StartSelectAnimation(MoveableInCastle& item);
    void CancelSelectAnimation();
    /// The selected item is over another tile, or has turned: moves the marker and shows what would merge there.
    void UpdateSelection();
    void ShowItemInfoPanel(const MoveableInCastle& item);

    Ref<MoveableInCastle> itemToMove;

    // Merging (Merging.cpp)

    /// The item, and the alike items that it would touch if it stood on the tile.
    ItemGroup CheckMatchesNear(MoveableInCastle& item, TileCastle tile) const;
    /// Merges the group if it is large enough and can advance, and says whether it did.
    bool ConvertMatches(TileCastle centre, const ItemGroup& group);
    /// Takes an item off the board; its likeness flies to the tile.
    void DestroyMatchesAt(MoveableInCastle& item, TileCastle centre);
    bool IsEggMatch(std::string_view tag) const { return families.IsEgg(tag); }
    bool HasNextTag(const std::string& tag) const;
    /// What a merge makes of the tag, drawn anew where there is a choice; the tag itself when it cannot advance.
    std::string GetNextTag(const std::string& tag);
    std::string RandomMoveableTagOfLevel(int level);
    /// The treasure of that level, which chests and dragons give.
    std::string TreasureTagOfLevel(int level) const;
    std::string RandomCreatureTagOfLevel(int level);

    // What is on its way (Deliveries.cpp)

    /// Calls `delivery` after the wait, or sooner if the castle is saved for a level or a quit. Whatever the player
    /// has earned and not yet been given waits here, so that it cannot be lost.
    void DeliverAfter(float seconds, std::function<void()> delivery);
    void DeliverPending() override;
    /// The first lands 0.4 s after `delay` and the others 0.1 s apart, each with its score.
    void CreateNewMoveables(TileCastle tile, int newItems, const std::string& tag, float delay = 0,
                            bool isSpread = false);

    // Buildings (Buildings.cpp)

    /// Column by column.
    std::vector<ClickableInCastle*> BuildingsOfKind(ClickableObjectType kind) const;
    void RemoveBuyRoomUI(int roomID);
    void OpenTreasury() { panels->OpenTreasury(); }
    void OpenCreatureHouse() { panels->OpenCreaturesPanel(); }
    void PayedRoomTapped(int roomID) { panels->OpenPayedRoomPopup(roomID); }
    void MoneyTreeTapped();
    /// These pass a timer's text on to its building.
    void UpdateTreasury(const std::string& text);
    void UpdateCreatureHouse(const std::string& text);
    void UpdateMoneyTree(const std::string& text);
    void UpdateMoneyTreeStatus();
    void UpdateUnlockRoomStatus();
    void UpdateBallVideos(bool isBonusWaiting);

    CastleGrid<Ref<ClickableInCastle>> allBoardClickables;  ///< each at its anchor only
    /// The anchors of the work places in `allBoardClickables`, column by column: all that a creature's search for
    /// work needs to look at. Buildings never move, and a destroyed one leaves an empty cell.
    std::vector<TileCastle> workPlaceTiles;
    Ref<ClickableInCastle> treasury, creatureHouse, ballVideos, treeMoney, reserveItem;

    // Opening rooms (Rooms.cpp)

    /// Spends the keys and lifts the roof.
    void UnlockRoom(int roomID);
    /// Spends the score and clears the fog.
    void StopRoomFog(int roomID);
    /// To be called after every change of the castle score, and of the keys.
    void UpdateCrystals();
    void UpdateDoors();
    /// The first that the player can afford, or none.
    ClickableInCastle* FindActiveCrystal() const;
    ClickableInCastle* FindActiveDoor() const;
    bool NeedMoreMana() const;
    /// 0 when there is no next door.
    int GetNextDoorKeys() const;

    // Ruins, curses, chests, baskets and cages (SpecialItems.cpp)

    void ConvertRuins(MoveableInCastle& ruin);
    void CreateGarbageFromDamagedRuins(TileCastle tile, int damage);
    void CreateCursedEssenceFromGreyMoveable(TileCastle tile);
    void CreateBoxFromMerlin(TileCastle tile);
    void CurseMoveableItem(MoveableInCastle* item, int cursePoints);
    /// These three open the selected item.
    void OpenMoveableChest();
    void OpenRoyaleChest();
    void OpenMoveableBasket();
    void OpenMoveableCage(MoveableInCastle* prison);
    /// Removes every item of the tag and gives the coins that the player is owed for them.
    int CleanUpEventMoveables(const std::string& tag);

    // Buying, selling and the reserve (Trade.cpp)

    /// Pays for a good and brings it in; false, with a word to the player, when money or space is short.
    bool CreateShopItem(const std::string& tag, int priceCoins, int priceGems);
    /// These two bring something in near the camera.
    void CreateNewMoveableFromShop(const std::string& tag, bool isFromShop);
    void CreateNewCreatureFromShop(const std::string& tag);
    void CreateItemFromReserve();
    /// These three act on the selected item.
    void SellMoveableItem();
    void RemoveMoveable();
    void RotateMoveableItem();

    // Floating texts and camera effects (Messages.cpp)

    void ShowBonusCreatureText() { ShowText("floating_bonus_creature"); }
    void ShowMatchFiveText() { ShowText("floating_five_matches"); }
    void ShowGoingHomeText() { ShowText("floating_tired"); }
    void ShowTreeMoneyLastText() { ShowText("floating_collected"); }
    void ShowItemLockedText() { ShowText("floating_play_unlock"); }
    void ShowNotYetText() { ShowText("floating_not_yet"); }
    void ShowPlayMoreText() { ShowText("floating_unlock_merge"); }
    void ShowCreaturesAsleepText() { ShowText("floating_sleeping"); }
    void ShowNoAvailableCreaturesText() { ShowText("floating_no_creatures"); }
    void ShowNoAvailableDragonsText() { ShowText("floating_dragons"); }
    void ShowNotEnoughGemsText() { ShowText("floating_no_gems"); }
    void ShowNotEnoughCoinsText() { ShowText("floating_no_coins"); }
    void ShowNotReadyForWorkText() { ShowText("floating_cant_work"); }
    void ShowTreeMoneyNoText() { ShowText("floating_later_gems"); }
    void ShowDoorLockedText();
    void ShowShopCreatedText(std::string_view nameTerm);
    /// At most once in two seconds.
    void ShowNoSpaceText();
    void ShowLuckyEggInfo() { panels->ShowLuckyEggInfo(); }
    void ShowBasketInfo(const std::string& tag) { panels->ShowBasketInfo(tag); }
    void ShakeCameraAfterDelay();
    void StompCameraAfterDelay() { cinematics->PlayCameraStomp(); }

    // The roster, sleep and waking (creatures/Roster.cpp)

    /// Adds creatures to the roster and the board, with their score, after half a second or at once.
    void CreateNewCreatures(TileCastle tile, int newItems, const std::string& tag, bool noDelay);
    /// Gives a body to one that has none. The caller clears `isSleeping`.
    void CreateCreateFromHouse(Creature& creature);
    void GoToSleep(CreatureInCastle& body);
    int CountSleepingCreatures() const;
    /// Also with no creatures at all.
    bool IsAllCreaturesAsleep() const;
    bool AvailableCreatureWithEnergyExists() const;
    /// Offers to wake it, or just does so where the tutorial needs it awake.
    void WakeUpCreatureButton(std::shared_ptr<Creature> creature);
    /// These two wake `creatureToWakeUp`.
    void WakeUpCreatureForGems();
    void WakeUpCreature();
    /// Takes the share of so many sleepers off the house's timer.
    void DeductSleepingTimer(int timesToDeduct);
    /// While the roster goes onto the board in one go, the searches for free tiles from each point where creatures
    /// appear go on from one another, since none of them gives a tile back meanwhile. Nothing otherwise.
    SearchProgress* ProgressOfSearchesFrom(glm::vec2 point);
    /// The creature's load becomes an item near it: a dragon's a treasure, any other's a piece of furniture, each
    /// drawn when it took the box.
    void CreateNewMoveableByCreature(CreatureInCastle& body);
    void CreateNewTreasureByCreature(CreatureInCastle& body);
    /// None for a tag that is not a creature.
    const CreatureTemplate* ChoseCreatureTypeByTag(std::string_view tag) const;
    /// For eggs, baskets and cages too; empty for an unknown tag.
    std::string ChoseCreatureImageByTag(std::string_view tag) const;
    std::optional<std::vector<SavedCreature>> SnapshotCreatures() const override;

    Creatures creatures;
    std::shared_ptr<Creature> creatureToWakeUp;
    CastleGrid<Ref<CreatureInCastle>> allBoardCreatures;  ///< each on the tile that it stands on or is going to
    Ref<CreatureInCastle> creatureToMove;

    // Merging creatures (creatures/CreatureMerging.cpp)

    /// 3 or 5 when creatures of the tag are enough for a merge, and otherwise their number.
    int CreatureMatchCounter(std::string_view tag) const;
    /// The tag itself at the last level.
    std::string GetNextCreatureTag(const std::string& tag) const;
    bool CanMergeCreatures(const std::string& tag) const;
    /// Plays the scene in which it merges with its like, unless such a scene is playing.
    void NewCreatureAnimation(std::shared_ptr<Creature> creature);
    bool IsMergingCreatures() const { return creatureMerge.scene.IsRunning(); }

    // Story characters (creatures/NPCInCastle.cpp)

    Ref<NPCInCastle> merlinNPC, morganaNPC, evelinaNPC;
    Ref<NPCInCastle> balloonNPC;  ///< only in the run in which the story begins

private:
    // BoardCastle.cpp
    void OnFirstRun() override;
    void OnFrame() override;
    void FindNeighbours();
    bool ReadCastleData();
    /// The tuning that the castle's scene gives its board, camera and taps.
    void ReadScene(const CastleScene& scene);
    void SetUpCastle();
    void CreateBlankTiles();
    void StartNewGame();
    void CreateEmptyRooms();
    void MakeRoomNotEmpty(int roomID);
    Routine GoIdle();

    /// Every item with what is saved of it, then the loads on their way, in the order of the snapshot.
    template <class Take>
    void VisitSnapshotOfItems(Take take) const;

    std::vector<TileCastleTypeClass> castleLayout;
    std::unique_ptr<Scenery> scenery;

    // Architecture.cpp
    int RoomCount() const { return static_cast<int>(castleRoomLayout.size()); }
    void DrawFloors();
    void DrawFloorInRoom(int roomID);
    void DrawFrame();
    void DrawFrameInRoom(int roomID);
    void DrawFrameNearTile(TileCastle tile);
    void DrawCornerNearTileSide(TileCastle tile, ColumnPosition position, bool isWallLow);
    void DrawDoors();
    void DrawDoorsInRoom(int roomID);
    void OpenDoorways();
    void DrawWindowsAndDecor();
    void DrawWindowsInRoom(int roomID);
    void DrawWallDecorationsInRoom(int roomID);
    void DrawDecorations();
    void DrawDecorationsInRoom(int roomID);
    void DrawRoofs();
    void DrawRoofInRoom(int roomID);
    void RemoveRoomConstructions(int roomID);
    Object& AddConstruction(std::string_view kind, TileCastle tile, std::string_view piece, std::string_view offset,
                            int order, float depth);

    std::array<CastleGrid<Ref<Object>>, 4> walls;         ///< by side
    std::vector<std::vector<Ref<Object>>> constructions;  ///< by room: all that goes when its door opens
    std::vector<Ref<Object>> roofs;                       ///< by room

    // Items.cpp
    void CreateMoveablesFromLayout();
    std::vector<SavedItem> SavedItems() const;
    std::vector<SavedItem> FirstLayout() const;
    void FixPositionsOfMisplacedMoveables(const std::vector<SavedItem>& misplaced);
    MoveableInCastle& CreateMoveable(const SavedItem& item);
    Footprint FootprintOf(std::string_view tag, bool isLeft) const;
    std::optional<TileCastle> FindPlaceInPlainSight(TileCastle centre, Footprint size) const;
    void AddToReserve(const std::string& tag);

    /// Those that may have work left: a handful, where a search of the board would meet thousands of items.
    std::vector<Ref<MoveableInCastle>> itemsWithWork;

    // Selection.cpp
    void PreviewMerge(const ItemGroup& group);

    Ref<Object> itmeSelection;           ///< the marker
    Ref<MoveableInCastle> itemNotAlone;  ///< has stepped aside for the item that is dragged over it
    std::vector<Ref<MoveableInCastle>> potentialMatches;

    // Merging.cpp
    void HatchEggs(TileCastle centre, const std::string& tag, std::string creatureTag, int count);
    void RestoreOldMoveables(TileCastle tile, int oldItems, const std::string& tag);

    // Deliveries.cpp
    Routine AwaitDelivery(int ticket, float seconds);
    void Deliver(int ticket);

    std::map<int, std::function<void()>> pendingDeliveries;
    int lastTicket = 0;

    // Buildings.cpp
    void CreateClickableObjects();
    void CreateClickableInRoom(int roomID, const ClickableInCastleTypeClass& record);

    // Rooms.cpp
    void DrawFog();
    void DrawFogInRoom(int roomID);
    /// A room that asks no score is saved in fog for a moment; after a kill just then, nothing else would clear it.
    void ClearFogWithoutCrystal();
    void RevealRoom(int roomID);
    ClickableInCastle* CrystalOfRoom(int roomID) const;
    void UpdateFurtherRooms(int unlockedRoomID);
    std::vector<ClickableInCastle*> DoorsTakingKeys() const;
    std::vector<ClickableInCastle*> CrystalsTakingScore() const;
    Routine BlowFogAway(int roomID);

    CastleGrid<Ref<Object>> fogTiles;

    // SpecialItems.cpp
    std::string GetPreviousTag(const std::string& ruinTag) const;
    std::string GetRandomGarbageTag();
    std::string GetRandomShellTag();
    std::string RandomMoveableEgg(std::string_view basketTag = itemTag::firstBasket);
    Routine EmptyBasket(Ref<MoveableInCastle> basket);
    Routine ShakeEggs();
    void ShakeCages();

    // Trade.cpp
    std::optional<TileCastle> FindEmptySlot(Vec2 position, Footprint size = {}) const;

    // Messages.cpp
    void ShowText(std::string_view term);
    Routine HoldNoSpaceText();
    Routine ShakeCameraNextFrame();

    bool showingMessage = false;

    // creatures/Roster.cpp
    void CreateCreatures();
    /// Puts the awake ones on the board once the creature house knows its time, all in one go.
    Routine LoadCreaturesInCastle(Creatures restored);
    std::optional<std::map<std::pair<float, float>, SearchProgress>> rosterSearches;
    CreatureInCastle* CreateNewCreatureNear(TileCastle tile, Creature& creature, bool isAddingScore);
    void AddScoreFromCreature(Vec2 point, const CreatureInCastle& body);
    void CheckAllCreaturesSleep();
    void RemindOfSleepers();
    Routine DeductSleepingTimerCo(int timesToDeduct);
    /// Before a level, and after it.
    void StopCreatures();
    void RestoreCreatures();

    FigureTemplates figureTemplates;

    // creatures/CreatureWork.cpp
    /// Where the loads on their way would be put down, in the roster's order.
    std::vector<SavedItem> CarriedLoads() const;

    // creatures/CreatureMerging.cpp
    Routine NewCreatureAnimationCo(std::shared_ptr<Creature> creature);
    Creatures PrepareCreaturesToMerge(const std::shared_ptr<Creature>& creature);
    void PrepareCreatureForMerge(Creature& creature);
    void GatherOnStage(Vec2 centre);
    Routine WalkIntoGlow(Vec2 centre);
    /// Gives the creatures that are born. Should the next level be an item, that lands near the tile.
    Creatures ConvertCreatureMatches(const Creatures& group, TileCastle tile);
    void PresentNewCreatures(Vec2 centre);
    void PutOutMergeGlow();
    void DimMergeStage();
    void EndCreatureMerge();
    void CutCreatureMergeShort();

    struct CreatureMerge {
        RoutineHandle scene;
        Creatures merging, born;  ///< one of the two is empty
        Ref<Object> glow, stage;
    } creatureMerge;

    // creatures/NPCInCastle.cpp
    void SetUpNPCs();
    NPCInCastle* SetUpNPC(TileCastle tile, std::string_view tag);
};

/// Builds the board, its camera and its managers into the scene, unless they have outlived a level.
void BuildCastle(Engine& engine);

}  // namespace brisk
