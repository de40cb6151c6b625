#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace brisk {

class Component;
class Engine;
class SortingGroup;

/// Points of a parent's box from which a child's position can count.
namespace anchor {
constexpr Vec2 centre{0, 0}, top{0, 0.5f}, bottom{0, -0.5f}, left{-0.5f, 0}, right{0.5f, 0};
constexpr Vec2 topLeft{-0.5f, 0.5f}, topRight{0.5f, 0.5f}, bottomLeft{-0.5f, -0.5f}, bottomRight{0.5f, -0.5f};
}  // namespace anchor

/// Along a stretched axis an object is as large as its parent plus its own size, which is then a (negative) margin.
enum class Stretch { none, width, height, both };

/// What animation adds to an object when it is drawn. Rules, hit tests and queries never see it.
struct Pose {
    Vec2 offset{};
    Vec2 scale{1, 1};
    float turn = 0;
    Color tint;
};

/// A node of the scene: a name, a tag, a place, components and children. Below a `Canvas` its world position is a
/// screen position; elsewhere it is in world units. Both have y up.
class Object final : public Referable {
public:
    ~Object() override;

    Engine& engine() const { return *owner; }
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view newTag);

    Object& AddChild(std::string childName, Vec2 localPosition = {});
    /// None for an object at the top of the scene.
    Object* Parent() const;
    /// Keeps the local position, and makes this the last child.
    void SetParent(Object& newParent);
    std::vector<Object*> Children() const;
    /// The first object of that name below this one, at any depth.
    Object* FindChild(std::string_view childName) const;
    /// Later siblings are drawn over earlier ones, and are touched first.
    void MakeLastSibling();
    void MakeFirstSibling();

    /// Adds a component. It is told of its creation at once or, while a scene is being built, when all of it exists.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& component = *made;
        Attach(std::move(made));
        return component;
    }
    /// The first component of that type or interface, or none.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The same, here or at any depth below.
    template <class T>
    T* GetInChildren() const {
        if (T* own = Get<T>()) return own;
        for (const auto& child : children) {
            if (T* match = child->IsAlive() ? child->GetInChildren<T>() : nullptr) return match;
        }
        return nullptr;
    }

    /// Switching off ends the routines of this object and of all below it.
    void SetActive(bool on);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on, as are all its parents.
    bool IsActive() const { return active; }

    /// Takes effect at once: handles read as empty, routines end, and nothing finds or draws it.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// Keeps this top-level object and all below it across scene loads.
    void Survive() { survives = true; }

    Vec2 Position() const { return World().origin; }
    void SetPosition(Vec2 worldPosition);
    Vec2 LocalPosition() const { return position; }
    void SetLocalPosition(Vec2 localPosition);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 newScale);
    void SetScale(float uniform) { SetScale(Vec2(uniform)); }
    /// Degrees, anticlockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);
    const Transform& World() const;
    /// It is, or lies below, a `Canvas`.
    bool IsOnScreen() const { return isCanvas || (parent && parent->IsOnScreen()); }

    /// The box, centred on the position, that images, texts and buttons fill.
    Vec2 Size() const;
    void SetSize(Vec2 newSize, Stretch newStretch = Stretch::none);
    /// Leaves the width as it is, stretched or not.
    void SetHeight(float height);
    void SetAnchor(Vec2 newAnchor);
    Rect Box() const { return Rect::Around({}, Size()); }
    /// The box where it stands on the screen or in the world.
    Rect WorldBox() const { return World()(Box()); }

    /// Among equal sorting orders, what is deeper is drawn first.
    float Depth() const { return depth; }
    void SetDepth(float newDepth) { depth = newDepth; }
    /// A camera sees, and an overlap query finds, one layer only. Children take their parent's layer.
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    /// Multiplies the colours of this object and of all below it; its alpha fades them.
    Color Tint() const { return tint; }
    void SetTint(Color newTint) { tint = newTint; }
    void SetOpacity(float alpha) { tint.a = alpha; }

    /// For components that animate: this object's pose in the picture being drawn.
    Pose& DrawnPose();

private:
    friend class Engine;
    friend class Interface;
    friend class Renderer;
    friend class SortingGroup;

    Object(Engine& engine, Object* parent, std::string name, std::uint64_t serial);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void Moved();
    void Dismantle();
    Transform Local() const;

    Engine* owner;
    Object* parent;
    std::string name, tag;
    std::uint64_t serial;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 position{}, scale{1, 1}, size{}, anchorPoint{};
    float rotation = 0, depth = 0;
    Stretch stretch = Stretch::none;
    Color tint;
    int layer = 0;
    bool activeSelf = true, active = true, survives = false, dismantling = false;
    bool isCanvas = false;  ///< stands on the screen, whatever its parent does

    mutable bool worldIsStale = true;
    mutable Transform world;

    SortingGroup* sortingGroup = nullptr;
    Pose pose;
    Transform drawnWorld;
    Color drawnTint;
    bool mayPose = true;                      ///< false once none of the components has been seen to pose
    std::uint32_t posedIn = 0, placedIn = 0;  ///< numbers of the pictures that `pose` and `drawnWorld` belong to
};

}  // namespace brisk
