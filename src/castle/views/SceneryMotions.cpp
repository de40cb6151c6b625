/*
 * Keeps a table of looping motions, found by how a picture's name begins. The functions above it
 * make the keys and clips, and MotionOf wraps each clip in a single state named by sceneryMotion,
 * so that a caller can play any of them by that one name. A new motion must end as it began, or be
 * invisible at both ends, or its loop will jump.
 */
#include "castle/views/SceneryMotions.h"

#include "platform/engine/Animator.h"

namespace brisk {
namespace {

/// There and back `count` times in one clip.
Clip::Keys Beats(int count, float from, float to) {
    // Beats(2, -5, 5) gives -5, 5, -5, 5, -5 at 0, 0.25, 0.5, 0.75 and 1. `count` must be at least
    // 1, since it divides the time.
    Clip::Keys keys;
    for (int half = 0; half <= 2 * count; ++half) {
        keys.push_back({static_cast<float>(half) / static_cast<float>(2 * count), half % 2 ? to : from});
    }
    return keys;
}

/// Unseen at both ends, so that the jump back to the start does not show.
Clip::Keys Passing(float opacity) { return {{0, 0}, {0.2f, opacity}, {0.55f, opacity * 0.8f}, {1, 0}}; }

Clip Flicker() {
    // Three beats of width against two of turning keep the flame from moving in step.
    return Clip(1.1f)
        .ScaleY("", {{0, 1}, {0.15f, 1.16f}, {0.32f, 0.9f}, {0.55f, 1.1f}, {0.68f, 0.96f}, {0.82f, 1.2f}, {1, 1}})
        .ScaleX("", Beats(3, 1.05f, 0.9f))
        .Turn("", Beats(2, -5, 5));
}

Clip Smoke() {
    return Clip(4.2f)
        .Y("", {{0, 0}, {1, 62, Ease::linear}})
        .X("", {{0, 0}, {1, 24, Ease::in}})
        .Scale("", {{0, 0.4f}, {1, 1.9f, Ease::linear}})
        .Alpha("", Passing(0.85f));
}

Clip Glide() {
    return Clip(26)
        .X("", {{0, 34}, {0.46f, -34}, {0.5f, -34}, {0.96f, 34}, {1, 34}})
        .ScaleX("", {{0.46f, 1}, {0.48f, -1}, {0.96f, -1}, {0.98f, 1}})
        .Y("", Beats(9, 0, 1.2f));
}

Clip Flutter() {
    return Clip(14)
        .X("", {{0, -44}, {0.3f, 10}, {0.5f, 48}, {0.8f, -8}, {1, -44}})
        .Y("", {{0, 0}, {0.14f, 18}, {0.3f, 2}, {0.44f, 22}, {0.62f, -12}, {0.76f, 4}, {0.88f, -14}, {1, 0}})
        .Turn("", {{0, 0}, {0.2f, -28}, {0.5f, 0}, {0.75f, 28}, {1, 0}})
        .ScaleX("", Beats(44, 1, 0.3f));
}

}  // namespace

const Animations* MotionOf(std::string_view picture) {
    const auto looping = [](Clip clip) { return Animations().State(std::string(sceneryMotion), clip.Loop()); };
    // Built once at the first call and kept, so the pointers given out stay valid.
    static const std::pair<std::string_view, Animations> motions[] = {
        {"world/flag_", looping(Clip(1.3f).ScaleX("", Swing(1, 0.78f)).Turn("", Swing(3, -5)))},
        {"world/cloud_", looping(Clip(17).X("", Swing(-14, 14)))},
        {"world/islet_", looping(Clip(6).Y("", Swing(-6, 6)))},
        {"world/tree_", looping(Clip(4.5f).Turn("", Swing(-0.9f, 0.9f)))},
        {"world/vine_", looping(Clip(3.8f).Turn("", Swing(-3, 3)))},
        {"world/ripple", looping(Clip(1.6f).Scale("", {{0, 0.3f}, {1, 1.3f, Ease::out}}).Alpha("", Passing(0.9f)))},
        {"world/drop", looping(Clip(0.55f).Y("", {{0, 0}, {1, -24, Ease::in}}).Alpha("", Passing(1)))},
        {"world/foam", looping(Clip(0.8f).Y("", {{0, 0}, {1, -60, Ease::linear}}).Alpha("", Passing(1)))},
        {"world/flame", looping(Flicker())},
        {"world/smoke", looping(Smoke())},
        {"world/swan", looping(Glide())},
        {"world/butterfly_", looping(Flutter())},
    };
    // The first match wins. No prefix here begins another, so their order is free; a longer form
    // of one would have to stand before it.
    for (const auto& [prefix, motion] : motions) {
        if (picture.starts_with(prefix)) return &motion;
    }
    return nullptr;
}

}  // namespace brisk
