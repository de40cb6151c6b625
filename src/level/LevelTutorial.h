#pragma once

#include "level/rules/Pieces.h"
#include "level/views/GuideViews.h"

namespace brisk {

class Board;
class Spells;

/// Shows a level's guided move until it is made: a hint, a darkened screen with holes, and a hand that repeats it.
class LevelTutorial final : public Component {
public:
    explicit LevelTutorial(GuideViews views) : views(std::move(views)) {}

    /// Begins the guidance, or drops a guided spell that the player has seen before or cannot cast.
    void CheckTutorialHint();

private:
    /// Cuts the darkening anew when the window changes its size.
    void OnFrame() override;
    void ShowHintPanel();
    /// Leaves the spell's button lit or, for 0, the move's cells.
    void TutorialDarkening(int spell);
    Routine WaitForSpellHighlighting();
    Routine HideTutorialUI(RoutineHandle gesture);
    Routine MoveFingerRepeat();
    Routine MoveFingerOnce();
    Routine DragFinger(Vec2 end);
    Routine TapFinger(std::string flag, float delay);
    Vec2 OnScreen(Cell cell) const;

    GuideViews views;
    int litSpell = 0;
    Vec2 darkenedSize{};  ///< pixels
    Ref<Board> board;
    Ref<Spells> spells;
};

}  // namespace brisk
