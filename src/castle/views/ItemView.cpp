/*
 * Builds an item as a root that carries the collider and a child "body" that carries the sprite
 * and the animator. The clips move the body alone, so the root and the area to tap keep still
 * while the picture hops or rocks. SetPicture changes sprite and collider together, and Overhead
 * measures the same sprite.
 */
#include "castle/views/ItemView.h"

#include <fmt/format.h>

#include "platform/engine/Animator.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/Sprite.h"

namespace brisk {
namespace {

/// Flattens and springs back, keeping its bulk.
Clip Squash(float seconds, float depth) {
    // Width and height go opposite ways: at depth 0.14 the height runs 1, 0.86, 1.07, 1 and the
    // width 1, 1.14, 0.953, 1.
    return Clip(seconds)
        .ScaleY("", {{0, 1}, {0.3f, 1 - depth}, {0.65f, 1 + depth / 2}, {1, 1}})
        .ScaleX("", {{0, 1}, {0.3f, 1 + depth}, {0.65f, 1 - depth / 3}, {1, 1}})
        .Then("itemCastle_idle");
}

/// Rocks from side to side during the first `share` of a clip.
Clip::Keys Rocking(float share) {
    // Every time is multiplied by `share`, and the last key is upright. With 0.2 in the clip of
    // 3.4 seconds, it rocks for 0.68 seconds and rests until the loop begins again.
    return {{0, 0}, {0.15f * share, 9}, {0.4f * share, -8}, {0.62f * share, 5}, {0.82f * share, -3}, {share, 0}};
}

const Animations& ItemAnimations() {
    // Built at the first call and shared by all items. "appear" runs on into "land", and that into
    // "itemCastle_idle", because Squash names it as its successor.
    static const Animations animations =
        Animations()
            .State("itemCastle_idle", Clip(0))
            .State("itemCastle_click", Squash(0.25f, 0.1f))
            .State("land", Squash(0.36f, 0.14f))
            .State("appear", Clip(0.55f)
                                 .Scale("", {{0, 0.2f}, {0.55f, 1, Ease::overshoot}})
                                 .Y("", {{0, 0}, {0.4f, 24, Ease::out}, {0.9f, 0, Ease::in}})
                                 .Then("land"))
            .State("turn", Clip(0.25f)
                               .ScaleX("", {{0, 0.3f}, {1, 1, Ease::overshoot}})
                               .Y("", {{0, 6}, {1, 0, Ease::in}})
                               .Then("itemCastle_idle"))
            .State("wobble", Clip(0.6f).Turn("", Rocking(1)).Then("itemCastle_idle"))
            .Flag("isHighlighted", Clip(0.6f).Y("", Swing(0, 5)).Scale("", Swing(1, 1.09f)).Loop())
            .Flag("isSelected", Clip(1.1f).Scale("", Swing(1.02f, 1.07f)).Y("", Swing(1, 3)).Loop())
            .Flag("isShaking", Clip(3.4f).Turn("", Rocking(0.2f)).Loop());
    return animations;
}

}  // namespace

std::string ItemPicture(std::string_view tag) { return fmt::format("items/{}", tag); }
std::string ItemPictureFacingRight(std::string_view tag) { return fmt::format("items/{}_right", tag); }

ItemView BuildItemView(Object& root, std::string_view picture) {
    ItemView view;
    view.root = root;
    view.body = root.AddChild("body");
    view.sprite = view.body->Add<Sprite>();
    view.animator = view.body->Add<Animator>(ItemAnimations());
    view.collider = root.Add<Collider>(Collider::Shape::ellipse, Vec2{});
    // Comes last, since it needs both the sprite and the collider, which has no size until now.
    view.SetPicture(picture);
    return view;
}

void ItemView::SetPicture(std::string_view picture) const {
    sprite->SetPicture(picture);
    const Rect bounds = sprite->LocalBounds();
    collider->SetBox(bounds.Size(), bounds.Centre());
}

Vec2 ItemView::Overhead() const {
    const Rect bounds = sprite->LocalBounds();
    // A low picture still leaves 20 units of room: a top at 12 gives 20, a top at 85 gives 85.
    return {bounds.Centre().x, std::max(bounds.max.y, 20.0f)};
}

void ItemView::FadeIntoColour() const {
    // The body takes its colours at once; the grey copy laid over it is what fades.
    sprite->look = Look::normal;
    if (!sprite->GetPicture()) return;
    Sprite& veil = AddSprite(*body, sprite->GetPicture()->name, sprite->sortingOrder);
    veil.look = Look::grey;
    // Both have the same sorting order, so the small step in depth decides which lies in front.
    veil.object().SetDepth(body->Depth() - 0.01f);
    veil.object().Add<Animator>(Animations().State("fade", Clip(0.5f).Alpha("", {{0, 1}, {1, 0, Ease::linear}})));
    // As long as the fade above; a shorter time would cut it off. Change both together.
    veil.object().DestroyAfter(0.5f);
}

}  // namespace brisk
