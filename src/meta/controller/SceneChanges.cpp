/*
 * Carries the player from the castle to a level and back. Leaving closes the clouds, saves, waits
 * for the board to become idle and loads the gameplay scene; LoadReferences undoes this on return
 * and opens the clouds again. isLeaving blocks a second departure, and isActive, cleared at the
 * end of leaving, lets LoadReferences run once per return. When the clouds are open, the level
 * status in the record decides whether a win is paid or a streak is lost.
 */
#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "meta/events/EventManager.h"
#include "meta/panels/ConfirmPanel.h"
#include "meta/quests/QuestManager.h"
#include "meta/rules/Gates.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/GameData.h"
#include "state/UISoundManager.h"

namespace brisk {
namespace {

constexpr int coinsForWin = 30;

}  // namespace

void GameStartManager::UpdateLevelButton() {
    // Stored levels start at firstCampaignLevel, so that one is shown as 1 and the next as 2.
    const std::string number = std::to_string(record().level - SaveData::firstCampaignLevel + 1);
    hud.levelText->SetText(engine().localization().Compose({Tr("LEVEL"), " ", number}));
}

// The tutorial lock is tested before the lives, so a locked player is never sent to the lives
// popup. The level itself starts from the confirm panel.
void GameStartManager::PlayGame() {
    PlayButtonSound();
    tutorialManager->EndTutorialMove();
    if (!IsPlayOpen(record().tutorialStep)) {
        ShowFloatingTerm("LOCKED");
    } else if (record().lives <= 0) {
        ShowLivesPopup();
    } else {
        confirmPanel->Open(record().level, hud.levelText->GetText());
    }
}

void GameStartManager::CloudsCloseAnimation(int levelToStart) {
    if (isLeaving) return;
    isLeaving = true;
    StartRoutine(CloudsCloseAnimationCo(levelToStart));
}

Routine GameStartManager::CloudsCloseAnimationCo(int levelToStart) {
    hud.cloudPanelBlocker->Show();
    uiSoundManager->MenuMusicStop();
    co_await Seconds(0.3);
    uiSoundManager->CloudsSoundPlay();
    hud.cloudPanel->SetFlag("isOpen", false);
    co_await Seconds(0.8);

    // The camera position is stored before the castle save.
    SaveCameraPosition();
    gameData->SaveCastleNow();
    questManager->IncrementDailyQuest(QuestType::LevelDaily);
    // The board may need some frames to settle, and the scene must not change until it reports
    // that it is no longer active.
    boardCastle->MakeBoardIdle();
    while (boardCastle->isActive) co_await NextFrame();

    // Without this, LoadReferences would return at once when the player comes back, and the castle
    // would stay hidden.
    isActive = false;
    floatingTextQueue.clear();
    services().preferences.SetInt("CurrentLevel", levelToStart);
    engine().LoadScene("Gameplay");
}

void GameStartManager::DisableMainUI() { SetCastleShown(false); }

void GameStartManager::SetCastleShown(bool shown) {
    for (Object* root : {hud.globalUIPanel, hud.frontUIPanel, hud.backUIPanel}) root->SetActive(shown);
    mainCamera->object().SetActive(shown);
    uiSoundManager->object().SetActive(shown);
}

void GameStartManager::LoadReferences() {
    if (isActive) return;
    isActive = true;
    isLeaving = false;
    confirmPanel->ResetConfirmPanel();
    ResetInterface();
    SetCastleShown(true);
    StartRoutine(CloudsOpenAnimation());
    tutorialManager->UpdateTutorialSteps();
    boardCastle->LoadReferences();
    eventManager->UpdateEvents();
}

// The blocker stays up until the clouds have had 1.3 seconds to open, and CheckKeys waits for that
// too, so its prizes and popups are not hidden behind them.
Routine GameStartManager::CloudsOpenAnimation() {
    uiSoundManager->CloudsSoundPlay();
    co_await Seconds(0.1);
    hud.cloudPanel->SetFlag("isOpen", true);
    StartRoutine(CheckCoinLevel());
    co_await Seconds(1.3);
    hud.cloudPanelBlocker->Hide();
    CheckKeys();
    uiSoundManager->MenuMusicPlay();
}

void GameStartManager::CheckKeys() {
    if (record().levelStatus == SaveData::levelWon) {
        PayWonLevel();
    } else if (record().levelStatus == SaveData::levelStarted) {
        // The status still says started, so the level was left without a win and the streak ends.
        // Setting the status to 0 before the save keeps the same attempt from being counted again
        // on the next return.
        record().levelChestWinStreak = 0;
        record().levelStatus = 0;
        gameData->SaveData();
        StartRoutine(UpdateWinStreakNumber(0));
        if (record().lives <= 1) LivesButton();
    }
}

void GameStartManager::PayWonLevel() {
    const int streak = record().levelChestWinStreak;
    record().coins += coinsForWin;
    // Reset in the same save that stores the coins and keys, so one win is paid once.
    record().levelStatus = 0;
    record().levelKeys += streak;
    gameData->SaveData();
    questManager->IncrementCampaignQuest(QuestType::Level);
    boardCastle->UpdateDoors();

    // A streak of 1 gives one prize and a streak of 2 gives two; any other value gives three. The
    // keys added above follow the streak itself.
    const int prizes = streak == 1 || streak == 2 ? streak : 3;
    if (eventManager->IsWinEventRunning()) {
        for (int prize = 0; prize < prizes; ++prize) {
            boardCastle->CreateNewMoveableFromShop(boardCastle->families.eventWinTags.front(), false);
        }
    }
    ShowWonKeys(prizes);
    ShowCoinsAnimation(hud.startButton->Position(), coinsForWin, true);
    gameData->CancelNotification(Reminder::lives);
}

}  // namespace brisk
