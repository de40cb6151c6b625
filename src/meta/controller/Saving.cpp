#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Engine.h"

namespace brisk {
namespace {

/// A player who leaves a hint or the tutorial's hand be this long is doing something else, and must not play on
/// unaware that nothing is kept.
constexpr double longestWaitForTheWay = 5;

}  // namespace

void GameStartManager::BindSavingNotice() {
    savingNotice.ok->OnClick(this, &GameStartManager::ButtonCloseSavingNotice);
}

// The bad news waits for a moment when nothing is being shown or taught, so that it neither hides a cut-scene nor
// takes the touch that a hint, the tutorial's hand or its arrow asks for; the player then closes it with one tap. What
// shows the way is waited for only so long, since some of it waits on the player for as long as the player likes.
bool GameStartManager::TellSavingFails() {
    const bool isCastleFree = isActive && boardCastle->isActive && !IsCurtainClosed() && !IsShowingRewards() &&
                              !internetPopup.root->IsActive() && !cinematicManager->IsCutsceneCooldown();
    const bool isNothingButTheWay =
        tutorialManager ? tutorialManager->IsNothingButTheWayToInterrupt() : !isUIOpen && boardCastle->TakesPresses();
    if (!isCastleFree || !isNothingButTheWay) {
        wayShownSince = -1;
        return false;
    }
    if (tutorialManager && tutorialManager->IsShowingTheWay()) {
        if (wayShownSince < 0) wayShownSince = engine().Time();
        if (engine().Time() - wayShownSince < longestWaitForTheWay) return false;
    }
    wayShownSince = -1;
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
