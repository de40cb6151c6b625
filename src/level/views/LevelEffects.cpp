/*
 * Turns moments of play into pictures, beams and bursts of particles. The helpers at the top
 * return preset particle styles, which the public functions adjust and pass to Play, while Flash
 * and Beam add animated sprites that are destroyed when their clip is over. No state is kept
 * between calls, so effects may overlap freely. Star showers and fireballs differ: they last until
 * the caller, who also moves them, hands them to EndFlight.
 */
#include "level/views/LevelEffects.h"

#include "platform/engine/Particles.h"
#include "platform/engine/Sprite.h"

namespace brisk::levelfx {
namespace {

constexpr Color white{}, cyan = Color::Hex(0x9be8ff), gold = Color::Hex(0xffc52e), paleGold = Color::Hex(0xfff3a0),
                         orange = Color::Hex(0xff9422), ember = Color::Hex(0xe2601a), lilac = Color::Hex(0xdc9cff);
// The size that Beam takes its picture to have. It divides by this to get a scale, so the two must
// change together.
constexpr Vec2 beamSize{128, 64};

/// One picture that grows or shrinks on the spot while it fades.
ParticleStyle Flare(std::string picture, float size, float endScale, float life, Color color, float delay = 0) {
    // An endScale below 1 makes the picture close in instead of spreading: size 150 with 0.25 ends
    // at 37.5.
    return {.picture = std::move(picture),
            .burst = 1,
            .delay = delay,
            .life = {life},
            .size = {size},
            .endScale = endScale,
            .colors = {color},
            .fadeOut = 0.7f,
            .additive = true};
}

/// Sparks that fly out and slow down.
ParticleStyle Sparks(int count, float speed, std::vector<Color> colors, std::string picture = "fx/spark") {
    // The slowest sparks get 0.4 of the given speed, so 190 gives a range of 76 to 190. Callers
    // that need a jet rather than a ring set direction and spread afterwards.
    return {.picture = std::move(picture),
            .burst = count,
            .life = {0.35f, 0.7f},
            .size = {12, 24},
            .endScale = 0.2f,
            .speed = {speed * 0.4f, speed},
            .drag = 4,
            .spin = {-200, 200},
            .colors = std::move(colors)};
}

/// Bits that are flung up and fall.
ParticleStyle Chips(std::string_view picture, int count, Color base, Color light) {
    // The base colour is listed twice to outweigh the light one. Callers override size, speed or
    // spread on the returned style, so a change here reaches just the effects that keep the
    // preset.
    return {.picture = std::string(picture),
            .burst = count,
            .life = {0.5f, 0.8f},
            .size = {14, 26},
            .endScale = 0.6f,
            .speed = {110, 260},
            .spread = 200,
            .area = {24, 24},
            .gravity = {0, -950},
            .turn = {0, 360},
            .spin = {-500, 500},
            .colors = {base, base, light},
            .fadeOut = 0.3f};
}

/// What a flying spell leaves behind it.
ParticleStyle Wake(std::string picture, float rate, Between size, std::vector<Color> colors) {
    // Emits at a steady rate instead of in one burst, for as long as the missile flies; EndFlight
    // stops it.
    return {.picture = std::move(picture),
            .rate = rate,
            .life = {0.35f, 0.7f},
            .size = size,
            .endScale = 0.2f,
            .speed = {10, 60},
            .area = {30, 30},
            .turn = {-25, 25},
            .colors = std::move(colors),
            .trail = true};
}

void Play(Object& parent, Vec2 position, std::vector<ParticleStyle> styles) {
    PlayEffect(parent, position, std::move(styles), levelOrder::effect);
}

/// A picture that plays one clip and is gone.
Sprite& Flash(Object& parent, std::string_view picture, Vec2 position, const Clip& clip) {
    // The sprite lives exactly as long as its clip, so a clip that doesn't fade to 0 ends with the
    // picture vanishing at once. The returned reference is good for setting up the sprite now, not
    // for keeping.
    Sprite& sprite = AddSprite(parent, picture, levelOrder::missile, position);
    sprite.object().Add<Animator>(Animations().State("play", clip));
    sprite.object().DestroyAfter(clip.length);
    return sprite;
}

void LaunchRocket(Object& parent, Vec2 position, float degrees, float scale, const Clip& flight) {
    // The flight clip moves the rocket along the parent's axes, not along its nose, so callers
    // have to work out an end point that agrees with the angle. Scale and rotation are set here
    // because the clips passed in animate just position and alpha.
    Object& rocket = Flash(parent, "fx/rocket", position, flight).object();
    rocket.SetScale(scale);
    rocket.SetRotation(degrees);
}

// Counted from the positive x axis, in the range -180 to 180: (0, 1) gives 90. Two equal points
// give 0.
float DegreesOf(Vec2 way) { return std::atan2(way.y, way.x) * 180 / kPi; }

/// A band of light that shoots out from `from`, then thins away.
void Beam(Object& parent, Vec2 from, Vec2 to, float width, Color color, float seconds, float reachedAt) {
    // The root sits at the starting point, turned towards the goal and stretched from the
    // picture's size to the wanted one. A beam 800 long and 84 wide gets the scale 6.25 by 1.3125.
    Object& root = parent.AddChild("Beam", from);
    root.SetRotation(DegreesOf(to - from));
    root.SetScale(Vec2(Distance(from, to), width) / beamSize);
    for (const auto& [tone, thickness] : {std::pair(color, 1.0f), std::pair(white, 0.4f)}) {
        // Shifting the band by half its length puts its near end on the root's origin. Scaling the
        // root in x then makes the light grow away from the start instead of to both sides.
        Sprite& band = AddSprite(root, "fx/beam", levelOrder::effect, {beamSize.x / 2, 0});
        band.color = tone;
        band.object().SetScale({1, thickness});
    }
    // The tracks work on top of the scale set above, so 1 means full length or width. reachedAt is
    // a fraction of the beam's life, not a time in seconds; thinning begins at 0.45 of it, whether
    // or not the far end has been reached.
    root.Add<Animator>(Animations().State(
        "play",
        Clip(seconds).ScaleX("", {{0, 0}, {reachedAt, 1, Ease::linear}}).ScaleY("", {{0.45f, 1}, {1, 0, Ease::in}})));
    root.DestroyAfter(seconds);
}

Object& AddMissile(Object& parent, std::string_view picture, Vec2 position, float scale, float degrees,
                   std::vector<ParticleStyle> wake) {
    // The particles go on the missile itself and the picture on a child. Scale and rotation of the
    // picture therefore leave the wake alone, and EndFlight can remove the picture while the last
    // sparks are still fading.
    Object& missile = parent.AddChild("Missile", position);
    missile.Add<Particles>(std::move(wake), levelOrder::effect);
    Object& body = missile.AddChild("body");
    body.Add<Sprite>(picture, levelOrder::missile);
    body.SetScale(scale);
    body.SetRotation(degrees);
    return missile;
}

}  // namespace

void Fireflies(Object& backdrop, Vec2 area) {
    // Five motes a second that live three to five seconds keep about twenty in the air. The area
    // is 1.3 times the backdrop's, so that motes also drift in from beyond its edges.
    const std::vector<ParticleStyle> motes{{.picture = "fx/glow",
                                            .rate = 5,
                                            .life = {3, 5},
                                            .size = {12, 26},
                                            .speed = {6, 22},
                                            .area = area * 1.3f,
                                            .colors = {paleGold},
                                            .fadeIn = 0.4f,
                                            .additive = true}};
    backdrop.AddChild("Fireflies").Add<Particles>(motes, levelOrder::backdrop + 1);
}

void PieceCrack(Object& parent, Vec2 position, Piece kind) {
    const PieceLook& look = LookOf(kind);
    ParticleStyle splinters = Chips("fx/shard", 3, look.base, look.light);
    // Smaller and fewer bits than in PieceBurst, since the piece stays on the board.
    splinters.size = {9, 16};
    Play(parent, position, {Flare("fx/glow", 70, 1.2f, 0.45f, look.base), splinters});
}

void PieceBurst(Object& parent, Vec2 position, Piece kind) {
    // Power-ups go off with effects of their own, so they shed no shards.
    if (IsPowerUp(kind)) return;
    const PieceLook& look = LookOf(kind);
    ParticleStyle shards = Chips(kind == Piece::coin ? "fx/star" : "fx/shard", 8, look.base, look.light);
    shards.size = {16, 30};
    shards.speed = {150, 320};
    shards.spread = 260;
    Play(parent, position,
         {Flare("fx/glow", 70, 1.6f, 0.3f, look.base), Flare("fx/flash", 44, 1.9f, 0.2f, look.light),
          Flare("fx/ring", 26, 2.6f, 0.22f, look.base.WithAlpha(0.6f)), shards, Sparks(3, 190, {white, look.light})});
}

void Debris(Object& parent, Vec2 position, const DebrisLook& look) {
    ParticleStyle bits = Chips(look.picture, look.count, look.base, look.light);
    bits.size = {16, 27};
    // Light bits sink slowly: they get about a seventh of the usual gravity, strong drag, a lazier
    // spin and a longer life.
    if (look.floats) {
        bits.life = {0.7f, 1.1f};
        bits.gravity = {0, -130};
        bits.drag = 4;
        bits.spin = {-140, 140};
    }
    Play(parent, position, {Flare("fx/glow", 50, 1.6f, 0.25f, look.light), bits});
}

void Glint(Object& parent, Vec2 position) {
    Play(parent, position + Vec2(-9, 10),
         {{.burst = 1,
           .life = {0.7f},
           .size = {30},
           .endScale = 0.5f,
           .spin = {120},
           .colors = {white},
           .fadeIn = 0.35f,
           .fadeOut = 0.5f}});
}

void PowerUpBorn(Object& parent, Vec2 position) {
    // The ring closes in from 150 to 37.5 while the flash swells from 70 to 126, as if the
    // power-up were drawn together out of the light.
    Play(parent, position,
         {Flare("fx/flash", 70, 1.8f, 0.3f, white), Flare("fx/ring", 150, 0.25f, 0.3f, cyan),
          Sparks(10, 260, {white, cyan, paleGold}, "fx/star")});
}

void GiftRay(Object& parent, Vec2 from, Vec2 to) {
    Beam(parent, from, to, 30, gold, 0.35f, 0.2f);
    // Speed grows with the distance so that the dust covers a like share of a short and a long
    // way: over 200 units it flies at 360 to 900 units a second.
    ParticleStyle dust = Sparks(12, Distance(from, to) * 4.5f, {gold, paleGold, white}, "fx/star");
    dust.direction = DegreesOf(to - from);
    dust.spread = 5;
    Play(parent, from, {dust});
}

void ShootParticles(Object& parent, Vec2 position, bool isHorisontal) {
    constexpr float reach = 2500;  // in the second that a rocket lives
    constexpr float beamLength = 800, beamSeconds = 0.5f;
    // A row uses 0 and 180 degrees; a column adds 90 to both, giving 90 and 270.
    for (float degrees : {0.0f, 180.0f}) {
        if (!isHorisontal) degrees += 90;
        // An offset from the starting point, as the rocket's clip wants it. Beam takes end points
        // instead, which is why position is added there.
        const Vec2 end = Direction(degrees) * reach;
        // The last argument keeps the beam's tip level with the rocket. At 2500 units a second the
        // rocket passes 800 after 0.32 s, which is 0.64 of the beam's half second. Changing the
        // rocket's one-second clip would break this match.
        Beam(parent, position, position + Direction(degrees) * beamLength, 84, cyan, beamSeconds,
             beamLength / reach / beamSeconds);
        LaunchRocket(parent, position, degrees, 0.7f,
                     Clip(1).X("", {{0, 0}, {1, end.x, Ease::linear}}).Y("", {{0, 0}, {1, end.y, Ease::linear}}));

        ParticleStyle sparks = Sparks(26, 1700, {white, cyan, paleGold});
        // The preset would start at 680. A low end of 100 strews sparks along the whole way
        // instead of bunching them near the rocket.
        sparks.speed.low = 100;
        sparks.direction = degrees;
        sparks.spread = 9;
        Play(parent, position, {Flare("fx/flash", 70, 1.6f, 0.25f, cyan), sparks});
    }
}

void CrossBlast(Object& parent, Vec2 position) {
    constexpr Color teal = Color::Hex(0x2fc4a8);
    constexpr float reach = 80;
    // The flash and the ring belong to the centre, so they are added once here; the loop appends
    // sparks for each arm, and a single Play at the end starts the lot.
    std::vector styles{Flare("fx/flash", 60, 1.6f, 0.2f, paleGold), Flare("fx/ring", 50, 3.4f, 0.35f, teal)};
    for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec2 end = Direction(degrees) * reach;
        Beam(parent, position, position + end, 54, teal, 0.4f, 0.4f);
        LaunchRocket(parent, position, degrees, 0.45f,
                     Clip(0.34f)
                         .X("", {{0, 0}, {1, end.x, Ease::out}})
                         .Y("", {{0, 0}, {1, end.y, Ease::out}})
                         .Alpha("", {{0.7f, 1}, {1, 0}}));
        styles.push_back(Sparks(5, 420, {gold, paleGold, white}, "fx/star"));
        styles.back().direction = degrees;
        styles.back().spread = 24;
    }
    Play(parent, position, std::move(styles));
}

