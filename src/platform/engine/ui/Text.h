#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Graphic.h"

namespace brisk {

struct TextLayout;

enum class Align { left, centre, right };

struct TextStyle {
    float size = 30;  ///< of the letters, in the object's units
    Color color;
    Color outline{0, 0, 0, 0};  ///< an outline comes with a drop shadow of its colour
    Align align = Align::centre;
};

/// Words in their object's box, centred in its height. They wrap at its width and shrink until they fit.
class Text final : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle style = {}) : style(style), text(std::move(text)) {}

    void SetText(std::string_view newText);
    void SetNumber(int number) { SetText(std::to_string(number)); }
    const std::string& GetText() const { return text; }

    /// What the words covered of the box when they were last drawn.
    Rect DrawnExtent() const;

    TextStyle style;

private:
    Rect LocalBounds() const override { return object().Box(); }
    void OnDraw(Painter& painter) override;

    std::string text;
    std::shared_ptr<const TextLayout> layout;  ///< made when first drawn after a change
};

}  // namespace brisk
