#pragma once

#include <string>

#include "platform/kit/Kit.h"

namespace brisk {

/// A popup with a message and an OK button. It starts hidden.
struct NoticeView {
    Ref<Object> root;
    Ref<Button> ok;
};

/// The notice's title and words are the terms `term` + "_title" and + "_text"; its button is `name` + "OK".
NoticeView AddNotice(Object& canvas, const std::string& name, const std::string& term);

/// Says that the player's progress cannot be saved for now, in every scene alike.
inline NoticeView AddSavingNotice(Object& canvas) { return AddNotice(canvas, "SavingFails", "saving_fails"); }

}  // namespace brisk
