#pragma once

#include <string>
#include <vector>

#include "platform/engine/Graphic.h"

namespace brisk {

struct Picture;

/// Each particle draws its own value between the two.
struct Between {
    float low = 0, high = low;
};

/// One stream of particles. Lengths are in the units of the emitter's object, angles in degrees anticlockwise.
struct ParticleStyle {
    std::string picture = "fx/spark";
    int burst = 0;       ///< particles at the start
    float rate = 0;      ///< more each second
    float duration = 0;  ///< of the rate; 0 goes on until stopped
    float delay = 0;
    Between life{0.6f};
    Between size{16};    ///< the picture's width at birth
    float endScale = 1;  ///< of the size, at the end of life
    Between speed{0};
    float direction = 90, spread = 360;
    Vec2 area{};  ///< the ellipse in which particles are born
    Vec2 gravity{};
    float drag = 0;  ///< 3 brings a particle nearly to rest within a second
    Between turn{0};
    Between spin{0};            ///< a second
    std::vector<Color> colors;  ///< each particle takes one; white if there are none
    float fadeIn = 0;           ///< share of the life
    float fadeOut = 0.4f;       ///< share of the life
    bool additive = false;
    bool faceMotion = false;  ///< points the picture's right side the way it flies
    bool trail = false;       ///< particles stay behind when the emitter moves
};

/// An effect made of particle streams. Where each particle is follows from the time alone, so an effect costs nothing
/// while it is not drawn and takes nothing from the game's chance.
class Particles final : public Graphic {
public:
    explicit Particles(std::vector<ParticleStyle> styles, int order = 0, bool playsWhenShown = true);

    /// From the start.
    void Play();
    /// Emits no more; the particles in the air live on.
    void Stop();
    /// Emitting, or with particles still in the air.
    bool IsPlaying() const;
    /// Seconds from the start until the last particle is gone; infinite for an effect that runs until stopped.
    float Duration() const;

private:
    struct Footprint {
        double time;
        Vec2 position;
    };
    Rect LocalBounds() const override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDraw(Painter& painter) override;
    void DrawParticle(Painter& painter, std::size_t stream, std::int64_t number, double bornAt) const;
    Vec2 EmitterAt(double time) const;
    float LongestLife() const;

    std::vector<ParticleStyle> styles;
    std::vector<const Picture*> pictures;
    std::vector<Footprint> path;
    bool playsWhenShown;
    std::optional<double> startedAt, stoppedAt;
    std::uint64_t seed = 0;
};

/// Plays an effect on a new child of `parent`, at a world position. The child destroys itself when the effect is
/// over, unless that runs until stopped.
Particles& PlayEffect(Object& parent, Vec2 worldPosition, std::vector<ParticleStyle> styles, int sortingOrder = 0);

}  // namespace brisk
