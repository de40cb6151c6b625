/*
 * Keeps the scene tree consistent while objects are added, moved, switched and destroyed. Parents
 * own their children, and two facts are cached in each node: whether it is active, and its world
 * transform. Changes to either are pushed down the tree, whereas the transform itself is worked
 * out only when World is asked for it. Destruction first switches the subtree off, then marks it
 * from the bottom up, and last hands its top object to the engine.
 */
#include "platform/engine/Object.h"

#include "platform/engine/Engine.h"

namespace brisk {
namespace {

// Callers use the result without checking it, so the object must be among these siblings.
auto SlotOf(std::vector<std::unique_ptr<Object>>& siblings, const Object* object) {
    return std::find_if(siblings.begin(), siblings.end(), [object](const auto& slot) { return slot.get() == object; });
}

}  // namespace

Object::Object(Engine& engine, Object* parent, std::string name, std::uint64_t serial)
    : owner(&engine), parent(parent), name(std::move(name)), serial(serial) {
    if (!parent) return;
    layer = parent->layer;
    active = parent->active;
    // A child of a dead or dying parent is born destroyed, so AddChild can still return a valid
    // reference.
    if (!parent->IsAlive() || parent->dismantling) MarkDestroyed();
}

Object::~Object() = default;

void Object::SetTag(std::string_view newTag) { owner->Retag(*this, newTag); }

Object& Object::AddChild(std::string childName, Vec2 localPosition) {
    children.emplace_back(new Object(*owner, this, std::move(childName), owner->NextSerial()));
    // Written directly because a new object is already stale and has no components or children to
    // tell.
    children.back()->position = localPosition;
    return *children.back();
}

// The root is the one node without a parent, and it is hidden here: objects right below it report
// none.
Object* Object::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Object::SetParent(Object& newParent) {
    if (!IsAlive()) return;
    if (!newParent.IsAlive() || newParent.dismantling) return Destroy();
    const auto slot = SlotOf(parent->children, this);
    // Ownership is taken out before the slot is erased, or erasing it would delete this object.
    auto self = std::move(*slot);
    parent->children.erase(slot);
    parent = &newParent;
    parent->children.push_back(std::move(self));
    SetLayer(parent->layer);
    // Moved returns early on a stale object, so the flag is cleared to make sure that the
    // components hear of the new parent.
    worldIsStale = false;
    Moved();
    RefreshActive();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> living;
    for (const auto& child : children) {
        if (child->IsAlive()) living.push_back(child.get());
    }
    return living;
}

Object* Object::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->IsAlive() && child->name == childName) return child.get();
    }
    // The direct children were all checked first. From here each subtree is searched to its end,
    // so a deep match below the first child wins over a shallow one below the second.
    for (const auto& child : children) {
        if (Object* match = child->FindChild(childName)) return match;
    }
    return nullptr;
}

void Object::MakeLastSibling() {
    const auto slot = SlotOf(parent->children, this);
    // Turns a, b, c into b, c, a for a, and the others keep their order.
    std::rotate(slot, slot + 1, parent->children.end());
}

void Object::MakeFirstSibling() {
    const auto slot = SlotOf(parent->children, this);
    std::rotate(parent->children.begin(), slot, slot + 1);
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->host = this;
    components.push_back(std::move(component));
    mayPose = true;
    if (IsAlive() && !dismantling) {
        owner->Enlist(*components.back());
    } else {
        components.back()->MarkDestroyed();
    }
}

void Object::SetActive(bool on) {
    activeSelf = on;
    RefreshActive();
}

// Hooks may add components, and add, reorder or take away children: hence the index and the copy.
void Object::RefreshActive() {
    const bool now = activeSelf && !dismantling && IsAlive() && parent->active;
    if (now == active) return;
    // Set before the children are refreshed, because they read it through their parent.
    active = now;
    // Children first, so that a hook can start routines on what lies below it.
    for (Object* child : Children()) child->RefreshActive();
    for (std::size_t i = 0; i < components.size(); ++i) owner->RefreshEnabled(*components[i]);
}

