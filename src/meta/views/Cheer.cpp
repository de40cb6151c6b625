/*
 * Builds small shared effects: a star burst, clips that callers attach through an Animator, and
 * two decorations. The clips only describe motion, so nothing moves until one is added to an
 * object.
 */
#include "meta/views/Cheer.h"

#include "platform/engine/Particles.h"

namespace brisk {

void Cheer(Object& parent, Vec2 point) {
    ParticleStyle stars;
    stars.picture = "fx/star";
    stars.burst = 16;
    stars.life = {0.45f, 0.8f};
    stars.size = {22, 42};
    stars.endScale = 0.4f;
    stars.speed = {220, 520};
    stars.drag = 3.5f;
    stars.spin = {-300, 300};
    stars.colors = {Color::Hex(0xffc52e), Color::Hex(0xff9422), Color::Hex(0x2cb0ff), Color::Hex(0xff8fb0)};
    PlayEffect(parent, point, {stars});
}

Animations Hover() { return Animations().State("hover", Clip(2.4f).Y("", Swing(-5, 5)).Loop()); }

Animations Pulse() { return Animations().State("pulse", Clip(1.1f).Scale("", Swing(1, 1.06f)).Loop()); }

Animations FadeIn() { return Animations().State("appear", Clip(0.18f).Alpha("", {{0, 0}, {1, 1}})); }

// Hands back the badge's root rather than its label, since showing and hiding work on the root.
Object& AddNewsBadge(Object& parent, Vec2 position) {
    const kit::Badge badge = kit::AddBadge(parent, position);
    badge.label->SetText("!");
    return *badge.root;
}

Text& AddSticker(Object& parent, const kit::Place& place) {
    Object& sticker = kit::AddImage(parent, "ui/sticker", place).object();
    sticker.SetRotation(-12);
    // The label below is a child of the starburst, so its text tilts and swells together with the
    // picture.
    sticker.Add<Animator>(Pulse());
    return kit::AddLabel(sticker, "", kit::Fill(10), kit::Outlined(23, kit::Hue::red));
}

}  // namespace brisk
