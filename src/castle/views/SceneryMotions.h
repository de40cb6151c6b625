#pragma once

#include <string_view>

namespace brisk {

class Animations;

/// The one state of every motion: a loop.
constexpr std::string_view sceneryMotion = "alive";

/// How a piece of scenery with that picture moves, or none for one that stands still.
const Animations* MotionOf(std::string_view picture);

}  // namespace brisk
