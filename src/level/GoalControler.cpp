/*
 * Keeps the level's goal counts and the cells that show them. GoalCompare raises a count at once
 * and sends a picture flying, while UpdateGoals later writes the numbers, marks finished goals and
 * calls for the win. levelGoals and currentGoals run in parallel, so one index must mean the same
 * goal in both.
 */
#include "level/GoalControler.h"

#include "level/Board.h"
#include "level/EndGameControler.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "state/SoundManager.h"

namespace brisk {

void GoalControler::OnFirstRun() {
    endGameControler = Find<EndGameControler>();
    // The goals must be read first, as SetUpGoals builds its cells from them.
    GetGoals();
    SetUpGoals();
}

void GoalControler::GetGoals() {
    const Level& level = Find<Board>()->LevelData();
    countsUp = level.endGameRequirements.gameType == GameType::CoinsTime;
    levelGoals = level.levelGoals;
}

void GoalControler::SetUpGoals() {
    AddGoalCells(*goalIntroParent, levelGoals);
    // Only the in-game cells are kept, because the intro's cells are not updated afterwards.
    currentGoals = AddGoalCells(*goalGameParent, levelGoals);
}

void GoalControler::GoalCompare(std::string_view goalToCompare, Vec2 position) {
    for (std::size_t i = 0; i < levelGoals.size(); ++i) {
        // The loop does not stop at a match, so two goals that want the same tag both count it.
        if (levelGoals[i].matchValue != goalToCompare) continue;
        const int count = ++levelGoals[i].numberCollected;
        // A finished goal still counts on, but no more pictures fly to it.
        if (currentGoals[i].IsDone()) continue;
        StartRoutine(
            Land(i, currentGoals[i].FlyIn(*flightParent, engine().MainCamera()->WorldToScreen(position), count)));
    }
}

Routine GoalControler::Land(std::size_t goalNumber, float seconds) {
    co_await Seconds(seconds);
    currentGoals[goalNumber].Catch();
}

/// The number is the count as it stands; the pictures on their way only dress it.
void GoalControler::ShowCount(std::size_t goalNumber) {
    const BlankGoal& goal = levelGoals[goalNumber];
    // With 7 of 20 collected, a normal level shows 13 and a coin level shows 7.
    currentGoals[goalNumber].thisText->SetNumber(countsUp ? goal.numberCollected
                                                          : goal.numberNeeded - goal.numberCollected);
}

void GoalControler::UpdateGoals() {
    if (countsUp) {
        // A coin level gathers until its time is up, however much it has.
        for (std::size_t i = 0; i < levelGoals.size(); ++i) ShowCount(i);
        return;
    }
    std::size_t done = 0;
    for (std::size_t i = 0; i < levelGoals.size(); ++i) {
        const BlankGoal& goal = levelGoals[i];
        const GoalPanel& cell = currentGoals[i];
        if (goal.numberCollected < goal.numberNeeded)
            ShowCount(i);
        else if (!cell.IsDone())
            StartRoutine(GoalCompleteCheckMark(i));
        if (cell.IsDone()) ++done;
    }
    // This can hold on several updates in a row; WinGame acts on the first call alone.
    if (done == levelGoals.size()) endGameControler->WinGame();
}

Routine GoalControler::GoalCompleteCheckMark(std::size_t goalNumber) {
    currentGoals[goalNumber].MarkDone();
    co_await Seconds(0.5f);
    Find<SoundManager>()->GoalComplete();
}

}  // namespace brisk
