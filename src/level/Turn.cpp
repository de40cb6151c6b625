/*
 * Runs a turn from the first burst until the board is at rest. DestroyMatches starts
 * DecreaseRowCo, whose last step, ReFillBoardCo, either starts another round or closes the turn
 * with the spreading, the dead lock check and EndTurn. A dead-locked board goes through
 * ShuffleBoardCo, which itself ends in DestroyMatches or EndTurn, so isTurnRunning stays set until
 * EndTurn clears it.
 */
#include "level/Board.h"
#include "level/EndGameControler.h"
#include "level/FindMatches.h"
#include "level/HintControler.h"
#include "level/Spells.h"
#include "level/rules/Damage.h"
#include "level/rules/DeadLock.h"
#include "level/rules/Falling.h"
#include "level/rules/Spreading.h"
#include "level/views/BoardView.h"
#include "platform/services/Log.h"
#include "state/SoundManager.h"

namespace brisk {
namespace {

constexpr float shuffleWindUpSeconds = 0.3f;
constexpr float shuffleSwirlSeconds = 0.5f;
constexpr int mostSeenShuffles = 4;
constexpr int mostUnseenShuffles = 20;
constexpr int mostFreshDeals = 100;

}  // namespace

void Board::DestroyMatches() {
    isTurnRunning = true;
    for (const auto& [kind, cell] : EarnPowerUps(grids, findMatches->TakeLists(), swiped))
        ReplaceWithPowerUp(kind, cell);
    for (Cell cell : grids.Cells()) DestroyMatchesAt(grids, cell);
    soundManager->MatchingPlaySound();
    StartRoutine(DecreaseRowCo());
}

void Board::ReplaceWithPowerUp(Piece kind, Cell cell) { StartRoutine(PlacePowerUp(kind, cell)); }

Routine Board::PlacePowerUp(Piece kind, Cell cell) {
    // Half the wait puts the power-up on the board after the marked pieces have burst and before
    // DecreaseRowCo lets the rest fall. With a wait of 0.4 seconds it appears at 0.2 and the fall
    // starts at 0.4.
    co_await Seconds(decreaseRowWaitSeconds / 2);
    soundManager->AddPowerUp();
    grids.AddDot(cell, kind);
}

Routine Board::DecreaseRowCo() {
    hintControler->DestroyHint();
    co_await Seconds(decreaseRowWaitSeconds);
    CrystallsFallDown(grids);
    co_await Seconds(decreaseRowWaitSeconds);
    RefillBoard(grids, offSet, GameDice());
    co_await Seconds(refillWaitSeconds);
    co_await CrystalSlideDiagonal();
    co_await ReFillBoardCo();
}

Routine Board::CrystalSlideDiagonal() {
    while (SlideIntoEmptyTiles(grids) || !IsSettled(grids)) {
        co_await Seconds(refillWaitSeconds);
        CrystallsFallDown(grids);
        RefillBoard(grids, offSet, GameDice());
    }
}

Routine Board::ReFillBoardCo() {
    co_await Seconds(refillWaitSeconds);
    RefillBoard(grids, offSet, GameDice());
    co_await Seconds(2 * decreaseRowWaitSeconds);
    // The new round runs as its own routine, so this one must return, or the end of the turn would
    // run beside the cascade.
    if (HasMatchesOrSquares()) {
        DestroyMatches();
        co_return;
    }
    if (IngredientsOnBottom(grids)) {
        StartRoutine(DecreaseRowCo());
        co_return;
    }
    swiped = {};
    co_await Seconds(refillWaitSeconds);

    // Spreading reads the flags that hits cleared during the turn, so they are set back to true
    // only after it.
    for (auto spread : {MakeFogIvy, MakeWax, MakeAmber}) spread(grids, GameDice());
    grids.spreading = {};
    // A won board is not shuffled: it goes on to EndTurn, which raises the flag that the win
    // sequence waits for.
    if (currentState != GameState::win && IsBoardDeadLocked(grids)) {
        log().Info("DEAD LOCK");
        ShuffleBoard(true);
        co_return;
    }
    co_await Seconds(refillWaitSeconds);
    EndTurn();
}

bool Board::HasMatchesOrSquares() { return findMatches->MatchesOnBoard() || CrossPowerUpOnBoard(grids); }

void Board::EndTurn() {
    isTurnRunning = false;
    if (currentState == GameState::win) isRefillFinished = true;
    Release();
}

void Board::ShuffleBoard(bool hasDelays) { StartRoutine(ShuffleBoardCo(hasDelays)); }

Routine Board::ShuffleBoardCo(bool hasDelays) {
    isTurnRunning = isShuffling = true;
    bool isDeadLocked = true;
    for (int deal = 0; isDeadLocked && deal < (hasDelays ? mostSeenShuffles : mostUnseenShuffles); ++deal) {
        hintControler->DestroyHint();
        if (hasDelays) {
            if (deal > 0) soundManager->ShuffleSoundPlay();
            co_await Seconds(shuffleWindUpSeconds);
            Find<Spells>()->PlayShuffleFX();
            view->Swirl();
        }
        co_await Seconds(hasDelays ? shuffleSwirlSeconds : 0);
        // Only an unseen shuffle avoids matches. A seen one may deal them, and they burst below.
        for (int redraws = ShufflePieces(grids, !hasDelays, GameDice()); redraws > 0; --redraws)
            log().Info("Shuffle created a match, need to change crystal");
        isDeadLocked = IsBoardDeadLocked(grids);
    }
    // Fresh crystals are dealt only after the last shuffle has failed, and the level is given up
    // only if they fail too.
    if (isDeadLocked && !FindAMoveWithFreshCrystals()) endGameControler->GiveUp();
    isShuffling = false;

    // The player should see what was dealt before any of it bursts.
    while (!IsSettled(grids)) co_await NextFrame();
    if (HasMatchesOrSquares()) {
        if (currentState == GameState::castingSpell) currentState = GameState::boardLocked;
        DestroyMatches();
    } else {
        EndTurn();
    }
}

bool Board::FindAMoveWithFreshCrystals() {
    for (int deal = 0; deal < mostFreshDeals; ++deal) {
        DealFreshCrystals(grids, GameDice());
        if (!IsBoardDeadLocked(grids)) return true;
    }
    // A power-up that can be set off counts as a move even when no swap makes a line.
    if (!NoPowerupsOnBoard(grids)) return true;
    log().Warning("No deal gives the board a move");
    return false;
}

}  // namespace brisk