void Explosion(Object& parent, Vec2 position) {
    // The fireball reaches full size after about 0.16 s and begins to fade at about 0.2 s. The
    // smoke waits 0.12 s, so it shows as the fire thins, and its positive gravity makes it rise.
    Flash(parent, "fx/explosion", position,
          Clip(0.45f).Scale("", {{0, 0.25f}, {0.35f, 1, Ease::out}, {1, 1.2f}}).Alpha("", {{0.45f, 1}, {1, 0}}));
    Play(parent, position,
         {{.picture = "fx/smoke",
           .burst = 10,
           .delay = 0.12f,
           .life = {0.6f, 0.9f},
           .size = {50, 80},
           .endScale = 1.5f,
           .speed = {150, 380},
           .gravity = {0, 60},
           .drag = 3.5f,
           .turn = {0, 360},
           .colors = {Color::Hex(0x6a4a80, 0.6f)},
           .fadeOut = 0.8f},
          Flare("fx/glow", 260, 1.6f, 0.45f, orange),
          Flare("fx/shockwave", 80, 5, 0.45f, paleGold),
          {.picture = "fx/fire",
           .burst = 14,
           .life = {0.35f, 0.6f},
           .size = {26, 44},
           .endScale = 0.3f,
           .speed = {260, 560},
           .drag = 3.5f,
           .turn = {-30, 30},
           .colors = {white}},
          Sparks(22, 760, {paleGold, gold, orange})});
}

