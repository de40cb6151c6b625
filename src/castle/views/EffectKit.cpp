/*
 * Describes short effects as ParticleStyle values and starts them. Flash, Bloom, Sparks and Puffs
 * merely fill in a style, so nothing shows until Play is given a list of them for one place.
 * PlayRipple makes its own style and starts it at once, and EndWith closes an object's life with a
 * clip.
 */
#include "castle/views/EffectKit.h"

#include "castle/views/Signs.h"

namespace brisk::fx {

void Play(Object& parent, Vec2 position, std::vector<ParticleStyle> styles, int order) {
    PlayEffect(parent, position, std::move(styles), order);
}

// `size` is what the flash grows to: for 100 it starts at 50 and doubles.
ParticleStyle Flash(float size, Color color, float delay) {
    return {.picture = "fx/flash",
            .burst = 1,
            .delay = delay,
            .life = {0.35f},
            .size = {size * 0.5f},
            .endScale = 2,
            .colors = {color},
            .fadeOut = 0.7f};
}

// Here `size` is the start, unlike in Flash: 100 ends at 140.
ParticleStyle Bloom(float size, Color color, float seconds, float delay) {
    return {.picture = "fx/glow",
            .burst = 1,
            .delay = delay,
            .life = {seconds},
            .size = {size},
            .endScale = 1.4f,
            .colors = {color},
            .fadeIn = 0.1f,
            .fadeOut = 0.45f};
}

// `speed` is a guide, not a limit: 100 gives sparks between 60 and 125.
ParticleStyle Sparks(std::string picture, int count, float speed, std::vector<Color> colors, float delay) {
    return {.picture = std::move(picture),
            .burst = count,
            .delay = delay,
            .life = {0.5f, 0.9f},
            .size = {12, 24},
            .endScale = 0.45f,
            .speed = {speed * 0.6f, speed * 1.25f},
            .gravity = {0, -70},
            .drag = 3,
            .spin = {-200, 200},
            .colors = std::move(colors)};
}

ParticleStyle Puffs(int count, Color color) {
    return {.picture = "fx/puff",
            .burst = count,
            .life = {0.45f, 0.8f},
            .size = {18, 30},
            .endScale = 1.7f,
            .speed = {30, 70},
            .area = {30, 14},
            .gravity = {0, 20},
            .drag = 3,
            .turn = {0, 360},
            .colors = {color},
            .fadeOut = 0.7f};
}

void PlayRipple(Object& parent, Vec2 position, float size, float seconds, Color color, float delay, int order) {
    const ParticleStyle ring{.picture = "fx/shockwave",
                             .burst = 1,
                             .delay = delay,
                             .life = {seconds},
                             .size = {size / 8},
                             .endScale = 8,
                             .colors = {color},
                             .fadeOut = 0.7f};
    // The style has one size for both axes, so the effect's object is flattened instead: a ring of
    // size 100 ends 100 wide and about 47 high.
    PlayEffect(parent, position, {ring}, order).object().SetScale({1, floorSquash});
}

void EndWith(Object& object, Clip clip) {
    // The length must be read before the next line moves the clip away.
    object.DestroyAfter(clip.length);
    object.Add<Animator>(Animations().State("leave", std::move(clip)));
}

}  // namespace brisk::fx
