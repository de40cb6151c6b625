/*
 * Plays the scenes that follow the opening of a cage or a door, and hands over the key to the
 * treasury. OpenPrison and PlayDialogAfterDoor start them; each scene queues for the stage, brings
 * up the stripes, lets the dialog run and frees the stage again. The creature from a cage reaches
 * its scene through OnCreatureBorn, by way of the shared prisonCutScene and prisoner. The dragon's
 * scene also opens the treasury, and FinishInterruptedRescue makes up for a key that was not
 * handed over.
 */
#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "castle/creatures/NPCInCastle.h"
#include "meta/GameStartManager.h"
#include "platform/services/Log.h"
#include "state/GameData.h"
#include "story/CinematicManager.h"
#include "story/TutorialManager.h"
#include "story/dialogs/DialogCastleManager.h"
#include "story/rules/Roles.h"
#include "story/rules/TutorialSteps.h"

namespace brisk {
namespace {

constexpr bool IsPaidRoom(int roomID) { return roomID >= 33 && roomID <= 35; }

}  // namespace

// Cages in the gate hall, and those in rooms without a dialog, open at once with no scene. The
// scene calls RateMe at its own end, which is why the branch above returns before the call here.
void CinematicManager::OpenPrison(MoveableInCastle& cage) {
    const int roomID = boardCastle->GetRoomNumber(cage.tile);
    if (roomID != storyRoom::gateHall && dialogCastleManager->DialogExists(roomID)) {
        StartRoutine(PrisonScene(cage, roomID));
        return;
    }
    boardCastle->OpenMoveableCage(&cage);
    if (roomID != storyRoom::gateHall) gameStartManager->RateMe();
}

void CinematicManager::OnCreatureBorn(Creature& creature) {
    // The exchange takes only the first creature born after the flag was raised; later births
    // leave the prisoner alone. Lowering the flag is also what lets PrisonScene go on.
    if (std::exchange(prisonCutScene, false)) prisoner = creature.creatureInCastle;
}

Routine CinematicManager::PrisonScene(Ref<MoveableInCastle> cage, int roomID) {
    // Copied before the first wait, because the cage may be gone by the time the tile is needed.
    const TileCastle tile = cage->tile;
    co_await TakeTheStage(0.3);
    // The cage can vanish while the scene queues. The stage is already taken here, so it has to be
    // given back.
    if (!cage) co_return EndScene();

    ShowCinematicStripes({.point = ConvertColRowToVector2(tile - TileCastle{1, 1}),
                          .size = Framed(stage::closeUpZoom),
                          .returnZoomBack = true});
    // For a cage at (5, 5) the guides stand at (4, 5) and (5, 4), the camera looks at (4, 4), and
    // the freed creature walks on to (3, 3).
    SendGuides({tile - TileCastle{1, 0}, tile - TileCastle{0, 1}}, Flight::fast);
    co_await Seconds(0.5);
    // Both are set before the cage opens, so that a birth during the opening is not missed. A cage
    // whose tag is not among the prisoners leaves the flag down: the scene does not wait and goes
    // on without a prisoner.
    prisoner = nullptr;
    prisonCutScene = boardCastle->families.prisoners.contains(cage->Tag());
    boardCastle->OpenMoveableCage(cage);
    while (prisonCutScene) co_await NextFrame();

    co_await WalkOn(prisoner, tile - TileCastle{2, 2});
    co_await Seconds(0.5);
    co_await Say(roomID);
    SendGuidesHome();

    // Kept in a constant because OpenTreasury changes the room state it is read from, and the
    // answer is needed again afterwards.
    const bool opensTreasury =
        roomID == storyRoom::dragon && boardCastle->StateOfRoom(storyRoom::treasury) <= RoomState::outOfReach;
    if (opensTreasury) co_await OpenTreasury();
    // Replaces the waiting weights that WalkOn gave the creature; without this it would go on
    // standing on its mark.
    if (prisoner) prisoner->weights = opensTreasury ? goldDigger : freedPrisoner;
    EndScene();
    if (opensTreasury) co_await Seconds(4.5);
    gameStartManager->RateMe();
}

Routine CinematicManager::OpenTreasury() {
    if (prisoner) CameraFollowObject(prisoner->object());
    co_await WalkOn(prisoner, stage::beforeTreasuryDoor);
    if (const Ref<ClickableInCastle> door = HandOverTreasuryKey()) {
        co_await Seconds(0.5);
        door->OpenRoom();
    }
    co_await Seconds(1.5);
    // Ends the Follow routine, which watches this flag.
    cameraFollowingObject = false;
}

// Looks for the door on both sides, and leaves the save record untouched when there is none. The
// room state changes together with the key count, and both callers test that state before they
// come here, so that one key is not given twice.
ClickableInCastle* CinematicManager::HandOverTreasuryKey() {
    ClickableInCastle* door = boardCastle->doorsRightDown.At(stage::treasuryDoor);
    if (!door) door = boardCastle->doorsLeftDown.At(stage::treasuryDoor);
    if (!door) return nullptr;

    SaveData& record = boardCastle->Save();
    ++record.levelKeys;
    record.roomStates[storyRoom::treasury] = RoomState::locked;
    door->UpdateScore(record.levelKeys);
    return door;
}

// Only the dragon opens the treasury. If the game was closed during its scene, the key is waiting at the door.
void CinematicManager::FinishInterruptedRescue() {
    if (boardCastle->StateOfRoom(storyRoom::dragon) < RoomState::open ||
        boardCastle->StateOfRoom(storyRoom::treasury) > RoomState::outOfReach) {
        return;
    }
    // A cage still standing in the dragon's room means that the rescue has yet to happen, and its
    // scene will give the key.
    const bool isStillCaged = std::ranges::any_of(boardCastle->AllItems(), [this](const MoveableInCastle* item) {
        return boardCastle->GetRoomNumber(item->tile) == storyRoom::dragon &&
               Contains(boardCastle->families.prisonTags, item->Tag());
    });
    if (!isStillCaged) HandOverTreasuryKey();
}

void CinematicManager::PlayDialogAfterDoor(ClickableInCastle& crystal) { StartRoutine(DialogAfterDoor(crystal)); }

Routine CinematicManager::DialogAfterDoor(Ref<ClickableInCastle> crystal) {
    // Tile and room are read before the wait for the stage. The dialog number is the room's plus
    // 100, so room 12 has dialog 112, apart from the cage dialogs, which use the plain room
    // number.
    const TileCastle tile = crystal->tile;
    const int roomID = crystal->roomID, dialog = castleDialog::AfterDoor(roomID);
    cutsceneCooldown = true;
    if (!dialogCastleManager->DialogExists(dialog)) {
        // The cooldown was raised above, so the way out without a dialog has to lower it as well.
        co_await CutSceneCooldownReset();
        co_return;
    }

    co_await TakeTheStage(1.5);
    ShowCinematicStripes(
        {.point = crystal->object().Position(), .size = Framed(stage::closeUpZoom), .returnZoomBack = true});
    if (gameStartManager->isUIOpen) gameStartManager->BackButton();
    SendGuides({tile + TileCastle{0, 2}, tile + TileCastle{2, 0}}, Flight::fast);
    co_await Seconds(1);

    const bool hasEvilina = dialogCastleManager->DialogWithEvilina(dialog);
    if (hasEvilina) {
        boardCastle->evelinaNPC->view.cloud->Show();
        co_await EvilinaEnters(tile - TileCastle{1, 1});
    }
    co_await Say(dialog);
    constexpr int newRuins = 7;
    // The curse and the ruins come after the talk but before Evilina goes, so she is still there
    // when they appear.
    if (roomID == storyRoom::curses) CurseTheCastle();
    if (roomID == storyRoom::ruins) boardCastle->CreateNewMoveables(tile, newRuins, "Castle_Ruins_01");
    if (hasEvilina) co_await EvilinaLeaves();

    SendGuidesHome();
    boardCastle->DeductSleepingTimer(static_cast<int>(boardCastle->creatures.size()));
    // Comes before the wait below, which lasts until the first creature is awake.
    boardCastle->creatureHouse->WakeUpAllCreatures();
    if (roomID == storyRoom::curses || roomID == storyRoom::ruins) {
        while (tutorialManager->IsFirstCreatureAsleep()) co_await NextFrame();
        log().Info("Starting mandatory grey / ruin tutorial");
        roomID == storyRoom::curses ? tutorialManager->ForceStartUngreyTutorial()
                                    : tutorialManager->ForceStartRuinTutorial();
    }
    // The stage is held until the tutorial has been started, so that a queued scene cannot come in
    // between.
    EndScene();
    co_await CutSceneCooldownReset();
}

// Rooms 33 to 35 are spared. The items are saved once after the loop, not one by one.
void CinematicManager::CurseTheCastle() {
    for (MoveableInCastle* item : boardCastle->GetMoveabalesInUnlockedRooms()) {
        if (!IsPaidRoom(boardCastle->GetRoomNumber(item->tile))) boardCastle->CurseMoveableItem(item, 1);
    }
    boardCastle->gameData->SaveMoveables();
}

Routine CinematicManager::CutSceneCooldownReset() {
    co_await Seconds(2.5);
    cutsceneCooldown = false;
}

}  // namespace brisk
