/*
 * Makes the dark texture for a guided move and cuts holes in it. A mask from HighlightMask is
 * stretched to the size of a hole, and CutShapeFromBackgorund then clears the background under its
 * pure white pixels, so pixels blended at the edge stay dark.
 */
#include "level/TutorialScreenDarkenning.h"

#include "level/TextureScale.h"

namespace brisk::TutorialScreenDarkenning {

int HoleSize(Vec2 screenPixels, float zoom) {
    constexpr float usualScreenWidth = 768, usualHole = 90, narrowAspect = 0.563f, narrowScale = 1.3f;
    const bool isNarrow = screenPixels.x / screenPixels.y < narrowAspect;
    // On a screen wider than 3:4 the board no longer grows with the width.
    const float width = std::min(screenPixels.x, screenPixels.y * 0.75f);
    // At zoom 1 a 768 by 1024 screen gives 90. A 1080 by 1920 one has an aspect of 0.5625, counts
    // as narrow and gives 164, with the fraction cut off.
    return static_cast<int>(width / usualScreenWidth * (isNarrow ? narrowScale : 1) * zoom * usualHole);
}

Texture MakeBlackFullScreenTexture(Vec2 screenPixels) {
    return {static_cast<int>(screenPixels.x), static_cast<int>(screenPixels.y), {0, 0, 0, 1}};
}

Texture HighlightMask(float roundness) {
    constexpr int side = 96;
    constexpr float half = side / 2.0f;
    const float radius = half * roundness;
    Texture mask(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 fromCentre = Vec2(x, y) + 0.5f - half;
            // Negative parts mean the pixel lies beside the straight edges, and they are clamped
            // to 0 below. With roundness 0.5 the radius is 24: the corner pixel is 33.2 away and
            // stays unpainted.
            const Vec2 intoCorner = Vec2(std::abs(fromCentre.x), std::abs(fromCentre.y)) - (half - radius);
            if (Length({std::max(intoCorner.x, 0.0f), std::max(intoCorner.y, 0.0f)}) <= radius)
                mask.SetPixel(x, y, Color{});
        }
    }
    return mask;
}

Texture CreateHighlightingShapeSize(const Texture& mask, int highlightWidth, int highlightLength) {
    // Scaling works on a copy, so one mask can serve holes of several sizes.
    Texture shape = mask;
    TextureScale::Bilinear(shape, highlightWidth, highlightLength);
    return shape;
}

void CutShapeFromBackgorund(Texture& background, const Texture& highLighted, int startPositionX, int startPositionY) {
    for (int y = 0; y < highLighted.Height(); ++y)
        for (int x = 0; x < highLighted.Width(); ++x)
            if (highLighted.GetPixel(x, y) == Color{})
                background.SetPixel(startPositionX + x, startPositionY + y, {0, 0, 0, 0});
}

}  // namespace brisk::TutorialScreenDarkenning