void ColorRays(Object& parent, Vec2 position, std::span<const Vec2> targets, Piece color) {
    const PieceLook& look = LookOf(color);
    Flash(parent, "fx/rainbow_ring", position,
          Clip(0.7f)
              .Scale("", {{0, 0.15f}, {1, 1.8f, Ease::out}})
              .Turn("", {{0, 0}, {1, 200}})
              .Alpha("", {{0.3f, 1}, {1, 0}}));
    Play(parent, position,
         {Flare("fx/flash", 110, 1.6f, 0.55f, white), Sparks(16, 420, {look.light, white}, "fx/star")});
    // With no targets just the ring and flash at the centre play. Each ray arrives after 0.3 of
    // 0.55 s, about 0.165 s, and the flash at its target is delayed by 0.15 s to coincide.
    for (Vec2 target : targets) {
        Beam(parent, position, target, 26, look.base, 0.55f, 0.3f);
        Play(parent, target, {Flare("fx/flash", 50, 1.6f, 0.4f, look.light, 0.15f)});
    }
}

void Target(Object& parent, Vec2 position) {
    // Shrinks from 130 to 65 while turning, which draws the eye in to the cell.
    ParticleStyle runes = Flare("fx/rune_circle", 130, 0.5f, 0.55f, lilac);
    runes.spin = {220};
    runes.fadeOut = 0.3f;
    Play(parent, position, {runes});
}

