#pragma once

#include "platform/engine/Component.h"

namespace brisk {

/// An orthographic view of its object's layer, centred on its object.
class Camera final : public Component {
public:
    explicit Camera(float orthographicSize) : orthographicSize(orthographicSize) {}

    Vec2 ScreenToWorld(Vec2 screenPoint) const { return ToScreen().Undo(screenPoint); }
    Vec2 WorldToScreen(Vec2 worldPoint) const { return ToScreen()(worldPoint); }
    Transform ToScreen() const;
    /// The part of the world that is seen.
    Rect View() const;

    float orthographicSize;  ///< half the view's height, in world units
    Color backgroundColor = Color::Hex(0x2a1245);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brisk
