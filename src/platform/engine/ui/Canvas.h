#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace brisk {

class Collider;

/// The root of an interface: its object covers the screen, wherever it hangs in the scene, and all below it is drawn
/// over the world in the order of the tree. Canvases of a higher order cover those of a lower one.
class Canvas final : public Component {
public:
    explicit Canvas(int order = 0) : order(order) {}
    /// Gives an object the place of a canvas at once, so that a scene being built can measure what it adds to it.
    static void Cover(Object& object);

    int order;
    bool interactive = true;  ///< false lets every touch pass as if it were not there

private:
    void OnCreate() override;
};

/// Takes the touches that land in its object's box. By itself it only keeps them from what lies behind.
class Touchable : public Component {
public:
    /// A box smaller than this is touched as if it were this large, so that a fingertip can find it.
    static constexpr float kSmallestTarget = 88;
    virtual Rect TouchBox() const { return object().Box(); }

protected:
    friend class Interface;
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// `inside` is false when the finger left the box, or a list took the touch for scrolling.
    virtual void OnRelease(bool /*inside*/) {}
};

/// Cuts the drawing and the touches of all below it to its object's box.
class ClipBox final : public Component {};

/// Hands each press to what lies under it: first the canvases, then the world's colliders.
class Interface {
public:
    explicit Interface(Engine& engine) : engine(engine) {}

    /// The topmost thing that takes touches at a screen point, or none.
    Touchable* HitTest(Vec2 point) const;
    /// The latest press began on the interface. True until the next press, so also when the finger lifts.
    bool TookPointer() const { return tookPointer; }
    /// Every object of the interface that is switched on, in the order of drawing.
    std::vector<Object*> ShownObjects() const;

private:
    friend class Canvas;
    friend class Engine;
    friend class Renderer;

    std::vector<Canvas*> ShownCanvases() const;
    static Touchable* HitBelow(const Object& object, Vec2 point);
    void FitToScreen(Object& object) const;
    void Dispatch();
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release(Vec2 point);
    /// Lets go of what is pressed without working it.
    void CancelPress();

    Engine& engine;
    std::vector<Ref<Canvas>> canvases;
    Ref<Touchable> pressed;
    Ref<Collider> pressedCollider;
    Vec2 pressPoint{};
    bool tookPointer = false;
};

}  // namespace brisk
