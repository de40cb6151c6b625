/*
 * Counts down the level's moves or seconds and decides what happens when they run out.
 * ChangeCounterValue or GiveUp starts a single CheckLose, which waits for the board to come to
 * rest before LoseGame ends the level or opens the lose panel. From that panel the player can buy
 * moves, watch a video for them, or leave.
 */
#include "level/EndGameControler.h"

#include <fmt/format.h>

#include "level/Board.h"
#include "level/GameplayFadeIn.h"
#include "level/GoalControler.h"
#include "level/LevelHost.h"
#include "level/Spells.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/services/Analytics.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/GameData.h"
#include "state/SoundManager.h"

namespace brisk {
namespace {

constexpr int warningMoves = 5;
constexpr int warningSeconds = 10;
constexpr int movesForGems = 5;
constexpr int movesForVideo = 3;

}  // namespace

void EndGameControler::OnFirstRun() {
    board = Find<Board>();
    gameData = Find<GameData>();
    flow = Find<GameplayFadeIn>();
    soundManager = Find<SoundManager>();

    // Everything below depends on this: the kind of level chooses the labels, the spell bar and
    // the way the counter is written.
    requirements = board->LevelData().endGameRequirements;
    currentCounterValue = requirements.counterValue;
    const bool isCoinLevel = requirements.gameType == GameType::CoinsTime;
    hud.counterLabel->SetText(Tr(requirements.gameType == GameType::Moves ? "level_moves" : "level_time"));
    hud.goalsLabel->SetText(Tr(isCoinLevel ? "level_rewards" : "level_goals"));
    hud.spellBar->SetActive(!isCoinLevel);
    ShowCounter();
    SetUpLosePanel();

    panels.coinLevelPopup.ok->OnClick(this, &EndGameControler::CoinPopupOKButton);
    panels.win.tapToSkipAnimations->OnClick(this, &EndGameControler::ButtonSkipWinAnimations);
    panels.win.tapToContinue->OnClick(this, &EndGameControler::WinGameFinalize);
    services().gameAnalytics.NewProgressionEvent(Progression::Start, std::to_string(board->level));
}

void EndGameControler::SetUpLosePanel() {
    const LosePanel& lose = panels.losePanel;
    lose.keepPlaying.label->SetNumber(keepPlayingPriceGold);
    const LevelEvents* event = WinEvent();
    lose.ShowStakes(KeysAtStake(), event ? event->WinEventPicture() : "");
    lose.keepPlaying.button->OnClick(this, &EndGameControler::LoseBuyButton);
    lose.keepPlayingVideoButton.button->OnClick(this, &EndGameControler::LoseWatchVideoButton);
    lose.ok->OnClick(this, &EndGameControler::LoseOKButton);
}

int EndGameControler::KeysAtStake() const {
    // The streak that this win would bring, up to the longest one. Without game data it counts as
    // a first win.
    return std::min((gameData ? gameData->saveData.levelChestWinStreak : 0) + 1, longestWinStreak);
}

const LevelEvents* EndGameControler::WinEvent() const {
    const auto* events = FindAny<LevelEvents>();
    return events && events->IsWinEventRunning() ? events : nullptr;
}

void EndGameControler::OnFrame() {
    const GameState state = board->CurrentState();
    // The clock stands still in a won or paused level but runs on while a turn locks the board.
    if (requirements.gameType == GameType::Moves || HasRunOut() || state == GameState::win || state == GameState::pause)
        return;
    timerSeconds -= DeltaTime();
    if (timerSeconds > 0) return;
    ChangeCounterValue();
    // Adding a second instead of setting one keeps the overshoot: -0.02 becomes 0.98, so the clock
    // does not drift with the frame rate.
    timerSeconds += 1;
}

std::string EndGameControler::NiceTime() const {
    // 65 seconds are written as 1:05.
    return fmt::format("{}:{:02}", currentCounterValue / 60, currentCounterValue % 60);
}

void EndGameControler::ShowCounter() {
    const bool countsMoves = requirements.gameType == GameType::Moves;
    const bool isShort = currentCounterValue <= (countsMoves ? warningMoves : warningSeconds);
    hud.ShowCounter(countsMoves ? std::to_string(currentCounterValue) : NiceTime(),
                    isShort && board->CurrentState() != GameState::win);
}

void EndGameControler::ChangeCounterValue() {
    // After a win the counter no longer falls, and it never goes below zero, so the check for a
    // loss starts only on the step from 1 to 0.
    if (board->CurrentState() == GameState::win || currentCounterValue <= 0) return;
    --currentCounterValue;
    ShowCounter();
    // The exchange comes last so that the flag is set only when the count really reaches 5.
    // Continue sets the counter directly, so bought moves do not bring the banner up.
    if (requirements.gameType == GameType::Moves && currentCounterValue == warningMoves &&
        !std::exchange(fiveTurnsLeftShown, true))
        hud.ShowBanner(Tr("FIVE TURNS LEFT"));
    if (currentCounterValue == 0 && !loseCheck.IsRunning()) loseCheck = StartRoutine(CheckLose());
}

void EndGameControler::GiveUp() {
    // Sends LoseGame to the lose panel even in a timed level, and bars buying more moves, which
    // would not help a stuck board.
    isStuck = true;
    if (!loseCheck.IsRunning()) loseCheck = StartRoutine(CheckLose());
}

Routine EndGameControler::CheckLose() {
    co_await NextFrame();
    co_await NextFrame();
    // The last move may still win the level through its cascade, so the loss waits for the turn to
    // end. The pause panel reads as pause and holds it back as well.
    while (board->CurrentState() != GameState::boardAvailable) {
        if (board->CurrentState() == GameState::win) co_return;
        co_await Seconds(0.1f);
    }
    LoseGame();
}

void EndGameControler::LoseGame() {
    // Running out is the normal end of a coin level, which pays what was collected. A timed level
    // closes after a banner; the lose panel is for levels counted in moves and for stuck boards.
    if (requirements.gameType == GameType::CoinsTime) {
        PayCoins(0);
    } else if (requirements.gameType == GameType::Time && !isStuck) {
        hud.ShowBanner(Tr("level_time_up"));
        flow->GameOver(false);
    } else {
        ShowLosePanel();
    }
}

void EndGameControler::PayCoins(int leastCoins) {
    soundManager->GameplayMusicStop();
    soundManager->LevelWin();
    board->SetState(GameState::pause);
    // Only the first goal is counted, and never for less than the given minimum.
    const int coins = std::max(leastCoins, Find<GoalControler>()->LevelGoals().front().numberCollected);
    const int bonus = gameData ? gameData->saveData.treasuryLevel : 0;
    panels.coinLevelPopup.Show(coins, bonus);
    // Stores the total after the multiplier: 12 coins at treasury level 3 are kept as 36.
    services().preferences.SetInt("CoinsAfterLevel", coins * bonus);
}

void EndGameControler::ShowLosePanel() {
    soundManager->GameplayMusicFadeOut();
    soundManager->LevelFailed();
    board->SetState(GameState::lose);
    hud.fiveTurnsLeft->Hide();

    const auto* videos = FindAny<LevelVideos>();
    panels.losePanel.keepPlayingVideoButton.label->SetText(
        engine().localization().Compose({Tr("WATCH VIDEO"), " ", fmt::format("({})", videosLeftCounter)}));
    // The video is offered only while an advertisement is loaded and offers are left.
    panels.losePanel.Show(!isStuck, videos && videos->IsAdLoaded() && videosLeftCounter > 0);
}

void EndGameControler::Continue(int moves) {
    // Set before the board is freed, because AcceptsMove also asks whether the counter has run
    // out.
    currentCounterValue = moves;
    ShowCounter();
    panels.losePanel.popup.root->Hide();
    board->SetState(GameState::boardAvailable);
    soundManager->GameplayMusicFadeIn();
    hud.ShowBanner(engine().localization().Compose({fmt::format("+{}", moves), " ", Tr("MOVESallCaps")}));
}

void EndGameControler::LoseBuyButton() {
    if (!IsLosePanelShown() || isStuck || flow->IsLeaving()) return;
    soundManager->ButtonSoundPlay();
    // Missing game data is treated like an empty purse.
    if (!gameData || gameData->saveData.hardCurrency < keepPlayingPriceGold) {
        Find<Spells>()->ShowNotEnoughGold();
        return;
    }
    // The price is taken and saved before the moves are given.
    gameData->saveData.hardCurrency -= keepPlayingPriceGold;
    gameData->SaveData();
    Continue(movesForGems);
}

void EndGameControler::LoseWatchVideoButton() {
    if (auto* videos = FindAny<LevelVideos>(); videos && !flow->IsLeaving()) videos->ShowMoreTurnsAd();
}

void EndGameControler::LoseWatchVideoComplete(bool result) {
    // The result arrives some time after the button, so the panel and the leaving are checked
    // again. An offer is used up only by a video that succeeded.
    if (!result || !IsLosePanelShown() || flow->IsLeaving()) return;
    --videosLeftCounter;
    Continue(movesForVideo);
}

void EndGameControler::LoseOKButton() {
    if (flow->IsLeaving()) return;
    soundManager->ButtonSoundPlay();
    flow->GameOver(false);
    services().analytics.LevelFail(board->level);
    services().gameAnalytics.NewProgressionEvent(Progression::Fail, std::to_string(board->level));
}

// Leaves by the same way as a loss but reports no failure to the analytics, unlike LoseOKButton.
void EndGameControler::CoinPopupOKButton() {
    if (flow->IsLeaving()) return;
    soundManager->ButtonSoundPlay();
    flow->GameOver(false);
}

}  // namespace brisk
