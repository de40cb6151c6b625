#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"

namespace brisk {

void GameStartManager::BindSavingNotice() {
    savingNotice.ok->OnClick(this, &GameStartManager::ButtonCloseSavingNotice);
}

// The bad news waits for a moment when nothing is being shown or taught, so that it neither hides a cut-scene nor
// takes the touch that the tutorial's hand asks for; the player then closes it with one tap.
bool GameStartManager::TellSavingFails() {
    const bool isCastleFree = isActive && boardCastle->isActive && !IsCurtainClosed() && !IsShowingRewards() &&
                              !internetPopup.root->IsActive() && !cinematicManager->IsCutsceneCooldown();
    const bool isNothingTaught =
        tutorialManager ? tutorialManager->IsNothingToInterrupt() : !isUIOpen && boardCastle->TakesPresses();
    if (!isCastleFree || !isNothingTaught) return false;
    savingNotice.root->MakeLastSibling();
    savingNotice.root->Show();
    isUIOpen = true;
    return true;
}

// The good news needs no answer, so the banner, which takes no touch, carries it; and the bad news that it ends, if
// the player has not closed it yet, goes.
bool GameStartManager::TellSavingWorks() {
    if (!isActive || !boardCastle->isActive || IsCurtainClosed()) return false;
    if (savingNotice.root->IsActiveSelf()) {
        savingNotice.root->Hide();
        ClosePopup();
    }
    ShowFloatingTerm("floating_saving_works");
    return true;
}

void GameStartManager::ButtonCloseSavingNotice() {
    PlayButtonSound();
    savingNotice.root->Hide();
    ClosePopup();
}

}  // namespace brisk
