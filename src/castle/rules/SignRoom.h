#pragma once

#include <span>
#include <vector>

#include "platform/engine/Math.h"

namespace brisk {

/// How far a sign slides sideways, in screen units, to stand clear of the buttons down the screen's sides and, if it
/// comes in from the edges, to stand inside the screen. A button left of the screen's middle pushes it right, one right
/// of it pushes it left. A sign whose middle is off the screen stays where it is, with what it belongs to, as does one
/// hemmed in on both sides.
float SidewaysRoom(const Rect& sign, std::span<const Rect> buttons, const Rect& screen, bool comesInFromEdges = true);

/// How far a sign moves up or down, in screen units, out from under the bar across the top of the screen and whatever
/// hangs below it: to the nearest place that none of them covers, upwards only as long as it stays on the screen. A
/// sign whose middle is off the screen stays where it is.
float UpOrDownRoom(const Rect& sign, std::span<const Rect> covers, const Rect& screen);

/// Moves the bubbles over neighbouring things apart so that none covers another, each as little as it can: the one
/// lowest on the screen, which stands in front, keeps its place, and each one behind it takes the nearest free place
/// a few steps aside or up. Gives each bubble's offset from where it was.
std::vector<Vec2> SpreadBubbles(std::span<const Rect> bubbles);

}  // namespace brisk
