#pragma once

#include "platform/engine/Math.h"

namespace brisk {

class BoardCastle;
class ClickableInCastle;
class CreatureInCastle;
class MoveableInCastle;
class NPCInCastle;

/// What a finger means, of each kind of thing that lies under it.
struct Picked {
    CreatureInCastle* creature = nullptr;
    MoveableInCastle* item = nullptr;  ///< none when a building is nearer the finger
    ClickableInCastle* building = nullptr;
    NPCInCastle* character = nullptr;
};

/// Pictures overlap, so of those under the point it takes the one whose tiles are nearest. That way a low item stays
/// in reach behind a tall one.
Picked PickAt(const BoardCastle& board, Vec2 point);

/// Between these two world points a press has become a drag.
inline bool HasMoved(Vec2 from, Vec2 to) { return std::abs(to.x - from.x) >= 1 || std::abs(to.y - from.y) >= 1; }

}  // namespace brisk
