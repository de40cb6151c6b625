#pragma once

#include <functional>

#include "platform/engine/ui/Canvas.h"

namespace brisk {

/// Sinks under the finger, springs back, and acts when the finger lifts inside it.
class Button final : public Touchable {
public:
    Rect TouchBox() const override;

    /// Calls a method of a component for as long as that exists.
    template <class T, class Method, class... Arguments>
    Button& OnClick(T* target, Method method, Arguments... arguments) {
        onClick = [held = Ref<T>(target), method, arguments...] {
            if (held) (held.Get()->*method)(arguments...);
        };
        return *this;
    }

    std::function<void()> onClick;
    bool interactable = true;  ///< false dims it; it still keeps touches from what lies behind
    bool sinks = true;         ///< false for a button that is a whole backdrop

private:
    void OnPress(Vec2 point) override;
    void OnRelease(bool inside) override;
    void OnDisable() override { isPressed = false; }
    void OnPose() override;

    bool isPressed = false;
    double releasedAt = -1;
};

}  // namespace brisk
