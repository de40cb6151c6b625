/*
 * Keeps the typeset layout between frames and sets the words anew only when the text, box size,
 * letter size or alignment has changed; colours are applied at each draw.
 */
#include "platform/engine/ui/Text.h"

#include "platform/engine/draw/Painter.h"
#include "platform/engine/draw/Typesetter.h"

namespace brisk {

void Text::SetText(std::string_view newText) {
    if (text == newText) return;
    text = newText;
    layout.reset();
}

Rect Text::DrawnExtent() const { return layout ? layout->extent : Rect{}; }

void Text::OnDraw(Painter& painter) {
    if (text.empty()) return;
    const TextRequest request{object().Size(), style.size, style.align};
    if (!layout || layout->request != request) {
        layout = std::make_shared<TextLayout>(painter.typesetter().Set(text, request));
    }
    // The outline takes just the alpha of the two colours, so it fades with the words but keeps
    // its own hue.
    painter.Draw(*layout, style.color * color, style.outline * Color{1, 1, 1, color.a * style.color.a});
}

}  // namespace brisk
