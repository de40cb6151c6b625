/*
 * Opens the cloud curtain on a level, hands over to the dialog or the board, and later closes the
 * curtain and loads the main menu. Both ways out meet in Leave, which sets isLeaving so that later
 * calls do nothing. A win is saved before the curtain starts to close.
 */
#include "level/GameplayFadeIn.h"

#include "level/Board.h"
#include "level/LevelHost.h"
#include "platform/engine/Engine.h"
#include "state/GameData.h"
#include "state/SoundManager.h"

namespace brisk {
namespace {

constexpr int levelStatusWon = 2;

}  // namespace

Routine GameplayFadeIn::GameStartCo() {
    Find<SoundManager>()->CloudsSoundPlay();
    co_await Seconds(0.1f);
    curtain.cloudPanel->SetFlag("isOpen", true);
    co_await Seconds(0.9f);
    curtain.cloudPanelBlocker->Hide();
    Find<SoundManager>()->GameplayMusicPlay();

    Board& board = *Find<Board>();
    // With a dialog in the scene, play waits until the dialog itself calls StartGameplay.
    if (auto* dialogManager = Find<LevelDialog>())
        dialogManager->StartDialog(board.level);
    else
        board.StartGameplay();
}

void GameplayFadeIn::ShowGoalsPanel() {
    const int shownLevel = Find<Board>()->level - SaveData::firstCampaignLevel + 1;
    const auto* gameData = Find<GameData>();
    // Past the campaign's end the boards repeat, but the player's count goes on.
    const int reached = gameData ? gameData->saveData.level - SaveData::firstCampaignLevel + 1 : 0;
    // The larger number is shown only when it lies whole campaigns ahead: board 5 with 5 +
    // campaignLength reached shows the latter, but an ordinary replay of board 5 shows 5. Without
    // GameData, reached is 0 and the board's own number is shown.
    panelIntroGoals.Show(reached > shownLevel && (reached - shownLevel) % Board::campaignLength == 0 ? reached
                                                                                                     : shownLevel);
}

void GameplayFadeIn::GameOver(bool isWin) {
    if (isLeaving) return;
    if (isWin) SaveWin();
    Leave(0.1f);
}

void GameplayFadeIn::CloudsCloseAnimation() {
    if (!isLeaving) Leave(0);
}

void GameplayFadeIn::SaveWin() {
    auto* gameData = Find<GameData>();
    if (!gameData) return;
    SaveData& record = gameData->saveData;
    ++record.lives;
    ++record.level;
    record.levelStatus = levelStatusWon;
    // The streak stops at the cap: 2 becomes 3, and 3 stays 3.
    record.levelChestWinStreak = std::min(record.levelChestWinStreak + 1, longestWinStreak);
    gameData->SaveData();
}

void GameplayFadeIn::Leave(float delay) {
    isLeaving = true;
    curtain.cloudPanelBlocker->Show();
    StartRoutine(CloseClouds(delay));
}

Routine GameplayFadeIn::CloseClouds(float delay) {
    if (delay > 0) co_await Seconds(delay);
    Find<SoundManager>()->CloudsSoundPlay();
    curtain.cloudPanel->SetFlag("isOpen", false);
    co_await Seconds(0.8f);
    engine().LoadScene("MainMenu");
}

}  // namespace brisk
