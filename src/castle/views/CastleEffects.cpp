/*
 * Builds the castle's short effects from particle styles and keyframe clips. Most functions
 * describe a few styles and hand them to Play at a floor position, often raised by itemHeart or
 * crystalHeart so that the burst comes from the middle of the thing and not from its foot, while
 * ripples stay on the floor. Where an object itself moves or fades, EndWith runs a clip on it and
 * then destroys it. Styles that belong to one moment share a delay, so a change to one time
 * usually means changing its partners. Lasting effects put Particles on a child that lives as long
 * as its parent keeps it.
 */
#include "castle/views/CastleEffects.h"

#include "castle/views/EffectKit.h"
#include "castle/views/ItemView.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Particles.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/Sprite.h"
#include "platform/services/Random.h"

namespace brisk {
namespace {

using namespace fx;

/// From an item's or a crystal's foot to its heart.
constexpr Vec2 itemHeart{0, 18}, crystalHeart{0, 48};

}  // namespace

// One ring, which grows from 12 to 42 units across its 0.35 seconds. Fade times are fractions of a
// particle's life, so it is fading for the last nine tenths of it.
void PlayTouchFX(Object& parent, Vec2 position) {
    Play(parent, position,
         {{.picture = "fx/ring",
           .burst = 1,
           .life = {0.35f},
           .size = {12},
           .endScale = 3.5f,
           .colors = {white.WithAlpha(0.8f)},
           .fadeOut = 0.9f}});
}

// Does nothing for an item without a picture or with an inactive body. The item itself is not
// changed; the likeness has its own sprite. The centre must be measured in the same space as the
// item root's position, since the way is the difference of the two.
void PlayRemovalFX(Object& parent, const ItemView& item, Vec2 centre) {
    const Picture* picture = item.sprite->GetPicture();
    if (!picture || !item.body->IsActive()) return;
    const Vec2 from = item.root->Position(), way = centre - from;
    // The likeness is created at the goal and the clip's offsets start at minus the way, so it
    // first appears over the item. For an item at 0 and a centre at 100, x goes from -100 back to
    // -112 at 0.08 seconds, then reaches 0 at 0.32, where the last shrinking begins.
    Object& likeness = parent.AddChild("Removal", centre);
    likeness.Add<Sprite>(picture->name, castleOrder::effects - 2).look = Look::shining;
    EndWith(likeness, Clip(0.4f)
                          .X("", {{0, -way.x}, {0.2f, -way.x * 1.12f, Ease::out}, {0.8f, 0, Ease::in}})
                          .Y("", {{0, -way.y}, {0.2f, 7 - way.y * 1.12f, Ease::out}, {0.8f, 8, Ease::in}})
                          .Scale("", {{0, 1}, {0.2f, 1.12f}, {0.8f, 0.7f}, {1, 0.1f, Ease::in}})
                          .Alpha("", {{0.8f, 1}, {1, 0}}));
    // The sparks stay where the item stood, while the likeness flies off.
    Play(parent, from + itemHeart, {Sparks("fx/spark", 4, 60, {white, paleGold})});
}

// Everything here, the ripple included, waits 0.32 seconds after the call, so the call belongs at
// the start of the merge and not at its result. A grand merge is larger, throws twice as many
// stars and adds confetti.
void PlayMergeFX(Object& parent, Vec2 position, bool isGrand) {
    constexpr float meeting = 0.32f;
    std::vector<ParticleStyle> burst{
        Bloom(isGrand ? 170 : 120, gold, 0.35f, meeting), Flash(isGrand ? 190 : 140, white, meeting),
        Sparks("fx/star", isGrand ? 22 : 11, isGrand ? 260 : 190, {gold, paleGold, pink}, meeting),
        Sparks("fx/spark", 10, 150, {white, sky}, meeting)};
    if (isGrand) burst.push_back(Sparks("fx/confetti", 26, 280, {pink, sky, green, gold}, meeting));
    Play(parent, position + itemHeart, std::move(burst));
    PlayRipple(parent, position, isGrand ? 260 : 170, 0.5f, gold, meeting);
}

// The bursts, the ripple and the fountain all wait for lidOff. The fountain gives 22 stars a
// second for 1.8 seconds, about 40 in all. Gravity bends them back: one thrown straight up at 190
// climbs 190 * 190 / 600, about 60 units.
void PlayChestFX(Object& parent, Vec2 position) {
    constexpr float lidOff = 0.3f;
    const ParticleStyle fountain{.picture = "fx/star",
                                 .rate = 22,
                                 .duration = 1.8f,
                                 .delay = lidOff,
                                 .life = {0.7f, 1},
                                 .size = {12, 22},
                                 .endScale = 0.4f,
                                 .speed = {120, 190},
                                 .spread = 50,
                                 .gravity = {0, -300},
                                 .spin = {-200, 200},
                                 .colors = {gold, paleGold, white}};
    Play(parent, position + itemHeart,
         {Bloom(150, gold, 0.6f, lidOff), Flash(180, white, lidOff),
          Sparks("fx/confetti", 24, 260, {pink, sky, green, gold}, lidOff), fountain});
    PlayRipple(parent, position, 240, 0.5f, gold, lidOff);
}

// The chips fall back soon: at most about 27 units up, from 150 * 150 / 840 for the fastest one.
void PlayRubbleFX(Object& parent, Vec2 position) {
    const ParticleStyle chips{.picture = "fx/chip",
                              .burst = 9,
                              .life = {0.5f, 0.7f},
                              .size = {9, 17},
                              .speed = {80, 150},
                              .spread = 120,
                              .gravity = {0, -420},
                              .spin = {-300, 300},
                              .colors = {sand, stone}};
    Play(parent, position + itemHeart, {Puffs(7, dust), chips});
}

// No delays here: all three parts start with the call.
void PlayCurseFX(Object& parent, Vec2 position) {
    Play(parent, position + itemHeart,
         {Bloom(100, violet, 0.6f), Puffs(7, violet.WithAlpha(0.8f)), Sparks("fx/shard", 6, 110, {lilac, violet})});
}

// The burst starts at the item's heart, but the ripple takes the bare position, because it spreads
// over the floor.
void PlayUngreyFX(Object& parent, Vec2 position) {
    Play(parent, position + itemHeart,
         {Bloom(110, lilac, 0.5f), Flash(120, white), Sparks("fx/star", 16, 150, {pink, sky, green, paleGold})});
    PlayRipple(parent, position, 130, 0.5f, lilac);
}

// The key's offsets count from the lock, 30 above the floor point, so it starts 88 above that
// point. It bobs up, drops into the lock by 0.4 seconds, turns 20 one way to wind up and then
// swings to -90 by 0.85. The burst waits until 0.9, when the key begins to shrink, so a change to
// the clip must move those three delays too.
void PlayKeyFX(Object& parent, Vec2 position) {
    const Vec2 lock = position + Vec2(0, 30);
    Object& key = parent.AddChild("Key", lock);
    key.SetScale(0.52f);
    key.Add<Sprite>("icons/key", castleOrder::effects);
    EndWith(key, Clip(1)
                     .Y("", {{0, 58}, {0.15f, 66, Ease::out}, {0.4f, 0, Ease::in}})
                     .Scale("", {{0, 0.8f}, {0.15f, 1.3f}, {0.4f, 0.8f}, {0.9f, 0.8f}, {1, 0.2f}})
                     .Turn("", {{0.45f, 0}, {0.6f, 20}, {0.85f, -90, Ease::overshoot}}));
    Play(parent, lock,
         {Bloom(120, gold, 0.5f, 0.9f), Flash(150, white, 0.9f), Sparks("fx/star", 14, 170, {gold, white}, 0.9f)});
}

// Both styles spread over four fifths of the room's size, so small and large rooms get the same
// number of particles: 22 clouds at once, and about 135 pieces of confetti from 150 a second for
// 0.9 seconds.
void PlayRoofLiftFX(Object& parent, Vec2 middle, Vec2 size) {
    const ParticleStyle clouds{.picture = "fx/puff",
                               .burst = 22,
                               .life = {0.8f, 1.4f},
                               .size = {45, 80},
                               .endScale = 1.6f,
                               .speed = {20, 60},
                               .area = size * 0.8f,
                               .drag = 1,
                               .turn = {0, 360},
                               .colors = {dust.WithAlpha(0.55f)},
                               .fadeIn = 0.15f,
                               .fadeOut = 0.7f};
    const ParticleStyle confetti{.picture = "fx/confetti",
                                 .rate = 150,
                                 .duration = 0.9f,
                                 .life = {1.4f, 2.2f},
                                 .size = {12, 20},
                                 .speed = {160, 330},
                                 .spread = 70,
                                 .area = size * 0.8f,
                                 .gravity = {0, -190},
                                 .drag = 1.5f,
                                 .turn = {0, 360},
                                 .spin = {-400, 400},
                                 .colors = {pink, sky, green, gold, lilac},
                                 .fadeOut = 0.25f};
    Play(parent, middle + Vec2(0, 40), {clouds, confetti});
}

void PlayCrystalPrepareFX(Object& parent, Vec2 position) {
    const ParticleStyle runes{.picture = "fx/rune_circle",
                              .burst = 1,
                              .life = {1.1f},
                              .size = {210},
                              .endScale = 0.4f,
                              .spin = {160},
                              .colors = {sky},
                              .fadeIn = 0.3f,
                              .fadeOut = 0.15f};
    // Played apart from the rest because the whole effect is squashed to lie on the floor, while
    // the glow and rings stand upright. One order lower keeps it beneath them.
    PlayEffect(parent, position, {runes}, castleOrder::effects - 1).object().SetScale({1, floorSquash});
    // The glow swells from 30 to 150 and is at its brightest from about 0.84 seconds, four fifths
    // into its life. Meanwhile the rings shrink from 190 to 19, so they seem to be drawn into the
    // crystal.
    Play(parent, position + crystalHeart,
         {{.picture = "fx/glow",
           .burst = 1,
           .life = {1.05f},
           .size = {30},
           .endScale = 5,
           .colors = {sky},
           .fadeIn = 0.8f,
           .fadeOut = 0.1f,
           .additive = true},
          {.picture = "fx/ring",
           .rate = 5,
           .duration = 0.7f,
           .life = {0.4f},
           .size = {190},
           .endScale = 0.1f,
           .colors = {white},
           .fadeIn = 0.6f,
           .fadeOut = 0.1f},
          {.rate = 40,
           .duration = 0.8f,
           .life = {0.5f},
           .size = {8, 15},
           .speed = {60, 120},
           .spread = 10,
           .area = {110, 90},
           .colors = {white, sky},
           .fadeIn = 0.3f}});
}

void PlayCrystalActivateFX(Object& parent, Vec2 position) {
    // About 60 narrow streaks in one second, each turned along its flight. At 600 to 900 units a
    // second and half a second of life, each covers 300 to 450 units.
    const ParticleStyle beam{.picture = "fx/streak",
                             .rate = 60,
                             .duration = 1,
                             .life = {0.5f},
                             .size = {90, 170},
                             .speed = {600, 900},
                             .spread = 4,
                             .area = {26, 4},
                             .colors = {white, sky, blue},
                             .faceMotion = true};
    Play(parent, position + crystalHeart,
         {beam, Bloom(190, sky, 1.9f), Bloom(130, white, 1.7f), Flash(340, white),
          Sparks("fx/star", 36, 520, {sky, white, lilac}), Sparks("fx/shard", 14, 300, {violet})});
    // Three ripples a quarter of a second apart; the last one ends at 1.4 seconds, before the
    // longest bloom does.
    for (float delay : {0.0f, 0.25f, 0.5f}) PlayRipple(parent, position, 900, 0.9f, sky, delay);
}

// None of the styles sets a duration, so they keep going until the caller destroys the returned
// object. The glow has a burst as well as a rate, so that it is there at once; at three a second
// with a life of one second, about three overlap into a steady light.
Object& AddEpicSpawnFX(Object& parent, Vec2 position, int order) {
    Object& root = parent.AddChild("EpicSpawn", position + itemHeart);
    root.Add<Particles>(std::vector<ParticleStyle>{{.picture = "fx/glow",
                                                    .burst = 1,
                                                    .rate = 3,
                                                    .life = {1},
                                                    .size = {130},
                                                    .endScale = 1.3f,
                                                    .colors = {paleGold},
                                                    .fadeIn = 0.4f},
                                                   {.picture = "fx/rainbow_ring",
                                                    .rate = 2.5f,
                                                    .life = {0.9f},
                                                    .size = {30},
                                                    .endScale = 6,
                                                    .spin = {90},
                                                    .fadeIn = 0.1f,
                                                    .fadeOut = 0.6f},
                                                   {.picture = "fx/star",
                                                    .rate = 30,
                                                    .life = {0.6f, 1},
                                                    .size = {8, 16},
                                                    .endScale = 0.3f,
                                                    .speed = {70, 150},
                                                    .spin = {-200, 200},
                                                    .colors = {gold, white, pink, sky}}},
                        order);
    return root;
}

// At three a second and lives of 0.8 to 1.3 seconds, some two to four glints are alive at a time.
// They sit on a child, so they move and vanish with the parent.
void AddTwinkle(Object& parent, Vec2 offset, int order) {
    const ParticleStyle glints{.rate = 3,
                               .life = {0.8f, 1.3f},
                               .size = {8, 14},
                               .speed = {4, 10},
                               .spread = 20,
                               .area = {50, 56},
                               .colors = {white, paleGold},
                               .fadeIn = 0.4f,
                               .fadeOut = 0.5f};
    parent.AddChild("twinkle", offset).Add<Particles>(std::vector{glints}, order);
}

// The marker has no picture of its own. The pulse runs on it and not on the tiles, so all the
// tiles laid under it pulse in step, and they can be replaced without touching the animation.
Object& AddSelectionMarker(Object& parent) {
    Object& marker = parent.AddChild("itmeSelection");
    marker.Add<Animator>(Animations().State("pulse", Clip(0.9f).Alpha("", Swing(1, 0.8f)).Loop()));
    marker.Hide();
    return marker;
}

// Replaces whatever was laid before, so an empty list clears the marker. It neither shows nor
// hides the marker, which is left to the caller. Tile positions count from the marker.
void LaySelectionMarker(Object& marker, const std::vector<Vec2>& tiles, bool isGlowing) {
    marker.DestroyChildren();
    const std::vector<ParticleStyle> glow{{.picture = "fx/glow",
                                           .burst = 1,
                                           .rate = 3,
                                           .life = {0.9f},
                                           .size = {105},
                                           .colors = {gold},
                                           .fadeIn = 0.15f,
                                           .fadeOut = 0.5f}};
    for (Vec2 tile : tiles) {
        AddSprite(marker, "castle/selection", castleOrder::marker, tile);
        if (!isGlowing) continue;
        Object& pool = marker.AddChild("glow", tile);
        // Only the glow is flattened onto the floor, and it lies one order beneath the frame. The
        // twinkle below goes on the marker, not on this child, so it is not squashed.
        pool.SetScale({1, floorSquash});
        pool.Add<Particles>(glow, castleOrder::marker - 1);
        AddTwinkle(marker, tile + itemHeart, castleOrder::effects);
    }
}

// The clip is shared, and each piece starts it at a random point, so that neighbouring pieces do
// not drift in step. Some pieces, picked by chance, also get a wisp, two orders higher.
void BuildFog(Object& fog, std::string_view picture, int order) {
    static const Animations drifting = Animations().State(
        "drift",
        Clip(6).X("", Swing(-5, 5)).Y("", {{0, 0}, {0.25f, 2}, {0.75f, -2}, {1, 0}}).Alpha("", Swing(1, 0.85f)).Loop());
    Random& chance = fog.engine().effectsRandom();
    fog.SetDepth(0.5f);
    fog.Add<Sprite>(picture, order);
    fog.Add<Animator>(drifting).Play("drift", chance.Value());
    if (chance.Range(0, 7) == 0) AddSprite(fog, "castle/fog_wisp", order + 2, {0, 18});
}

// The fog must have a parent, which is used below without a check.
void ClearFog(Object& fog) {
    EndWith(fog, Clip(0.8f)
                     .Y("", {{0, 0}, {1, 34, Ease::in}})
                     .Scale("", {{0, 1}, {1, 1.35f}})
                     .Alpha("", {{0, 1}, {1, 0, Ease::out}}));
    const ParticleStyle glints{.picture = "fx/star",
                               .burst = 2,
                               .life = {0.7f, 1.1f},
                               .size = {13, 22},
                               .endScale = 0.4f,
                               .speed = {35, 70},
                               .spread = 30,
                               .area = {60, 28},
                               .spin = {-150, 150},
                               .colors = {white, paleGold, sky},
                               .fadeIn = 0.2f};
    // The glints go to the fog's parent because they live up to 1.1 seconds and the fog is gone
    // after 0.8; on the fog itself they would be cut short. Its position is still there to read,
    // as EndWith destroys the fog only when the clip is over.
    Play(*fog.Parent(), fog.Position(), {glints});
}

// Stays whole for the first 0.18 seconds, then fades until 0.9.
void FadeAway(Object& piece) { EndWith(piece, Clip(0.9f).Alpha("", {{0.2f, 1}, {1, 0}})); }

// The roof settles 5 units first, is 28 up at about half a second and then speeds away to 190. It
// starts to fade at 0.56 seconds and is gone at 1.33, just before the clip ends at 1.4, so its
// destruction cannot be seen.
void LiftAway(Object& roof) {
    EndWith(roof, Clip(1.4f)
                      .Y("", {{0, 0}, {0.12f, -5}, {0.35f, 28, Ease::out}, {1, 190, Ease::in}})
                      .Alpha("", {{0.4f, 1}, {0.95f, 0}}));
}

}  // namespace brisk
