#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace brisk {

enum class Swipe { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

/// With four directions, whatever is more than 30 degrees off the horizontal counts as vertical.
Swipe GetSwipeDirByTouch(Vec2 movement, bool useEightDirections);

/// Turns the pointer's movement since a press into one swipe at most.
class SwipeManager final : public Component {
public:
    /// Watches the press that began in this frame, in place of any other.
    void Listen(std::function<void(Swipe)> listener);
    void StopListening() { onSwipeDetected = nullptr; }

    float minSwipeLength = 0.5f;           ///< centimetres on the screen
    bool triggerSwipeAtMinLength = false;  ///< reports while the finger still moves, not only when it lifts
    bool useEightDirections = false;

private:
    void OnFrame() override { DetectSwipe(); }
    void DetectSwipe();

    std::function<void(Swipe)> onSwipeDetected;
    Vec2 firstPressPos{};
};

}  // namespace brisk
