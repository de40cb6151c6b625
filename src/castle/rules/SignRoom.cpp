/*
 * Computes how far signs and bubbles must shift to come clear of what covers them. Nothing is
 * moved here: the functions return shifts for the caller to apply, with positive values meaning
 * right or up and 0 meaning stay.
 */
#include "castle/rules/SignRoom.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brisk {

float SidewaysRoom(const Rect& sign, std::span<const Rect> buttons, const Rect& screen, bool comesInFromEdges) {
    const float middle = screen.Centre().x;
    if (sign.Centre().x < screen.min.x || sign.Centre().x > screen.max.x) return 0;
    float right = 0, left = 0;
    if (comesInFromEdges) {
        right = std::max(0.0f, screen.min.x - sign.min.x);
        left = std::max(0.0f, sign.max.x - screen.max.x);
    }
    for (const Rect& button : buttons) {
        // Only a button at the sign's own height can be in its way; touching edges do not count.
        if (button.min.y >= sign.max.y || sign.min.y >= button.max.y) continue;
        if (button.Centre().x < middle) {
            // With a sign from x 10 to 50 and a left-hand button ending at 30, the push is 20 to
            // the right. A button that ends before the sign gives a negative number, which max
            // drops.
            right = std::max(right, button.max.x - sign.min.x);
        } else {
            left = std::max(left, sign.max.x - button.min.x);
        }
    }
    // Pushed from both sides, the sign stays, as either shift would drive it further under the
    // other side.
    if (right > 0 && left > 0) return 0;
    return right - left;
}

float UpOrDownRoom(const Rect& sign, std::span<const Rect> covers, const Rect& screen) {
    if (!screen.Contains(sign.Centre())) return 0;
    // Edges that touch, give or take the rounding of the shift, leave the sign clear.
    constexpr float slack = 0.01f;
    const auto isFree = [&](float shift) {
        const Rect moved = sign.Moved(Vec2(0, shift));
        return std::ranges::none_of(covers, [&](const Rect& cover) {
            return moved.min.x + slack < cover.max.x && cover.min.x + slack < moved.max.x &&
                   moved.min.y + slack < cover.max.y && cover.min.y + slack < moved.max.y;
        });
    };
    if (isFree(0)) return 0;
    // Just below or just above one of them; below the lowest is always free, and a tie goes down.
    float best = 0;
    bool found = false;
    for (const Rect& cover : covers) {
        // For a sign from y 10 to 20 and a cover from 12 to 30, down is -8 and up is 20, so -8
        // wins if no other cover is there.
        const float down = cover.min.y - sign.max.y, up = cover.max.y - sign.min.y;
        for (const float shift : {down, up}) {
            // Only upward shifts are held to the screen; a downward one may leave it.
            const bool fits = shift < 0 || sign.max.y + shift <= screen.max.y;
            const bool nearer =
                !found || std::abs(shift) < std::abs(best) || (std::abs(shift) == std::abs(best) && shift < best);
            if (fits && nearer && isFree(shift)) {
                best = shift;
                found = true;
            }
        }
    }
    return best;
}

std::vector<Vec2> SpreadBubbles(std::span<const Rect> bubbles) {
    std::vector<Vec2> offsets(bubbles.size());
    if (bubbles.empty()) return offsets;

    // Quarter widths sideways and half heights up, nearest first; a tie goes to the step up, then to the right.
    const Vec2 step = bubbles.front().Size() * Vec2(0.25f, 0.5f);
    std::vector<Vec2> steps;
    for (int up = 0; up <= 6; ++up) {
        for (int aside = -6; aside <= 6; ++aside) steps.push_back(Vec2(static_cast<float>(aside), up) * step);
    }
    std::ranges::stable_sort(steps, [](Vec2 a, Vec2 b) {
        const float lengthA = Length(a), lengthB = Length(b);
        if (lengthA != lengthB) return lengthA < lengthB;
        return a.y != b.y ? a.y > b.y : a.x > b.x;
    });

    std::vector<std::size_t> order(bubbles.size());
    std::iota(order.begin(), order.end(), 0);
    // The lowest bubbles are placed first and tend to stay put, since the steps never lead down.
    // Sorting indices keeps each offset at its bubble's own position in the result.
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return bubbles[a].min.y < bubbles[b].min.y; });
    std::vector<Rect> placed;
    for (std::size_t index : order) {
        const Rect& bubble = bubbles[index];
        const auto isFree = [&](Vec2 offset) {
            const Rect moved = bubble.Moved(offset);
            return std::ranges::none_of(placed, [&](const Rect& other) { return moved.Overlaps(other); });
        };
        const auto free = std::ranges::find_if(steps, isFree);
        // The zero step comes first, so a bubble that is already clear does not move. When all
        // steps are taken it stays where it was, overlap and all.
        offsets[index] = free == steps.end() ? Vec2() : *free;
        placed.push_back(bubble.Moved(offsets[index]));
    }
    return offsets;
}

}  // namespace brisk
