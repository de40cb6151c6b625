#pragma once

#include <functional>
#include <string>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"

namespace brisk {

/// One line of typed text. A touch gives it the keyboard; a touch elsewhere or the enter key takes that away.
class InputField final : public Touchable {
public:
    InputField(Text& label, std::string placeholder) : label(label), placeholder(std::move(placeholder)) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }

    std::function<void()> onSubmit;
    int maxLength = 24;  ///< in characters

private:
    void OnPress(Vec2 /*point*/) override { isFocused = true; }
    void OnDisable() override { isFocused = false; }
    void OnFrame() override;
    void Take(char32_t key);

    Ref<Text> label;
    std::string placeholder, text;
    bool isFocused = false;
};

}  // namespace brisk
