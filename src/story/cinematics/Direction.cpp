/*
 * Holds the building blocks that the scenes are put together from: taking and leaving the stage,
 * speaking a dialog, and moving guides, creatures and Evilina. OnFirstRun looks up the managers
 * and the camera that all of them use. A scene that queues calls TakeTheStage first and EndScene
 * last, and awaits the other routines in between, so that each step ends before the next begins.
 */
#include "castle/BoardCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "castle/creatures/NPCInCastle.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Engine.h"
#include "state/UISoundManager.h"
#include "story/CinematicManager.h"
#include "story/TutorialManager.h"
#include "story/dialogs/DialogCastleManager.h"
#include "story/rules/Roles.h"

namespace brisk {
namespace {

constexpr double teleportSeconds = 2.5;

}  // namespace

void CinematicManager::OnFirstRun() {
    boardCastle = FindAny<BoardCastle>();
    // The camera comes from the board, so the board has to be found first. The rescue check at the
    // end reads it too, and is made only on a board that is already built.
    cameraMain = boardCastle->cameraMain;
    gameStartManager = FindAny<GameStartManager>();
    dialogCastleManager = FindAny<DialogCastleManager>();
    tutorialManager = FindAny<TutorialManager>();
    if (boardCastle->isBuilt) FinishInterruptedRescue();
}

// Keeps the width in view on screens taller than 16 to 9, and leaves the size alone on others. At
// 1080 by 2160 the factor is 2 * 9 / 16 = 1.125, so 400 becomes 450.
float CinematicManager::Framed(float size) const {
    const Vec2 screen = engine().ScreenSize();
    return size * std::max(screen.y / screen.x * 9 / 16, 1.0f);
}

// A scene waits for the one before it, and for a player who has slipped away into a level.
Routine CinematicManager::TakeTheStage(double delay) {
    cutsceneFinished = false;
    co_await Seconds(delay);
    while (isStageTaken || AreStripesShown() || gameStartManager->IsCurtainClosed()) co_await NextFrame();
    isStageTaken = true;
    // Lowered again because the scene before raised it on leaving. Left raised, it would let this
    // scene's stripes close without waiting for its end.
    cutsceneFinished = false;
}

// Raising cutsceneFinished lets the stripes close, and the next scene waits for them as well as
// for the stage. A scene that gives up after taking the stage must come through here too, or those
// in the queue wait forever.
void CinematicManager::EndScene() {
    isStageTaken = false;
    cutsceneFinished = true;
}

// A dialog that does not exist counts as finished from the start, so this returns without waiting.
Routine CinematicManager::Say(int dialogNumber) {
    dialogCastleManager->StartDialog(dialogNumber);
    while (!dialogCastleManager->dialogFinished) co_await NextFrame();
}

void CinematicManager::SendGuides(stage::Marks marks, Flight flight) {
    boardCastle->merlinNPC->GoToTile(marks.merlin, flight == Flight::fast, true);
    boardCastle->morganaNPC->GoToTile(marks.morgana, flight == Flight::fast, true);
}

void CinematicManager::SendGuidesHome() {
    boardCastle->merlinNPC->GoToTile(stage::home.merlin, false, false);
    boardCastle->morganaNPC->GoToTile(stage::home.morgana, false, false);
}

// Only Merlin is watched; Morgana may still be on her way.
Routine CinematicManager::UntilMerlinArrives() {
    while (boardCastle->merlinNPC->npcState == NPCState::moving) co_await Seconds(0.01);
    co_await Seconds(0.5);
}

void CinematicManager::SendCreature(CreatureInCastle* creature, TileCastle mark) {
    if (!creature) return;
    // Keeps the creature from wandering off its mark. The weights stay like this until someone
    // sets others, so a scene has to give it a new role afterwards.
    creature->weights = onlyWaits;
    creature->ResetTarget();
    creature->GoToTile(mark);
    creature->isOrderedByPlayer = true;
}

// The creature can disappear during the walk, so it is checked again on every frame and before the
// turn. With none at all the routine ends at once.
Routine CinematicManager::WalkOn(Ref<CreatureInCastle> creature, TileCastle mark) {
    SendCreature(creature, mark);
    while (creature && creature->creatureState == CreatureState::moving) co_await NextFrame();
    if (creature) creature->RotateToDirection(creature->object().Position().x + 1);
}

Routine CinematicManager::EvilinaEnters(TileCastle tile) {
    boardCastle->evelinaNPC->EvilinaTeleportIn(tile);
    boardCastle->uiSoundManager->EvilTeleport();
    co_await Seconds(teleportSeconds);
}

Routine CinematicManager::EvilinaLeaves() {
    boardCastle->evelinaNPC->EvilinaTeleportOut(stage::evilinaExit);
    boardCastle->uiSoundManager->EvilTeleport();
    co_await Seconds(teleportSeconds);
}

}  // namespace brisk
