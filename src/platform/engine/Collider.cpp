#include "platform/engine/Collider.h"

#include "platform/engine/Engine.h"

namespace brisk {
namespace {

/// From a point to a shape around the origin; by symmetry the point is given in the first quadrant.
float DistanceToShape(Collider::Shape shape, Vec2 half, Vec2 point) {
    if (half.x <= 0 || half.y <= 0 || shape == Collider::Shape::box) {
        return Distance(point, Rect{{}, half}.Clamp(point));
    }
    const Vec2 share = point / half;
    if (shape == Collider::Shape::ellipse) {
        // Measured along the line to the centre: exact for circles and close enough for fingers.
        const float reach = Length(share);
        return reach <= 1 ? 0 : Length(point) * (1 - 1 / reach);
    }
    if (share.x + share.y <= 1) return 0;
    const Vec2 tip{half.x, 0}, edge{-half.x, half.y}, toPoint = point - tip;
    const float along = (toPoint.x * edge.x + toPoint.y * edge.y) / (edge.x * edge.x + edge.y * edge.y);
    return Distance(point, tip + edge * Clamp01(along));
}

}  // namespace

void Collider::SetBox(Vec2 size, Vec2 offset) {
    box = Rect::Around(offset, size);
    OnMoved();
}

bool Collider::Touches(Vec2 centre, float radius) const {
    const Rect bounds = object().World()(box);
    const Vec2 apart = centre - bounds.Centre();
    return DistanceToShape(shape, bounds.Size() * 0.5f, {std::abs(apart.x), std::abs(apart.y)}) <= radius;
}

std::optional<Rect> Collider::WorldBounds() { return object().World()(box); }

void Collider::OnEnable() { OnMoved(); }
void Collider::OnDisable() { engine().colliders().Remove(*this); }

void Collider::OnMoved() {
    if (IsSwitchedOn()) engine().colliders().Touch(*this);
}

}  // namespace brisk
