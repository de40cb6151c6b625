/*
 * Carries out a swipe or a tap on the board. MovePieces and TapPiece turn away input that the
 * board, the grid rules or a running tutorial forbids, then hand the cells to CheckMoveCo. That
 * routine locks the board, sets off power-ups, looks for matches and either passes the turn on to
 * DestroyMatches or swaps the pieces back and releases the board.
 */
#include "level/Board.h"
#include "level/EndGameControler.h"
#include "level/FindMatches.h"
#include "level/views/BoardView.h"
#include "state/SoundManager.h"

namespace brisk {
namespace {

constexpr float swapSeconds = 0.5f;

}  // namespace

void Board::MovePieces(Cell from, Cell direction) {
    const Cell to = from + direction;
    if (!AcceptsMove() || !grids.DotAt(from)) return;
    if (!CanSwap(grids, from, to) || (tutorialMove && !tutorialMove->AllowsSwap(from, to))) {
        view->Refuse(grids.DotAt(from)->id);
        return;
    }
    // Recorded before SwapDots, while `from` still holds the piece that the player moved.
    swiped = {grids.DotAt(from)->id, grids.DotAt(to)->id, direction.row != 0};
    view->Lift(swiped.currentCrystal);
    grids.SwapDots(from, to);
    StartRoutine(CheckMoveCo(from, to));
}

void Board::TapPiece(Cell cell) {
    if (!AcceptsMove() || !CanTap(grids, cell) || (tutorialMove && !tutorialMove->isTap)) return;
    StartRoutine(CheckMoveCo(cell, cell));
}

/// The moved piece now stands in `to`, and its partner, unless it was tapped, in `from`.
Routine Board::CheckMoveCo(Cell from, Cell to) {
    currentState = GameState::boardLocked;
    tutorialMove.reset();

    Dot& moved = *grids.DotAt(to);
    Dot* other = from == to ? nullptr : grids.DotAt(from);
    const std::vector<Dot*> powerUps = PowerUpsSetOff(moved, other);
    for (Dot* powerUp : powerUps) {
        powerUp->isMatched = true;
        // A swapped power-up is given its partner's kind. A tap has no partner, so `moved.kind` is
        // passed instead.
        findMatches->SetOff(*powerUp, powerUp == other || !other ? moved.kind : other->kind);
    }
    findMatches->FindAllMatches();
    co_await Seconds(swapSeconds);

    // The pieces are looked up again: what the blasts are doing may have taken one away meanwhile.
    const auto isMatched = [&](Cell cell) { return grids.DotAt(cell) && grids.DotAt(cell)->isMatched; };
    if (!powerUps.empty() || isMatched(from) || isMatched(to) || CrossPowerUpOnBoard(grids)) {
        // Counted only on this path, so a swap that is undone costs no move.
        if (entry.level.endGameRequirements.gameType == GameType::Moves) endGameControler->ChangeCounterValue();
        co_await findMatches->WaitForBlasts();
        DestroyMatches();
        co_return;
    }

    soundManager->WrongMove();
    grids.SwapDots(from, to);
    swiped = {};
    co_await Seconds(swapSeconds);
    Release();
}

}  // namespace brisk
