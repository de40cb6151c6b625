/*
 * Builds a figure as nested objects, looks, facing and stance, with the floor shadow and the rider
 * side by side inside the last. Separate animators on looks, facing and the figure let it move,
 * turn and blink at the same time. The methods then each adjust one of these levels, and rely on
 * `BuildPuppet` having made them.
 */
#include "castle/creatures/views/Puppet.h"

#include <limits>

#include "castle/creatures/views/Rhythm.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/Sprite.h"
#include "platform/services/Random.h"

namespace brisk {
namespace {

/// What a figure does whatever else it is doing: it blinks, once and then twice, and its tail and hair sway.
const Animations& SignsOfLife() {
    static const Animations animations = [] {
        Clip::Keys lids;
        // Shares of a seven-second loop: blinks start at 2.1, 5.95 and 6.16 seconds and take 0.21.
        // Starts must lie at least 0.03 apart to keep the keys in order; the last two just touch.
        for (float blink : {0.3f, 0.85f, 0.88f}) {
            lids.insert(lids.end(), {{blink, 1}, {blink + 0.012f, 0.14f}, {blink + 0.03f, 1}});
        }
        return Animations().State(
            "alive", Clip(7).ScaleY("eyes", lids).Turn("tail", Beats(4, -6, 8)).Turn("hair", Beats(3, -2, 3)).Loop());
    }();
    return animations;
}

// Plays on top of the scale that `Face` has already set. Turning right sets x to -1, so the figure
// starts at -1 * -0.8 = 0.8, still facing left, and swings through zero to -1.
const Animations& Turning() {
    static const Animations animations =
        Animations().State("still", Clip(0)).State("turn", Clip(0.16f).ScaleX("", {{0, -0.8f}, {1, 1, Ease::out}}));
    return animations;
}

}  // namespace

Puppet BuildPuppet(Object& root, std::string_view picture, int order, const Animations& animations) {
    Puppet puppet;
    puppet.root = root;
    puppet.looks = root.AddChild("looks");
    puppet.looks->Add<SortingGroup>(order);
    puppet.animator = puppet.looks->Add<Animator>(animations);
    puppet.facing = puppet.looks->AddChild("facing");
    puppet.facing->Add<Animator>(Turning());
    Object& stance = puppet.facing->AddChild("stance");
    puppet.shadow = stance.AddChild("floor");
    puppet.rider = stance.AddChild("rider");

    Object& figure = AddFigure(*puppet.rider, picture);
    figure.Add<Animator>(SignsOfLife()).Play("alive", root.engine().effectsRandom().Value());
    // Taken out of the figure, or the shadow would hop and lean with the rider.
    if (Object* shadow = figure.FindChild("shadow")) shadow->SetParent(*puppet.shadow);

    const Picture* whole = root.engine().pictures().Find(picture);
    // A picture that is not found still gets a body, 40 wide and 50 high, so that it can be tapped
    // and sorted.
    puppet.bounds = whole ? whole->bounds : Rect{{-20, 0}, {20, 50}};
    root.Add<Collider>(Collider::Shape::ellipse, Vec2{});
    puppet.ShiftCollider({});
    return puppet;
}

void Puppet::Face(bool right) const {
    if (right == FacesRight()) return;
    facing->SetScale({right ? -1 : 1, 1});
    facing->Get<Animator>()->Play("turn");
}

void Puppet::SetHeight(float height) const { shadow->SetLocalPosition({0, -height}); }

void Puppet::SortByPlace(bool isLifted) const {
    // The shadow hangs below by the height, so the sum is the spot on the floor: a root at 100
    // with height 30 sorts at 70. Smaller depths cover larger ones, hence the lowest for a lifted
    // figure.
    looks->SetDepth(isLifted ? std::numeric_limits<float>::lowest() : root->Position().y + shadow->LocalPosition().y);
}

void Puppet::ShiftCollider(Vec2 offset) const {
    // Wings and staffs would take the taps meant for the neighbours.
    const Vec2 body{std::clamp(bounds.Size().x, 42.0f, 56.0f), bounds.Size().y};
    root->Get<Collider>()->SetBox(body, offset + Vec2(0, bounds.Centre().y));
}

void Puppet::SetOrder(int order) const { looks->Get<SortingGroup>()->sortingOrder = order; }

}  // namespace brisk
