/*
 * Marks a press, runs the action when that press ends inside, and reads the same state to sink,
 * spring back and dim the drawn pose.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/Engine.h"

namespace brisk {

// A centred box of 40 by 120 is touched as 88 by 120.
Rect Button::TouchBox() const { return object().Box().Joined(Rect::Around({}, Vec2(kSmallestTarget))); }

void Button::OnPress(Vec2 /*point*/) { isPressed = interactable; }

void Button::OnRelease(bool inside) {
    // A press that began while not interactable, or that disabling cleared, ends here without an
    // action.
    if (!std::exchange(isPressed, false)) return;
    releasedAt = engine().UnscaledTime();
    // A copy, since the action may give this button another.
    if (const auto action = onClick; inside && interactable && action) action();
}

void Button::OnPose() {
    constexpr float kSunkScale = 0.93f, kSpringSeconds = 0.22f;
    if (!sinks) return;
    Pose& pose = object().DrawnPose();
    const float sprung =
        Eased(Ease::overshoot, static_cast<float>(engine().UnscaledTime() - releasedAt) / kSpringSeconds);
    pose.scale *= kSunkScale + (1 - kSunkScale) * (isPressed ? 0 : sprung);
    if (isPressed) pose.tint = pose.tint * Color{0.9f, 0.88f, 0.92f};
    if (!interactable) pose.tint = pose.tint * Color{0.68f, 0.66f, 0.74f};
}

}  // namespace brisk
