#pragma once

#include <string>
#include <string_view>

#include "castle/views/Signs.h"
#include "platform/engine/Object.h"

namespace brisk {

class Animator;
class Collider;
class Sprite;

/// The name of the picture of an item that faces left, or of its only one.
std::string ItemPicture(std::string_view tag);
/// Only some items have one.
std::string ItemPictureFacingRight(std::string_view tag);

/// How an item looks. The bar and the bubbles are made when they are first wanted.
struct ItemView {
    Ref<Object> root, body;
    Ref<Sprite> sprite;
    Ref<Animator> animator;
    Ref<Collider> collider;
    ValueBar hitPointBar;
    Ref<Object> hintBar, helpBanner;

    void SetPicture(std::string_view picture) const;
    /// From grey, in half a second.
    void FadeIntoColour() const;
    /// Just above the picture, from the item's anchor.
    Vec2 Overhead() const;
};

ItemView BuildItemView(Object& root, std::string_view picture);

}  // namespace brisk
