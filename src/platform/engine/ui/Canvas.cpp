/*
 * Finds what lies under the pointer and follows one press from start to end. `Dispatch` handles
 * one kind of pointer event a call; a press looks for a touchable first and for a collider only if
 * there is none, and what it finds is kept for the release that follows. Drawing and touching walk
 * the same tree, one forwards and the other backwards, so what is drawn last is touched first.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/ScrollList.h"

namespace brisk {
namespace {

/// How far a finger moves before it is scrolling a list and no longer pressing what is in it.
constexpr float kScrollSlop = 16;

// The point is taken into the object's own space, so the box can be tested there unchanged.
bool Holds(const Object& object, const Rect& box, Vec2 point) { return box.Contains(object.World().Undo(point)); }

ScrollList* ListAround(const Object& object) {
    for (const Object* outer = &object; outer; outer = outer->Parent()) {
        if (auto* list = outer->Get<ScrollList>(); list && list->CanScroll()) return list;
    }
    return nullptr;
}

// Canvases below this one are left out, since `ShownObjects` gathers each in its own turn.
void CollectShown(Object& object, std::vector<Object*>& shown) {
    shown.push_back(&object);
    for (Object* child : object.Children()) {
        if (child->IsActive() && !child->Get<Canvas>()) CollectShown(*child, shown);
    }
}

}  // namespace

void Canvas::OnCreate() {
    Interface& interface = engine().interface();
    std::erase(interface.canvases, nullptr);
    interface.canvases.emplace_back(this);
    interface.FitToScreen(object());
}

void Canvas::Cover(Object& object) { object.engine().interface().FitToScreen(object); }

void Interface::FitToScreen(Object& object) const {
    object.isCanvas = true;
    object.SetSize(engine.ScreenSize());
    object.SetLocalPosition(engine.ScreenSize() * 0.5f);
}

std::vector<Canvas*> Interface::ShownCanvases() const {
    std::vector<Canvas*> shown;
    for (Canvas* canvas : canvases) {
        if (canvas && canvas->object().IsActive()) shown.push_back(canvas);
    }
    // Stable, so that canvases of equal order stay in the order in which they were created.
    std::stable_sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->order < b->order; });
    return shown;
}

std::vector<Object*> Interface::ShownObjects() const {
    std::vector<Object*> shown;
    for (Canvas* canvas : ShownCanvases()) CollectShown(canvas->object(), shown);
    return shown;
}

Touchable* Interface::HitTest(Vec2 point) const {
    const std::vector<Canvas*> shown = ShownCanvases();
    for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas) {
        if (Touchable* hit = (*canvas)->interactive ? HitBelow((*canvas)->object(), point) : nullptr) return hit;
    }
    return nullptr;
}

Touchable* Interface::HitBelow(const Object& object, Vec2 point) {
    if (object.Get<ClipBox>() && !Holds(object, object.Box(), point)) return nullptr;
    for (auto child = object.children.rbegin(); child != object.children.rend(); ++child) {
        if (!(*child)->IsActive() || (*child)->isCanvas) continue;
        if (Touchable* hit = HitBelow(**child, point)) return hit;
    }
    // The object itself comes last, since its children are drawn over it.
    auto* own = object.Get<Touchable>();
    return own && Holds(object, own->TouchBox(), point) ? own : nullptr;
}

void Interface::Dispatch() {
    const Input& input = engine.input();
    // What is switched off while pressed is dropped without a release.
    if (pressed && !pressed->object().IsActive()) pressed = nullptr;
    if (input.PointerDown()) {
        Press(input.PointerPosition());
    } else if (input.PointerHeld()) {
        Drag(input.PointerPosition());
    } else if (input.PointerUp()) {
        Release(input.PointerPosition());
    } else if (input.Wheel() != 0) {
        const Touchable* hit = HitTest(input.PointerPosition());
        tookPointer = hit != nullptr;
        if (ScrollList* list = hit ? ListAround(hit->object()) : nullptr)
            list->ScrollTo(list->Offset() - input.Wheel());
    }
}

void Interface::Press(Vec2 point) {
    pressPoint = point;
    pressed = HitTest(point);
    tookPointer = pressed != nullptr;
    if (pressed) return pressed->OnPress(point);

    const Camera* camera = engine.MainCamera();
    if (!camera) return;
    // A radius of 0 asks for the point itself. Colliders without a handler are passed over, and
    // the first with one takes the press.
    for (Object* object : engine.OverlapCircle(camera->ScreenToWorld(point), 0, camera->object().Layer())) {
        auto* collider = object->Get<Collider>();
        if (!collider->onPress && !collider->onRelease) continue;
        pressedCollider = collider;
        if (collider->onPress) collider->onPress();
        return;
    }
}

void Interface::Drag(Vec2 point) {
    if (!pressed) return;
    if (std::abs(point.y - pressPoint.y) > kScrollSlop) {
        // Pressed at a y of 100, the list takes over at 117 but not yet at 116. It is then itself
        // what is pressed, so later drags go straight to it.
        if (ScrollList* list = ListAround(pressed->object()); list && list != pressed) {
            pressed->OnRelease(false);
            pressed = list;
            pressed->OnPress(point);
        }
    }
    pressed->OnDrag(point);
}

void Interface::CancelPress() {
    // Cleared before the call, so that nothing the handler does can release the same press twice.
    if (Touchable* target = std::exchange(pressed, nullptr)) target->OnRelease(false);
}

void Interface::Release(Vec2 point) {
    // Lifting counts as inside only if the target is still the topmost thing there, not when
    // something else now covers it.
    if (Touchable* target = std::exchange(pressed, nullptr)) target->OnRelease(HitTest(point) == target);
    Collider* collider = std::exchange(pressedCollider, nullptr);
    if (collider && collider->onRelease) collider->onRelease();
}

}  // namespace brisk
