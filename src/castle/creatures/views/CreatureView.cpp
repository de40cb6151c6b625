/*
 * Dresses a puppet as a creature: the clips of its gait, a load that starts hidden, and a second
 * animator that makes it spring up. `motion` remembers what the whole body does, while work and
 * load are animator flags, so either can go on during any motion. The other methods use the parts
 * that `BuildCreatureView` fills in, so it has to come first.
 */
#include "castle/creatures/views/CreatureView.h"

#include <fmt/format.h>

#include "castle/creatures/views/CreatureClips.h"
#include "castle/creatures/views/CreatureEffects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/Random.h"

namespace brisk {

std::string CreaturePicture(std::string_view tag) { return fmt::format("creatures/{}", tag); }

CreatureView BuildCreatureView(Object& root, std::string_view tag, Gait gait, bool carriesGold) {
    static const Animations appearing =
        Animations()
            .State("still", Clip(0))
            .State("appear", Clip(0.5f)
                                 .Scale("looks", {{0, 0}, {0.7f, 1, Ease::overshoot}})
                                 .Y("looks", {{0, 0}, {0.45f, 16, Ease::out}, {1, 0, Ease::in}}));
    CreatureView view;
    static_cast<Puppet&>(view) =
        BuildPuppet(root, CreaturePicture(tag), castleOrder::creatures, CreatureAnimations(gait));
    // This animator sits above the puppet's own and moves "looks" as a whole, so appearing does
    // not interrupt the motion below.
    root.Add<Animator>(appearing);
    // Started directly, because `motion` is idle from the beginning and `CreatureView::Play` would
    // return at once.
    view.animator->Play(StateOf(Motion::idle), root.engine().effectsRandom().Value());

    // The small ones get a small load, and can still see over it.
    const float height = view.bounds.max.y;
    // A creature 60 high gets its load at 60 * 0.3 - 15 = 3, and 60 / 95 = 0.63 is raised to the
    // smallest scale, 0.68.
    view.furnitureBox = view.rider->AddChild("load", {-13, height * 0.3f - 15});
    AddSprite(*view.furnitureBox, carriesGold ? "items/CarriedGold" : "items/CarriedBox", 1)
        .object()
        .SetScale(std::clamp(height / 95, 0.68f, 1.0f));
    view.furnitureBox->Hide();
    return view;
}

void CreatureView::Play(Motion next) {
    if (std::exchange(motion, next) == next) return;
    // Or a crowd would breathe and jump as one.
    const bool startsAnywhere = next == Motion::idle || next == Motion::cheer;
    animator->Play(StateOf(next), startsAnywhere ? root->engine().effectsRandom().Value() : 0);
}

void CreatureView::Reset() {
    animator->Rebind();
    // Set by hand, as the rebind does not pass through `Play`. Left at walk, the next
    // `Play(Motion::walk)` would do nothing.
    motion = Motion::idle;
    furnitureBox->Hide();
}

void CreatureView::Face(bool right) {
    Puppet::Face(right);
    // Mirrored twice, the load keeps its light on the same side.
    furnitureBox->SetScale(facing->Scale());
}

void CreatureView::ShowWork(bool shown) const {
    animator->SetFlag("isAside", shown);
    animator->SetFlag("isCollecting", shown);
    // The clip moves only the picture, so the collider has to follow. Facing left the step is (27,
    // -7); facing right the mirrored scale makes it (-27, -7).
    ShiftCollider(shown ? workingStep * facing->Scale() : Vec2{});
}

void CreatureView::ShowLoad(bool shown) const {
    furnitureBox->SetActive(shown);
    animator->SetFlag("isCarrying", shown);
}

void CreatureView::ShowSnores(bool shown) {
    if (shown && !sleepingFX) sleepingFX = AddSnoreFX(*root, {6, bounds.max.y * 0.9f});
    if (sleepingFX) sleepingFX->SetActive(shown);
}

void CreatureView::ShowActionBar(const std::string& caption) {
    if (!actionBar.root) actionBar = AddValueBar(*root, {0, bounds.max.y + 16}, BarColor::green);
    actionBar.root->Show();
    actionBar.label->SetText(caption);
    actionBar.fill->fillAmount = 0;
}

void CreatureView::Appear() const { root->Get<Animator>()->Play("appear"); }

}  // namespace brisk
