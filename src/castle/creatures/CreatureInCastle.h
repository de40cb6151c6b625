#pragma once

#include <string>

#include "castle/rules/TileCastle.h"
#include "platform/engine/Component.h"

namespace brisk {

enum class CreatureState { idle, sleeping, waiting, moving, working, carrying, paused };

/// A creature on the board. Its object carries the collider that a finger finds.
class CreatureInCastle final : public Component {
public:
    void OnCreatureMouseDown() {}
    void OnCreatureMouseUp() {}
    void GoToTile(TileCastle goal) { tile = goal; }
    /// Gives up its job, and frees the item or building for others.
    void ResetTarget() {
        isOrderedByPlayer = false;
        target = nullptr;
    }
    /// The player sends it to an item or a building, whose `takenByCreature` it becomes.
    void OrderTo(Object& job, TileCastle jobTile, Ref<CreatureInCastle>& takenByCreature) {
        ResetTarget();
        target = job;
        takenByCreature = this;
        isOrderedByPlayer = true;
        GoToTile(jobTile);
    }
    /// It is not busy with something that an order would spoil.
    bool CanBeOrdered() const {
        return !isOrderedByPlayer && creatureState != CreatureState::carrying &&
               creatureState != CreatureState::sleeping && creatureState != CreatureState::working;
    }

    std::string creatureType;
    TileCastle tile;      ///< where it stands or is going
    TileCastle tempTile;  ///< under the finger while it is dragged
    CreatureState creatureState = CreatureState::idle;
    Ref<Object> target;  ///< the item or building that it works on
    bool isSelected = false;
    bool isMoving = false;  ///< held by the finger
    bool isOrderedByPlayer = false;
};

}  // namespace brisk
