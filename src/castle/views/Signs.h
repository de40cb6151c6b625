#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

// The bars, buttons and bubbles that float over the castle. Positions are in world units from the parent.

namespace brisk {

class Image;
class Text;

/// Sorting orders for what is not sorted by its tile.
namespace castleOrder {
constexpr int marker = -50, creatures = 10000, balloons = 38000, effects = 40000, signs = 41000;
/// A scene that fills the screen, such as a creature merge, covers all of the castle, its signs and the pointing hand
/// included. What plays on it is drawn just above it.
constexpr int stage = 50000, onStage = stage + 1, overStage = stage + 2;
}  // namespace castleOrder

enum class BarColor { green, blue, gold };

struct ValueBar {
    Ref<Object> root;
    Ref<Image> fill;
    Ref<Text> label;
};

/// It starts hidden. The icon may be left out.
ValueBar AddValueBar(Object& parent, Vec2 position, BarColor color, std::string_view icon = {});
/// Slides a bar's fill between two shares in 0.3 s.
Routine SlideBar(Ref<Image> fill, float from, float to);

/// A green button that bobs for attention. It starts hidden.
Object& AddCallButton(Object& parent, Vec2 position, const std::string& caption, std::string_view icon);
/// A speech bubble whose tail points down at the position.
Object& AddBubble(Object& parent, Vec2 position, const std::string& text);
/// What a bubble covers around its place at the usual zoom.
Rect BubbleBox();
/// What this bubble covers around its place now; it grows as the camera draws back.
Rect BubbleBox(const Object& bubble);
/// An icon that bobs for attention. It starts hidden.
Object& AddFloatingIcon(Object& parent, Vec2 position, std::string_view icon);

/// Puts a sign at a place of its own, from which it may still slide clear of what covers the screen.
void PlaceSign(Object& sign, Vec2 place);
/// A sign slides in from the screen's edges unless it is one of a crowd, where it would slide over its neighbours.
void LetComeInFromEdges(Object& sign, bool comesIn);
/// A sign whose face is put away, at the screen's edge, under the interface or while a scene plays, is not there to
/// be seen or pressed. Anything else is not a sign, and is not hidden by this.
bool IsHiddenSign(const Object& object);

/// Stops a sign from shrinking once the camera is far out, so that it can be found from across the castle.
void KeepVisibleFromAfar(Object& sign);

}  // namespace brisk
