/*
 * Sorts a pointer movement into a direction and reports it to a listener. Listen stores the
 * listener and the position of the press; DetectSwipe then runs every frame and measures from that
 * position.
 */
#include "level/SwipeManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

namespace brisk {
namespace {

constexpr float eightDirAngle = 0.906f;
constexpr float fourDirAngle = 0.5f;
constexpr float dpcm = Engine::kDotsPerInch / 2.54f;

/// In the order of trial. The diagonals are longer than 1, which widens them to take what the axes leave.
constexpr std::pair<Swipe, Vec2> cardinalDirections[]{
    {Swipe::Up, {0, 1}},      {Swipe::Down, {0, -1}},   {Swipe::Right, {1, 0}},      {Swipe::Left, {-1, 0}},
    {Swipe::UpRight, {1, 1}}, {Swipe::UpLeft, {-1, 1}}, {Swipe::DownRight, {1, -1}}, {Swipe::DownLeft, {-1, -1}},
};

bool IsDirection(Vec2 movement, Vec2 cardinalDirection, float leastCosine) {
    // For an axis of length 1 the left side is the movement's length times the cosine of the angle
    // between them. A movement of zero gives 0 > 0 and so has no direction.
    return movement.x * cardinalDirection.x + movement.y * cardinalDirection.y > leastCosine * Length(movement);
}

}  // namespace

Swipe GetSwipeDirByTouch(Vec2 movement, bool useEightDirections) {
    // The first match wins. With four directions, (3, 4) passes for Up (4 > 2.5) and would pass
    // for Right too (3 > 2.5), so the vertical ones must come first.
    for (const auto& [swipe, direction] : cardinalDirections)
        if (IsDirection(movement, direction, useEightDirections ? eightDirAngle : fourDirAngle)) return swipe;
    return Swipe::None;
}

void SwipeManager::Listen(std::function<void(Swipe)> listener) {
    firstPressPos = engine().input().PointerPosition();
    onSwipeDetected = std::move(listener);
}

void SwipeManager::DetectSwipe() {
    if (!onSwipeDetected) return;
    const Input& input = engine().input();
    if (!input.PointerUp() && !(triggerSwipeAtMinLength && input.PointerHeld())) return;

    const Vec2 movement = input.PointerPosition() - firstPressPos;
    if (Length(movement) / dpcm < minSwipeLength) return;
    // The listener is taken out before it is called, so it may call Listen again from inside
    // without losing the new one.
    std::exchange(onSwipeDetected, nullptr)(GetSwipeDirByTouch(movement, useEightDirections));
}

}  // namespace brisk