void Whirlwind(Object& parent, Vec2 position) {
    // The swirl doubles from 260 to 520 while it spins. The stars come as a stream, about 42 over
    // 0.6 s, rather than in one burst.
    ParticleStyle swirl = Flare("fx/swirl", 260, 2, 0.85f, cyan);
    swirl.spin = {-620};
    swirl.fadeIn = 0.2f;
    Play(parent, position,
         {swirl,
          {.picture = "fx/star",
           .rate = 70,
           .duration = 0.6f,
           .life = {0.4f, 0.7f},
           .size = {12, 26},
           .endScale = 0.2f,
           .speed = {200, 420},
           .area = {120, 120},
           .spin = {-400, 400},
           .colors = {white, cyan, lilac}}});
}

void Lightning(Object& parent, Vec2 position) {
    Flash(parent, "fx/lightning", position,
          Clip(0.45f)
              .Alpha("", {{0, 1}, {0.2f, 0.45f}, {0.3f, 1}, {0.5f, 0.5f}, {0.6f, 1}, {1, 0}})
              .ScaleX("", {{0.24f, 1}, {0.26f, -1}, {0.54f, -1}, {0.56f, 1}}));
    Play(parent, position,
         {Flare("fx/glow", 900, 1.2f, 0.25f, cyan.WithAlpha(0.6f)), Flare("fx/flash", 120, 1.4f, 0.4f, white),
          Flare("fx/shockwave", 40, 4.5f, 0.4f, cyan), Sparks(20, 480, {white, cyan, paleGold})});
}

void FireballGathers(Object& parent, Vec2 position) {
    // Uses the same picture as Explosion and shrinks it to 0.2, close to the 0.25 at which
    // Explosion starts, so the blast can follow straight on. There is no fade: the picture is gone
    // after 0.12 s.
    Flash(parent, "fx/explosion", position, Clip(0.12f).Scale("", {{0, 0.34f}, {1, 0.2f}}));
    Play(parent, position, {Flare("fx/ring", 190, 0.2f, 0.14f, gold)});
}

