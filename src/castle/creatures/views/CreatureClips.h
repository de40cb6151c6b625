#pragma once

#include <string_view>

#include "castle/creatures/views/CreatureView.h"
#include "platform/engine/Animator.h"

namespace brisk {

/// From its tile to where a creature that faces left stands to work.
constexpr Vec2 workingStep{27, -7};

std::string_view StateOf(Motion motion);

/// A state for each `Motion`, and the flags "isCollecting", "isAside", "isCarrying" and "isSleeping".
const Animations& CreatureAnimations(Gait gait);

}  // namespace brisk
