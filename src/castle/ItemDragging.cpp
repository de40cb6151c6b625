#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/Picking.h"
#include "platform/engine/Animator.h"
#include "state/SaveData.h"
#include "state/UISoundManager.h"

namespace brisk {
namespace {

/// The tutorial step in which the first cage must stay selected.
constexpr int cageStep = 4;

}  // namespace

void MoveableInCastle::OnMoveableMouseDown() {
    board->uiSoundManager->FingerClick();
    if (!board->TakesPresses()) return;
    view.animator->Play("itemCastle_click");
    firstTouchCoordinates = board->PointerInWorld();
    board->tapManager->Subscribe(*this);
    ReleaseCreature();
    if (IsGrey()) return;

    if (board->itemToMove != this) {
        if (canMove) otherMoveable = board->itemToMove;
        board->StartSelectAnimation(*this);
    }
    if (!canMove) return SelectThis();
    board->currentState = CastleState::boardMovingObject;
    isMoving = true;
    Wake();
}

Vec2 MoveableInCastle::FollowFinger() {
    const Vec2 finger = board->PointerInWorld();
    if (!isDragged && !HasMoved(firstTouchCoordinates, finger)) return RestPosition();
    isDragged = true;

    // The item keeps the grip that the finger took, so a tall one does not jump when it is picked up by its top.
    const Vec2 foot = board->TilePosition(tile) + finger - firstTouchCoordinates;
    if (const TileCastle under = board->TileAt(foot); under != tempTile && AcceptsDrop(under)) {
        tempTile = under;
        board->UpdateSelection();
    }
    UpdateOrderInLayer();

    constexpr float farthestLean = 26, lift = 7;
    return MoveTowards(board->TilePosition(tempTile), foot, farthestLean) + Vec2(0, lift);
}

bool MoveableInCastle::AcceptsDrop(TileCastle anchor) const {
    if (TilesEmptyOrOccupiedByThis(anchor)) return true;
    if (!size.IsSingle() || board->IsTileLocked(anchor)) return false;
    const MoveableInCastle* there = board->allBoardItems[anchor];
    return there && there->size.IsSingle() && !there->IsGrey();
}

void MoveableInCastle::LetGo() {
    isMoving = isDragged = false;
    otherMoveable = nullptr;
    tempTile = tile;
    UpdateOrderInLayer();
}

void MoveableInCastle::OnMoveableMouseUp() {
    if (!isMoving) return;
    if (!board->TakesPresses()) return board->CancelSelectAnimation();

    FollowFinger();
    const bool wasDragged = tempTile != tile || HasMoved(firstTouchCoordinates, board->PointerInWorld());
    const TileCastle target = tempTile;
    MoveableInCastle* other = otherMoveable;
    LetGo();
    // Before anything else, for what follows may start a cut-scene that locks the board.
    board->EndMovingObject();

    if (wasDragged) {
        Drop(target);
    } else if (other) {
        MakeRoomFor(*other);
    } else if (!isTappedOnce) {
        SelectThis();
    } else if (board->Save().tutorialStep != cageStep || Tag() != itemTag::firstCage) {
        board->CancelSelectAnimation();
    }
}

void MoveableInCastle::SelectThis() {
    isTappedOnce = true;
    board->ShowItemInfoPanel(*this);
}

void MoveableInCastle::Drop(TileCastle target) {
    board->CancelSelectAnimation();
    // Something may have landed there while the finger rested.
    if (!AcceptsDrop(target)) target = tile;

    MoveableInCastle* there = target == tile ? nullptr : board->allBoardItems[target].Get();
    if (there && there->Tag() == Tag() && hitPoints == 0) {
        if (board->ConvertMatches(target, board->CheckMatchesNear(*this, target))) return;
    }
    ReleaseOccupiedTiles();
    const bool isFree = !there || !there->Block().Contains(target) || there->FindClosestEmptySlot();
    PlaceAt(isFree ? target : tile);
    view.animator->Play("land");
    TryMatching();
}

void MoveableInCastle::MakeRoomFor(MoveableInCastle& other) {
    board->CancelSelectAnimation();
    if (size.IsSingle() && other.size.IsSingle() && other.canMove && !other.IsGrey()) {
        const TileCastle vacated = tile;
        other.ReleaseOccupiedTiles();
        other.PlaceAt(FindClosestEmptySlot() ? vacated : other.tile);
    }
    other.StartRoutine(other.TryMatchingOnArrival());
    TryMatching();
}

void MoveableInCastle::CheckMoveEmptySlot(TileCastle target) {
    if (!canMove && board->Save().tutorialStep == cageStep) return;
    board->CancelSelectAnimation();
    if (!canMove || !TilesEmptyOrOccupiedByThis(target)) return;
    ReleaseOccupiedTiles();
    PlaceAt(target);
    StartRoutine(TryMatchingOnArrival());
}

void MoveableInCastle::TryMatching() {
    if (hitPoints == 0) board->ConvertMatches(tile, board->CheckMatchesNear(*this, tile));
}

Routine MoveableInCastle::TryMatchingOnArrival() {
    co_await Seconds(0.3);
    TryMatching();
}

void MoveableInCastle::OnTapDetected(bool isDoubleTap) {
    if (!isDoubleTap || !board->TakesPresses() || !IsAvailableForWork()) return;
    OrderCreatureToWork();
    board->CancelSelectAnimation();
}

}  // namespace brisk
