#pragma once

#include <string>
#include <string_view>

#include "platform/kit/Kit.h"

// Arrangements of the kit's widgets that several of the castle's panels share.

namespace brisk {

/// A term in the player's language.
const std::string& Translated(const Object& anyObject, std::string_view term);

/// A place that counts down from the middle of the parent's top edge, or up from that of its bottom edge.
inline kit::Place FromTop(float x, float down, Vec2 size) { return {{x, -down}, size, anchor::top}; }
inline kit::Place FromBottom(float x, float up, Vec2 size) { return {{x, up}, size, anchor::bottom}; }

/// The width of the castle's popups, and of what fits inside their frame.
constexpr float popupWidth = 600, innerWidth = 500;

/// An empty popup, as the start of a struct of parts that derives from `kit::Popup`.
template <class Parts>
Parts Framed(Object& parent, const std::string& name, std::string_view titleTerm, float height,
             kit::Closing closing = kit::Closing::byCross) {
    Parts parts;
    static_cast<kit::Popup&>(parts) =
        kit::AddPopup(parent, name, Translated(parent, titleTerm), {popupWidth, height}, closing);
    return parts;
}

/// An icon with a number to its right. Gives the number's label.
Text& AddAmount(Object& parent, std::string_view icon, const kit::Place& place, const TextStyle& style);

/// Shows a popup in front of the others of its layer.
void ShowOnTop(const kit::Popup& popup);

/// Springs up when shown and shrinks away when hidden.
Animations PopInAndOut();

}  // namespace brisk
