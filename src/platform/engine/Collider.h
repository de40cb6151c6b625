#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/SpatialIndex.h"

namespace brisk {

/// A shape in the world that overlap queries find and the pointer can press. It moves and scales with its object.
class Collider final : public Component, public Located {
public:
    /// An ellipse or a diamond touches the middles of its box's sides.
    enum class Shape { box, ellipse, diamond };

    Collider(Shape shape, Vec2 size, Vec2 offset = {}) : shape(shape), box(Rect::Around(offset, size)) {}
    void SetBox(Vec2 size, Vec2 offset = {});
    Vec2 Centre() const { return object().World()(box.Centre()); }
    bool Touches(Vec2 centre, float radius) const;
    std::optional<Rect> WorldBounds() override;

    /// A press that the interface leaves alone goes to the nearest collider under it that has one of these.
    /// The same collider is told of the release, wherever that happens.
    std::function<void()> onPress, onRelease;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Shape shape;
    Rect box;
};

}  // namespace brisk
