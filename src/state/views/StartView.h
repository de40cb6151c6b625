#pragma once

#include "platform/kit/Kit.h"

namespace brisk {

/// A popup with a message and an OK button. It starts hidden.
struct NoticeView {
    Ref<Object> root;
    Ref<Button> ok;
};

/// The first screen: the painted title, and the panels that can stand before it. All panels start hidden.
struct StartView {
    Ref<Object> startPopup, loading;
    Ref<Button> terms, privacy, ok;
    NoticeView damagedSave, termsText, privacyText;
};

StartView BuildStartView(Object& root);

}  // namespace brisk
