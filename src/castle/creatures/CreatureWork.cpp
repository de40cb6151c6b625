#include <utility>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "castle/creatures/views/CreatureEffects.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ui/Image.h"
#include "state/GameData.h"

namespace brisk {

using enum CreatureState;

namespace {

Ref<CreatureInCastle>& WorkerOf(const Object& work) {
    auto* item = work.Get<MoveableInCastle>();
    return item ? item->takenByCreature : work.Get<ClickableInCastle>()->takenByCreature;
}

bool IsBuilding(const Object& work, ClickableObjectType kind) {
    const auto* building = work.Get<ClickableInCastle>();
    return building && building->clickableObjectType == kind;
}

}  // namespace

MoveableInCastle* CreatureInCastle::FindItemWithHP() {
    // Only an item with strength or a curse left is ever available for work, and the board knows which those are.
    for (MoveableInCastle* item : board->ItemsWithWork()) {
        if (!item || !item->IsAvailableForWork() || item->takenByCreature || board->itemToMove == item) continue;
        if (IsOpenForWork(item->tile) && ClearTile(item->tile)) return item;
    }
    return nullptr;
}

ClickableInCastle* CreatureInCastle::FindFurnitureOrGoldGenerator() {
    // Nothing but a work place is ever available for work, so their tiles are all of the board that matters.
    for (const TileCastle at : board->workPlaceTiles) {
        ClickableInCastle* place = board->allBoardClickables[at];
        if (!place || place->takenByCreature || !place->IsAvailableForWorkForType(creatureType)) continue;
        if (IsOpenForWork(place->tile) && ClearTile(place->tile)) return place;
    }
    return nullptr;
}

bool CreatureInCastle::IsOpenForWork(TileCastle jobTile) const {
    const int room = board->tileRoomNumber[jobTile];
    return room != BoardCastle::noRoom && board->castleRoomLayout[room].roomState != RoomState::locked;
}

/// Sends away whoever is only loitering there, and says whether the tile is now to be had.
bool CreatureInCastle::ClearTile(TileCastle jobTile) {
    CreatureInCastle* other = OtherOn(jobTile);
    if (!other) return true;
    const bool isBusy = other->creatureState == working || other->creatureState == carrying;
    return !isBusy && !other->isStopped && !other->isMoving && other->FindEmptySlot();
}

void CreatureInCastle::TakeJob(Object& work, TileCastle jobTile, Ref<CreatureInCastle>& takenByCreature) {
    target = work;
    takenByCreature = this;
    GoToTile(jobTile);
}

bool CreatureInCastle::CanBeOrdered() const {
    return !isOrderedByPlayer && !isStopped && creatureState != carrying && creatureState != sleeping &&
           creatureState != working;
}

void CreatureInCastle::OrderTo(Object& work, TileCastle jobTile, Ref<CreatureInCastle>& takenByCreature) {
    ResetTarget();
    ClearTile(jobTile);
    isOrderedByPlayer = true;
    TakeJob(work, jobTile, takenByCreature);
}

void CreatureInCastle::ResetTarget() {
    isOrderedByPlayer = false;
    if (target && WorkerOf(*target) == this) WorkerOf(*target) = nullptr;
    target = nullptr;
}

bool CreatureInCastle::IsAtJob() const {
    if (WorkerOf(*target) != this) return false;
    if (const auto* item = target->Get<MoveableInCastle>()) return item->tile == tile && item->IsAvailableForWork();
    return target->Get<ClickableInCastle>()->tile == tile && board->FindEmptyPlaceOnAllBoard();
}

void CreatureInCastle::StartWork() {
    StopWork();
    job = StartRoutine(WorkOnObject(target));
}

void CreatureInCastle::StopWork() {
    job.Stop();
    DownTools();
    view.animator->SetFlag("isSleeping", false);
    view.ShowSnores(false);
}

void CreatureInCastle::DownTools() {
    yOffset = kind.yOffset;
    view.SetHeight(yOffset);
    view.ShowWork(false);
    if (view.actionBar.root) view.actionBar.root->Hide();
    if (Object* dust = std::exchange(workParticle, nullptr)) EndWorkFX(*dust);
}

Routine CreatureInCastle::WorkOnObject(Ref<Object> objectToWork) {
    creatureState = working;
    if (!IsBuilding(*objectToWork, ClickableObjectType::furnitureGenerator)) {
        const bool isGold = IsBuilding(*objectToWork, ClickableObjectType::goldGenerator);
        const auto* item = objectToWork->Get<MoveableInCastle>();
        const WorkKind work = isGold ? WorkKind::gold : item && item->IsGrey() ? WorkKind::curse : WorkKind::ruin;
        view.ShowWork(true);
        yOffset = kind.yOffset / 2;
        view.SetHeight(yOffset);
        workParticle = AddWorkFX(board->object(), objectToWork->Position(), work, board->OrderAt(tile) + 1);
        co_await UpdateActionBar(isGold ? 1 : 3);
    }
    DownTools();
    // Anything else means that it was given something new to do meanwhile.
    if (creatureState != working) co_return;
    creatureState = idle;
    if (objectToWork && target == objectToWork.Get()) FinishJob(*objectToWork);
    ResetTarget();
}

Routine CreatureInCastle::UpdateActionBar(float timeToComplete) {
    constexpr int steps = 30;
    view.ShowActionBar(Tr("Working..."));
    co_await Seconds(0.3);
    for (int step = 0; step < steps && creatureState == working && target; ++step) {
        co_await Seconds(timeToComplete * 0.033f);
        view.actionBar.fill->fillAmount = static_cast<float>(step) / steps;
    }
    view.actionBar.root->Hide();
    co_await Seconds(0.1);
}

void CreatureInCastle::FinishJob(Object& work) {
    auto* item = work.Get<MoveableInCastle>();
    if (item && (board->itemToMove == item || !item->IsAvailableForWork())) return;
    actionPoints = std::max(actionPoints - 1, 0);
    if (item) return item->Damage(levelCreature);

    auto& place = *work.Get<ClickableInCastle>();
    IsBuilding(work, ClickableObjectType::goldGenerator) ? place.WorkCompleteGoldMine() : place.WorkCompleteFurniture();
    // Drawn once, now: what a quit on the way leaves is what would have been put down.
    loadTag = creatureType == dragonType ? board->TreasureTagOfLevel(levelCreature)
                                         : board->RandomMoveableTagOfLevel(levelCreature);
    view.ShowLoad(true);
    creatureState = carrying;
    FindEmptySlot();
    // The load is saved as the item that it will be, and so is the energy that it cost.
    board->gameData->SaveMoveables();
    board->gameData->SaveCreatures();
}

Routine CreatureInCastle::Carry() {
    if (!IsCarrying()) {
        creatureState = idle;
    } else if (!ArrivedToTile()) {
        co_await Seconds(0.1);
    } else if (board->emptyTiles[tile]) {
        PutDownLoad();
        PlayUnpackFX(board->object(), board->TilePosition(tile));
        creatureState = idle;
    } else {
        co_await Seconds(1);
        if (creatureState == carrying) FindEmptySlot();
    }
}

void CreatureInCastle::PutDownLoad() {
    if (!IsCarrying()) return;
    // Empty-handed first, so that the snapshot of the new item does not hold the load as well.
    view.ShowLoad(false);
    if (creatureType == dragonType)
        board->CreateNewTreasureByCreature(*this);
    else
        board->CreateNewMoveableByCreature(*this);
}

/// A dragon digs up a treasure of its level; which one was drawn when it took the box.
void BoardCastle::CreateNewTreasureByCreature(CreatureInCastle& body) { CreateNewMoveableByCreature(body); }

void BoardCastle::CreateNewMoveableByCreature(CreatureInCastle& body) {
    CreateNewMoveableNear(body.tile, std::exchange(body.loadTag, {}), {.isAddingScore = true});
    gameData->SaveMoveables();
    gameData->SaveCreatures();
}

/// A load on its way is saved where it would be put down, so that a quit or a kill does not lose it.
std::vector<SavedItem> BoardCastle::CarriedLoads() const {
    std::vector<SavedItem> items;
    std::vector<TileCastle> taken;
    for (const auto& creature : creatures) {
        const CreatureInCastle* body = creature->creatureInCastle;
        if (!body || !body->IsCarrying() || body->loadTag.empty()) continue;
        const auto place = FindTileNear(body->tile, [&](TileCastle tile) {
            return IsFreePlace({tile, {}}) && std::ranges::count(taken, tile) == 0;
        });
        if (!place) continue;
        taken.push_back(*place);
        items.push_back({body->loadTag, place->column, place->row});
    }
    return items;
}

}  // namespace brisk
