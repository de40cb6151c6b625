/*
 * Connects the settings popup to the stored preferences, the web pages and the bonus codes. Sound
 * and music live in the preferences as 1 or 0, and Flip and SettingsButton redraw both icons from
 * there, so the panel keeps no copy of its own. A bonus code is checked against the saved record,
 * which also lists the codes already used. OnFirstRun binds the buttons and loads the codes.
 */
#include "meta/panels/SettingsManager.h"

#include "meta/GameStartManager.h"
#include "meta/panels/PopupCancel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/SaveData.h"
#include "state/UISoundManager.h"

namespace brisk {
namespace {

constexpr int firstLevelWithCodes = 120;

}  // namespace

SettingsManager::SettingsManager(GameStartManager& controller)
    : view(AddSettingsView(*controller.hud.popups)), gameStartManager(controller) {}

void SettingsManager::OnFirstRun() {
    gameStartManager->hud.settingsButton->Get<Button>()->OnClick(this, &SettingsManager::SettingsButton);
    AddPopupCancel(view);
    view.sound->OnClick(this, &SettingsManager::SoundButton);
    view.music->OnClick(this, &SettingsManager::MusicButton);
    view.facebook->OnClick(this, &SettingsManager::SocialButton, "facebookUrl");
    view.instagram->OnClick(this, &SettingsManager::SocialButton, "instagramUrl");
    view.terms->OnClick(gameStartManager.Get(), &GameStartManager::OpenTermsButton);
    view.redeem->OnClick(this, &SettingsManager::BonusCodeButton);
    // Submitting the text field does the same as the redeem button. This has to follow the line
    // above, which gives that button its handler.
    view.bonusCode->onSubmit = view.redeem->onClick;
    bonusCodes = LoadBonusCodes(services().assets);
}

void SettingsManager::SettingsButton() {
    gameStartManager->PlayButtonSound();
    // The bonus panel needs level 120 or more and a language that is not written from right to
    // left; at 119 it is hidden.
    ShowSwitches();  // a level's pause panel may have changed them
    // The level may have passed the mark during this run.
    view.ShowBonusPanel(gameStartManager->record().level >= firstLevelWithCodes &&
                        !engine().localization().IsRightToLeft());
    gameStartManager->ShowPopup(view);
}

bool SettingsManager::IsOn(std::string_view key) const {
    return !services().preferences.HasKey(key) || services().preferences.GetInt(key) != 0;
}

void SettingsManager::Flip(std::string_view key) {
    // A key that was never written counts as on, so its first flip stores 0.
    services().preferences.SetInt(key, IsOn(key) ? 0 : 1);
    ShowSwitches();
}

void SettingsManager::ShowSwitches() {
    view.soundImage->SetPicture(IsOn("Sound") ? "icons/sound_on" : "icons/sound_off");
    view.musicImage->SetPicture(IsOn("Music") ? "icons/music_on" : "icons/music_off");
}

void SettingsManager::SoundButton() {
    Flip("Sound");
    // The sound is requested after the flip, when the preference already holds the new choice.
    gameStartManager->PlayButtonSound();
}

void SettingsManager::MusicButton() {
    Flip("Music");
    // Reads the value that Flip has just stored. The music that is playing must be started or
    // stopped here, as Flip changes just the preference and the icons.
    if (IsOn("Music")) {
        Find<UISoundManager>()->MenuMusicPlay();
    } else {
        Find<UISoundManager>()->MenuMusicStop();
    }
    gameStartManager->PlayButtonSound();
}

void SettingsManager::SocialButton(std::string_view addressSetting) {
    gameStartManager->PlayButtonSound();
    gameStartManager->ShowSocialPage(addressSetting);
}

void SettingsManager::BonusCodeButton() {
    SaveData& record = gameStartManager->record();
    if (const BonusCode* code = FindRedeemable(bonusCodes, view.bonusCode->GetText(), record)) {
        // The ID is noted before the rewards are given, so that the record already marks the code
        // as used when they arrive.
        record.bonusCodesUsed.push_back(code->bonusCodeID);
        gameStartManager->GiveBonusCodeRewards(code->coins, code->hardCurrency, code->powerups, code->spells,
                                               code->crowns, code->keys, code->mana);
    } else {
        gameStartManager->ShowFloatingTerm("floating_wrong_code");
    }
    // The field is emptied and the panel closed after a wrong code too, so the next attempt starts
    // afresh.
    view.bonusCode->SetText("");
    gameStartManager->HidePopup(view);
}

}  // namespace brisk
