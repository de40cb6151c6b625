#pragma once

#include "state/views/NoticeView.h"

namespace brisk {

/// The first screen: the painted title, and the panels that can stand before it. All panels start hidden.
struct StartView {
    Ref<Object> startPopup, loading;
    Ref<Button> terms, privacy, ok;
    NoticeView damagedSave, termsText, privacyText, savingFails;
};

StartView BuildStartView(Object& root);

}  // namespace brisk
