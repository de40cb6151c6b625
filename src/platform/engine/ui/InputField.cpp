/*
 * Turns the characters typed in a frame into edits of one string while it has the focus, then
 * writes that string or the placeholder to the label.
 */
#include "platform/engine/ui/InputField.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Unicode.h"

namespace brisk {

void InputField::OnFrame() {
    const Input& input = engine().input();
    if (input.PointerDown()) isFocused = engine().interface().HitTest(input.PointerPosition()) == this;
    // Focus is tested for each key, since an enter key ends it in Take and the keys after it in
    // the same frame must not be added.
    for (const char32_t key : DecodeUtf8(input.Typed())) {
        if (isFocused) Take(key);
    }
    const bool showsPlaceholder = text.empty() && !isFocused;
    // The caret gives way to a space of about its width, so the text stays where it is.
    const char* caret = !isFocused ? "" : std::fmod(engine().UnscaledTime(), 1.0) < 0.6 ? "|" : " ";
    label->SetText(showsPlaceholder ? placeholder : text + caret);
    label->color.a = showsPlaceholder ? 0.5f : 1;
}

void InputField::Take(char32_t key) {
    if (key == '\n') {
        isFocused = false;
        if (onSubmit) onSubmit();
        return;
    }
    // Decoding first makes backspace remove a whole code point, not a byte, and maxLength count
    // code points.
    std::u32string characters = DecodeUtf8(text);
    if (key == '\b' && !characters.empty()) characters.pop_back();
    if (key >= ' ' && static_cast<int>(characters.size()) < maxLength) characters += key;
    text = EncodeUtf8(characters);
}

}  // namespace brisk
