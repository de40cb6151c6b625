/*
 * Gives the player of a level news about saving, but only at a moment when IsPlayWaiting finds
 * nothing else going on. TellSavingFails and TellSavingWorks return false if the moment is wrong,
 * and have then shown nothing. Bad news puts up a notice and sets the board's isPausePanelOpen
 * until Close clears it, while good news is a banner that needs no closing.
 */
#include "level/SavingNotice.h"

#include <algorithm>

#include "level/Board.h"
#include "level/EndGameControler.h"
#include "level/GameplayFadeIn.h"
#include "state/SoundManager.h"

namespace brisk {

void LevelSavingNotice::OnFirstRun() {
    board = Find<Board>();
    notice.ok->OnClick(this, &LevelSavingNotice::Close);
    ListenForSaving(*this, this);
}

bool LevelSavingNotice::IsPlayWaiting() const {
    const auto children = popups->Children();
    const bool isPopupUp = std::ranges::any_of(children, [](const Object* popup) { return popup->IsActiveSelf(); });
    // Either of these may be absent, and then it does not stand in the way of a notice.
    const auto* ending = Find<EndGameControler>();
    const auto* curtain = Find<GameplayFadeIn>();
    return board->CurrentState() == GameState::boardAvailable && !board->tutorialMove && !isPopupUp &&
           !(ending && ending->HasEnded()) && !(curtain && curtain->IsLeaving());
}

bool LevelSavingNotice::TellSavingFails() {
    if (!IsPlayWaiting()) return false;
    board->isPausePanelOpen = true;
    notice.root->MakeLastSibling();
    notice.root->Show();
    return true;
}

bool LevelSavingNotice::TellSavingWorks() {
    // A level about to end leaves the word to the castle, and the ribbon to what it is already saying.
    if (!IsPlayWaiting() || hud.fiveTurnsLeft->IsActiveSelf()) return false;
    hud.ShowBanner(Tr("floating_saving_works"));
    return true;
}

void LevelSavingNotice::Close() {
    if (auto* sounds = Find<SoundManager>()) sounds->ButtonSoundPlay();
    notice.root->Hide();
    board->isPausePanelOpen = false;
}

}  // namespace brisk
