#pragma once

#include <string_view>

#include "platform/engine/Object.h"

namespace brisk {

class Animations;
class Animator;

/// A jointed figure that blinks, turns round and leaves its shadow on the floor. Besides the picture's own parts,
/// clips can move "stance" (all of it) and "rider" (all but the shadow).
struct Puppet {
    Ref<Object> root, looks, facing, rider, shadow;
    Ref<Animator> animator;
    Rect bounds;  ///< of its picture, around its feet

    bool FacesRight() const { return facing->Scale().x < 0; }
    void Face(bool right) const;
    /// How far the feet are above the floor.
    void SetHeight(float height) const;
    /// Figures of one sorting order cover one another by where they stand, and this one before all while it is lifted.
    void SortByPlace(bool isLifted = false) const;
    bool Covers(const Puppet& other) const { return looks->Depth() < other.looks->Depth(); }
    void SetOrder(int order) const;
    /// Where a finger finds it, when a clip has taken it off its spot.
    void ShiftCollider(Vec2 offset) const;
};

Puppet BuildPuppet(Object& root, std::string_view picture, int order, const Animations& animations);

}  // namespace brisk
