#pragma once

#include "level/views/EndPanels.h"
#include "level/views/LevelHud.h"
#include "state/LevelData.h"

namespace brisk {

class Board;
class GameData;
class GameplayFadeIn;
class LevelEvents;
class SoundManager;

/// Counts a level's moves or seconds down, and plays each of its endings.
class EndGameControler final : public Component {
public:
    static constexpr std::string_view objectTag = "EndGameControler";

    EndGameControler(LevelHud hud, EndPanels panels) : hud(std::move(hud)), panels(std::move(panels)) {}

    // The limit, losing and continuing (EndGameControler.cpp).
    int CurrentCounterValue() const { return currentCounterValue; }
    /// Takes one move or one second.
    void ChangeCounterValue();
    /// Ends a level whose board can be given no move, as soon as it is at rest.
    void GiveUp();
    /// No further move may begin, though the last may still win the level.
    bool HasRunOut() const { return currentCounterValue <= 0 || isStuck; }
    /// A coin level has paid out; nothing more is played.
    bool HasEnded() const { return panels.coinLevelPopup.popup.root->IsActiveSelf(); }
    bool IsLosePanelShown() const { return panels.losePanel.popup.root->IsActiveSelf(); }
    /// Ends a coin level and shows what it pays, for `leastCoins` if fewer were gathered.
    void PayCoins(int leastCoins);
    void LoseBuyButton();
    void LoseWatchVideoComplete(bool result);

    // Winning (WinSequence.cpp).
    /// Only the first call counts.
    void WinGame();

private:
    void OnFirstRun() override;
    void OnFrame() override;

    void SetUpLosePanel();
    void ShowCounter();
    std::string NiceTime() const;
    Routine CheckLose();
    void LoseGame();
    void ShowLosePanel();
    void Continue(int moves);
    void LoseWatchVideoButton();
    void LoseOKButton();
    void CoinPopupOKButton();
    int KeysAtStake() const;
    /// Null unless an event rewards won levels just now.
    const LevelEvents* WinEvent() const;

    Routine WinSequence();
    Routine Wait(double seconds);
    Routine WaitForCascade();
    Routine ActivateAllPowerUps();
    Routine TurnMovesToPowerUps();
    Routine HideBoard();
    Routine MageTexts();
    void ShowVictory();
    void ButtonSkipWinAnimations() { skipAnimationOn = true; }
    void WinGameFinalize();

    EndgameRequirements requirements;
    int currentCounterValue = 0;  ///< moves or seconds left
    float timerSeconds = 0;       ///< to the clock's next tick
    int keepPlayingPriceGold = 50;
    int videosLeftCounter = 5;
    bool fiveTurnsLeftShown = false;
    bool isStuck = false;
    bool skipAnimationOn = false;
    RoutineHandle loseCheck;

    LevelHud hud;
    EndPanels panels;
    Ref<Board> board;
    Ref<GameData> gameData;
    Ref<GameplayFadeIn> flow;
    Ref<SoundManager> soundManager;
};

}  // namespace brisk
