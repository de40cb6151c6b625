#pragma once

#include "level/views/FlowViews.h"

namespace brisk {

/// Wins in a row beyond this earn no more keys.
inline constexpr int longestWinStreak = 3;

/// The way into a level and the way out of it, both behind the cloud curtain.
class GameplayFadeIn final : public Component {
public:
    GameplayFadeIn(LevelCurtain curtain, GoalsIntro panelIntroGoals)
        : curtain(std::move(curtain)), panelIntroGoals(std::move(panelIntroGoals)) {}

    void ShowGoalsPanel();
    /// Leaves a finished level; a win is written into the record first. Only the first way out that is taken counts.
    void GameOver(bool isWin);
    /// Leaves at once, with nothing saved.
    void CloudsCloseAnimation();
    bool IsLeaving() const { return isLeaving; }

private:
    void OnFirstRun() override { StartRoutine(GameStartCo()); }
    Routine GameStartCo();
    void SaveWin();
    void Leave(float delay);
    Routine CloseClouds(float delay);

    LevelCurtain curtain;
    GoalsIntro panelIntroGoals;
    bool isLeaving = false;
};

}  // namespace brisk
