/*
 * Runs one creature as two loops that share `creatureState`, `tile` and `target`. AIManager
 * decides: it claims a tile, waits until the body has arrived, then works, carries, rests or
 * chooses again. OnFrame moves and animates the body, gliding it towards its tile or the finger.
 * `allBoardCreatures` names one holder per tile, so a creature looks for another holder with
 * OtherOn before it claims. Freeze idles both loops for a scene, and RestoreReferences has to
 * follow before the creature lives on.
 */
#include "castle/creatures/CreatureInCastle.h"

#include <fmt/format.h>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/Picking.h"
#include "castle/creatures/rules/CreatureRules.h"
#include "platform/engine/Animator.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "state/ContentTables.h"

namespace brisk {

using enum CreatureState;

CreatureInCastle::CreatureInCastle(BoardCastle& board, const DataCreature& row, const CreatureTemplate& kind,
                                   TileCastle tile)
    : weights(kind.weights),
      waitingTime(kind.waitingTime),
      levelCreature(row.level),
      score(row.score),
      actionPoints(row.actionPoints),
      creatureType(row.type),
      tile(tile),
      tempTile(tile),
      yOffset(kind.yOffset),
      board(board),
      kind(kind) {}

void CreatureInCastle::OnCreate() {
    view = BuildCreatureView(object(), object().Tag(), kind.gait, creatureType == dragonType);
    view.SetHeight(yOffset);
    UpdateOrderInLayer();
    // If another creature already holds the tile, this one stands there without a claim, and the
    // holder's entry stays as it is.
    if (!OtherOn(tile)) Claim(tile);
}

void CreatureInCastle::OnFirstRun() {
    if (!behaviour.IsRunning()) behaviour = StartRoutine(AIManager());
}

void CreatureInCastle::OnDestroy() {
    if (workParticle) workParticle->Destroy();
    if (board) ReleaseTile();
}

Routine CreatureInCastle::AIManager() {
    while (true) {
        switch (creatureState) {
            case idle:
                if (IsCarrying()) {
                    creatureState = carrying;
                } else if (target) {
                    // Neither branch waits, so each has to change the state or clear the target,
                    // or this loop would spin without yielding.
                    IsAtJob() ? StartWork() : ResetTarget();
                } else {
                    co_await Seconds(0.1);
                    // Asked again after the wait, because an order, a finger or a scene may have
                    // changed things in that tenth of a second.
                    if (creatureState == idle && !target && !isMoving) ChoseNextAction();
                }
                break;
            case moving:
                if (ArrivedToTile()) {
                    creatureState = idle;
                } else {
                    co_await Seconds(0.1);
                }
                break;
            case waiting: co_await Rest(); break;
            case carrying: co_await Carry(); break;
            case sleeping:
            case working: co_await Seconds(0.3); break;
            case paused: co_await Seconds(5.3); break;
        }
    }
}

// Sleeps in short steps so that a change of state is noticed within about 0.3 s. The steps round
// the time up: 1 s takes four of them (1, 0.7, 0.4 and 0.1 left), which is 1.2 s.
Routine CreatureInCastle::Rest() {
    constexpr float step = 0.3f;
    ResetTarget();
    for (float left = random().Range(0.7f, 1.3f) * waitingTime; left > 0 && creatureState == waiting; left -= step) {
        co_await Seconds(step);
    }
    if (creatureState == waiting) creatureState = idle;
}

void CreatureInCastle::ChoseNextAction() {
    isOrderedByPlayer = false;
    if (actionPoints <= 0) {
        actionPoints = 0;
        creatureState = sleeping;
        // This stops the old job and clears the snores and the sleeping flag, so it has to come
        // before GoHome, which turns them on and becomes the new job.
        StopWork();
        job = StartRoutine(GoHome());
        return;
    }
    switch (PastimeAt(weights, random().Value())) {
        // FindEmptySlot sets the state to moving, and the fall-through overwrites it with waiting:
        // the creature strolls to its new tile at a third of its speed while Rest counts down.
        case Pastime::roam: FindEmptySlot(); [[fallthrough]];
        case Pastime::wait: creatureState = waiting; break;
        case Pastime::work:
            if (MoveableInCastle* item = FindItemWithHP()) TakeJob(item->object(), item->tile, item->takenByCreature);
            break;
        case Pastime::fetch:
            if (!board->FindEmptyPlaceOnAllBoard()) break;
            if (ClickableInCastle* place = FindFurnitureOrGoldGenerator()) {
                TakeJob(place->object(), place->tile, place->takenByCreature);
            }
            break;
        case Pastime::nothing: break;
    }
}

Routine CreatureInCastle::GoHome() {
    view.ShowSnores(true);
    // Frees the old tile while `tile` still names it. The tile by the house is not claimed here,
    // so several creatures can head for it at once.
    ReleaseTile();
    if (board->creatureHouse) tile = board->creatureHouse->tile + TileCastle{2, 2};
    RotateToDirection(board->TilePosition(tile).x);
    while (creatureState == sleeping && !ArrivedToTile()) co_await Seconds(0.1);

    view.animator->SetFlag("isSleeping", creatureState == sleeping);
    co_await Seconds(0.3);
    if (creatureState == sleeping) {
        board->GoToSleep(*this);
    } else {
        // A scene has called it back.
        view.ShowSnores(false);
        view.animator->SetFlag("isSleeping", false);
    }
}

bool CreatureInCastle::FindEmptySlot() {
    const bool isLoaded = IsCarrying();
    const auto isFree = [&castle = *board, isLoaded](TileCastle place) {
        // Its own claimed tile counts as taken too, so it goes somewhere else. A loaded creature
        // also needs the tile to be in `emptyTiles`, for Carry puts the load down only there.
        return (!isLoaded || castle.emptyTiles[place]) && !castle.allBoardCreatures[place];
    };
    const Vec2 point = object().Position() - Vec2(0, yOffset);
    const auto goal = FreeTileAround(*board, point, isFree, random(), board->ProgressOfSearchesFrom(point));
    if (goal) {
        GoToTile(*goal);
    } else if (!isLoaded) {
        log().Error("Empty slot for creature not found, radius is: 1000");
    }
    return goal.has_value();
}

void CreatureInCastle::GoToTile(TileCastle goal) {
    if (!board->allBoardCreatures.Contains(goal)) {
        return log().Error(
            fmt::format("{} was sent off the board, to ({}; {})", object().Name(), goal.column, goal.row));
    }
    if (!OtherOn(goal)) {
        creatureState = IsCarrying() ? carrying : moving;
        Claim(goal);
        RotateToDirection(board->TilePosition(goal).x);
    } else if (IsCarrying()) {
        FindEmptySlot();
    } else {
        ResetTarget();
        creatureState = idle;
    }
}

CreatureInCastle* CreatureInCastle::OtherOn(TileCastle place) const {
    CreatureInCastle* holder = board->allBoardCreatures[place];
    return holder == this ? nullptr : holder;
}

void CreatureInCastle::Claim(TileCastle place) {
    // Must run before `tile` changes, since it clears the entry of the old one.
    ReleaseTile();
    tile = place;
    board->allBoardCreatures[tile] = this;
}

void CreatureInCastle::ReleaseTile() {
    if (board->allBoardCreatures.Contains(tile) && !OtherOn(tile)) board->allBoardCreatures[tile] = nullptr;
}

Vec2 CreatureInCastle::RestPosition() const { return board->TilePosition(tile) + Vec2(0, yOffset); }

bool CreatureInCastle::ArrivedToTile() const { return !HasMoved(object().Position(), RestPosition()); }

void CreatureInCastle::RotateToDirection(float x) { view.Face(x > object().Position().x); }

void CreatureInCastle::UpdateOrderInLayer() { view.SortByPlace(isMoving); }

void CreatureInCastle::OnFrame() {
    if (isStopped) return;
    const Vec2 from = object().Position(), goal = isMoving ? FollowFinger() : RestPosition();
    view.Play(MotionAt(Distance(from, goal) > 3));
    UpdateOrderInLayer();
    if (from == goal) return;

    const float seconds = DeltaTime();
    const Vec2 pulled = isMoving ? Lerp(from, goal, board->itemsMovementSpeed * seconds) : from;
    // An order closes a share of the gap each frame, so it starts fast and eases in; otherwise the
    // speed is constant. With an `itemsMovementSpeed` of 15 and a frame of 0.02 s, the finger's
    // pull covers 30% of the gap and an order 10%.
    object().SetPosition(isOrderedByPlayer ? Lerp(pulled, goal, board->itemsMovementSpeed / 3 * seconds)
                                           : MoveTowards(pulled, goal, Pace() * seconds));
}

float CreatureInCastle::Pace() const {
    const float walking = board->creatuesMovementSpeed;
    return creatureState == sleeping ? 4 * walking : creatureState == waiting ? walking / 3 : walking;
}

Motion CreatureInCastle::MotionAt(bool isUnderWay) const {
    if (isMoving) return Motion::held;
    if (creatureState == sleeping) return Motion::trudge;
    if (!isUnderWay || creatureState == working) return Motion::idle;
    if (isOrderedByPlayer) return Motion::dash;
    return creatureState == waiting ? Motion::stroll : Motion::walk;
}

void CreatureInCastle::Freeze() {
    creatureState = paused;
    isStopped = true;
    isMoving = isSelected = false;
    StopWork();
    ResetTarget();
    view.Play(Motion::idle);
}

void CreatureInCastle::RestoreReferences() {
    isStopped = false;
    creatureState = IsCarrying() ? carrying : idle;
    // The old routine may be in the middle of its 5.3 s pause; a fresh one acts on the state set
    // above without waiting for that to end.
    behaviour.Stop();
    behaviour = StartRoutine(AIManager());
}

void CreatureInCastle::StandBy() {
    StopWork();
    ResetTarget();
    // Rather than lose what it carries.
    PutDownLoad();
    view.Reset();
    // GoHome gave up its tile, so it claims a new one. This sets the state to moving, which is why
    // waiting is written last.
    if (creatureState == sleeping) FindEmptySlot();
    creatureState = waiting;
}

}  // namespace brisk