void StarImpact(Object& parent, Vec2 position) {
    Beam(parent, position, position + Vec2(0, 900), 110, gold, 0.5f, 0.15f);
    // The narrower spread and higher speed turn the usual chips into a fountain, which the
    // preset's gravity then pulls back down.
    ParticleStyle fountain = Chips("fx/star", 24, gold, paleGold);
    fountain.speed = {220, 560};
    fountain.spread = 90;
    fountain.size = {16, 30};
    Play(parent, position,
         {Flare("fx/flash", 130, 1.6f, 0.4f, paleGold), Flare("fx/shockwave", 50, 4.5f, 0.4f, gold), fountain});
}

void DragonBreath(Object& parent, Vec2 edge, float reach, float seconds) {
    constexpr float snout = 62, lean = 110;
    // Body and mouth are separate offsets from the edge, so that fire and beam leave from the
    // snout and not from the middle of the picture. Both must be adjusted if the picture or its
    // scale of 0.7 changes.
    const Vec2 body = edge + Vec2(34, 6);
    const Vec2 mouth = edge + Vec2(snout, 0);
    Flash(parent, "fx/dragon", body,
          Clip(seconds + 0.25f)
              .X("", {{0, -lean}, {0.14f, 0, Ease::overshoot}, {0.72f, -8}, {1, -lean, Ease::in}})
              .Turn("", {{0, 16}, {0.14f, -3}, {0.3f, 2}, {0.45f, -2}, {0.72f, 2}, {1, 14}})
              .Alpha("", {{0.9f, 1}, {1, 0}}))
        .object()
        .SetScale(0.7f);
    Beam(parent, mouth, edge + Vec2(reach, 0), 100, orange, seconds + 0.15f, 0.4f);

    // Speeds follow reach, so the flames fit a board of another width. With a reach of 500 they
    // fly at 1100 to 1700 and, living 0.3 to 0.45 s, get about 330 to 765 units far. The duration
    // is seconds less 0.1, so seconds has to be greater than that.
    ParticleStyle flames{.picture = "fx/fire",
                         .rate = 130,
                         .duration = seconds - 0.1f,
                         .life = {0.3f, 0.45f},
                         .size = {18, 26},
                         .endScale = 2.2f,
                         .speed = {reach * 2.2f, reach * 3.4f},
                         .direction = 0,
                         .spread = 6,
                         .turn = {70, 110},
                         .fadeOut = 0.3f};
    // A count of 0 drops the preset's burst; the rate below feeds the embers through the whole
    // breath instead.
    ParticleStyle embers = Sparks(0, reach * 4, {paleGold, gold, ember});
    embers.rate = 70;
    embers.duration = seconds;
    embers.direction = 0;
    embers.spread = 14;
    embers.gravity = {0, 160};
    Play(parent, mouth, {flames, embers});
}

Object& AddStarShower(Object& parent, Vec2 position, float length) {
    constexpr int followers = 4;
    Object& shower = AddMissile(parent, "fx/shooting_star", position, 0.8f, 0,
                                {Wake("fx/star", 320, {12, 26}, {gold, paleGold, white, lilac})});
    for (int i = 1; i <= followers; ++i) {
        const bool isLast = i == followers;
        // Followers swing 14 units to either side, and the last is back in line. For a length of
        // 200 they sit at (14, 50), (-14, 100), (14, 150) and (0, 200). Being children of the
        // shower, they move with its head.
        const Vec2 behind(isLast ? 0 : i % 2 * 28 - 14, length * static_cast<float>(i) / followers);
        AddSprite(shower, "fx/shooting_star", levelOrder::missile, behind).object().SetScale(isLast ? 0.8f : 0.5f);
    }
    return shower;
}

Object& AddFireball(Object& parent, Vec2 position, Vec2 destination) {
    // The destination only decides which way the fireball points; moving it there is up to the
    // caller.
    return AddMissile(parent, "fx/fireball", position, 0.6f, DegreesOf(destination - position),
                      {Wake("fx/flame", 130, {20, 38}, {gold, orange, ember})});
}

void EndFlight(Object& missile) {
    // Takes away the pictures at once, while the wake, which sits on the missile itself, stays.
    // Its sparks live at most 0.7 s, so the second before the missile goes lets the last ones
    // fade. Pass only what AddStarShower or AddFireball returned, since the Particles component is
    // used unchecked, and don't hold on to the reference afterwards.
    missile.DestroyChildren();
    missile.Get<Particles>()->Stop();
    missile.DestroyAfter(1);
}

}  // namespace brisk::levelfx
