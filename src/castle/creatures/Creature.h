#pragma once

#include <memory>
#include <string>
#include <vector>

#include "castle/rules/TileCastle.h"
#include "platform/engine/Ref.h"

namespace brisk {

class CreatureInCastle;

/// One creature that the player owns, awake on the board or asleep in the house.
struct Creature {
    std::string creatureTag;
    bool isSleeping = false;
    Ref<CreatureInCastle> creatureInCastle{};  ///< its body, while it is on the board
    bool creatureLoaded = false;               ///< its place is settled, so it may be woken

    /// What the save said, which holds for an awake creature until it has a body; and how it was before a merge
    /// took it, which holds until the merge is done.
    TileCastle savedTile{};
    int savedActionPoints = 0;
};

using Creatures = std::vector<std::shared_ptr<Creature>>;

}  // namespace brisk
