/*
 * Plays the tutorial scenes of the castle: the arrival by balloon, the crystal, the furniture and
 * the first door. They do not queue for the stage, so each lowers cutsceneFinished itself at the
 * start and raises it when the talking is over, which frees the board for the player. After that
 * the hints and the pointing hand take over, and the first three record their step as complete.
 * The mage is held by Ref and checked again after waits, since it can go to sleep or disappear at
 * any time.
 */
#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "castle/creatures/NPCInCastle.h"
#include "meta/GameStartManager.h"
#include "story/CinematicManager.h"
#include "story/TutorialManager.h"
#include "story/dialogs/DialogCastleManager.h"
#include "story/rules/Roles.h"
#include "story/rules/TutorialSteps.h"

namespace brisk {
namespace {

/// Still on the board, with work left in it or a box in its arms.
bool IsAtWork(const CreatureInCastle* mage) { return mage && mage->creatureState != CreatureState::sleeping; }

/// One tap too many stops the mage at the box, where it would take every further tap for itself.
bool IsLoiteringBefore(const CreatureInCastle& mage, const ClickableInCastle& box) {
    // Being on the box's tile is not enough: with a target or on the move, the mage already has
    // something to do.
    return mage.tile == box.tile && !mage.target && !mage.isMoving;
}

}  // namespace

Routine CinematicManager::ShowBalloonTutorial() {
    cutsceneFinished = false;
    const Ref<Object> houseBar = boardCastle->creatureHouse->view.hitPointBar.root;
    houseBar->Hide();
    // No place is given, because LandBalloon directs the camera itself. The stripes wait for the
    // dialog as well as for the end of the scene.
    ShowCinematicStripes({.size = 600, .hasDialog = true});
    co_await LandBalloon();

    // The follow in LandBalloon lowered this flag, so it is raised again for the loop below. Pan
    // lowers it once the camera is there.
    waitingForCamera = true;
    MoveAndZoomCamera(boardCastle->treeMoney->object().Position(), Framed(250));
    while (waitingForCamera) co_await NextFrame();
    co_await Say(castleDialog::arrival);
    co_await EvilinaEnters(stage::evilinaEntrance);
    co_await Say(castleDialog::evilina);
    co_await EvilinaLeaves();

    SendGuides(stage::firstRoom, Flight::slow);
    co_await Seconds(1);
    MoveCameraToPosition(ConvertColRowToVector2(stage::firstRoomCam));
    co_await UntilMerlinArrives();
    co_await Say(castleDialog::firstRoom);

    cutsceneFinished = true;
    tutorialManager->CompleteStep(step::arrival);
    houseBar->Show();
}

Routine CinematicManager::LandBalloon() {
    const Ref<NPCInCastle> balloon = boardCastle->balloonNPC;
    // The jump comes first, so the follow begins with no distance to make up.
    SetCameraPos(balloon->object().Position());
    CameraFollowObject(balloon->object());
    balloon->GoToTile(stage::balloonLanding, false, false);
    while (balloon->npcState == NPCState::moving) co_await Seconds(0.01);
    // Ends the follow while the balloon stands, so that the camera does not go with it when it
    // flies off.
    cameraFollowingObject = false;
    co_await Seconds(0.5);

    // The guides are set down before the passengers in the balloon are hidden, so they are not
    // missing in between.
    boardCastle->merlinNPC->SetPosition(stage::home.merlin);
    boardCastle->morganaNPC->SetPosition(stage::home.morgana);
    balloon->view.passengers->Hide();
    co_await Seconds(0.3);
    balloon->GoToTile(stage::balloonExit, false, false);
    co_await Seconds(1.3);
}

Routine CinematicManager::ShowCrystalTutorial() {
    cutsceneFinished = false;
    const Ref<ClickableInCastle> crystal = boardCastle->allBoardClickables[stage::secondRoomCam];
    if (crystal) ShowCinematicStripes({.point = crystal->object().Position(), .size = Framed(250), .hasDialog = true});
    SendGuides(stage::crystal, Flight::slow);
    co_await UntilMerlinArrives();
    co_await Say(castleDialog::crystal);
    // The board is locked while the stripes are up, so the scene has to end before the player is
    // guided to the crystal. The step counts as complete only when that guiding returns.
    cutsceneFinished = true;
    co_await Seconds(0.5);

    co_await tutorialManager->GuideToBuilding(crystal, "hint_menu_023", storyRoom::gateHall, RoomState::open);
    tutorialManager->CompleteStep(step::crystal);
    co_await Seconds(1);
}

Routine CinematicManager::ShowFurnitureTutorial() {
    TutorialManager& tutorial = *tutorialManager;
    cutsceneFinished = false;
    co_await tutorial.UntilMageIsUp();
    co_await IntroduceMage();

    const Ref<CreatureInCastle> mage = tutorial.FirstFigure();
    tutorial.tutorialHintPanelBottom.Show("hint_menu_024");
    co_await HaveBoxFetched(stage::furnitureBoxes[0]);
    tutorial.tutorialHintPanelBottom.Hide();
    // The step is complete with the first box. What follows is further practice, and is skipped if
    // the mage is already gone.
    tutorial.CompleteStep(step::furniture);
    if (!mage) co_return;
    CameraFollowObject(mage->object());
    ZoomCamera(stage::furnitureTwoZoom);
    co_await Seconds(0.5);

    tutorial.tutorialHintPanelBottom.Show("hint_menu_025");
    // Replaces the waiting weights left from its introduction, so that the mage now carries the
    // box away.
    if (mage) mage->weights = onlyFetches;
    co_await WhileMageCarries();
    cameraFollowingObject = false;
    co_await Seconds(0.2);

    MoveAndZoomCamera(ConvertColRowToVector2(stage::furnitureTwo), stage::furnitureTwoZoom);
    tutorial.tutorialHintPanelBottom.Show("hint_menu_026");
    // The first box was number 0, so the trips go on with 1, 0, 1 and so on until the mage falls
    // asleep or is gone.
    for (int trip = 1; IsAtWork(mage); ++trip) {
        co_await HaveBoxFetched(stage::furnitureBoxes[trip % 2]);
        co_await WhileMageCarries();
        // Lets at least one frame pass in each round, even when both waits above return at once.
        co_await NextFrame();
    }

    tutorial.tutorialHintPanelBottom.Hide();
    // Stays with the mage until it no longer exists; the tutorial ends only then.
    if (mage) CameraFollowObject(mage->object());
    while (mage) co_await NextFrame();
    co_await Seconds(1);
}

Routine CinematicManager::IntroduceMage() {
    const Ref<CreatureInCastle> mage = tutorialManager->FirstFigure();
    ShowCinematicStripes({});
    // The camera goes there only if the tile has a floor; otherwise the talk takes place in the
    // present view.
    if (boardCastle->HasFloor(stage::secondRoomDialogCam)) {
        MoveAndZoomCamera(ConvertColRowToVector2(stage::secondRoomDialogCam), Framed(stage::closeUpZoom));
    }
    SendGuides(stage::secondRoom, Flight::fast);
    co_await WalkOn(mage, stage::mageSecondRoom);
    co_await Seconds(0.5);
    co_await Say(castleDialog::furniture);

    cutsceneFinished = true;
    MoveAndZoomCamera(ConvertColRowToVector2(stage::furnitureOne), stage::furnitureOneZoom);
    co_await Seconds(0.5);
    SendCreature(mage, stage::mageAtFurniture);
    co_await Seconds(0.7);
    // SendCreature marked the walk as the player's order. HaveBoxFetched takes a target with that
    // mark for a mage already on its way and would not point at the box.
    if (mage) mage->isOrderedByPlayer = false;
}

// Any box will do: the player may pick another, and the mage may have.
Routine CinematicManager::HaveBoxFetched(TileCastle boxTile) {
    const Ref<ClickableInCastle> box = boardCastle->allBoardClickables[boxTile];
    const Ref<CreatureInCastle> mage = tutorialManager->FirstFigure();
    // Checks the situation anew on every frame until the mage carries something or can no longer
    // work. The first branch also covers a missing box, so the later ones may use it. A mage
    // without action points ends the pointing but not the loop, which then waits for it to recover
    // or fall asleep.
    while (IsAtWork(mage) && !mage->IsCarrying()) {
        const bool isOnItsWay = mage->target && mage->isOrderedByPlayer;
        if (!box || !box->IsAvailableForWork() || mage->actionPoints <= 0 || isOnItsWay) {
            tutorialManager->StopPointing();
        } else if (IsLoiteringBefore(*mage, *box)) {
            // Starts the work for a mage that has stopped at the box, so that the player needs no
            // further tap.
            box->WorkStartFurnitureOrGold(*mage);
        } else if (!tutorialManager->isTutorialMove) {
            // Asked for only while no tutorial move is showing, so the hand is not started afresh
            // on every frame.
            tutorialManager->PointAt(box->object(), HandMoveType::taptap);
        }
        co_await NextFrame();
    }
    // The loop can end with the hand still showing, for instance when the mage picks up another
    // box.
    tutorialManager->StopPointing();
}

Routine CinematicManager::WhileMageCarries() {
    const Ref<CreatureInCastle> mage = tutorialManager->FirstFigure();
    while (mage && mage->IsCarrying()) co_await NextFrame();
}

Routine CinematicManager::ShowDoorTutorial() {
    cutsceneFinished = false;
    co_await Seconds(0.3);
    if (gameStartManager->IsLeaving()) {
        // The flag was lowered above and the scene ends here, so it is raised again; otherwise any
        // stripes shown would stay up.
        cutsceneFinished = true;
        co_return;
    }
    ShowCinematicStripes({});
    MoveAndZoomCamera(ConvertColRowToVector2(stage::doorCam), Framed(stage::closeUpZoom));
    SendGuides(stage::door, Flight::fast);
    co_await Seconds(0.5);
    co_await Say(castleDialog::firstDoor);
    cutsceneFinished = true;
    co_await Seconds(0.5);
    tutorialManager->tutorialHintPanel.Show("hint_menu_014");
    tutorialManager->tutorialArrow->PointAt(gameStartManager->hud.startButton);
}

}  // namespace brisk
