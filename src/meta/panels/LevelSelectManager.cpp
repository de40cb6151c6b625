/*
 * Builds the developer's panel and carries out its tools directly on the saved record. The
 * constructor lays out the timer rows, and OnFirstRun looks up the game data and the castle, binds
 * the buttons and fills the first page of levels. A level button closes this panel and passes its
 * index to ConfirmPanel, so the level starts by the usual route. Tools that hand out resources
 * meet in Give, which changes the record, saves it and refreshes the screen.
 */
#include "meta/panels/LevelSelectManager.h"

#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "meta/GameStartManager.h"
#include "meta/panels/ConfirmPanel.h"
#include "meta/rules/Gates.h"
#include "meta/timers/TimerPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/GameData.h"
#include "state/LayoutExport.h"
#include "state/LevelData.h"

namespace brisk {
namespace {

// Page numbers start at 0, so page 2 begins at level 50.
constexpr int levelsPerPage = 25;

}  // namespace

LevelSelectManager::LevelSelectManager(GameStartManager& controller, Object& timers)
    : view(AddDeveloperView(controller.hud)), gameStartManager(controller) {
    // Each child of timers must carry both TimedRewards and TimedRewardsInterface, as both are
    // used without a check.
    for (Object* timer : timers.Children()) {
        const TimerRow row = AddTimerRow(view, timer->Name(), timer->Get<TimedRewards>()->key.nameTerm);
        row.textInfo->object().Add<TimerPanel>(*timer->Get<TimedRewardsInterface>(), row);
    }
}

void LevelSelectManager::OnFirstRun() {
    gameData = Find<GameData>();
    boardCastle = Find<BoardCastle>();
    view.cheatsButton->OnClick(this, &LevelSelectManager::OpenCheats);
    view.levelPanel.close->OnClick(this, &LevelSelectManager::Home);
    view.pageLeft->OnClick(this, &LevelSelectManager::PageLeft);
    view.pageRight->OnClick(this, &LevelSelectManager::PageRight);
    view.openDebug->OnClick(this, &LevelSelectManager::DebugPanel);
    view.reloadScene->OnClick(this, &LevelSelectManager::ReloadScene);
    AddTools();
    PlaceLevelButtons();
}

void LevelSelectManager::AddTools() {
    // The tool's type is left open so that pointers to member functions can be passed straight on
    // to OnClick. The term is the key of the button's text, while the name belongs to the object.
    const auto add = [this](std::string name, std::string_view term, kit::Hue hue, auto tool) {
        AddToolButton(*view.toolGrid, std::move(name), term, hue).OnClick(this, tool);
    };
    add("GiveMoney", "dev_give_money", kit::Hue::green, &LevelSelectManager::GiveMoney);
    add("GiveSomeMoney", "dev_give_some", kit::Hue::green, &LevelSelectManager::GiveSomeMoney);
    add("CompleteLevel", "dev_complete_level", kit::Hue::blue, &LevelSelectManager::CompleteLevel);
    add("SkipTutorial", "dev_skip_tutorial", kit::Hue::blue, &LevelSelectManager::SkipTutorial);
    add("UnlockCastle", "dev_unlock_castle", kit::Hue::blue, &LevelSelectManager::UnlockCastle);
    add("UnlockShop", "dev_unlock_shop", kit::Hue::blue, &LevelSelectManager::UnlockShop);
    add("RemoveGrey", "dev_remove_grey", kit::Hue::blue, &LevelSelectManager::RemoveGrey);
    add("Timers", "dev_timers", kit::Hue::blue, &LevelSelectManager::TimersPanel);
    add("SaveLayout", "dev_save_layout", kit::Hue::orange, &LevelSelectManager::SaveLayout);
    add("HideCheats", "dev_hide", kit::Hue::orange, &LevelSelectManager::HideCheats);
    add("RestartGame", "dev_restart", kit::Hue::red, &LevelSelectManager::RestartGame);
    add("DeleteSave", "dev_delete", kit::Hue::red, &LevelSelectManager::DeleteSave);
}

void LevelSelectManager::OnFrame() {
    // The text is read and composed anew on each frame, so the work is skipped while the panel is
    // hidden.
    if (!view.levelPanel.root->IsActive()) return;
    const std::string time = services().preferences.GetString(timers::creatureHouse.textKey);
    const std::string shown = ShownTimerText(engine(), timers::creatureHouse, time);
    view.globalTimer->SetText(engine().localization().Compose({Tr("Time"), ":", " ", shown}));
}

void LevelSelectManager::OpenCheats() { gameStartManager->ShowPopup(view.levelPanel); }

void LevelSelectManager::Home() { gameStartManager->HidePopup(view.levelPanel); }

// Also run after each change of page. With 60 levels, page 2 gets buttons for 50 to 59, because
// the world's count cuts the page short.
void LevelSelectManager::PlaceLevelButtons() {
    const World& world = gameData->Levels();
    if (world.Count() == 0) return log().Info("Data not loaded?");
    const int first = pageNumber * levelsPerPage;
    for (int level = first; level < std::min(first + levelsPerPage, world.Count()); ++level) {
        Button& button = AddLevelButton(*view.levelGridParent, level);
        button.OnClick(this, &LevelSelectManager::OpenConfirmPanel, level);
        // A gap in the level data keeps its button, so the numbering stays even, but it cannot be
        // pressed.
        button.interactable = world.Find(level) != nullptr;
    }
}

void LevelSelectManager::TurnPage(int pages) {
    // Paging past either end stays on the outermost page. With 60 levels the highest page is 60 /
    // 25 = 2.
    pageNumber = std::clamp(pageNumber + pages, 0, gameData->Levels().Count() / levelsPerPage);
    // The old buttons must go before the new ones are placed, because the removal empties the
    // whole grid.
    RemoveLevelButtons();
    PlaceLevelButtons();
}

void LevelSelectManager::OpenConfirmPanel(int level) {
    // The level panel is closed first, so that it does not stay open behind the confirm panel.
    Home();
    Find<ConfirmPanel>()->Open(level, std::to_string(level));
}

// Adds to what the record holds, with no upper limit, and a 0 leaves that amount alone. The
// castle's crystals and doors are refreshed as well as the counters, as the new totals may change
// what they show.
void LevelSelectManager::Give(int keys, int coins, int gems, int score) {
    SaveData& record = gameData->saveData;
    record.levelKeys += keys;
    record.coins += coins;
    record.hardCurrency += gems;
    record.scoreCastle += score;
    boardCastle->UpdateCrystals();
    boardCastle->UpdateDoors();
    gameData->SaveData();
    gameStartManager->UpdateCurrencyNumber();
    gameStartManager->UpdateManaNumber();
    gameStartManager->UpdateKeysNumber();
}

void LevelSelectManager::CompleteLevel() {
    ++gameData->saveData.level;
    gameStartManager->UpdateLevelButton();
    // Brings the three keys of a finished level, and its save also stores the level number raised
    // above.
    Give(3, 0, 0, 0);
}

void LevelSelectManager::UnlockCastle() {
    for (int& state : gameData->saveData.roomStates) {
        // States below -2 are left as they are: -3, -2, 0 and 4 become -3, 1, 1 and 1. The castle
        // on screen is not refreshed here.
        if (state >= -2) state = 1;
    }
    gameData->SaveData();
}

// Sets a flag on the running GameStartManager and writes nothing to the record.
void LevelSelectManager::UnlockShop() { gameStartManager->isCheatsOn = true; }

void LevelSelectManager::SkipTutorial() {
    gameData->saveData.tutorialStep = tutorialSkippedStep;
    gameData->SaveData();
}

// Clears the grey items one after another, with a short pause after each, so 40 of them take at
// least two seconds.
Routine LevelSelectManager::RemoveGreyCo() {
    const BoardCastle::ItemGroup all = boardCastle->AllItems();
    // The routine runs over many frames while the castle may change its items, so it walks through
    // its own list of references.
    const std::vector<Ref<MoveableInCastle>> items(all.begin(), all.end());
    for (const Ref<MoveableInCastle>& item : items) {
        // An item may have been destroyed during an earlier pause, and its reference is then
        // empty.
        if (!item || !item->IsGrey()) continue;
        // Damage equal to all the points that are left removes the grey in one blow.
        item->Damage(item->greyPoints);
        co_await Seconds(0.05);
    }
}

void LevelSelectManager::ReloadScene() { engine().LoadScene(engine().SceneName()); }

void LevelSelectManager::SaveLayout() {
    const FileResult exported = gameData->SaveCSVMoveables();
    // This manager is created just to ask for the folder; the export itself has already run
    // through the game data.
    const std::string folder = CastleCSVManager(services().files, log()).GetDirectoryPath();
    // The cause is in the log; the developer needs to know at once where to look, or which folder refused.
    gameStartManager->ShowFloatingText(Tr(exported ? "dev_layout_saved" : "dev_layout_failed") + "\n" + folder);
}

void LevelSelectManager::DeleteSave() { gameData->DeleteDataFile(); }

void LevelSelectManager::RestartGame() { gameData->RestartGame(); }

}  // namespace brisk
