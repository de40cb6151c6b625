#include "castle/creatures/views/CreatureClips.h"

#include "castle/creatures/views/Rhythm.h"

// Figures face left, so a hanging limb swings forward with a negative turn, and the body leans forward with a
// positive one. The back arm holds a staff or a sword upright, and so turns only a little.

namespace brisk {
namespace {

Clip::Keys Hold(float value) { return {{0, value}}; }

/// Goes to a value and stays there.
Clip::Keys Raise(float value) { return {{0, 0}, {1, value, Ease::out}}; }

Clip::Keys Hops(int count, float height) { return Beats(count, 0, height, Ease::out, Ease::in); }

bool IsAirborne(Gait gait) { return gait == Gait::hover || gait == Gait::fly; }

/// Fliers beat their wings in earnest; the others only stir theirs, should they have any.
Clip& Flap(Clip& clip, Gait gait, float beatsASecond) {
    const bool flies = gait == Gait::fly;
    const int count = std::max(1, static_cast<int>(std::lround(clip.length * beatsASecond * (flies ? 1 : 0.4f))));
    const float sweep = flies ? 20 : 7;
    return clip.Turn("wing_front", Beats(count, sweep * 0.6f, -sweep))
        .Turn("wing_back", Beats(count, -sweep * 0.6f, sweep))
        .ScaleY("wing_front", Beats(count, 1, 1 - sweep / 100))
        .ScaleY("wing_back", Beats(count, 1, 1 - sweep / 100));
}

/// Breathes and looks about; once in a while it hops for joy, and once it waves.
Clip Idle(Gait gait) {
    Clip clip(9.6f);
    clip.ScaleY("rider", Beats(6, 1, 1.035f))
        .ScaleX("rider", Beats(6, 1, 0.985f))
        .Turn("rider", Beats(2, -1.5f, 1.5f))
        .Turn("head",
              {{0, 0}, {0.08f, 6}, {0.2f, 4}, {0.3f, -6}, {0.5f, -4}, {0.58f, 3}, {0.72f, -8}, {0.9f, -5}, {1, 0}})
        .Turn("arm_front", Beats(6, -3, 7))
        .Turn("arm_back", Beats(6, 3, -7));
    clip.Y("rider",
           {{0.27f, 0}, {0.29f, 7, Ease::out}, {0.31f, 0, Ease::in}, {0.325f, 4, Ease::out}, {0.34f, 0, Ease::in}})
        .ScaleY(
            "rider",
            {{0.25f, 1}, {0.27f, 0.9f}, {0.285f, 1.06f}, {0.31f, 0.95f}, {0.325f, 1.03f}, {0.345f, 0.95f}, {0.37f, 1}});
    clip.Turn("arm_front", {{0.7f, 0}, {0.73f, 95}, {0.755f, 60}, {0.78f, 95}, {0.805f, 60}, {0.83f, 95}, {0.87f, 0}});
    if (IsAirborne(gait)) {
        clip.Y("rider", Beats(6, -2, 3)).Scale("floor", Beats(6, 0.9f, 0.78f));
        clip.Turn("leg_front", Beats(6, 4, 14)).Turn("leg_back", Beats(6, 12, 2));
    }
    return Flap(clip, gait, 1.9f).Loop();
}

/// Two steps, or their like in the air. `vigour` is 1 for an ordinary walk.
Clip Travel(Gait gait, float seconds, float vigour) {
    Clip clip(IsAirborne(gait) ? 2 * seconds : seconds);
    if (IsAirborne(gait)) {
        clip.Y("rider", Swing(-2, 4)).Scale("floor", Swing(0.9f, 0.78f)).Turn("rider", Swing(7 * vigour, 10 * vigour));
        clip.Turn("leg_front", Swing(12 * vigour, 22 * vigour)).Turn("leg_back", Swing(22 * vigour, 12 * vigour));
        clip.Turn("arm_front", Swing(8 * vigour, 18 * vigour)).Turn("arm_back", Swing(16 * vigour, 6 * vigour));
        clip.Turn("head", Swing(-4 * vigour, -7 * vigour));
    } else {
        const bool trots = gait == Gait::trot;
        const float stride = (trots ? 16 : 24) * std::sqrt(vigour), rock = trots ? 4 : 3;
        clip.Y("rider", Hops(2, 3.5f * vigour)).ScaleY("rider", Beats(2, 0.97f, 1.03f));
        clip.Turn("rider", trots ? Beats(2, rock, -rock) : Swing(3 * vigour - rock, 3 * vigour + rock));
        if (trots) {
            // A side's two legs are one piece, which slides and lifts.
            const float reach = stride / 5;
            clip.X("leg_front", Swing(-reach, reach)).Y("leg_front", {{0.5f, 0}, {0.75f, 2}, {1, 0}});
            clip.X("leg_back", Swing(reach, -reach)).Y("leg_back", {{0, 0}, {0.25f, 2}, {0.5f, 0}});
        } else {
            clip.Turn("leg_front", Swing(-stride, stride)).Turn("leg_back", Swing(stride, -stride));
        }
        clip.Turn("arm_front", Swing(stride, -stride)).Turn("arm_back", Swing(-stride / 3, stride / 3));
        clip.Turn("head", Beats(2, 2, -2));
    }
    return Flap(clip, gait, 1.6f + 1.4f * vigour).Loop();
}

/// Home to bed, with a hanging head and heavy lids.
Clip Trudge(Gait gait) {
    return Travel(gait, 0.4f, 0.8f).Turn("head", Hold(13)).Turn("rider", Hold(5)).ScaleY("eyes", Hold(0.4f));
}

/// Dangles from the finger and kicks.
Clip Held(Gait gait) {
    Clip clip(0.7f);
    clip.Y("rider", Hold(13)).Turn("rider", Swing(-6, 6)).Scale("rider", Hold(1.12f)).Scale("floor", Hold(0.7f));
    const float kick = gait == Gait::trot ? 6 : 26;
    clip.Turn("leg_front", Beats(2, -kick, kick)).Turn("leg_back", Beats(2, kick, -kick));
    clip.Turn("arm_front", Beats(2, 40, 75)).Turn("arm_back", Beats(2, 12, -14));
    clip.Scale("eyes", Hold(1.12f));
    return Flap(clip, gait, 5).Loop();
}

Clip Cheer(Gait gait) {
    Clip clip(0.75f);
    clip.Y("rider", {{0.15f, 0}, {0.55f, 15, Ease::out}, {0.95f, 0, Ease::in}})
        .ScaleY("rider", {{0, 0.95f}, {0.13f, 0.86f}, {0.35f, 1.1f}, {0.6f, 1}, {0.92f, 1.04f}, {1, 0.95f}})
        .ScaleX("rider", {{0, 1.04f}, {0.13f, 1.1f}, {0.35f, 0.94f}, {0.6f, 1}, {1, 1.04f}})
        .Scale("floor", Swing(1, 0.7f))
        .Turn("head", Swing(3, -7))
        .Turn("arm_front", Swing(20, 110))
        .Turn("arm_back", Swing(8, -24));
    return Flap(clip, gait, 4).Loop();
}

/// Winds up and strikes at what stands on its tile.
Clip Strike() {
    return Clip(0.55f)
        .Turn("rider", {{0, 0}, {0.5f, -11}, {0.68f, 15, Ease::in}, {1, 0}})
        .X("rider", {{0, 0}, {0.5f, 3}, {0.68f, -6, Ease::in}, {1, 0}})
        .Y("rider", {{0.1f, 0}, {0.5f, 5, Ease::out}, {0.68f, 0, Ease::in}})
        .ScaleY("rider", {{0, 1}, {0.5f, 1.06f}, {0.72f, 0.92f}, {1, 1}})
        .Turn("arm_front", {{0, 0}, {0.5f, 70}, {0.68f, -45, Ease::in}, {1, 0}})
        .Turn("arm_back", {{0, 0}, {0.5f, -26}, {0.68f, 34, Ease::in}, {1, 0}})
        .Turn("head", {{0, 0}, {0.5f, -6}, {0.72f, 8}, {1, 0}})
        .Loop();
}

Clip Carry() {
    return Clip(0.3f)
        .Turn("arm_front", Raise(-62))
        .Turn("arm_back", Raise(-12))
        .Turn("rider", Raise(-4))
        .Scale("load", {{0, 0.3f}, {1, 1, Ease::overshoot}});
}

/// Nods off and dwindles away, in the short time that it has left on the board.
Clip FallAsleep() {
    return Clip(0.3f)
        .ScaleY("eyes", {{0, 1}, {0.15f, 0.35f}})
        .Turn("head", {{0, 0}, {0.3f, 14}})
        .Scale("stance", {{0.1f, 1}, {1, 0.05f}})
        .Y("stance", {{0.1f, 0}, {1, 16, Ease::out}});
}

Animations AnimationsOf(Gait gait) {
    const auto name = [](Motion motion) { return std::string(StateOf(motion)); };
    return Animations()
        .State(name(Motion::idle), Idle(gait))
        .State(name(Motion::stroll), Travel(gait, 0.85f, 0.55f))
        .State(name(Motion::walk), Travel(gait, 0.5f, 1))
        .State(name(Motion::dash), Travel(gait, 0.28f, 1.9f))
        .State(name(Motion::trudge), Trudge(gait))
        .State(name(Motion::held), Held(gait))
        .State(name(Motion::cheer), Cheer(gait))
        .Flag("isCollecting", Strike())
        .Flag("isAside", Clip(0.25f).X("stance", Raise(workingStep.x)).Y("stance", Raise(workingStep.y)))
        .Flag("isCarrying", Carry())
        .Flag("isSleeping", FallAsleep());
}

}  // namespace

std::string_view StateOf(Motion motion) {
    constexpr std::string_view names[] = {"idle", "stroll", "walk", "dash", "trudge", "held", "cheer"};
    return names[static_cast<int>(motion)];
}

const Animations& CreatureAnimations(Gait gait) {
    static const Animations byGait[] = {AnimationsOf(Gait::walk), AnimationsOf(Gait::trot), AnimationsOf(Gait::hover),
                                        AnimationsOf(Gait::fly)};
    return byGait[static_cast<int>(gait)];
}

}  // namespace brisk
