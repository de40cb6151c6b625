/*
 * Puts together small shared arrangements of kit widgets, and looks up translations through the
 * engine that an object belongs to.
 */
#include "meta/views/Pieces.h"

#include "platform/engine/Engine.h"

namespace brisk {

const std::string& Translated(const Object& anyObject, std::string_view term) { return anyObject.engine().Tr(term); }

Text& AddAmount(Object& parent, std::string_view icon, const kit::Place& place, const TextStyle& style) {
    // The icon is a square as high as the place: at a size of 116 by 34 it takes 34, and the label
    // starts 6 further, at 40.
    const float side = place.size.y;
    Object& box = kit::AddBox(parent, "amount", place);
    kit::AddImage(box, icon, {{side / 2, 0}, Vec2(side), anchor::left});
    return kit::AddLabel(box, "", kit::Fill(side + 6, 0, 0, 0), style);
}

void ShowOnTop(const kit::Popup& popup) {
    popup.root->MakeLastSibling();
    popup.root->Show();
}

Animations PopInAndOut() {
    return Animations()
        .State("appear", Clip(0.25f).Scale("", {{0, 0.3f}, {1, 1, Ease::overshoot}}).Alpha("", {{0, 0}, {0.4f, 1}}))
        .Exit(Clip(0.12f).Scale("", {{0, 1}, {1, 0.5f, Ease::in}}).Alpha("", {{0, 1}, {1, 0}}));
}

}  // namespace brisk
