/*
 * Gives the economy's components their access to shared objects, and keeps popups, the settings
 * button and the controller's isUIOpen in step. Objects are looked up on each call and not stored,
 * so no set-up has to come first.
 */
#include "meta/EconomyManager.h"

#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "state/GameData.h"
#include "state/UISoundManager.h"

namespace brisk {

GameData& EconomyManager::gameData() const { return Require<GameData>(); }
SaveData& EconomyManager::record() const { return gameData().saveData; }
const ContentTables& EconomyManager::tables() const { return gameData().Tables(); }
GameStartManager& EconomyManager::controller() const { return Require<GameStartManager>(); }
BoardCastle& EconomyManager::board() const { return Require<BoardCastle>(); }

void EconomyManager::PlayButtonSound() const {
    // Sound is optional: without a manager the click is silent.
    if (auto* sounds = Find<UISoundManager>()) sounds->ButtonSoundPlay();
}

void EconomyManager::OpenPopup(Object& popup) const {
    controller().isUIOpen = true;
    controller().hud.settingsButton->Hide();
    popup.MakeLastSibling();
    popup.Show();
}

void EconomyManager::ClosePopup(Object& popup) const {
    if (!popup.IsActiveSelf()) return;
    popup.Hide();
    controller().ClosePopup();
    // The settings button stays hidden while a full-screen panel is open, because the back button
    // has its place.
    controller().hud.settingsButton->SetActive(!controller().panelCurrentlyOpen);
}

bool EconomyManager::IsCastleShown() const {
    return controller().isActive && !controller().IsLeaving() && board().isActive;
}

bool EconomyManager::IsScreenFree() const {
    if (!IsCastleShown() || controller().isUIOpen || controller().hud.cloudPanelBlocker->IsActiveSelf()) return false;
    const auto* tutorial = FindAny<MetaTutorial>();
    // No tutorial at all counts as nothing to interrupt.
    return !tutorial || tutorial->IsNothingToInterrupt();
}

}  // namespace brisk
