/*
 * Draws particle effects without storing any particle. Play notes the time and a seed; from these,
 * OnDraw works out which particle numbers can be alive now, and DrawParticle computes each one
 * afresh from its number and age. The only history kept is the emitter's path, recorded by OnFrame
 * for styles that leave a trail. Duration and LongestLife decide when the effect is over.
 */
#include "platform/engine/Particles.h"

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/draw/Painter.h"
#include "platform/services/Random.h"

namespace brisk {
namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

float Draw(Random& random, Between range) { return random.Range(range.low, range.high); }
float Most(Between range) { return std::max(std::abs(range.low), std::abs(range.high)); }

/// Seconds of undamped flight that cover as much ground as `age` seconds against the drag.
float Damped(float age, float drag) { return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age; }

float EmittingSeconds(const ParticleStyle& style) {
    // Without a rate there is only the burst, which takes no time.
    if (style.rate <= 0) return 0;
    return style.duration > 0 ? style.duration : kForever;
}

}  // namespace

Particles::Particles(std::vector<ParticleStyle> styles, int order, bool playsWhenShown)
    : styles(std::move(styles)), playsWhenShown(playsWhenShown) {
    sortingOrder = order;
}

void Particles::Play() {
    // Looked up on the first Play and kept in the order of the styles, so one index serves both
    // lists. A picture that is not found stays as null, and OnDraw skips its style.
    if (pictures.empty()) {
        for (const ParticleStyle& style : styles) pictures.push_back(engine().pictures().Find(style.picture));
    }
    startedAt = engine().Time();
    stoppedAt.reset();
    seed = engine().effectsRandom().Next();
    path.clear();
    SetStepping(std::any_of(styles.begin(), styles.end(), [](const ParticleStyle& style) { return style.trail; }));
}

void Particles::Stop() {
    // The first stop counts, so calling again does not prolong the effect. Particles already born
    // live out their time.
    if (!stoppedAt) stoppedAt = engine().Time();
}

bool Particles::IsPlaying() const {
    const double now = engine().Time();
    // Duration may be infinite, and then only Stop ends the effect.
    return startedAt && now < *startedAt + Duration() && (!stoppedAt || now < *stoppedAt + LongestLife());
}

float Particles::Duration() const {
    float longest = 0;
    for (const ParticleStyle& style : styles) {
        longest = std::max(longest, style.delay + EmittingSeconds(style) + Most(style.life));
    }
    return longest;
}

float Particles::LongestLife() const {
    float longest = 0;
    for (const ParticleStyle& style : styles) longest = std::max(longest, Most(style.life));
    return longest;
}

Rect Particles::LocalBounds() const {
    float reach = 0;
    for (const ParticleStyle& style : styles) {
        const float life = Most(style.life);
        // An upper limit for any direction: a speed of 100 and a gravity of 50 over 2 seconds
        // without drag reach 200 + 100 = 300.
        const float flight = Most(style.speed) * Damped(life, style.drag) + Length(style.gravity) * life * life / 2;
        const float size = Most(style.size) * std::max(style.endScale, 1.0f);
        constexpr float kTrailLength = 1000;
        // Trailing particles stay where the emitter was, so the box needs extra room for the
        // distance it has moved since.
        reach = std::max(reach, flight + size + Length(style.area) + (style.trail ? kTrailLength : 0));
    }
    return Rect{}.Grown(reach);
}

void Particles::OnEnable() {
    Graphic::OnEnable();
    if (playsWhenShown) Play();
}

void Particles::OnFrame() {
    if (!IsPlaying()) return SetStepping(false);
    const double oldest = engine().Time() - LongestLife();
    // The first footprint can go once the second is older than any living particle, as the path
    // from there on still covers every birth.
    if (path.size() > 1 && path[1].time < oldest) path.erase(path.begin());
    path.push_back({engine().Time() - DeltaTime(), object().Position()});
}

Vec2 Particles::EmitterAt(double time) const {
    Footprint later{engine().Time(), object().Position()};
    // Walks back from the present position to the stretch that contains the time. Footprints at 1
    // s and 1.5 s with x = 0 and 10 give x = 5 for 1.25 s. Stretches of no length are skipped,
    // which avoids a division by zero, and a time before the whole path gets the oldest position.
    for (auto earlier = path.rbegin(); earlier != path.rend(); later = *earlier++) {
        if (earlier->time > time || earlier->time >= later.time) continue;
        return Lerp(earlier->position, later.position,
                    static_cast<float>((time - earlier->time) / (later.time - earlier->time)));
    }
    return later.position;
}

