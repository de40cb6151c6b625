/*
 * Maps the world to the screen with the camera's object at the centre, and lists the camera with
 * the engine while it is enabled.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/Engine.h"

namespace brisk {

Transform Camera::ToScreen() const {
    const Vec2 screen = engine().ScreenSize();
    // Pixels per world unit: a size of 5 on a screen 1280 high gives 128. Sizes below 1 count as
    // 1, which avoids dividing by zero.
    const float zoom = screen.y / (2 * std::max(orthographicSize, 1.0f));
    return Transform::Of(screen * 0.5f - object().Position() * zoom, 0, Vec2(zoom));
}

Rect Camera::View() const { return {ScreenToWorld({}), ScreenToWorld(engine().ScreenSize())}; }

void Camera::OnEnable() { engine().cameras().push_back(this); }
void Camera::OnDisable() { std::erase(engine().cameras(), this); }

}  // namespace brisk
