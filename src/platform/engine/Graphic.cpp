#include "platform/engine/Graphic.h"

#include "platform/engine/Engine.h"

namespace brisk {

std::optional<Rect> Graphic::WorldBounds() {
    // Read even for the interface, which is drawn by its tree, so that a move out of it is reported.
    const Transform& world = object().World();
    if (object().IsOnScreen()) return std::nullopt;
    return world(LocalBounds());
}

void Graphic::BoundsChanged() {
    if (IsSwitchedOn()) engine().graphics().Touch(*this);
}

void Graphic::OnDisable() { engine().graphics().Remove(*this); }

}  // namespace brisk
