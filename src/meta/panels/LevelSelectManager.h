#pragma once

#include "meta/views/DeveloperView.h"
#include "meta/views/Pieces.h"
#include "platform/engine/Component.h"

namespace brisk {

class BoardCastle;
class GameData;
class GameStartManager;

/// A testing aid: a button for every level, and tools that change the game's state.
/// The castle has it only when the setting "developerPanel" is on.
class LevelSelectManager final : public Component {
public:
    LevelSelectManager(GameStartManager& controller, Object& timers);

private:
    void OnFirstRun() override;
    void OnFrame() override;
    void AddTools();

    // The level grid.
    void OpenCheats();
    void PlaceLevelButtons();
    void RemoveLevelButtons() { view.levelGridParent->DestroyChildren(); }
    void PageLeft() { TurnPage(-1); }
    void PageRight() { TurnPage(1); }
    void TurnPage(int pages);
    void OpenConfirmPanel(int level);
    void Home();

    // The tools.
    void DebugPanel() { ShowOnTop(view.debugPanel); }
    void TimersPanel() { ShowOnTop(view.timersPanel); }
    void HideCheats() { view.cheatsButton->object().Hide(); }
    void GiveMoney() { Give(9000, 10'000, 20'000, 1'000'000); }
    void GiveSomeMoney() { Give(0, 100, 100, 100); }
    void Give(int keys, int coins, int gems, int score);
    void CompleteLevel();
    void UnlockCastle();
    void UnlockShop();
    void SkipTutorial();
    void RemoveGrey() { StartRoutine(RemoveGreyCo()); }
    Routine RemoveGreyCo();
    void ReloadScene();
    void SaveLayout();
    void DeleteSave();
    void RestartGame();

    const DeveloperView view;
    Ref<GameStartManager> gameStartManager;
    Ref<GameData> gameData;
    Ref<BoardCastle> boardCastle;
    int pageNumber = 0;
};

}  // namespace brisk
