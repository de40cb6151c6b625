
/*
 * Plays the end of a won level, from the last cascade to the victory screen. WinSequence fires the
 * power-ups left on the board, turns the remaining moves or seconds into new ones and fires those,
 * then hides the board. The skip button does not abort it: with skipAnimationOn set, the waits and
 * loops end early and control still reaches ShowVictory. The board reports a finished cascade
 * through isRefillFinished.
 */
#include "level/Board.h"
#include "level/EndGameControler.h"
#include "level/FindMatches.h"
#include "level/GameplayFadeIn.h"
#include "level/LevelHost.h"
#include "level/views/BoardView.h"
#include "level/views/LevelEffects.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "state/GameData.h"
#include "state/SoundManager.h"

namespace brisk {
namespace {

constexpr double beat = 0.1;  ///< seconds between two looks at the skip button
constexpr int secondsPerPowerUp = 10;
constexpr std::string_view praises[]{"WOW!", "You did GREAT!", "Excellent!", "You made it!", "Brilliant!"};

}  // namespace

void EndGameControler::WinGame() {
    if (board->CurrentState() != GameState::win) StartRoutine(WinSequence());
}

Routine EndGameControler::WinSequence() {
    const WinPanel& win = panels.win;
    // Must come before the wait for the cascade, because Board::EndTurn raises isRefillFinished
    // only in this state. It also keeps a later WinGame call from starting a second sequence.
    board->SetState(GameState::win);
    hud.pauseButton->object().Hide();
    win.tapToSkipAnimations->object().Show();
    ShowCounter();

    co_await WaitForCascade();
    co_await Wait(0.9);
    if (!skipAnimationOn) {
        soundManager->GameplayMusicStop();
        soundManager->LevelWin();
        win.winPanel->Show();
    }
    co_await Wait(2.7);
    win.winPanel->Hide();

    co_await ActivateAllPowerUps();
    if (currentCounterValue > 0) co_await TurnMovesToPowerUps();

    if (!skipAnimationOn) soundManager->ChainUpSoundPlay();
    hud.topBar->SetFlag("EndOfGameplay", true);
    // Not awaited, so the board shrinks while the spell buttons leave one by one.
    StartRoutine(HideBoard());
    for (const SpellButton& spell : hud.spellButtons) {
        spell.animator->SetFlag("EndOfGamePlay", true);
        co_await Wait(beat);
    }
    hud.shelf->SetFlag("EndOfGamePlay", true);

    ShowVictory();
    co_await Wait(1);
    co_await MageTexts();
}

/// A wait that the skip button cuts short.
Routine EndGameControler::Wait(double seconds) {
    // A wait of 0.25 seconds is slept as 0.1, 0.1 and 0.05. The small threshold keeps a rounding
    // remainder from costing one more sleep.
    for (double left = seconds; left > 1e-6 && !skipAnimationOn; left -= beat) co_await Seconds(std::min(left, beat));
}

Routine EndGameControler::WaitForCascade() {
    while (!board->isRefillFinished && !skipAnimationOn) co_await Seconds(beat);
    // Lowered for the next wait: left up, it would end the wait in ActivateAllPowerUps before the
    // new cascade had settled.
    board->isRefillFinished = false;
}

/// Sets off the free area power-ups and then the line ones, and waits for what comes of it.
Routine EndGameControler::ActivateAllPowerUps() {
    BoardGrids& grids = board->Grids();
    const Ref<FindMatches> findMatches = Find<FindMatches>();
    bool hasFired = false;
    for (int pass = 0; pass < 2; ++pass) {
        const bool firesAreas = pass == 0;
        for (Cell cell : grids.Cells()) {
            if (skipAnimationOn) co_return;
            Dot* dot = grids.DotAt(cell);
            // The last test picks areas in the first pass and the other kinds in the second;
            // crosses are left alone in both.
            if (!CanTap(grids, cell) || dot->kind == Piece::cross || (dot->kind == Piece::area) != firesAreas) continue;
            hasFired = true;
            findMatches->SetOff(*dot, Piece::red);
            co_await Seconds(firesAreas ? 0.2 : 0.1);
        }
    }
    if (!hasFired) co_return;
    co_await Wait(0.5);
    // Blasts only mark pieces, so all of them must be over before DestroyMatches bursts everything
    // marked in one round.
    co_await findMatches->WaitForBlasts();
    if (skipAnimationOn) co_return;
    board->DestroyMatches();
    co_await WaitForCascade();
}

Routine EndGameControler::TurnMovesToPowerUps() {
    // With 25 seconds left the counter goes 15, 5, 0 and yields up to three power-ups; with 5
    // moves left, up to five.
    const int cost = requirements.gameType == GameType::Moves ? 1 : secondsPerPowerUp;
    Piece next = Piece::row;
    while (currentCounterValue > 0 && !skipAnimationOn) {
        if (const std::optional<Cell> cell = FindRandomCrystal(board->Grids(), board->GameDice())) {
            const Vec2 counter = engine().MainCamera()->ScreenToWorld(hud.movesTimeCounter->object().Position());
            levelfx::GiftRay(Find<BoardView>()->Effects(), counter, board->Grids().CentreOf(*cell));
            board->ReplaceWithPowerUp(next, *cell);
            next = next == Piece::row ? Piece::column : Piece::row;
        }
        // Longer than the half wait in Board::PlacePowerUp, so the new power-up is on the board
        // before the next crystal is drawn. The counter falls even when no crystal was found, so
        // the loop ends.
        co_await Wait(2 * board->decreaseRowWaitSeconds);
        currentCounterValue = std::max(0, currentCounterValue - cost);
        ShowCounter();
    }
    co_await Wait(0.3);
    co_await ActivateAllPowerUps();
}

Routine EndGameControler::HideBoard() {
    constexpr int steps = 20;
    const Ref<BoardView> view = Find<BoardView>();
    for (int step = 1; step <= steps; ++step) {
        co_await Wait(0.01);
        // The steps go from 0.05 to 1 in about 0.2 seconds. After a skip they run through without
        // waiting, so the board still shrinks fully.
        view->Shrink(static_cast<float>(step) / steps);
    }
}

void EndGameControler::ShowVictory() {
    const WinPanel& win = panels.win;
    if (skipAnimationOn) soundManager->GameplayMusicStop();
    win.tapToSkipAnimations->object().Hide();

    // The bouncing letters cannot join up as other scripts need to.
    const bool isEnglish = engine().localization().CurrentLanguage() == "English";
    win.youWinImage->SetActive(isEnglish);
    win.youWinText->SetActive(!isEnglish);
    const LevelEvents* event = WinEvent();
    win.ShowPrizes(KeysAtStake(), event ? event->WinEventPicture() : "");
    win.tapToContinue->object().Show();
    soundManager->LevelWinLoop();
}

Routine EndGameControler::MageTexts() {
    const bool isOnAStreak = gameData && gameData->saveData.levelChestWinStreak > 0;
    // Runs without end, so it has to be the last thing WinSequence awaits. On a streak, slot 0
    // shows the streak text each time round.
    for (std::size_t mageBubbleTextNumber = 0;;
         mageBubbleTextNumber = (mageBubbleTextNumber + 1) % std::size(praises)) {
        panels.win.Say(Tr(mageBubbleTextNumber == 0 && isOnAStreak ? "Win Streak!!!" : praises[mageBubbleTextNumber]));
        co_await Seconds(5.01);
    }
}

void EndGameControler::WinGameFinalize() {
    if (flow->IsLeaving()) return;
    flow->GameOver(true);
    services().analytics.LevelComplete(board->level);
    services().gameAnalytics.NewProgressionEvent(Progression::Complete, std::to_string(board->level));
}

}  // namespace brisk
