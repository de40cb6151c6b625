
/*
 * Turns a press, hold and release on an item into a selection, a swap, a move or a merge. The
 * press notes where the finger began and which item was selected until then; while the item is
 * held, FollowFinger keeps tempTile at the last anchor that would take the drop. The release
 * copies what it needs before LetGo clears it, and then takes one path. Each path that sets an
 * item down ends in an attempt to match it.
 */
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
    ClickAnimation();
    firstTouchCoordinates = board->PointerInWorld();
    board->tapManager->Subscribe(*this);
    ReleaseCreature();
    // A cursed item gets no further than the tap subscription, so a double tap can still send a
    // creature to it.
    if (IsGrey()) return;

    // When the selected item itself is pressed, otherMoveable stays null, and the release can tell
    // a second tap from a swap.
    if (board->itemToMove != this) {
        if (canMove) otherMoveable = board->itemToMove;
        board->StartSelectAnimation(*this);
    }
    // isMoving stays false here and the release will do nothing, so an item that can't move is
    // selected at the press.
    if (!canMove) return SelectThis();
    board->currentState = CastleState::boardMovingObject;
    isMoving = true;
    Wake();
}

void MoveableInCastle::ClickAnimation() { view.animator->Play("itemCastle_click"); }

Vec2 MoveableInCastle::FollowFinger() {
    const Vec2 finger = board->PointerInWorld();
    if (!isDragged && !HasMoved(firstTouchCoordinates, finger)) return RestPosition();
    isDragged = true;

    // A tall item is pressed above the tiles behind it, and a finger that only trembles must not send it there.
    const TileCastle under = board->TileAt(finger);
    if (under != board->TileAt(firstTouchCoordinates)) hasLeftPressedTile = true;
    // Over locked or taken tiles tempTile keeps the last anchor that passed, and a release drops
    // the item there.
    if (hasLeftPressedTile && under != tempTile && AcceptsDrop(under)) {
        tempTile = under;
        board->UpdateSelection();
    }
    UpdateOrderInLayer();

    constexpr float farthestLean = 26, lift = 7;
    // Until the pressed tile is left, the foot moves by the finger's own travel: pressed 40 above
    // the foot and moved by 5, the item shifts by 5 instead of jumping.
    const Vec2 foot = hasLeftPressedTile ? finger : RestPosition() + finger - firstTouchCoordinates;
    return MoveTowards(board->TilePosition(tempTile), foot, farthestLean) + Vec2(0, lift);
}

bool MoveableInCastle::AcceptsDrop(TileCastle anchor) const {
    if (TilesEmptyOrOccupiedByThis(anchor)) return true;
    if (!size.IsSingle() || board->IsTileLocked(anchor)) return false;
    // The board holds an item at its anchor alone, so the other tiles of a larger item give null
    // here and refuse the drop.
    const MoveableInCastle* there = board->allBoardItems[anchor];
    return there && there->size.IsSingle() && !there->IsGrey();
}

void MoveableInCastle::LetGo() {
    isMoving = isDragged = hasLeftPressedTile = false;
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
        CheckMove(target);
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

void MoveableInCastle::CheckMove(TileCastle target) {
    board->CancelSelectAnimation();
    // Something may have landed there while the finger rested.
    if (!AcceptsDrop(target)) target = tile;

    MoveableInCastle* there = target == tile ? nullptr : board->allBoardItems[target].Get();
    // A merge destroys this item as well, so nothing may touch it afterwards.
    if (there && there->Tag() == Tag() && TryMatchingSameTile(target)) return;
    // Released first, so that the item pushed out may take the tile this one came from. If it
    // finds no place, this one returns to that tile, which is still free.
    ReleaseOccupiedTiles();
    const bool isFree = !there || there->FindClosestEmptySlot();
    PlaceAt(isFree ? target : tile);
    view.animator->Play("land");
    StartRoutine(TryMatching(false));
}

void MoveableInCastle::MakeRoomFor(MoveableInCastle& other) {
    board->CancelSelectAnimation();
    if (size.IsSingle() && other.size.IsSingle() && other.canMove && !other.IsGrey()) {
        const TileCastle vacated = tile;
        other.ReleaseOccupiedTiles();
        // Finding a slot changes this item's tile, hence the copy above; without a slot the other
        // goes back to its own tile.
        other.PlaceAt(FindClosestEmptySlot() ? vacated : other.tile);
    }
    other.StartRoutine(other.TryMatching(true));
    StartRoutine(TryMatching(false));
}

void MoveableInCastle::CheckMoveEmptySlot(std::optional<TileCastle> target) {
    if (!canMove && board->Save().tutorialStep == cageStep) return;
    board->CancelSelectAnimation();
    if (!canMove || !target || !TilesEmptyOrOccupiedByThis(*target)) return;
    ReleaseOccupiedTiles();
    PlaceAt(*target);
    StartRoutine(TryMatching(true));
}

Routine MoveableInCastle::TryMatching(bool isClickMove) {
    if (isClickMove) co_await Seconds(0.3);
    if (hitPoints == 0) board->ConvertMatches(tile, board->CheckMatchesNear(*this, tile));
}

bool MoveableInCastle::TryMatchingSameTile(TileCastle target) {
    return hitPoints == 0 && board->ConvertMatches(target, board->CheckMatchesNear(*this, target));
}

void MoveableInCastle::OnTapDetected(bool isDoubleTap) {
    if (isDoubleTap && board->TakesPresses()) DoubleTapped();
}

void MoveableInCastle::DoubleTapped() {
    if (!IsAvailableForWork()) return;
    OrderCreatureToWork();
    board->CancelSelectAnimation();
}

}  // namespace brisk
