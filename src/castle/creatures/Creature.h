#pragma once

#include <string>

#include "platform/engine/Ref.h"

namespace brisk {

class CreatureInCastle;

/// One creature that the player owns, awake on the board or asleep in the house.
struct Creature {
    std::string creatureTag;
    bool isSleeping = false;
    Ref<CreatureInCastle> creatureInCastle;  ///< its body, while it is on the board
    bool creatureLoaded = false;             ///< its place is settled, so it may be woken
};

}  // namespace brisk
