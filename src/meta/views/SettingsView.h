#pragma once

#include "platform/kit/Kit.h"

namespace brisk {

struct SettingsView : kit::Popup {
    Ref<Button> sound, music, facebook, instagram, terms;
    Ref<Image> soundImage, musicImage;
    Ref<Object> bonusPanel;
    Ref<InputField> bonusCode;
    Ref<Button> redeem;

    /// Takes the bonus-code entry away, and closes the frame up over its place.
    void RemoveBonusPanel() const;
};
SettingsView AddSettingsView(Object& parent);

}  // namespace brisk
