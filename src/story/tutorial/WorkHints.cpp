/*
 * Shows the player where creatures can work: at boxes when mana is short, and at ruins or grey
 * items as chores. HintWork and HintAtChore open a hint, fill soughtByHint for the far pointers
 * and hand HoldHint a condition under which the hint still applies. ShowWorkHintLabelOnly runs
 * beside the lessons and taps a free box by itself. They share one hand, and morganaHandTarget
 * tells who has it: the label and the chores start only when it is free.
 */
#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/Picking.h"
#include "castle/creatures/CreatureInCastle.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "state/SaveData.h"
#include "story/CinematicManager.h"
#include "story/TutorialManager.h"
#include "story/rules/Roles.h"
#include "story/rules/TutorialSteps.h"

namespace brisk {
namespace {

/// The item waits for a creature in a room that was open before `roomID`, and none stands in the way of a tap.
bool IsChoreBefore(const BoardCastle& board, const MoveableInCastle* item, int roomID) {
    if (!item || item->takenByCreature || board.IsTileLocked(item->tile)) return false;
    // Tests the point that the fingertip touches, not the item's origin, since a creature standing
    // there would be picked instead of the item.
    if (PickAt(board, item->object().Position() + Vec2(0, MorganaHand::fingertipHeight)).creature) return false;
    const int itsRoom = board.GetRoomNumber(item->tile);
    // Rooms are compared by number: with a roomID of 5, an item in room 4 passes and one in room 5
    // does not. The gate hall passes whatever its number.
    return itsRoom < roomID || itsRoom == storyRoom::gateHall;
}

}  // namespace

// False means that nothing was changed. True means that the words are up, even if no box was found
// to mark.
bool TutorialManager::HintWork() {
    if (!boardCastle->NeedMoreMana() || !boardCastle->AvailableCreatureWithEnergyExists()) return false;
    BeginHint(HintType::collectBoxes, "hint_menu_020");
    // The words send the player to a box: the one that the hand taps, or else a free one, is brought into view and
    // marked.
    ClickableInCastle* box = FindFreeBox();
    // A box that the hand is already tapping replaces the free one, so that the bubble and the
    // hand do not point at two different boxes.
    for (const TileCastle tile : stage::furnitureBoxes) {
        ClickableInCastle* tapped = boardCastle->allBoardClickables[tile];
        if (tapped && morganaHandTarget == &tapped->object()) box = tapped;
    }
    if (box) {
        const Rect screen{{}, engine().ScreenSize()};
        // The negative growth shrinks the screen, so a box close to the edge also counts as out of
        // view and moves the camera.
        if (!screen.Grown(-100).Contains(boardCastle->cameraMain->WorldToScreen(box->object().Position()))) {
            cinematicManager->MoveAndZoomCamera(box->object().Position(), CinematicManager::keepSize);
        }
        box->ShowHintBubble();
        hintedBox = box;
        // PointFar takes this list before it considers the hand's own target.
        soughtByHint = {{box->object(), "buildings/generator_box"}};
    }
    HoldHint([this] { return !boardCastle->IsAllCreaturesAsleep(); });
    return true;
}

// The first match in the order of stage::furnitureBoxes wins. The result is null when every box is
// missing, taken or not ready for work.
ClickableInCastle* TutorialManager::FindFreeBox() const {
    for (const TileCastle tile : stage::furnitureBoxes) {
        ClickableInCastle* box = boardCastle->allBoardClickables[tile];
        if (box && box->IsAvailableForWork() && !box->takenByCreature) return box;
    }
    return nullptr;
}

Routine TutorialManager::ShowWorkHintLabelOnly() {
    while (IsWorkLabelWanted(record().roomStates)) {
        co_await Seconds(0.1);
        // Held as a Ref because the box may go away during the waits below; that is why it is
        // tested again after each of them.
        const Ref<ClickableInCastle> box = FindFreeBox();
        if (box && !morganaHandTarget && boardCastle->AvailableCreatureWithEnergyExists()) {
            box->ShowHintBubble();
            PointAt(box->object(), HandMoveType::taptap);
            // Lets PointFar recognise this tapping as a side errand and keep quiet about it while
            // the top card is shown.
            boxTappedBeside = box->object();
            // A lesson may point the hand elsewhere during a wait. Stopping it without this test
            // would take the hand away from that lesson.
            const auto ownsHand = [&] { return box && morganaHandTarget == &box->object(); };
            while (ownsHand() && !box->takenByCreature && box->IsAvailableForWork() &&
                   !boardCastle->IsAllCreaturesAsleep()) {
                co_await Seconds(0.1);
            }
            if (ownsHand()) StopPointing();
            boxTappedBeside = nullptr;
            if (box) box->HideHintBubble();
        }
        // Runs after a failed try as well, so a new box is looked for about 3.1 seconds after the
        // last attempt ended.
        co_await Seconds(3);
    }
}

Routine TutorialManager::ForceStart(Hint hint) {
    const Ref<CreatureInCastle> worker = FirstFigure();
    if (worker) {
        // HintAtChore refuses when no available creature has energy, so the worker is given a
        // point first.
        worker->actionPoints = 1;
        worker->weights = onlyWaits;
        worker->StandBy();
    }
    // Between two waits a creature is idle for a moment, and does not count as free.
    while (gameStartManager->isUIOpen || !cinematicManager->IsIdle() ||
           (worker && worker->creatureState == CreatureState::idle)) {
        co_await NextFrame();
    }

    contextualHintCo.Stop();
    EndHint();
    tutorialHintPanel.Hide();
    // The hand has to be let go before HintAtChore, which returns at once while morganaHandTarget
    // is set.
    StopPointing();
    HintAtChore(hint);
}

// All conditions are tested before BeginHint, so a refusal leaves the screen as it was.
bool TutorialManager::HintAtChore(Hint hint) {
    const bool isRuin = hint == Hint::ruins;
    const Ref<MoveableInCastle> item = isRuin ? FindRuinsForHint() : FindGreyObject();
    if (!item || morganaHandTarget || !boardCastle->AvailableCreatureWithEnergyExists()) return false;

    BeginHint(isRuin ? HintType::ruins : HintType::cursed, isRuin ? "hint_menu_027" : "hint_menu_028");
    tutorialHintPanel.ShowCloseButton();
    cinematicManager->MoveAndZoomCamera(item->object().Position(), cinematicManager->Framed(200));
    hintedItem = item;
    soughtByHint = {{item->object(), boardCastle->ChoseMoveableImageByTag(item->Tag())}};
    item->ShowHintBubble(HintBubble::tapTwice);
    PointAt(item->object(), HandMoveType::taptap);
    // The item is captured as a Ref, so its removal ends the hint, as does a creature taking it,
    // the hand moving to another target or all creatures falling asleep.
    HoldHint([this, item] {
        return item && !item->takenByCreature && morganaHandTarget == &item->object() &&
               !boardCastle->IsAllCreaturesAsleep();
    });
    return true;
}

// Searches from the highest row number down and by rising column within a row, so the choice is
// the same for the same board.
MoveableInCastle* TutorialManager::FindRuinsForHint() const {
    for (int row = boardCastle->height - 1; row > 0; --row) {
        for (int column = 0; column < boardCastle->width; ++column) {
            MoveableInCastle* item = boardCastle->allBoardItems[{column, row}];
            if (IsChoreBefore(*boardCastle, item, storyRoom::ruins) && item->hitPoints > 0) return item;
        }
    }
    return nullptr;
}

// Goes by columns instead, from the highest number down, and by rising row within a column.
MoveableInCastle* TutorialManager::FindGreyObject() const {
    for (int column = boardCastle->width - 1; column > 0; --column) {
        for (int row = 0; row < boardCastle->height; ++row) {
            MoveableInCastle* item = boardCastle->allBoardItems[{column, row}];
            if (IsChoreBefore(*boardCastle, item, storyRoom::curses) && item->IsGrey()) return item;
        }
    }
    return nullptr;
}

}  // namespace brisk
