#pragma once

#include <string>

#include "level/rules/Pieces.h"
#include "platform/engine/Animator.h"

// What each piece and blocker looks like, and how it moves.

namespace brisk {

/// Sorting orders in a level's world.
namespace levelOrder {
/// The frame lies over what is on the board, so that a piece that comes in from above slides out from under it.
inline constexpr int backdrop = -20, darkening = -10, floor = 0, breakable = 10, selection = 12, piece = 20,
                     concrete = 21, powerUp = 22, coat = 24, chain = 30, cover = 32, frame = 40, effect = 50,
                     missile = 60;
}  // namespace levelOrder

inline constexpr float vanishSeconds = 0.16f;

struct PieceLook {
    std::string_view name;  ///< of its object
    std::string_view picture;
    Color base, light;  ///< of its shards and glow
};

/// What flies off something that is hit.
struct DebrisLook {
    std::string_view picture;
    Color base, light;
    int count;
    bool floats = false;  ///< drifts down, where the rest is flung and falls
};

const PieceLook& LookOf(Piece piece);
/// Boxes, mushrooms and chains show the points they have left.
std::string PictureOf(const Tile& tile);
int OrderOf(Layer layer);
/// For a blocker, or for a coat of wax or ice.
DebrisLook DebrisOf(TileType type, bool isBroken);

/// Every state and flag of the things on the board.
const Animations& BoardAnimations();
const Animations& Flicker();

}  // namespace brisk
