#pragma once

#include <vector>

#include "level/rules/Pieces.h"
#include "platform/engine/Component.h"

namespace brisk {

class Board;
class BoardView;

/// Points out a possible move to a player who leaves the board alone.
class HintControler final : public Component {
public:
    /// Removes the hint and starts the countdown again. Without a hint the countdown runs on.
    void DestroyHint();
    const std::vector<BoardId>& CurrentHints() const { return currentHints; }

    float hintDelay = 5;  ///< seconds

private:
    void OnFirstRun() override;
    void OnFrame() override;
    std::optional<Cell> PickOneMatchRandomly();
    void MarkHint();

    float hintDelaySeconds = 0;
    std::vector<BoardId> currentHints;
    Ref<Board> board;
    Ref<BoardView> view;
};

}  // namespace brisk
