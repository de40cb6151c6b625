/*
 * Handles a press, drag and release on a creature. The press ends its work and opens the drag,
 * FollowFinger keeps tempTile at the last usable tile under the finger, and the release claims
 * that tile and starts work if an item there offers it.
 */
#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/Picking.h"
#include "castle/creatures/CreatureInCastle.h"
#include "castle/creatures/views/CreatureEffects.h"
#include "state/UISoundManager.h"

namespace brisk {

using enum CreatureState;

void CreatureInCastle::OnCreatureMouseDown() {
    board->uiSoundManager->FingerClick();
    if (!board->TakesPresses() || isStopped) return;
    if (creatureState == sleeping) return board->ShowGoingHomeText();
    if (creatureState == carrying) {
        isOrderedByPlayer = true;
        board->uiSoundManager->FastMovement();
        return PlayTrailFX(object());
    }

    // Work stops even when the board is busy with something else; only the drag itself needs
    // boardAvailable.
    StopWork();
    ResetTarget();
    creatureState = waiting;
    if (board->currentState != CastleState::boardAvailable) return;
    firstTouchCoordinates = board->PointerInWorld();
    board->currentState = CastleState::boardMovingObject;
    board->creatureToMove = this;
    isMoving = isSelected = true;
    isDragged = false;
    tempTile = tile;
}

Vec2 CreatureInCastle::FollowFinger() {
    const Vec2 finger = board->PointerInWorld();
    if (!isDragged && !HasMoved(firstTouchCoordinates, finger)) return object().Position();
    isDragged = true;

    TileCastle under = board->TileAt(finger);
    // Over the void or a locked room the creature follows the finger freely, while tempTile keeps
    // the last good tile for the release.
    if (!board->HasFloor(under) || board->IsTileLocked(under)) return finger;

    // Any tile of a large ruin will do; the work is done at its anchor.
    MoveableInCastle* item = board->ItemCovering(under);
    if (item && item->IsAvailableForWork()) {
        under = item->tile;
        item->HighlightFor(*this);
    }
    if (under != tempTile) RotateToDirection(board->TilePosition(under).x);
    tempTile = under;
    return board->TilePosition(tempTile) + Vec2(0, yOffset / 2);
}

void CreatureInCastle::OnCreatureMouseUp() {
    if (!board->TakesPresses()) return;
    if (isMoving && HasMoved(firstTouchCoordinates, board->PointerInWorld())) {
        // Brings tempTile up to the point of release before CheckMove uses it.
        FollowFinger();
        CheckMove();
    }
    isMoving = false;
    board->EndMovingObject();
}

void CreatureInCastle::CheckMove() {
    // Looked up before this creature claims the tile. The one found there loses its work and
    // target and has to look for another place, unless it is stopped.
    CreatureInCastle* other = OtherOn(tempTile);
    Claim(tempTile);
    if (other && !other->isStopped) {
        other->StopWork();
        other->ResetTarget();
        other->creatureState = idle;
        other->FindEmptySlot();
    }
    ResetTarget();
    creatureState = waiting;

    MoveableInCastle* item = board->allBoardItems[tile];
    if (!item || !item->IsAvailableForWork()) return;
    // Work on the selected item would come to nothing.
    if (board->itemToMove == item) board->CancelSelectAnimation();
    // Replaces the waiting set above: with a target at hand the creature is idle, and the item
    // records who has taken it.
    creatureState = idle;
    target = item->object();
    item->takenByCreature = this;
}

}  // namespace brisk
