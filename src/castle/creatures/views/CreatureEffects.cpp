/*
 * Composes the particle bursts and lights around creatures out of `ParticleStyle` layers, some
 * written out here and some taken from ready-made ones such as `Flash`, `Sparks` and `Puffs`. Each
 * layer goes off at a position, under a sorting order that puts it below or above the figures. An
 * effect with several stages is set going in one call: later stages get a delay at the start, so
 * nothing has to be timed afterwards. Two effects are handed back for the caller to keep: the
 * snores to show and hide, and the work debris to pass to `EndWorkFX`.
 */
#include "castle/creatures/views/CreatureEffects.h"

#include "castle/views/EffectKit.h"
#include "castle/views/Signs.h"
#include "platform/kit/Kit.h"

namespace brisk {
namespace {

using namespace fx;

/// From a figure's feet to its heart.
constexpr Vec2 heart{0, 24};
/// Over the furniture, but under every creature and story character.
constexpr int underCreatures = castleOrder::creatures - 1;

// The circle starts at 0.7 of `size` and grows 1.45 times, so `size` is about what it ends with:
// 72 starts at 50.4 and reaches 73.
void PlayRunes(Object& parent, Vec2 position, float size, float seconds, Color color, float delay, int order) {
    const ParticleStyle runes{.picture = "fx/rune_circle",
                              .burst = 1,
                              .delay = delay,
                              .life = {seconds},
                              .size = {size * 0.7f},
                              .endScale = 1.45f,
                              .spin = {140},
                              .colors = {color},
                              .fadeIn = 0.15f};
    // A style has no separate height, so the effect's object is squashed instead, which lays the
    // circle flat on the floor.
    PlayEffect(parent, position, {runes}, order).object().SetScale({1, floorSquash});
}

/// Glints that rise from a patch of floor.
ParticleStyle Motes(Vec2 area, float rate, float duration, std::vector<Color> colors) {
    // There is no burst, so the motes come one after another at `rate`. The portal's 28 a second
    // for 0.4 seconds make about 11; the merge stage passes a duration of 0, for motes that rise
    // as long as it stands.
    return {.rate = rate,
            .duration = duration,
            .life = {0.5f, 0.9f},
            .size = {6, 12},
            .endScale = 0.4f,
            .speed = {45, 90},
            .spread = 10,
            .area = area,
            .colors = std::move(colors),
            .fadeIn = 0.2f};
}

// The name is what clips find the disc by, so "rays" and "runes" must match the clips in
// `AddMergeStage`. The image is returned so that a caller can still move it.
Image& AddDisc(Object& parent, std::string name, std::string_view picture, float size, Color color) {
    Image& disc = kit::AddImage(parent, picture, {{}, Vec2(size)});
    disc.object().SetName(std::move(name));
    disc.color = color;
    return disc;
}

}  // namespace

// The runes go beneath the creature and the motes above it. On a merge stage both move to that
// stage's own orders, or its lights would hide them.
void PlayPortalFX(Object& parent, Vec2 position, bool isOnStage) {
    PlayRunes(parent, position, 72, 1, sky, 0, isOnStage ? castleOrder::stage : underCreatures);
    Play(parent, position, {Motes({46, 18}, 28, 0.4f, {white, sky})},
         isOnStage ? castleOrder::overStage : castleOrder::effects);
}

void PlayHatchFX(Object& parent, Vec2 position) {
    // Raised by `heart`, so that everything flies out from the body and not from the feet.
    Play(parent, position + heart,
         {Flash(110, white), Sparks("fx/heart", 6, 130, {pink}),
          Sparks("fx/confetti", 18, 210, {pink, sky, green, gold})});
}

void PlayVanishFX(Object& parent, Vec2 position) {
    Play(parent, position + Vec2(0, 6), {Puffs(5, white.WithAlpha(0.85f))});
}

void PlayUnpackFX(Object& parent, Vec2 position) {
    Play(parent, position + Vec2(0, 12), {Puffs(4, dust), Sparks("fx/spark", 7, 110, {white, paleGold})});
}

// Stars are made for 1.4 seconds, about 70 of them, and the last live up to 0.6 more, which makes
// the two seconds. As a trail they stay where they were made while the creature runs on.
void PlayTrailFX(Object& creature) {
    Play(creature, creature.Position() + Vec2(0, 14),
         {{.picture = "fx/star",
           .rate = 50,
           .duration = 1.4f,
           .life = {0.35f, 0.6f},
           .size = {9, 18},
           .endScale = 0.2f,
           .speed = {5, 25},
           .area = {16, 22},
           .spin = {-200, 200},
           .colors = {gold, paleGold, white},
           .trail = true}});
}

Object& AddSnoreFX(Object& creature, Vec2 offset) {
    // The burst of one shows the first snore at once; at 1.4 a second it would otherwise be some
    // 0.7 seconds late.
    const ParticleStyle snores{.picture = "fx/zzz",
                               .burst = 1,
                               .rate = 1.4f,
                               .life = {1},
                               .size = {13},
                               .endScale = 1.9f,
                               .speed = {34},
                               .direction = 70,
                               .spread = 25,
                               .turn = {-15, 15},
                               .colors = {white, sky},
                               .fadeIn = 0.15f};
    // A child of the creature, so the snores go where it goes, and the offset is a local one,
    // unlike the world points that the other effects take.
    Object& effect = creature.AddChild("sleepingFX", offset);
    effect.Add<Particles>(std::vector{snores}, castleOrder::effects);
    return effect;
}

Object& AddWorkFX(Object& parent, Vec2 position, WorkKind kind, int order) {
    struct Debris {
        const char* picture;
        Color light, dark, haze;
    };
    // The rows stand in the order of `WorkKind`, whose value is the index: ruin, curse, gold. A
    // new kind needs its row at the same place.
    constexpr Debris byKind[] = {{"fx/chip", sand, stone, dust},
                                 {"fx/spark", white, lilac, lilac.WithAlpha(0.6f)},
                                 {"fx/star", paleGold, gold, dust}};
    const Debris& debris = byKind[static_cast<int>(kind)];
    const ParticleStyle chips{.picture = debris.picture,
                              .rate = 14,
                              .life = {0.45f, 0.65f},
                              .size = {9, 15},
                              .speed = {70, 130},
                              .spread = 110,
                              .area = {18, 10},
                              .gravity = {0, -380},
                              .spin = {-300, 300},
                              .colors = {debris.light, debris.dark}};
    // No puffs at once, but a steady five a second from the rate below, since work goes on until
    // `EndWorkFX`.
    ParticleStyle haze = Puffs(0, debris.haze);
    haze.rate = 5;
    haze.size = {11, 19};
    return PlayEffect(parent, position + Vec2(0, 16), {haze, chips}, order).object();
}

void EndWorkFX(Object& effect) {
    effect.Get<Particles>()->Stop();
    // A chip lives at most 0.65 seconds, so one second outlasts those already in the air. A longer
    // life in `AddWorkFX` needs a longer wait here.
    effect.DestroyAfter(1);
}

Object& AddMergeStage(Object& parent, Vec2 position) {
    // Made once and shared by every stage. The turning is linear and ends a full circle from where
    // it began, so the loop shows neither a jump nor a slowing; runes and rays go opposite ways,
    // at about 26 degrees a second.
    static const Animations staging =
        Animations()
            .State("turning", Clip(14)
                                  .Turn("runes", {{0, 0}, {1, 360, Ease::linear}})
                                  .Turn("rays", {{0, 0}, {1, -360, Ease::linear}})
                                  .Loop())
            .Flag("isLit",
                  Clip(0.45f).Alpha("", {{0, 0}, {1, 1}}).Scale("floor", {{0, 0.3f}, {1, 1, Ease::overshoot}}));
    Object& stage = parent.AddChild("MergeStage", position);
    // One group gives the whole stage a single place in the sorting order, the same that
    // `PlayPortalFX` uses for its runes when on stage.
    stage.Add<SortingGroup>(castleOrder::stage);
    Object& lights = stage.AddChild("lights");
    AddDisc(lights, "dusk", "fx/glow", 900, violet);
    AddDisc(lights, "night", "fx/glow", 560, Color::Hex(0x3a1478));
    AddDisc(lights, "rays", "ui/rays", 420, gold.WithAlpha(0.55f)).object().SetLocalPosition(heart);
    // The squash sits on this parent and not on the runes, which turn inside it. So they turn like
    // a circle lying on the floor; were they squashed themselves, a flat oval would tumble round.
    Object& floor = lights.AddChild("floor", {0, -6});
    floor.SetScale({1, floorSquash});
    AddDisc(floor, "pool", "fx/glow", 260, pink.WithAlpha(0.8f));
    AddDisc(floor, "runes", "fx/rune_circle", 176, paleGold);
    lights.AddChild("motes").Add<Particles>(std::vector{Motes({170, 80}, 22, 0, {white, paleGold, lilac})});
    lights.Add<Animator>(staging).SetFlag("isLit", true);
    return stage;
}

void PlayBirthFX(Object& parent, Vec2 position) {
    const std::vector<Color> festive{pink, sky, green, gold, lilac};
    // Falls from a strip 190 above the floor. Pieces are made for 2.6 seconds and live up to 2.4,
    // so the last are gone after five.
    const ParticleStyle confetti{.picture = "fx/confetti",
                                 .rate = 42,
                                 .duration = 2.6f,
                                 .life = {1.8f, 2.4f},
                                 .size = {5, 9},
                                 .speed = {50, 100},
                                 .direction = -90,
                                 .spread = 50,
                                 .area = {260, 30},
                                 .gravity = {0, -45},
                                 .turn = {0, 360},
                                 .spin = {-400, 400},
                                 .colors = festive,
                                 .fadeIn = 0.08f,
                                 .fadeOut = 0.25f};
    constexpr int order = castleOrder::overStage;
    Play(parent, position + Vec2(0, 190), {confetti}, order);
    Play(parent, position + heart,
         {Flash(330, white), Sparks("fx/star", 34, 420, {gold, paleGold, white}),
          Sparks("fx/confetti", 40, 360, festive), Sparks("fx/heart", 9, 240, {pink})},
         order);
    for (float delay : {0.0f, 0.2f}) PlayRipple(parent, position, 420, 0.7f, paleGold, delay, order);

    constexpr Vec2 rockets[] = {{-66, 10}, {66, 20}, {-58, 128}, {56, 136}, {-20, 148}, {68, 96}};
    // Rockets go off 0.42 seconds apart, the first at 0.45 and the sixth at 0.45 + 5 * 0.42 =
    // 2.55, just before the confetti stops coming. There are five colours, so the sixth is pink
    // again.
    for (std::size_t i = 0; i < std::size(rockets); ++i) {
        const float delay = 0.45f + 0.42f * static_cast<float>(i);
        const Color color = festive[i % festive.size()];
        // The rocket's colour is listed twice, to outweigh the white.
        ParticleStyle burst = Sparks("fx/spark", 26, 135, {color, color, white}, delay);
        burst.size = {6, 11};
        Play(parent, position + rockets[i], {Flash(56, color, delay), burst}, order);
    }
}

// `delay` shifts every layer alike, and the sparks wait half a second more. With a delay of 1,
// runes, smoke, bolt and flash start at 1 and the sparks at 1.5, while the smoke is still pouring
// out; the runes last until 2.5.
void PlayDarkMagicFX(Object& parent, Vec2 position, float delay) {
    constexpr Color venom = Color::Hex(0x7dff6a), night = Color::Hex(0x34105e, 0.9f);
    const ParticleStyle smoke{.picture = "fx/puff",
                              .burst = 6,
                              .rate = 24,
                              .duration = 0.7f,
                              .delay = delay,
                              .life = {0.5f, 0.8f},
                              .size = {20, 34},
                              .endScale = 1.5f,
                              .speed = {40, 95},
                              .spread = 70,
                              .area = {44, 14},
                              .drag = 1,
                              .turn = {0, 360},
                              .spin = {-90, 90},
                              .colors = {violet.WithAlpha(0.85f), night},
                              .fadeIn = 0.1f,
                              .fadeOut = 0.6f};
    const ParticleStyle bolt{
        .picture = "fx/lightning", .burst = 1, .delay = delay, .life = {0.3f}, .size = {70}, .colors = {lilac}};
    PlayRunes(parent, position, 110, 1.5f, venom, delay, underCreatures);
    Play(parent, position, {smoke, bolt});
    Play(parent, position + heart,
         {Flash(130, lilac, delay), Sparks("fx/spark", 16, 170, {venom, lilac}, delay + 0.5f)});
}

}  // namespace brisk
