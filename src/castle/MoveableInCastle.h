#pragma once

#include <optional>
#include <string>

#include "castle/TapManager.h"
#include "castle/rules/TileCastle.h"
#include "castle/views/ItemView.h"
#include "platform/engine/Component.h"

namespace brisk {

class BoardCastle;
class CreatureInCastle;
struct SavedItem;

enum class HintBubble { mergeFive, open, tapTwice };

/// An item in the castle: furniture, a chest, an egg, a ruin. It takes part in frames only while it moves.
/// Only the board creates and removes items.
class MoveableInCastle final : public Component, public TapListener {
public:
    MoveableInCastle(BoardCastle& board, const SavedItem& saved, Footprint size);

    const std::string& Tag() const { return object().Tag(); }
    TileBlock Block() const { return {tile, size}; }
    bool IsGrey() const { return greyPoints > 0; }
    /// It has a picture for each way of facing.
    bool CanRotate() const;

    // Standing and moving (MoveableInCastle.cpp)

    void OccupyTiles();
    void ReleaseOccupiedTiles();
    bool TileOccupiedByThis(TileCastle which) const { return Block().Contains(which); }
    bool TilesEmptyOrOccupiedByThis(TileCastle anchor) const;
    /// Moves to the nearest place that is free; false when there is none.
    bool FindClosestEmptySlot();
    /// Turns, moving as little as it must; false when the turned item would fit nowhere.
    bool UpdateRotation(bool facesLeft);
    /// Makes way for an item that is dragged over it.
    void SetNotAlone(bool stepsAside);
    /// Pops up at a world point and drifts to its tile.
    void Appear(Vec2 from);
    void SetVisible(bool visible);
    /// Takes part in frames again, until it has come to rest.
    void Wake();
    /// After a level.
    void RestoreReferences();

    // Under the finger (ItemDragging.cpp)

    void OnMoveableMouseDown();
    void OnMoveableMouseUp();
    /// Ends a drag without a drop.
    void LetGo();
    void OnTapDetected(bool isDoubleTap) override;
    /// While this is selected, the player has tapped a tile or something that stands in the way of one.
    void CheckMoveEmptySlot(std::optional<TileCastle> target);

    // Shine, bubbles, curses and work (ItemStates.cpp)

    void RiseandShine();
    void StopRiseandShine();
    /// Shines for as long as the creature is dragged over it.
    void HighlightFor(CreatureInCastle& creature);
    void ShowHintBubble(HintBubble kind, int mergeCount = 0);
    void HideHintBubble();
    void ShakePrison();
    void ShakeEgg();
    void MakeGrey();
    /// A curse or a ruin on an open tile.
    bool IsAvailableForWork() const;
    /// One round of work. The curse wears off before a ruin loses strength.
    void Damage(int damage);

    TileCastle tile;      ///< its anchor
    TileCastle tempTile;  ///< the anchor that it would be dropped on
    Footprint size;
    bool isLeft = true;
    bool canMove = true;
    int levelFurniture = 0;
    int score = 0;
    // Whatever raises a ruin's strength or a curse tells the board (`BoardCastle::NoteWork`), or no creature comes.
    int hitPoints = 0, hitPointsOriginal = 0;    ///< a ruin's strength
    int greyPoints = 0, greyPointsOriginal = 0;  ///< a curse's

    bool isStopped = false;  ///< while a level is played
    bool isMoving = false;   ///< held by the finger
    bool isTappedOnce = false;
    bool isHighlightedPotentialMatch = false;
    Ref<CreatureInCastle> takenByCreature;
    ItemView view;

    /// Where it stands once it has glided to its tile.
    Vec2 RestPosition() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    /// The tiles there must be free, and its own released.
    void PlaceAt(TileCastle anchor);
    void UpdateOrderInLayer();
    std::string Picture() const;
    void ReleaseCreature();
    Routine WaitNormalSpeed();

    Vec2 FollowFinger();
    bool AcceptsDrop(TileCastle anchor) const;
    void ClickAnimation();
    void SelectThis();
    void DoubleTapped();
    /// The drop at the end of a drag.
    void CheckMove(TileCastle target);
    /// This was tapped while the other was selected.
    void MakeRoomFor(MoveableInCastle& other);
    /// One that was sent by a tap is first given time to arrive.
    Routine TryMatching(bool isClickMove);
    /// Dropped on an alike item; true when that made a merge.
    bool TryMatchingSameTile(TileCastle target);

    void OrderCreatureToWork();
    void WorkStartGreyOrRuins(CreatureInCastle& creature);
    Routine UpdateHPBar(int oldPoints, int newPoints, int originalPoints, bool isGrey);
    Routine MakeUnGrey();

    Ref<BoardCastle> board;
    Ref<MoveableInCastle> otherMoveable;  ///< what was selected when this was pressed
    Ref<CreatureInCastle> highlightingCreature;
    Vec2 firstTouchCoordinates{};
    bool isJustCreated = false;  ///< it glides slowly
    bool isDragged = false;      ///< the finger has left the spot that it pressed
    bool hasLeftPressedTile = false;
    bool isNotAlone = false;
    RoutineHandle barRoutine;
};

}  // namespace brisk
