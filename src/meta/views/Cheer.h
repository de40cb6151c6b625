#pragma once

#include "platform/kit/Kit.h"

// Small touches that the panels share.

namespace brisk {

/// A burst of stars at a screen point, for something gained.
void Cheer(Object& parent, Vec2 point);
/// Floats gently up and down.
Animations Hover();
/// Swells and shrinks, for what wants to be pressed.
Animations Pulse();
/// For a tab's content.
Animations FadeIn();
/// An exclamation mark, counted from the top right corner. It starts hidden.
Object& AddNewsBadge(Object& parent, Vec2 position = {-20, -12});
/// A tilted red starburst. Its object is the parent of the text's.
Text& AddSticker(Object& parent, const kit::Place& place);

}  // namespace brisk
