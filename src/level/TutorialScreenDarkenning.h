#pragma once

#include "platform/engine/Texture.h"

/// The darkness around a guided move: a texture of the screen's size with holes cut in it. Sizes are in pixels.
namespace brisk::TutorialScreenDarkenning {

/// The side of one hole: a little more than a cell at that zoom.
int HoleSize(Vec2 screenPixels, float zoom);

Texture MakeBlackFullScreenTexture(Vec2 screenPixels);

/// The shape of a hole in white: a square whose corners are rounded by `roundness`, from 0 to 1 for a disc.
Texture HighlightMask(float roundness);

Texture CreateHighlightingShapeSize(const Texture& mask, int highlightWidth, int highlightLength);

/// Clears the background wherever the shape is pure white. What lies off the background is left out.
void CutShapeFromBackgorund(Texture& background, const Texture& highLighted, int startPositionX, int startPositionY);

}  // namespace brisk::TutorialScreenDarkenning
