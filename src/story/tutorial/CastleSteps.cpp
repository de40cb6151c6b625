/*
 * Runs the scripted castle lessons, from the first merge and the mana count through the cage, the
 * mage's waking and first fetch, to the first door. A lesson puts up a card or the pointing hand,
 * then usually polls the board or the save record until the player has done what was asked. The
 * lessons that own a step end it with CompleteStep, and they reach that call even when the goal
 * was met beforehand, so a restart in the middle does not leave them waiting. Since items and
 * figures can vanish during a wait, they are held as Ref and tested again after it.
 */
#include <cstdlib>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "castle/creatures/NPCInCastle.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Sprite.h"
#include "state/SaveData.h"
#include "story/CinematicManager.h"
#include "story/TutorialManager.h"
#include "story/rules/Roles.h"
#include "story/rules/TutorialSteps.h"

namespace brisk {

// Returns as soon as the hand is pointing: it neither waits for the merge nor completes the step.
Routine TutorialManager::ShowMergeTutorial() {
    cinematicManager->MoveCameraToPosition(boardCastle->TilePosition(stage::firstRoomCam));
    cinematicManager->SendGuides(stage::watching, CinematicManager::Flight::fast);
    tutorialHintPanelBottom.Show("hint_menu_000");
    MoveableInCastle* item = boardCastle->allBoardItems[stage::firstMergeItem];
    // With nothing on that tile the camera, guides and card are already in place, and just the
    // hand is left out.
    if (!item) co_return;
    PointAt(item->object(), HandMoveType::swipe, boardCastle->TilePosition(stage::firstMergeGoal));
    morganaHand->morganaHandChair->SetPicture(boardCastle->ChoseMoveableImageByTag(item->Tag()));
}

Routine TutorialManager::KeepMergingTutorial() {
    const Vec2 room = boardCastle->TilePosition(stage::firstRoomCam);
    // After a restart the camera is still in the courtyard.
    if (gameStartManager->IsCurtainClosed()) cinematicManager->SetCameraPos(room);
    co_await Seconds(3);
    tutorialHintPanelBottom.ShowShort("hint_menu_001", "icons/mana");
    cinematicManager->ZoomCamera(cinematicManager->Framed(stage::firstRoomCamZoom));
    // The count is brought into sight once the zoom is done, while the step already watches the mana.
    StartRoutine(ShowTheCrystalsCountAfterTheZoom());

    // A quick player may have spent the mana on the crystal already.
    const int required = boardCastle->castleRoomLayout[storyRoom::gateHall].scoreRequired;
    // Mana alone is no sure sign of success, because spending it lowers the score again; the
    // room's state ends the wait in that case.
    while (record().scoreCastle < required && boardCastle->StateOfRoom(storyRoom::gateHall) < RoomState::open) {
        co_await Seconds(0.1);
    }
    tutorialHintPanelBottom.Hide();
    CompleteStep(step::keepMerging);
    co_await Seconds(1.5);
}

// The crystal's bar counts the mana up to what the step asks for. It is brought into sight between the top bar and
// the card together with the furniture around the first merge, so that the player sees how much is still wanted.
Routine TutorialManager::ShowTheCrystalsCountAfterTheZoom() {
    co_await Seconds(CinematicManager::moveSeconds);
    // The step may have been completed during the wait, and then the camera must not be pulled
    // back to the crystal.
    if (record().tutorialStep == step::keepMerging) ShowTheCrystalsCount();
}

// Joins everything that should be visible into one world rectangle and asks the camera to fit it
// into the screen area left free. The panels' boxes are compared with the screen size, so both
// have to be in the same units, with y growing upwards. On a screen 1000 wide the free area runs
// from 120 to 880.
void TutorialManager::ShowTheCrystalsCount() {
    const ClickableInCastle* crystal = nullptr;
    for (const ClickableInCastle* building : boardCastle->BuildingsOfKind(ClickableObjectType::roomCrystal)) {
        if (building->roomID == storyRoom::gateHall) crystal = building;
    }
    // Without an active bar there is no count to show, so the camera stays where it is.
    if (!crystal || !crystal->view.hitPointBar.root->IsActive()) return;
    constexpr float clearOfTheSideButtons = 120, clearOfTheEdges = 24;
    const Vec2 screen = engine().ScreenSize();
    const float below = tutorialHintPanelBottom.root->WorldBox().max.y + clearOfTheEdges;
    const float above = gameStartManager->hud.panelTop->WorldBox().min.y - clearOfTheEdges;
    const Rect free{{clearOfTheSideButtons, below}, {screen.x - clearOfTheSideButtons, above}};
    // The bar's icon and count reach beyond its back.
    Rect world = crystal->view.hitPointBar.root->WorldBox();
    for (const Object* part : crystal->view.hitPointBar.root->Children()) world = world.Joined(part->WorldBox());
    constexpr int nearby = 1;
    for (const MoveableInCastle* item : boardCastle->AllItems()) {
        // With the centre at column 32, row 22, this takes columns 31 to 33 and rows 21 to 23. An
        // item on the first merge's starting tile (33, 23) counts, one on its goal (34, 24) does
        // not.
        const TileCastle away = item->tile - stage::firstRoomCam;
        if (std::abs(away.column) <= nearby && std::abs(away.row) <= nearby) {
            world = world.Joined(item->object().WorldBox());
        }
    }
    cinematicManager->FrameCamera(world, free);
}

// Waits on the room's state, not on the building, so it works with a null building too: the card
// is shown without a hand. If the room has already reached the wanted state, nothing appears at
// all.
Routine TutorialManager::GuideToBuilding(Ref<ClickableInCastle> building, std::string_view term, int roomID,
                                         int wantedState) {
    if (boardCastle->StateOfRoom(roomID) >= wantedState) co_return;
    tutorialHintPanelBottom.Show(term);
    if (building) PointAt(building->object(), HandMoveType::tap);
    while (boardCastle->StateOfRoom(roomID) < wantedState) {
        // Once tapped, the building needs no hand, but the card stays until the room itself has
        // changed.
        if (building && building->isActivated) StopPointing();
        co_await NextFrame();
    }
    StopPointing();
    tutorialHintPanelBottom.Hide();
}

// The tag alone is not enough: a cage of the same kind in another room is passed over. Gives null
// when neither room holds one.
MoveableInCastle* TutorialManager::FindYellowCage() const {
    for (MoveableInCastle* item : boardCastle->AllItems()) {
        const int roomID = boardCastle->GetRoomNumber(item->tile);
        if (item->Tag() == itemTag::firstCage && (roomID == storyRoom::gateHall || roomID == storyRoom::entrance)) {
            return item;
        }
    }
    return nullptr;
}

Routine TutorialManager::UnlockCageTutorial() {
    co_await Seconds(0.1);
    const Ref<MoveableInCastle> cage = FindYellowCage();
    if (cage) {
        cinematicManager->MoveAndZoomCamera(cage->object().Position(), CinematicManager::keepSize);
        co_await Seconds(2);
    }
    // Tested again because the player may have opened the cage during the two seconds of camera
    // movement.
    if (cage) {
        tutorialHintPanelBottom.Show("hint_menu_002");
        PointAt(cage->object(), HandMoveType::tap);
        while (cage) co_await NextFrame();
        StopPointing();
        tutorialHintPanelBottom.Hide();
    }
    // Runs with or without a cage, so a game resumed after the opening still completes the step.
    // The figure may not exist yet, hence the test.
    if (CreatureInCastle* mage = FirstFigure()) mage->weights = onlyWaits;
    CompleteStep(step::cage);
    co_await Seconds(0.5);
}

// Null has two meanings here: there is no creature, or the first one has no figure in the castle
// yet.
CreatureInCastle* TutorialManager::FirstFigure() const {
    return boardCastle->creatures.empty() ? nullptr : boardCastle->creatures.front()->creatureInCastle.Get();
}

// Also false when there are no creatures, so a false result does not prove that a mage is awake.
bool TutorialManager::IsFirstCreatureAsleep() const {
    return !boardCastle->creatures.empty() && boardCastle->creatures.front()->isSleeping;
}

Routine TutorialManager::UntilMageIsUp() {
    if (boardCastle->creatures.empty()) co_await Seconds(1);
    // The game was closed between the opening of the cage and the mage's first step.
    if (boardCastle->creatures.empty()) {
        boardCastle->CreateNewCreatures(stage::mageSecondRoom, 1, std::string(itemTag::firstMage), true);
    }
    // Waking comes before the wait below, which ends once the first creature has a figure.
    if (IsFirstCreatureAsleep()) boardCastle->creatureHouse->WakeUpAllCreatures();
    while (!FirstFigure()) co_await NextFrame();
}

Routine TutorialManager::FirstWakeUpTutorial() {
    // Everything below reads the front of the creature list, so the list must be filled first.
    if (boardCastle->creatures.empty()) co_await UntilMageIsUp();
    cinematicManager->SendGuides(stage::door, CinematicManager::Flight::fast);
    while (!boardCastle->creatures.front()->creatureLoaded) co_await NextFrame();

    // A mage that was left awake with no energy goes to bed first, and is then woken like any other.
    do {
        if (IsFirstCreatureAsleep()) {
            co_await TeachWaking();
            // Completed before the fetch is watched, so that a mage who dozes off afterwards does
            // not bring the lesson round again.
            CompleteStep(step::wakeUp);
        }
        co_await Seconds(0.3);
        co_await WatchMageFetch();
    } while (record().tutorialStep == step::wakeUp && IsFirstCreatureAsleep());
    // Needed for a mage who was awake all along; after a waking lesson this is the second call for
    // the same step.
    CompleteStep(step::wakeUp);
}

// Steers the mage through its weights: fetching alone until it carries something, then roaming
// alone, so that it does not set out for a second load. The mage is tested around each wait, and
// the card is hidden even if it has disappeared.
Routine TutorialManager::WatchMageFetch() {
    const Ref<CreatureInCastle> mage = FirstFigure();
    if (!mage) co_return;
    tutorialHintPanel.Show("hint_menu_005");
    mage->weights = onlyFetches;
    while (mage && !mage->IsCarrying()) co_await NextFrame();
    if (mage) mage->weights = onlyRoams;
    while (mage && mage->IsCarrying()) co_await Seconds(0.5);
    tutorialHintPanel.Hide();
}

Routine TutorialManager::MakeMageLazy() {
    while (!FirstFigure()) co_await NextFrame();
    // The step is read after the wait, since it may have moved on before the figure appeared.
    if (record().tutorialStep < menusOpenStep) FirstFigure()->weights = onlyRoams;
}

Routine TutorialManager::FirstDoorOpened() {
    co_await Seconds(0.1);
    // Both guides are placed on their marks outright before being sent there, so they do not have
    // to cross the castle.
    boardCastle->merlinNPC->SetPosition(stage::door.merlin);
    boardCastle->morganaNPC->SetPosition(stage::door.morgana);
    cinematicManager->SendGuides(stage::door, CinematicManager::Flight::fast);
    cinematicManager->SetCameraPos(boardCastle->TilePosition(stage::doorCam));
    cinematicManager->ZoomCamera(stage::furnitureTwoZoom);
    co_await Seconds(1.5);

    co_await GuideToBuilding(boardCastle->FindActiveDoor(), "hint_menu_006", storyRoom::firstDoor, RoomState::fogged);
    gameStartManager->SaveCameraPosition();
    CompleteStep(step::firstDoor);
}

}  // namespace brisk
