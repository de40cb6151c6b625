/*
 * Small value types and helpers for placing and colouring things in two dimensions, which change
 * none of their arguments and share no state. Angles are passed in degrees and become radians only
 * for the sine and cosine. A Transform stores its axes already turned and scaled, so mapping a
 * point is two products and a sum, and chains of them can be multiplied into one.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>

namespace brisk {

using Vec2 = glm::vec2;

constexpr float kPi = 3.14159265f;
constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The share is clamped to 0..1, so a step never overshoots.
template <class Value>
constexpr Value Lerp(Value from, Value to, float share) {
    return from + (to - from) * Clamp01(share);
}

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
// With a step of zero or more, equal points take the first branch, so nothing is divided by a
// distance of zero.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step ? to : from + (to - from) * (step / distance);
}

enum class Ease { linear, smooth, in, out, overshoot };

constexpr float Eased(Ease ease, float share) {
    const float t = Clamp01(share), rest = 1 - t;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::smooth: return t * t * (3 - 2 * t);
        case Ease::in: return t * t;
        case Ease::out: return 1 - rest * rest;
        // Starts at 1 - 2.7 + 1.7 = 0 and ends at 1, but rises to about 1.1 near a share of 0.58.
        // Passed on as the share of Lerp, that excess would be clamped away.
        case Ease::overshoot: return 1 - 2.7f * rest * rest * rest + 1.7f * rest * rest;
    }
    return t;
}

/// Channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Hex(0xFF8000) gives r = 255 / 255 = 1, g = 128 / 255, about 0.5, and b = 0. Bits above the
    // lowest 24 are ignored.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 255) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The operators work on alpha as well and clamp nothing, so a sum can pass 1 and a difference
    // can be negative.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{}, max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Clamp(Vec2 p) const { return {std::min(std::max(p.x, min.x), max.x), std::min(std::max(p.y, min.y), max.y)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    // A default Rect is the point at the origin, not an empty box, so joining with one stretches
    // the result to the origin.
    Rect Joined(const Rect& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
    }
    // A box wholly outside collapses onto the nearest edge: 5..7 clipped to 0..3 becomes 3..3.
    Rect ClippedTo(const Rect& o) const { return {o.Clamp(min), o.Clamp(max)}; }
    bool operator==(const Rect&) const = default;
};

/// Maps points of one space into another: where the two axes and the origin end up.
struct Transform {
    Vec2 x{1, 0}, y{0, 1}, origin{};

    /// Scales, then turns anticlockwise, then moves.
    static Transform Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
    }
    Vec2 operator()(Vec2 p) const { return origin + x * p.x + y * p.y; }
    /// The upright box around a mapped box.
    Rect operator()(const Rect& box) const {
        // Both axes add their absolute reach to each side, so a 2 by 1 box turned by 90 degrees
        // comes out 1 by 2.
        const Vec2 size = box.Size();
        return Rect::Around((*this)(box.Centre()), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                                    std::abs(x.y) * size.x + std::abs(y.y) * size.y});
    }
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        // The inner axes are directions and are mapped without the origin; only the inner origin
        // goes through as a point.
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }
    /// The point that maps to `p`; the origin when everything is squashed flat.
    Vec2 Undo(Vec2 p) const {
        // Solves for both coordinates by Cramer's rule. With a scale of 2 and the origin at (1,
        // 0), the point (5, 0) gives d = (4, 0) and area 4, hence x = 8 / 4 = 2.
        const float area = x.x * y.y - x.y * y.x;
        const Vec2 d = p - origin;
        return area == 0 ? Vec2{} : Vec2{d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y} / area;
    }
};

}  // namespace brisk