void Object::Destroy() {
    if (!IsAlive() || dismantling) return;
    // Makes RefreshActive switch the subtree off while its objects are still alive, and turns away
    // a second Destroy from a hook.
    dismantling = true;
    RefreshActive();
    Dismantle();
    owner->Bury(*this);
}

void Object::Dismantle() {
    dismantling = true;
    for (std::size_t i = 0; i < components.size(); ++i) owner->Delist(*components[i]);
    for (Object* child : Children()) {
        // A hook run for an earlier sibling may have destroyed this child or moved it elsewhere.
        if (child->IsAlive() && child->parent == this) child->Dismantle();
    }
    MarkDestroyed();
    owner->Retag(*this, tag);
}

void Object::DestroyAfter(float seconds) { owner->DestroyAfter(*this, seconds); }

void Object::DestroyChildren() {
    for (Object* child : Children()) child->Destroy();
}

void Object::SetPosition(Vec2 worldPosition) {
    // Undoes what Local adds. For a parent at (10, 0) with size (4, 2) and the anchor at right,
    // world (13, 0) becomes (3, 0) - (2, 0) = (1, 0).
    SetLocalPosition(parent->World().Undo(worldPosition) - anchorPoint * parent->Size());
}

void Object::SetLocalPosition(Vec2 localPosition) {
    if (std::exchange(position, localPosition) != localPosition) Moved();
}

void Object::SetScale(Vec2 newScale) {
    if (std::exchange(scale, newScale) != newScale) Moved();
}

void Object::SetRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees) Moved();
}

void Object::SetSize(Vec2 newSize, Stretch newStretch) {
    if (size == newSize && stretch == newStretch) return;
    size = newSize;
    stretch = newStretch;
    // A new size matters to the children too, since their anchors and stretched sizes are taken
    // from it.
    Moved();
}

void Object::SetHeight(float height) {
    const bool stretchesWidth = stretch == Stretch::width || stretch == Stretch::both;
    // The height becomes absolute, so only a stretch along the width survives: both turns into
    // width, and height into none.
    SetSize({size.x, height}, stretchesWidth ? Stretch::width : Stretch::none);
}

void Object::SetAnchor(Vec2 newAnchor) {
    if (std::exchange(anchorPoint, newAnchor) != newAnchor) Moved();
}

void Object::SetLayer(int newLayer) {
    layer = newLayer;
    for (const auto& child : children) child->SetLayer(newLayer);
}

Vec2 Object::Size() const {
    if (stretch == Stretch::none) return size;
    const Vec2 outer = parent->Size();
    // With a parent of 100 by 50, a size of (-20, 30) stretched along the width gives 80 by 30.
    return size + Vec2{stretch == Stretch::height ? 0 : outer.x, stretch == Stretch::width ? 0 : outer.y};
}

Transform Object::Local() const {
    const bool anchored = anchorPoint != Vec2{};
    return Transform::Of(anchored ? position + anchorPoint * parent->Size() : position, rotation, scale);
}

const Transform& Object::World() const {
    if (worldIsStale) {
        // The parent is brought up to date even for a canvas, which ignores the result. A fresh
        // object below a stale one would miss later moves, because Moved stops at the stale one.
        const Transform outer = parent ? parent->World() : Transform{};
        world = isCanvas ? Local() : outer * Local();
        worldIsStale = false;
    }
    return world;
}

// Below a stale object everything is stale too, and has been told so.
void Object::Moved() {
    if (std::exchange(worldIsStale, true)) return;
    for (const auto& component : components) component->OnMoved();
    for (const auto& child : children) child->Moved();
}

Pose& Object::DrawnPose() {
    // The first request in each picture starts from a neutral pose; later ones in the same picture
    // get that pose with what was added to it.
    if (std::exchange(posedIn, owner->pictureNumber) != owner->pictureNumber) pose = {};
    return pose;
}

}  // namespace brisk
