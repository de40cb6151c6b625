/*
 * Builds what is seen of a story character: a puppet, then a cloud beneath it or a place for
 * passengers, and a thought bubble for those who give. The clips move named parts of the puppet
 * and are shared by the characters of a kind. BuildCharacterView puts it together once, and
 * afterwards the parts are merely shown or hidden.
 */
#include "castle/creatures/views/CharacterView.h"

#include "castle/creatures/rules/Templates.h"
#include "castle/views/Signs.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Sprite.h"
#include "platform/kit/Kit.h"

namespace brisk {
namespace {

// In world units. The pictures are laid out on a scale of 100, so they shrink to 0.38, and the
// thought's 128 by 132 comes to about 49 by 50.
constexpr float bubbleSize = 38;

/// Spins about its own height, ever faster or ever slower, between two shares of a clip.
Clip::Keys Spin(float from, float to, Ease pace) {
    // Going from width 1 to -1 and back looks like turning round. The number must be even, so that
    // the last key is 1 and the figure ends unmirrored. Easing out crowds the later keys, which
    // speeds the spin up; easing in does the reverse.
    constexpr int halfTurns = 8;
    Clip::Keys keys;
    for (int half = 0; half <= halfTurns; ++half) {
        keys.push_back(
            {Lerp(from, to, Eased(pace, static_cast<float>(half) / halfTurns)), half % 2 == 0 ? 1.0f : -1.0f});
    }
    return keys;
}

Clip Idle() {
    // Each track ends at the value it starts with, so the loop has no visible jump.
    return Clip(3.6f)
        .ScaleY("figure", {{0, 1}, {0.25f, 1.025f}, {0.5f, 1}, {0.75f, 1.025f}, {1, 1}})
        .Turn("head", {{0, 0}, {0.3f, 3}, {0.7f, -3}, {1, 0}})
        .Turn("arm_front", Swing(-3, 5))
        .Turn("arm_back", Swing(3, -4))
        .Loop();
}

Clip Conjure() {
    // A crouch at 0.92 stretches to 1.08 just as the arm is highest, 0.175 s into the clip.
    return Clip(0.5f)
        .Turn("arm_front", {{0, 0}, {0.35f, -70, Ease::out}, {1, 0}})
        .Turn("arm_back", {{0, 0}, {0.35f, 24, Ease::out}, {1, 0}})
        .ScaleY("figure", {{0, 0.92f}, {0.35f, 1.08f}, {1, 1}})
        .Turn("head", Swing(0, -7))
        .Then("idle");
}

/// She laughs, throws up her arms and whirls away.
Clip Disappear() {
    // As long as the 2 s that EvilinaTeleportOut waits before moving her. The stance has shrunk to
    // 0 at 0.85, which is 1.7 s, so she is out of sight when her place changes. A shorter wait
    // there would cut the clip off.
    return Clip(2)
        .Turn("head", {{0, 0}, {0.08f, -14}, {0.15f, -6}, {0.22f, -14}, {0.29f, -6}, {0.36f, -14}, {0.5f, 0}})
        .Turn("arm_front", {{0.1f, 0}, {0.4f, 90}})
        .Turn("arm_back", {{0.1f, 0}, {0.4f, 22}})
        .ScaleX("rider", Spin(0.45f, 0.85f, Ease::out))
        .Y("rider", {{0.45f, 0}, {0.85f, 34, Ease::in}})
        .Scale("stance", {{0.65f, 1}, {0.85f, 0, Ease::in}});
}

Clip Materialise() {
    // The stance starts at scale 0, as the isAppear clip leaves it, so she does not flash up at
    // full size first.
    return Clip(1.4f)
        .Scale("stance", {{0.1f, 0}, {0.45f, 1, Ease::overshoot}})
        .ScaleX("rider", Spin(0.1f, 0.8f, Ease::in))
        .Y("rider", {{0.1f, 30}, {1, 0}});
}

const Animations& PersonAnimations() {
    // Built on first use and then shared. NPCInCastle plays and sets these states and flags by
    // name, so a name changed here has to change there too.
    static const Animations animations =
        Animations()
            .State("idle", Idle())
            .State("enter", Clip(0.45f)
                                .Scale("stance", {{0, 0.4f}, {0.7f, 1, Ease::overshoot}})
                                .Y("rider", {{0, 14}, {0.35f, 28, Ease::out}, {1, 0, Ease::in}})
                                .Then("idle"))
            .State("conjure", Conjure())
            .Flag("isFlying", Clip(2)
                                  .Y("rider", {{0, 0}, {0.25f, 3, Ease::out}, {0.75f, -3}, {1, 0, Ease::in}})
                                  .Turn("rider", Swing(0, 3))
                                  .ScaleX("cloud", Swing(1, 1.07f))
                                  .Loop())
            .Flag("isAppear", Clip(0).Scale("stance", {{0, 0}}), Materialise())
            .Flag("isDisappear", Disappear(), Clip(0));
    return animations;
}

const Animations& BalloonAnimations() {
    static const Animations animations =
        Animations()
            .State("idle", Clip(3.2f)
                               .Y("rider", Swing(-3, 3))
                               .Turn("rider", {{0, 0}, {0.25f, 1.6f, Ease::out}, {0.75f, -1.6f}, {1, 0, Ease::in}})
                               .Loop())
            .Flag("isFlying", Clip(1).Turn("rider", {{0, 0}, {1, -2}}));
    return animations;
}

Object& AddCloud(Object& rider, std::string_view picture) {
    static const Animations gathering =
        Animations().State("gather", Clip(0.35f).Scale("", {{0, 0}, {1, 1, Ease::overshoot}}));
    // A child of the rider, so it bobs and tilts along in flight. It is hidden until ShowCloud.
    Object& cloud = rider.AddChild("cloud");
    cloud.Add<Sprite>(picture, -1);
    cloud.Add<Animator>(gathering);
    cloud.Hide();
    return cloud;
}

/// A thought of a box, with two beads leading down to the thinker.
Object& AddThought(Object& root, Vec2 position) {
    static const Animations floating =
        Animations()
            .State("pop", Clip(0.3f).Scale("", {{0, 0.3f}, {1, 1, Ease::overshoot}}).Then("float"))
            .State("float", Clip(1.6f).Y("", Swing(0, 4)).Loop());
    // Hung on the root and not on the rider, so that the figure's bobbing and spinning leave it
    // alone.
    Object& thought = root.AddChild("thoughtsBubble", position);
    thought.SetScale(bubbleSize / 100);
    thought.Add<SortingGroup>(castleOrder::signs);
    kit::AddImage(thought, "people/thought", {{-6, -14}, {128, 132}});
    kit::AddImage(thought, "items/Castle_Box_01", {{0, 4}, {62, 62}});
    thought.Add<Animator>(floating);
    thought.Hide();
    return thought;
}

}  // namespace

CharacterView BuildCharacterView(Object& root, const CharacterTemplate& kind) {
    // The cloud picture alone decides the kind: with one it is a person, without one the balloon.
    const bool ridesCloud = !kind.cloudPicture.empty();
    CharacterView view;
    // The balloon passes over the heads of the others.
    static_cast<Puppet&>(view) = BuildPuppet(root, kind.picture, castleOrder::creatures + (ridesCloud ? 0 : 1),
                                             ridesCloud ? PersonAnimations() : BalloonAnimations());
    if (ridesCloud) {
        // Of `cloud` and `passengers`, one is set here and the other stays unset. Both hang on the
        // rider, so the puppet must have been built by now.
        view.cloud = AddCloud(*view.rider, kind.cloudPicture);
    } else {
        view.passengers = view.rider->FindChild("passengers");
        if (!view.passengers) view.passengers = view.rider->AddChild("passengers");
    }
    // Half the bubble's size above the top of the figure, which puts the centre 19 units over its
    // head. It needs the bounds that the puppet brought.
    if (kind.timesToClickOriginal > 0) view.thoughtsBubble = AddThought(root, {20, view.bounds.max.y + bubbleSize / 2});
    return view;
}

void CharacterView::ShowCloud(bool shown) const {
    // Does nothing for the balloon, so Fly can call it without asking who is flying.
    if (cloud) cloud->SetActive(shown);
}

void CharacterView::ShowBubble(bool shown) const {
    // Those without gifts have no bubble, and for them this does nothing.
    if (thoughtsBubble) thoughtsBubble->SetActive(shown);
}

}  // namespace brisk
