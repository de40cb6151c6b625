#pragma once

#include "platform/engine/ui/Canvas.h"

namespace brisk {

/// Sets its object's children that are switched on in centred rows of equal cells, from the top, and makes its object
/// as tall as they need. Cells take the cell size. It follows changes in each frame's late step.
class Grid final : public Component {
public:
    /// With 0 columns there are as many as fit the object's width.
    Grid(Vec2 cellSize, Vec2 spacing, int columns = 0) : cellSize(cellSize), spacing(spacing), columns(columns) {}
    /// For callers that need the places at once.
    void Arrange();

    Vec2 cellSize, spacing;
    int columns;
    float padding = 12;      ///< above the first row and below the last
    bool fromRight = false;  ///< each row begins at the right, for a language that reads so

private:
    void OnLateFrame() override { Arrange(); }
};

/// A window onto taller content, which follows the finger, glides on and springs back from its ends.
class ScrollList final : public Touchable {
public:
    /// As wide as the list. Give it a `Grid`, or a height of your own with `Stretch::width`.
    Object& Content();
    /// How far the content's top lies above the window's top.
    float Offset() const { return offset; }
    void ScrollTo(float newOffset);
    /// Brings something inside the content as near the middle as the ends allow.
    void Reveal(const Object& target);
    bool CanScroll() { return enabled && MaxOffset() > 0; }

    bool enabled = true;  ///< false holds the list still under the finger

private:
    void OnCreate() override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool inside) override;
    void OnDisable() override { isHeld = false; }
    void OnLateFrame() override;
    float MaxOffset();
    void Arrange();

    Ref<Object> content;
    float offset = 0, velocity = 0, fingerY = 0;
    bool isHeld = false;
};

}  // namespace brisk
