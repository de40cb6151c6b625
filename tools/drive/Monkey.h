#pragma once

#include <optional>

#include "platform/engine/Math.h"
#include "platform/services/Random.h"

namespace brisk {

class Harness;

/// A player with no plan: taps, drags, pinches, a second finger, the back key and a lost focus, at random. Some of its
/// touches aim at buttons, items and creatures, since blind ones would seldom get anywhere.
class Monkey {
public:
    Monkey(Harness& game, std::uint64_t seed) : game(game), chance(seed) {}

    /// Goes on for at least that many seconds of play.
    void Play(double seconds);
    /// One gesture and the pause after it.
    void Fidget();

private:
    Vec2 Anywhere();
    Vec2 Somewhere();
    std::optional<Vec2> SomeButton();
    void DragOntoItsLike();
    void InterruptedDrag();

    Harness& game;
    Random chance;
};

}  // namespace brisk
