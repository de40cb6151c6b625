#pragma once

#include <string>

#include "castle/creatures/rules/Templates.h"
#include "castle/creatures/views/CreatureView.h"
#include "castle/rules/TileCastle.h"
#include "platform/engine/Component.h"

namespace brisk {

class BoardCastle;
class ClickableInCastle;
class MoveableInCastle;
struct DataCreature;

enum class CreatureState {
    idle,
    sleeping,  ///< spent, and on its way home
    waiting,
    moving,
    working,
    carrying,
    paused,
};

/// An awake creature, living on the board by itself. Its object carries the collider that a finger finds.
/// Only the board creates and removes creatures.
class CreatureInCastle final : public Component {
public:
    CreatureInCastle(BoardCastle& board, const DataCreature& row, const CreatureTemplate& kind, TileCastle tile);

    // Choosing and walking (CreatureInCastle.cpp)

    /// Sets off for a free tile nearby; false when there is none anywhere.
    bool FindEmptySlot();
    /// Claims the tile and sets off for it, unless another creature has it.
    void GoToTile(TileCastle goal);
    bool ArrivedToTile() const;
    /// Faces a point's side of the world.
    void RotateToDirection(float x);
    /// Puts it before those that stand farther up the floor, and behind those that stand nearer.
    void UpdateOrderInLayer();
    /// Drops its job and stands still, for a level or a scene. It keeps a load.
    void Freeze();
    /// Lives on after `Freeze`.
    void RestoreReferences();
    /// Drops its job, puts its load down, turns back if it was going home, and waits for an order.
    void StandBy();

    // Jobs and loads (CreatureWork.cpp)

    /// Gives up its job, and frees the item or building for others.
    void ResetTarget();
    /// The player sends it to an item or a building, whose `takenByCreature` it becomes.
    void OrderTo(Object& work, TileCastle jobTile, Ref<CreatureInCastle>& takenByCreature);
    /// It is not busy with something that an order would spoil.
    bool CanBeOrdered() const;
    bool IsCarrying() const { return view.furnitureBox->IsActiveSelf(); }
    /// Its load becomes an item at the free place nearest its tile.
    void PutDownLoad();

    // Under the finger (CreatureDragging.cpp)

    void OnCreatureMouseDown();
    void OnCreatureMouseUp();

    Weights weights;
    float waitingTime;
    const int levelCreature, score;
    int actionPoints;  ///< its energy: jobs left before it must sleep
    const std::string creatureType;

    TileCastle tile;      ///< where it stands or is going
    TileCastle tempTile;  ///< under the finger while it is dragged
    float yOffset;        ///< of its body above the floor
    CreatureState creatureState = CreatureState::idle;
    Ref<Object> target;   ///< the item or building that it works on
    std::string loadTag;  ///< what its load becomes when it is put down

    bool isStopped = false;
    bool isSelected = false;
    bool isMoving = false;           ///< held by the finger
    bool isOrderedByPlayer = false;  ///< and so in a hurry
    CreatureView view;

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDestroy() override;
    Routine AIManager();
    Routine Rest();
    Routine GoHome();
    void ChoseNextAction();
    CreatureInCastle* OtherOn(TileCastle place) const;
    void Claim(TileCastle place);
    void ReleaseTile();
    Vec2 RestPosition() const;
    float Pace() const;
    Motion MotionAt(bool isUnderWay) const;

    MoveableInCastle* FindItemWithHP();
    ClickableInCastle* FindFurnitureOrGoldGenerator();
    bool IsOpenForWork(TileCastle jobTile) const;
    bool ClearTile(TileCastle jobTile);
    void TakeJob(Object& work, TileCastle jobTile, Ref<CreatureInCastle>& takenByCreature);
    bool IsAtJob() const;
    void StartWork();
    void StopWork();
    void DownTools();
    Routine WorkOnObject(Ref<Object> objectToWork);
    Routine UpdateActionBar(float timeToComplete);
    void FinishJob(Object& work);
    Routine Carry();

    Vec2 FollowFinger();
    void CheckMove();

    Ref<BoardCastle> board;
    const CreatureTemplate kind;
    RoutineHandle behaviour;
    RoutineHandle job;  ///< the work in hand, or the walk home
    Ref<Object> workParticle;
    Vec2 firstTouchCoordinates{};
    bool isDragged = false;  ///< the finger has left the spot that it pressed
};

}  // namespace brisk
