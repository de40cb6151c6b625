/*
 * Turns touches into presses on the castle's pieces and into camera movement. OnFrame deals with
 * presses and releases: Press notes in `pressed` what the finger landed on, and Release uses that
 * to decide what lifting it means. OnLateFrame then pans or pinches while fingers are down, and
 * lets Settle draw the camera back once they are gone. Release reads the panning and pinching
 * flags to tell a tap from a gesture, so they must not be cleared before it has run.
 */
#include "castle/CameraDragAndZoom.h"

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/Picking.h"
#include "castle/TapManager.h"
#include "castle/creatures/CreatureInCastle.h"
#include "castle/creatures/NPCInCastle.h"
#include "castle/views/CastleEffects.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/services/Log.h"

namespace brisk {

void CameraDragAndZoom::OnFirstRun() {
    board = FindAny<BoardCastle>();
    cameraMain = object().Get<Camera>();
    cameraMain->backgroundColor = {0, 0.77f, 1, 1};
}

bool CameraDragAndZoom::IsPointerOverUIObject() const { return engine().interface().TookPointer(); }
// Uses the board's panels unchecked; OnFrame makes sure they exist before it gets here.
bool CameraDragAndZoom::UIClickCheck() const { return IsPointerOverUIObject() || board->panels->IsUIOpen(); }

Vec2 CameraDragAndZoom::CalculateClosestCamPosition(Vec2 position) const {
    // A cut-scene may have left the camera outside the box; it can then go nearer, but no farther.
    const Vec2 present = object().Position();
    // Stretches the box to take in the present position. If it spans 280 to 450 and the camera is
    // at 500, a target of 520 is held at 500, while 480 is allowed and becomes the new outer edge.
    return cameraBox.Joined({present, present}).Clamp(position);
}

Vec2 CameraDragAndZoom::CalculateClosestSoftCamPosition(Vec2 position) const {
    return cameraBox.Grown(-softBoxMargin).Clamp(position);
}

void CameraDragAndZoom::OnFrame() {
    if (!board->isBuilt || !board->panels) return;
    const Input& input = engine().input();
    if (input.PointerDown() && board->isActive && !UIClickCheck()) pressed = Press(board->PointerInWorld());
    if (input.PointerUp() && pressed != Pressed::nothing) Release(board->PointerInWorld());
    // Comes last, so the tap manager sees this frame's press and release.
    board->tapManager->UpdateTap();
}

CameraDragAndZoom::Pressed CameraDragAndZoom::Press(Vec2 point) {
    log().Info("touch started (tap");
    PlayTouchFX(board->object(), point);
    const Picked picked = PickAt(*board, point);
    if (picked.creature) {
        picked.creature->OnCreatureMouseDown();
        return Pressed::piece;
    }
    // An item on a locked tile is passed over, and the press goes to a building or character
    // picked at the same point, if there is one.
    if (picked.item && !board->IsTileLocked(picked.item->tile)) {
        picked.item->OnMoveableMouseDown();
        return picked.item->IsGrey() ? Pressed::fixture : Pressed::piece;
    }
    if (picked.building) {
        picked.building->OnMoveableMouseDown();
    } else if (picked.character) {
        picked.character->OnNPCMouseDown();
    }
    // A press on bare floor still counts as ground, not nothing; otherwise OnFrame would not call
    // Release for it.
    return picked.building || picked.character ? Pressed::fixture : Pressed::ground;
}

void CameraDragAndZoom::Release(Vec2 point) {
    const Picked picked = PickAt(*board, point);
    // Worked out before the mouse-up calls below, so it describes the castle as it was when the
    // finger lifted.
    const bool isOverFoggedItem = picked.item && board->IsTileInFog(picked.item->tile);
    const Pressed began = std::exchange(pressed, Pressed::nothing);

    if (picked.character) picked.character->OnNPCMouseUp();
    if (board->itemToMove) board->itemToMove->OnMoveableMouseUp();
    // The board lets go of the creature before its handler runs, so the handler no longer finds it
    // in creatureToMove.
    if (CreatureInCastle* held = std::exchange(board->creatureToMove, nullptr)) {
        held->OnCreatureMouseUp();
        held->isSelected = held->isMoving = false;
    }
    board->EndMovingObject();
    // Whatever was held has been let go above in any case; after a drag or a pinch only the
    // meaning of the tap is dropped.
    if (pinching || panning == Panning::dragging || UIClickCheck() || !board->TakesPresses()) return;

    const TileCastle tile = board->TileAt(point);
    // A press that began on a piece has just selected it, so its release must not also send the
    // selected item somewhere.
    if (board->itemToMove && began != Pressed::piece && board->GetRoomNumber(tile) != BoardCastle::noRoom) {
        // The floor behind a building is not what the player meant.
        board->itemToMove->CheckMoveEmptySlot(began == Pressed::ground ? std::optional(tile) : std::nullopt);
    }
    if (isOverFoggedItem && began != Pressed::fixture && !board->panels->PopupClosedJustNow()) {
        board->panels->OpenCrystalPopup();
    }
}

void CameraDragAndZoom::OnDisable() {
    panning = Panning::idle;
    pinching = false;
    // Forgets a press that was under way, so a later release is not taken for its end.
    pressed = Pressed::nothing;
}

void CameraDragAndZoom::OnLateFrame() {
    if (!board->isBuilt || !board->panels) return;
    const auto fingers = engine().input().Touches().size();
    if (fingers == 0) pinching = false;

    if (board->currentState != CastleState::boardAvailable || board->panels->IsUIOpen()) {
        panning = Panning::idle;
    } else if (fingers == 2) {
        Pinch();
    } else if (fingers == 1 && !pinching) {
        // After a pinch, the finger that stays down does not pan; the camera waits until both have
        // lifted.
        Pan();
    } else if (fingers == 0) {
        panning = Panning::idle;
        Settle();
    }
}

void CameraDragAndZoom::Pinch() {
    const Touch &first = engine().input().Touches()[0], &second = engine().input().Touches()[1];
    // The interface can only keep a pinch from starting; one under way goes on over it.
    if (!pinching && engine().interface().HitTest((first.position + second.position) * 0.5f)) return;
    pinching = true;
    // Taking off each delta gives last frame's positions. Fingers going from 100 to 120 apart at
    // speed 0.5 change the size by (100 - 120) * 0.5 = -10, which zooms in.
    const float previous = Distance(first.position - first.delta, second.position - second.delta);
    const float growth = (previous - Distance(first.position, second.position)) * orthoZoomSpeed;
    float& size = cameraMain->orthographicSize;
    size = std::clamp(size + growth, cameraZoomInLimit, cameraZoomOutLimit);
}

void CameraDragAndZoom::Pan() {
    if (engine().input().PointerDown()) {
        panning = pressed == Pressed::nothing ? Panning::idle : Panning::pressed;
        mouseClickPos = board->PointerInWorld();
    }
    if (panning == Panning::idle) return;

    const Vec2 pull = board->PointerInWorld() - mouseClickPos;
    // Less than one world unit still counts as a tap. Once dragging has begun, the threshold no
    // longer applies.
    if (panning == Panning::pressed && Length(pull) < 1) return;
    panning = Panning::dragging;
    // Moving the camera against the pull brings the grabbed point back under the finger, so
    // mouseClickPos needs no update during the drag.
    object().SetPosition(CalculateClosestCamPosition(object().Position() - pull));
}

void CameraDragAndZoom::Settle() {
    float& size = cameraMain->orthographicSize;
    // Within the soft limits the clamp returns the size itself and nothing moves. With a limit of
    // 200 and an inertia of 0.1, a size of 180 goes to 182, then 183.8.
    size = Lerp(size, std::clamp(size, cameraZoomInSoftLimit, cameraZoomOutSoftLimit), cameraZoomInertia);

    const Vec2 position = object().Position(), inside = CalculateClosestSoftCamPosition(position);
    if (inside != position) object().SetPosition(Lerp(position, inside, cameraCoordinatesInertia));
}

}  // namespace brisk
