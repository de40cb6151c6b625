#include "castle/rules/SignRoom.h"

namespace brisk {

float SidewaysRoom(const Rect& sign, std::span<const Rect> buttons, const Rect& screen, float farthest) {
    const float middle = screen.Centre().x;
    float right = std::max(0.0f, screen.min.x - sign.min.x), left = std::max(0.0f, sign.max.x - screen.max.x);
    for (const Rect& button : buttons) {
        if (button.min.y >= sign.max.y || sign.min.y >= button.max.y) continue;
        if (button.Centre().x < middle) {
            right = std::max(right, button.max.x - sign.min.x);
        } else {
            left = std::max(left, sign.max.x - button.min.x);
        }
    }
    if ((right > 0 && left > 0) || right > farthest || left > farthest) return 0;
    return right - left;
}

}  // namespace brisk
