#pragma once

#include "platform/kit/Kit.h"

namespace brisk {

struct SettingsView : kit::Popup {
    Ref<Button> sound, music, facebook, instagram, terms;
    Ref<Image> soundImage, musicImage;
    Ref<Object> bonusPanel;
    Ref<InputField> bonusCode;
    Ref<Button> redeem;

    /// Without the bonus-code entry the frame closes up over its place.
    void ShowBonusPanel(bool shown) const;
};
SettingsView AddSettingsView(Object& parent);

}  // namespace brisk
