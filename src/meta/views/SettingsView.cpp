/*
 * Builds the settings popup from two switches, three link buttons and a panel for bonus codes at
 * the foot. The code panel hangs from the bottom edge and the rest from the top one, so
 * ShowBonusPanel can change the frame's height while the rest keeps its distance from the top.
 */
#include "meta/views/SettingsView.h"

#include "meta/views/Pieces.h"

namespace brisk {
namespace {

using kit::Hue;

constexpr float heightWithoutCodes = 620, bonusPanelHeight = 180;

constexpr kit::SwitchSize settingsSwitch{.icon = 76, .caption = {220, 48}, .captionBelow = 96, .letters = 30};

/// A large knob with a caption.
kit::Switch AddSwitch(Object& body, std::string name, std::string_view term, float x) {
    return kit::AddSwitch(body, std::move(name), Translated(body, term), kit::AsRead(body, FromTop(x, 170, Vec2(132))),
                          settingsSwitch);
}

}  // namespace

void SettingsView::ShowBonusPanel(bool shown) const {
    bonusPanel->SetActive(shown);
    // The frame is 620 + 180 = 800 high with the panel and 620 without. The terms button ends 516
    // + 44 = 560 below the top, so it fits both; the code panel reaches 132 + 82 = 214 up from the
    // bottom and would cover that button in the short frame, so the two changes belong together.
    body->SetSize({popupWidth, heightWithoutCodes + (shown ? bonusPanelHeight : 0)});
}

SettingsView AddSettingsView(Object& parent) {
    // The popup starts at its full height with the code panel on, as after ShowBonusPanel(true).
    auto view = Framed<SettingsView>(parent, "SettingsPanel", "settings_header", heightWithoutCodes + bonusPanelHeight);
    Object& body = *view.body;
    const kit::Switch sound = AddSwitch(body, "SettingsSound", "settings_sound", -120);
    const kit::Switch music = AddSwitch(body, "SettingsMusic", "settings_music", 120);
    view.sound = sound.button;
    view.soundImage = sound.icon;
    view.music = music.button;
    view.musicImage = music.icon;
    kit::AddImage(body, "ui/divider", FromTop(0, 320, {420, 26}));

    // Sound comes first and Facebook first, in the order the player reads.
    view.facebook = kit::AddButton(body, "SettingsFacebook", Translated(body, "settings_facebook"),
                                   kit::AsRead(body, FromTop(-130, 402, {250, 92})), Hue::blue, "icons/social_friends")
                        .button;
    view.instagram = kit::AddButton(body, "SettingsInstagram", Translated(body, "settings_instagram"),
                                    kit::AsRead(body, FromTop(130, 402, {250, 92})), Hue::violet, "icons/social_photos")
                         .button;
    view.terms = kit::AddButton(body, "SettingsTerms", Translated(body, "settings_terms"), FromTop(0, 516, {360, 88}),
                                Hue::orange)
                     .button;

    view.bonusPanel = kit::AddImage(body, "ui/inset", FromBottom(0, 132, {innerWidth + 10, 164})).object();
    Object& panel = *view.bonusPanel;
    kit::AddLabel(panel, Translated(body, "settings_code"), FromTop(0, 34, {440, 42}), kit::Brown(27));
    // The field and its button are not passed through AsRead, so the field stays on the left in
    // every language.
    view.bonusCode =
        kit::AddField(panel, "BonusCode", Translated(body, "settings_code_hint"), FromBottom(-88, 58, {300, 76}));
    view.redeem =
        kit::AddButton(panel, "BonusCodeRedeem", Translated(body, "settings_redeem"), FromBottom(156, 56, {170, 82}))
            .button;
    return view;
}

}  // namespace brisk
