#pragma once

#include <span>
#include <vector>

#include "level/views/LevelHud.h"
#include "state/LevelData.h"

namespace brisk {

class EndGameControler;

/// Counts what leaves the board toward the level's goals, and starts the win when all are reached.
class GoalControler final : public Component {
public:
    GoalControler(Object& goalIntroParent, Object& goalGameParent, Object& flightParent)
        : goalIntroParent(goalIntroParent), goalGameParent(goalGameParent), flightParent(flightParent) {}

    /// Counts one removed thing of that tag. If a goal wants it, its picture flies there from `position`, and the
    /// cell swells when it lands.
    void GoalCompare(std::string_view goalToCompare, Vec2 position);
    void UpdateGoals();
    std::span<const BlankGoal> LevelGoals() const { return levelGoals; }

private:
    void OnFirstRun() override;
    void GetGoals();
    void SetUpGoals();
    Routine GoalCompleteCheckMark(std::size_t goalNumber);
    Routine Land(std::size_t goalNumber, float seconds);
    void ShowCount(std::size_t goalNumber);

    std::vector<BlankGoal> levelGoals;
    std::vector<GoalPanel> currentGoals;
    bool countsUp = false;  ///< a coin level gathers as much as it can, and is never won

    Ref<Object> goalIntroParent, goalGameParent, flightParent;
    Ref<EndGameControler> endGameControler;
};

}  // namespace brisk
