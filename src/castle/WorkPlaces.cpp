/*
 * Runs the places where creatures work, the furniture generator and the gold mine. The visible
 * furnitureBox stands for stock that is ready: finishing work hides it, a routine waits, and
 * Restock shows it again. While it is hidden, IsAvailableForWork refuses the place.
 */
#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/services/Random.h"

namespace brisk {

bool ClickableInCastle::IsAvailableForWork() const {
    return IsWorkPlace(clickableObjectType) && view.furnitureBox->IsActiveSelf();
}

// Dragons work only for gold, and only once the gold mine's room is open; every other creature
// works only at the furniture generator.
bool ClickableInCastle::IsAvailableForWorkForType(std::string_view creatureType) const {
    if (!IsAvailableForWork()) return false;
    if (clickableObjectType == ClickableObjectType::furnitureGenerator) return creatureType != dragonType;
    return creatureType == dragonType && board->StateOfRoom(milestoneRoom::goldMine) >= RoomState::open;
}

void ClickableInCastle::OrderCreatureToWork() {
    // A place already taken calls nobody new; its worker is just marked as ordered by the player.
    if (takenByCreature) {
        takenByCreature->isOrderedByPlayer = true;
        return;
    }
    const bool wantsDragon = clickableObjectType == ClickableObjectType::goldGenerator;
    for (CreatureInCastle* creature : board->allBoardCreatures) {
        if (creature && creature->CanBeOrdered() && (creature->creatureType == dragonType) == wantsDragon) {
            return WorkStartFurnitureOrGold(*creature);
        }
    }
    wantsDragon ? board->ShowNoAvailableDragonsText() : board->ShowNoAvailableCreaturesText();
}

void ClickableInCastle::WorkStartFurnitureOrGold(CreatureInCastle& creature) {
    creature.OrderTo(object(), tile, takenByCreature);
}

void ClickableInCastle::WorkCompleteFurniture() { StartRoutine(RestoreFurniture()); }
void ClickableInCastle::WorkCompleteGoldMine() { StartRoutine(RestoreGoldmine()); }

Routine ClickableInCastle::RestoreFurniture() {
    constexpr float distance = 1300, speed = 300;
    view.furnitureBox->Hide();
    const Vec2 start = object().Position() - Vec2(distance, 0);
    const Vec2 goal = object().Position() + Vec2(0, balloonOffsetY);
    const Ref<Object> balloon = AddDeliveryBalloon(board->object(), start, engine().effectsRandom().Range(0, 100) > 50);

    // The position is worked out from the start and the time passed, so the frame rate does not
    // change the speed. The loop ends on exact equality, which relies on MoveTowards stopping at
    // the goal. At 300 units a second, 1300 units take about 4.3 seconds.
    for (const double setOff = engine().Time(); balloon->Position() != goal;) {
        co_await NextFrame();
        balloon->SetPosition(MoveTowards(start, goal, speed * static_cast<float>(engine().Time() - setOff)));
    }
    balloon->Get<Animator>()->SetFlag("isArrived", true);
    co_await Seconds(0.3);
    Restock();
    co_await Seconds(0.2);
    balloon->Destroy();
}

Routine ClickableInCastle::RestoreGoldmine() {
    view.furnitureBox->Hide();
    co_await Seconds(5);
    Restock();
}

void ClickableInCastle::Restock() {
    view.furnitureBox->Show();
    view.animator->Play("restock");
}

}  // namespace brisk
