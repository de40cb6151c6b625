/*
 * Turns a press on the board into one of three things: a swipe that moves a piece, a tap on a
 * power-up, or a target for a waiting spell. OnPress stores the cell and starts listening for a
 * swipe; whichever of OnSwipeDetected and MouseUpAfterDelay comes first takes the cell out of the
 * shared field, so one press acts at most once.
 */
#include "level/BoardInput.h"

#include "level/Board.h"
#include "level/HintControler.h"
#include "level/Spells.h"
#include "level/views/BoardView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

namespace brisk {
namespace {

constexpr float longestSwipeSeconds = 1;

constexpr std::pair<Swipe, Cell> swipeSteps[]{
    {Swipe::Right, cellRight}, {Swipe::Down, cellBelow}, {Swipe::Left, cellLeft}, {Swipe::Up, cellAbove}};

}  // namespace

void BoardInput::OnFirstRun() {
    board = Find<Board>();
    view = Find<BoardView>();
    spells = Find<Spells>();
    swipeManager = Find<SwipeManager>();

    const BoardGrids& grids = board->Grids();
    // The mean of two opposite corner cells is the middle of the board, and the box spans whole
    // cells, so the outer halves of the edge cells can be pressed too.
    const Vec2 centre = (grids.CentreOf({0, 0}) + grids.CentreOf({grids.width - 1, grids.height - 1})) / 2.0f;
    auto& collider =
        object().Add<Collider>(Collider::Shape::box, grids.boardSizeCoef * Vec2(grids.width, grids.height), centre);
    collider.onPress = [this] { OnPress(); };
    collider.onRelease = [this] { OnRelease(); };
}

void BoardInput::OnPress() {
    StopWatching();
    pressed.reset();
    const BoardGrids& grids = board->Grids();
    const Cell cell = grids.CellAt(engine().MainCamera()->ScreenToWorld(engine().input().PointerPosition()));
    // The old press is already cleared, so lifting the finger after touching a hole or the outside
    // does nothing.
    if (!grids.IsNormalTile(cell) || grids.IsHole(cell)) return;

    if (grids.DotAt(cell)) Find<HintControler>()->DestroyHint();
    if (board->tutorialMove && !board->tutorialMove->TakesInput(cell)) return;

    // Kept even when no move is accepted, because a spell may be waiting for this cell.
    pressed = cell;
    // Remembered from the moment of the press: a finger put down during a turn sets off no tap,
    // even if the board is free when it lifts.
    pressedWhileAvailable = board->AcceptsMove();
    if (!pressedWhileAvailable || !grids.DotAt(cell)) return;
    view->Press(cell);
    if (marksPressedCell) view->StartSelectAnimation(cell);
    swipeManager->Listen([this](Swipe swipe) { OnSwipeDetected(swipe); });
    timeout = StartRoutine(StopEvent());
}

void BoardInput::OnSwipeDetected(Swipe swipe) {
    StopWatching();
    // Even a refused swipe uses the press up: lifting the finger must not then set off the power-up under it.
    const std::optional<Cell> from = std::exchange(pressed, std::nullopt);
    for (const auto& [direction, step] : swipeSteps)
        if (from && swipe == direction) board->MovePieces(*from, step);
}

void BoardInput::OnRelease() { StartRoutine(MouseUpAfterDelay()); }

Routine BoardInput::MouseUpAfterDelay() {
    // A swipe that ends with this release is reported later in the frame, and wins over the tap.
    co_await NextFrame();
    // The finger is down again, so the stored cell belongs to a newer press, which gets its own
    // release.
    if (engine().input().PointerHeld()) co_return;
    StopWatching();
    const std::optional<Cell> cell = std::exchange(pressed, std::nullopt);
    if (!cell) co_return;
    if (spells->IsWaitingForTarget())
        spells->ApplySpell(*cell);
    else if (pressedWhileAvailable)
        board->TapPiece(*cell);
}

// Ends only the watch for a swipe. The pressed cell stays, so lifting the finger after more than a
// second still counts as a tap or a spell target.
Routine BoardInput::StopEvent() {
    co_await Seconds(longestSwipeSeconds);
    StopWatching();
}

void BoardInput::StopWatching() {
    timeout.Stop();
    swipeManager->StopListening();
    view->CancelSelectAnimation();
    view->LetGo();
}

}  // namespace brisk
