/*
 * Sets an item up from its saved entry and its table row, keeps its tiles in step with the board,
 * and glides it to where it belongs. An item moves by releasing its tiles and then calling
 * PlaceAt, which claims the new ones. The object itself follows in OnFrame, which stops once the
 * item has settled, so whatever changes its goal must call Wake.
 */
#include "castle/MoveableInCastle.h"

#include <fmt/format.h>

#include "castle/BoardCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Sprite.h"
#include "platform/services/Log.h"
#include "state/ContentTables.h"

namespace brisk {

MoveableInCastle::MoveableInCastle(BoardCastle& board, const SavedItem& saved, Footprint size)
    : tile{saved.column, saved.row}, size(size), isLeft(saved.isLeft), board(board) {
    const DataMoveable& row = board.Tables().moveables.Get(saved.tag);
    // The object type is used without a check, so whoever creates an item must first make sure
    // that its tag is known.
    canMove = board.ChoseObjectTypeByTag(saved.tag)->canMove;
    levelFurniture = row.level;
    score = row.score;
    hitPointsOriginal = row.hitPoints;
    // A saved strength counts if both it and the table's are above 0: saved 0 with 50 in the table
    // starts at 50.
    hitPoints = row.hitPoints > 0 && saved.hitPoints > 0 ? saved.hitPoints : row.hitPoints;
    if (saved.greyPoints > 0) {
        greyPoints = saved.greyPoints;
        // Keeps the original at least as high as what is left, so the bar never starts more than
        // full: 8 points saved with an original of 0 give 8 of 8.
        greyPointsOriginal = std::max(saved.greyPointsOriginal, greyPoints);
    }
}

void MoveableInCastle::OnCreate() {
    // The view comes first, because PlaceAt already sets the sprite's order.
    view = BuildItemView(object(), Picture());
    PlaceAt(tile);
    object().SetPosition(RestPosition());
    SetVisible(!board->IsUnderRoof(board->GetRoomNumber(tile)));
    if (IsGrey()) MakeGrey();
    if (IsGrey() || hitPoints > 0) board->NoteWorkOfNewItem(*this);
    StartRoutine(WaitNormalSpeed());
}

Routine MoveableInCastle::WaitNormalSpeed() {
    co_await Seconds(1);
    isJustCreated = false;
    ShakePrison();
}

bool MoveableInCastle::CanRotate() const { return board->ChoseObjectTypeByTag(Tag())->twoPictures; }

std::string MoveableInCastle::Picture() const {
    return !isLeft && CanRotate() ? ItemPictureFacingRight(Tag()) : ItemPicture(Tag());
}

void MoveableInCastle::SetVisible(bool visible) { view.body->SetActive(visible); }

void MoveableInCastle::OccupyTiles() {
    board->SetEmpty(Block(), false);
    // Just the anchor points to the item, while SetEmpty marks the whole block.
    board->allBoardItems[tile] = this;
}

// Works from the current tile and size, so it must run before either of them changes.
void MoveableInCastle::ReleaseOccupiedTiles() {
    board->SetEmpty(Block(), true);
    board->allBoardItems[tile] = nullptr;
}

void MoveableInCastle::PlaceAt(TileCastle anchor) {
    tile = tempTile = anchor;
    object().SetName(fmt::format("{}( {}, {} )", Tag(), tile.column, tile.row));
    OccupyTiles();
    UpdateOrderInLayer();
    Wake();
}

void MoveableInCastle::UpdateOrderInLayer() {
    view.sprite->sortingOrder = board->OrderOf({tempTile, size}) + (isDragged ? 1 : 0);
    view.body->SetDepth(isDragged ? -1 : size.IsSingle() ? 0 : -0.1f);
}

bool MoveableInCastle::TilesEmptyOrOccupiedByThis(TileCastle anchor) const {
    for (TileCastle wanted : TileBlock{anchor, size}) {
        if (board->IsTileLocked(wanted) || board->GetRoomNumber(wanted) != board->GetRoomNumber(anchor)) return false;
        // Its own tiles count as free, so a large item can shift by one: from (4, 4) to (5, 4), an
        // item of 2 by 2 needs just (6, 4) and (6, 5) empty.
        if (!board->emptyTiles[wanted] && !TileOccupiedByThis(wanted)) return false;
    }
    return true;
}

bool MoveableInCastle::FindClosestEmptySlot() {
    ReleaseCreature();
    // Searched while its own tiles are still taken, so the item really moves away. UpdateRotation
    // releases first, so that a turned item can stay where it is.
    const auto place = board->FindEmptyPlaceNear(tile, size);
    if (!place) {
        log().Error(Tag() + " - empty slot not found, radius is: 991");
        return false;
    }
    ReleaseOccupiedTiles();
    PlaceAt(*place);
    return true;
}

bool MoveableInCastle::UpdateRotation(bool facesLeft) {
    const Footprint turned = facesLeft == isLeft ? size : size.Turned();
    if (turned != size) ReleaseCreature();
    ReleaseOccupiedTiles();
    const auto place = board->FindEmptyPlaceNear(tile, turned);
    if (place) {
        isLeft = facesLeft;
        size = turned;
        view.SetPicture(Picture());
        view.animator->Play("turn");
    }
    // If nothing fits, the size is unchanged and the old tiles, released above, are claimed again.
    PlaceAt(place.value_or(tile));
    return place.has_value();
}

void MoveableInCastle::ReleaseCreature() {
    if (takenByCreature) takenByCreature->ResetTarget();
}

void MoveableInCastle::SetNotAlone(bool stepsAside) {
    isNotAlone = stepsAside;
    Wake();
}

void MoveableInCastle::Appear(Vec2 from) {
    object().SetPosition(from);
    view.animator->Play("appear");
    isJustCreated = true;
}

Vec2 MoveableInCastle::RestPosition() const {
    return board->TilePosition(tile) - Vec2(isNotAlone ? 0.9f * board->tileHorDelta.x : 0, 0);
}

void MoveableInCastle::Wake() { SetStepping(true); }

void MoveableInCastle::RestoreReferences() {
    isStopped = false;
    Wake();
}

void MoveableInCastle::OnFrame() {
    if (isStopped) return SetStepping(false);

    // The shine ends when the creature is put down or is dragged over another tile.
    if (highlightingCreature && !(highlightingCreature->isMoving && highlightingCreature->tempTile == tile)) {
        highlightingCreature = nullptr;
        StopRiseandShine();
    }
    const Vec2 goal = isMoving ? FollowFinger() : RestPosition();
    // A new item drifts at a third of the speed, unless the finger already holds it.
    const float speed = board->itemsMovementSpeed / (isJustCreated && !isMoving ? 3 : 1);
    const Vec2 position = Lerp(object().Position(), goal, speed * DeltaTime());

    // Each step covers a share of the distance that is left, so the item would creep on without
    // end; within 0.05 it is set on its goal.
    const bool hasSettled = Distance(position, goal) < 0.05f && !isMoving && !highlightingCreature;
    object().SetPosition(hasSettled ? goal : position);
    if (hasSettled) SetStepping(false);
}

}  // namespace brisk
