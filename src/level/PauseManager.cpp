/*
 * Opens and closes the pause panel and handles its sound, music and exit buttons. The pause,
 * resume and close buttons share one handler, PauseGame, which flips the state through SetPaused.
 * The sound and music switches live in the preferences, where IsOn reads them and Toggle flips
 * them.
 */
#include "level/PauseManager.h"

#include "level/Board.h"
#include "level/EndGameControler.h"
#include "level/GameplayFadeIn.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/SoundManager.h"

namespace brisk {

void PauseManager::OnFirstRun() {
    board = Find<Board>();
    soundManager = Find<SoundManager>();
    pausePanel.ShowSwitches(IsOn("Sound"), IsOn("Music"));

    for (Button* button : {pauseButton.Get(), pausePanel.resume.Get(), pausePanel.popup.close.Get()})
        button->OnClick(this, &PauseManager::PauseGame);
    pausePanel.soundButton->OnClick(this, &PauseManager::SoundButton);
    pausePanel.musicButton->OnClick(this, &PauseManager::MusicButton);
    pausePanel.exit->OnClick(this, &PauseManager::ExitGame);
}

void PauseManager::OnFrame() {
    // The turn that ran on behind the panel may have won the level.
    if (paused && board->CurrentState() == GameState::win && !Find<GameplayFadeIn>()->IsLeaving()) SetPaused(false);
}

bool PauseManager::CanPause() const {
    const GameState state = board->CurrentState();
    return state != GameState::win && state != GameState::lose && !board->IsShuffling() &&
           !Find<EndGameControler>()->HasEnded();
}

void PauseManager::PauseGame() {
    // CanPause is asked only when opening: a panel that is already up can still be closed after
    // the board has moved on to a state that forbids pausing.
    if (Find<GameplayFadeIn>()->IsLeaving() || (!paused && !CanPause())) return;
    soundManager->ButtonSoundPlay();
    SetPaused(!paused);
}

void PauseManager::SetPaused(bool isPaused) {
    // The flag, the board's copy of it and the panel's visibility change together here, so pausing
    // must go through this method.
    board->isPausePanelOpen = paused = isPaused;
    pausePanel.popup.root->SetActive(paused);
}

bool PauseManager::IsOn(std::string_view key) const {
    // A key that was never stored counts as on, so its first Toggle writes 0.
    return !services().preferences.HasKey(key) || services().preferences.GetInt(key) != 0;
}

bool PauseManager::Toggle(std::string_view key) {
    services().preferences.SetInt(key, IsOn(key) ? 0 : 1);
    pausePanel.ShowSwitches(IsOn("Sound"), IsOn("Music"));
    return IsOn(key);
}

void PauseManager::SoundButton() {
    Toggle("Sound");
    // The click comes after the toggle, so the new setting is already stored when the sound is
    // asked for.
    soundManager->ButtonSoundPlay();
}

void PauseManager::MusicButton() {
    if (Toggle("Music"))
        soundManager->GameplayMusicPlay();
    else
        soundManager->GameplayMusicStop();
    soundManager->ButtonSoundPlay();
}

void PauseManager::ExitGame() {
    if (board->LevelData().endGameRequirements.gameType != GameType::CoinsTime) {
        Find<GameplayFadeIn>()->CloudsCloseAnimation();
        return;
    }
    Find<EndGameControler>()->PayCoins(1);
    SetPaused(false);
}

}  // namespace brisk
