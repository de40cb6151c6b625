#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/SpatialIndex.h"

namespace brisk {

/// Something that is drawn. In the world, higher sorting orders cover lower ones, then smaller depths larger ones,
/// then younger graphics older ones. Below a `Canvas` the order is that of the tree instead.
class Graphic : public Component, public Located {
public:
    std::optional<Rect> WorldBounds() final;

    int sortingOrder = 0;
    Color color;

protected:
    /// What it covers around its object.
    virtual Rect LocalBounds() const = 0;
    void BoundsChanged();
    void OnEnable() override { BoundsChanged(); }
    void OnDisable() override;
    void OnMoved() override { BoundsChanged(); }
};

/// Draws its object and all below it as one: a figure made of parts, a bar with its text. Inside, sorting orders
/// count only among themselves, and equal ones follow the tree.
class SortingGroup final : public Component {
public:
    explicit SortingGroup(int sortingOrder = 0) : sortingOrder(sortingOrder) {}
    int sortingOrder;

private:
    void OnCreate() override { object().sortingGroup = this; }
};

enum class Look { normal, grey, shining, additive };

}  // namespace brisk
