/*
 * Gives a building its first look and leads taps to the action for its kind. OnMoveableMouseDown
 * subscribes the building to the tap manager, and the result comes back through OnTapDetected as a
 * single or double tap. A single tap is chosen by kind and mostly handed to the board, while a
 * double tap sends a creature to work. Both ends ask the board whether it takes presses, since
 * that can change between them.
 */
#include "castle/ClickableInCastle.h"

#include "castle/BoardCastle.h"
#include "castle/BoardHintManager.h"
#include "platform/engine/Animator.h"
#include "platform/services/Log.h"
#include "state/UISoundManager.h"

namespace brisk {

using enum ClickableObjectType;

ClickableInCastle::ClickableInCastle(BoardCastle& board, ClickableObjectType kind, int roomID, TileCastle tile,
                                     BuildingView view)
    : clickableObjectType(kind), roomID(roomID), tile(tile), view(std::move(view)), board(board) {}

int ClickableInCastle::StateOfRoom() const { return board->StateOfRoom(roomID); }

// Switches only the body, not the object that carries this component.
void ClickableInCastle::SetVisible(bool visible) { view.body->SetActive(visible); }

void ClickableInCastle::OnFirstRun() {
    switch (clickableObjectType) {
        case roomCrystal:
            // Old and new points are the same here, so the bar starts where it ends and does not
            // slide up from zero.
            if (StateOfRoom() == RoomState::fogged) UpdateHPBar(hitPoints);
            break;
        case roomDoor:
            if (StateOfRoom() == RoomState::locked) UpdateHPBar(hitPoints);
            break;
        case treeMoney: UpdateMoneyTreeStatus(); break;
        case unlockRoom: UpdateUnlockRoomStatus(); break;
        case creatureHouse: view.animator->SetFlag("isCreatureHouse", true); break;
        case reserveItems:
            view.animator->SetFlag("isReserveItem", true);
            UpdateReserveItems();
            break;
        default: break;
    }
}

void ClickableInCastle::OnMoveableMouseDown() {
    // The click sounds even when the board takes no presses; the animation and the tap do not
    // follow.
    board->uiSoundManager->FingerClick();
    if (!board->TakesPresses()) return;
    ClickAnimation();
    board->tapManager->Subscribe(*this);
}

void ClickableInCastle::ClickAnimation() { view.animator->Play("isClicked"); }

void ClickableInCastle::OnTapDetected(bool isDoubleTap) {
    if (board->TakesPresses()) isDoubleTap ? DoubleTapped() : SingleTapped();
}

void ClickableInCastle::SingleTapped() {
    const bool isOpen = StateOfRoom() == RoomState::open;
    const bool hasAllFeatures = board->StateOfRoom(milestoneRoom::allFeatures) >= RoomState::fogged;
    switch (clickableObjectType) {
        // Crystals and doors check their room's state themselves, unlike the cases below that test
        // it here.
        case roomCrystal: CrystalTapped(); break;
        case roomDoor: DoorTapped(); break;
        case creatureHouse: board->OpenCreatureHouse(); break;
        case reserveItems: board->CreateItemFromReserve(); break;
        case treasury:
            if (isOpen) board->OpenTreasury();
            break;
        case ballVideos:
            if (!isOpen) break;
            log().Info("Click on ball videos " + object().Name());
            board->panels->OpenBonusesMenu();
            break;
        case treeMoney:
            if (hasAllFeatures) board->MoneyTreeTapped();
            break;
        case unlockRoom:
            if (hasAllFeatures) board->PayedRoomTapped(roomID);
            break;
        case furnitureGenerator:
        // Work places ignore a single tap, as work is ordered with a double one.
        case goldGenerator: break;
    }
}

void ClickableInCastle::DoubleTapped() {
    if (!IsAvailableForWork()) return;
    // Looks for a free place first, so no creature is sent to work while the board is full.
    board->FindEmptyPlaceOnAllBoard() ? OrderCreatureToWork() : board->ShowNoSpaceText();
}

void ClickableInCastle::ShowHintBubble() {
    // One bubble at a time: a repeated call neither adds another nor tells the hint manager again.
    if (view.hintBar) return;
    view.hintBar = AddBubble(object(), view.overhead, Tr("TapTwice"));
    if (board->boardHintManager) board->boardHintManager->OnBubbleShown(*this);
}

void ClickableInCastle::HideHintBubble() {
    if (view.hintBar) view.hintBar->Destroy();
}

}  // namespace brisk