void Particles::OnDraw(Painter& painter) {
    if (!IsPlaying()) return;
    const double now = engine().Time();
    for (std::size_t stream = 0; stream < styles.size(); ++stream) {
        const ParticleStyle& style = styles[stream];
        const double start = *startedAt + style.delay;
        const double end = std::min(stoppedAt.value_or(now), start + EmittingSeconds(style));
        // The end lies before the start while the delay still runs, or when the effect was stopped
        // during it.
        if (!pictures[stream] || end < start) continue;

        const double oldest = std::max(now - Most(style.life), start);
        // The burst is born at the start, so it can be alive only while the start is within the
        // longest life. Its negative numbers keep its random values apart from those of the steady
        // stream, which counts from 0.
        if (oldest == start) {
            for (int number = 1; number <= style.burst; ++number) DrawParticle(painter, stream, -number, start);
        }
        if (style.rate <= 0) continue;
        // Begins at the first number that can still be alive: at a rate of 10 and a life of 2,
        // five seconds after the start, it draws numbers 30 to 50.
        for (auto number = std::llround(std::ceil((oldest - start) * style.rate));; ++number) {
            const double bornAt = start + static_cast<double>(number) / style.rate;
            if (bornAt > end) break;
            DrawParticle(painter, stream, number, bornAt);
        }
    }
}

void Particles::DrawParticle(Painter& painter, std::size_t stream, std::int64_t number, double bornAt) const {
    const ParticleStyle& style = styles[stream];
    // The same seed, stream and number give the same values in every picture. What is drawn from
    // it, and in which order, must therefore not depend on the age, or a particle would change as
    // it flies.
    Random random(Random(seed + stream).Next() ^ Random(static_cast<std::uint64_t>(number)).Next());
    const float age = static_cast<float>(engine().Time() - bornAt);
    const float life = Draw(random, style.life);
    // Also keeps a life of zero from being divided by below.
    if (age >= life) return;
    const float share = age / life;

    const Vec2 birthplace = Direction(random.Range(0.0f, 360.0f)) * style.area * 0.5f;
    const Vec2 heading = Direction(style.direction + (random.Value() - 0.5f) * style.spread);
    const Vec2 launch = heading * Draw(random, style.speed);
    // The square root spreads births evenly over the ellipse. Without it they would crowd the
    // middle: half the radius holds only a quarter of the area.
    Vec2 position = birthplace * std::sqrt(random.Value());
    position += launch * Damped(age, style.drag) + style.gravity * (age * age / 2);
    // Positions here are relative to the object, so the emitter's old world position is mapped
    // back into its space.
    if (style.trail) position += object().World().Undo(EmitterAt(bornAt));

    float turn = Draw(random, style.turn);
    turn += Draw(random, style.spin) * age;
    if (style.faceMotion) {
        // The derivative of the position above, so changes to the flight must be made in both
        // places.
        const Vec2 velocity = launch * std::exp(-style.drag * age) + style.gravity * age;
        turn += std::atan2(velocity.y, velocity.x) / Radians(1);
    }

    Color shade = style.colors.empty() ? Color{} : random.Pick(style.colors);
    // Fades are shares of the life: with a fadeIn of 0.2, a particle at 0.1 has half its alpha.
    if (style.fadeIn > 0) shade.a *= Clamp01(share / style.fadeIn);
    if (style.fadeOut > 0) shade.a *= Clamp01((1 - share) / style.fadeOut);

    const Picture& picture = *pictures[stream];
    // Most of the change comes early: with an endScale of 3, half the life gives 1 + 2 * 0.75 =
    // 2.5 times the width.
    const float width = Draw(random, style.size) * Lerp(1.0f, style.endScale, Eased(Ease::out, share));
    const Painter::Nested nested(painter, Transform::Of(position, turn, Vec2(width / picture.bounds.Size().x)));
    painter.Draw(picture, picture.bounds, shade * color, style.additive ? Look::additive : Look::normal);
}

Particles& PlayEffect(Object& parent, Vec2 worldPosition, std::vector<ParticleStyle> styles, int sortingOrder) {
    Object& effect = parent.AddChild("Effect");
    effect.SetPosition(worldPosition);
    Particles& particles = effect.Add<Particles>(std::move(styles), sortingOrder);
    // An endless effect is not scheduled and stays until it or its parent is destroyed.
    if (std::isfinite(particles.Duration())) effect.DestroyAfter(particles.Duration());
    return particles;
}

}  // namespace brisk
