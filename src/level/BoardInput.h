#pragma once

#include <optional>

#include "level/SwipeManager.h"
#include "level/rules/Pieces.h"

namespace brisk {

class Board;
class BoardView;
class Spells;

/// Takes the presses on the board and makes swipes, taps and spell targets of them.
class BoardInput final : public Component {
public:
    bool marksPressedCell = false;

private:
    void OnFirstRun() override;

    void OnPress();
    void OnRelease();
    void OnSwipeDetected(Swipe swipe);
    Routine StopEvent();
    Routine MouseUpAfterDelay();
    void StopWatching();

    /// Where the finger went down, until it has swiped or lifted.
    std::optional<Cell> pressed;
    bool pressedWhileAvailable = false;
    RoutineHandle timeout;

    Ref<Board> board;
    Ref<BoardView> view;
    Ref<Spells> spells;
    Ref<SwipeManager> swipeManager;
};

}  // namespace brisk
