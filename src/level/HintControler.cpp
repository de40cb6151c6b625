/*
 * Counts down while the player is idle and then animates the pieces of one possible move. The hint
 * is kept as piece ids, and a new one is not sought until DestroyHint clears them.
 */
#include "level/HintControler.h"

#include "level/Board.h"
#include "level/rules/DeadLock.h"
#include "level/views/BoardView.h"
#include "platform/services/Log.h"

namespace brisk {

void HintControler::OnFirstRun() {
    board = Find<Board>();
    view = Find<BoardView>();
    hintDelaySeconds = hintDelay;
}

void HintControler::OnFrame() {
    hintDelaySeconds -= DeltaTime();
    // The countdown runs on below zero while the board is busy, so an overdue hint appears on the
    // first frame that accepts a move. If no hint is found, the next search comes a full hintDelay
    // later.
    if (hintDelaySeconds > 0 || !currentHints.empty() || !board->AcceptsMove()) return;
    MarkHint();
    hintDelaySeconds = hintDelay;
}

std::optional<Cell> HintControler::PickOneMatchRandomly() {
    const std::vector<Cell> moves = FindAllMoves(board->Grids());
    if (moves.empty()) return {};
    return Draw(moves, board->GameDice());
}

void HintControler::MarkHint() {
    BoardGrids& grids = board->Grids();
    const std::optional<Cell> cell = PickOneMatchRandomly();
    if (!cell) {
        log().Info("Move not found!");
        return;
    }
    if (board->tutorialMove && !board->Tutorial()->tutorialHint.empty()) {
        for (const auto& [column, row] : board->Tutorial()->tutorialHint)
            if (const Dot* dot = grids.DotAt({column, row})) currentHints.push_back(dot->id);
    } else {
        // The drawn cell carries no direction, so the switch to the right is tried first and the
        // one above only if that yields nothing.
        currentHints = SwitchAndFindCombination(grids, *cell, cellRight);
        if (currentHints.empty()) currentHints = SwitchAndFindCombination(grids, *cell, cellAbove);
    }
    for (BoardId piece : currentHints) view->StartHintAnimation(piece);
}

void HintControler::DestroyHint() {
    if (currentHints.empty()) return;
    for (BoardId piece : std::exchange(currentHints, {})) view->StopHintAnimation(piece);
    hintDelaySeconds = hintDelay;
}

}  // namespace brisk
