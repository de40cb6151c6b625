/*
 * Assembles the interface under one surviving root object: sounds and timers first, then the
 * controller, then the managers. The order matters because the later constructors take what the
 * earlier steps returned, the controller or its hud.
 */
#include "meta/Meta.h"

#include "meta/Economy.h"
#include "meta/GameStartManager.h"
#include "meta/creatures/CreaturePanelManager.h"
#include "meta/panels/ConfirmPanel.h"
#include "meta/panels/LevelSelectManager.h"
#include "meta/panels/SettingsManager.h"
#include "meta/timers/TimedRewardsInterface.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "state/UISoundManager.h"

namespace brisk {

GameStartManager& BuildMeta(Engine& engine) {
    Object& root = engine.Create("GameStartManager");
    root.Survive();

    Object& sounds = root.AddChild("UISoundManager");
    sounds.SetTag(UISoundManager::objectTag);
    sounds.Add<UISoundManager>();
    // Ahead of the controller, which so finds this run's timer texts in its very first frame.
    Object& timers = AddTimers(root);

    auto& controller = root.Add<GameStartManager>(AddHud(root));
    root.Add<CreaturePanelManager>(controller.hud);
    root.Add<ConfirmPanel>(controller);
    root.Add<SettingsManager>(controller);
    BuildEconomy(controller);
    // Only the exact text "true" adds this manager. It is also the one manager here that is handed
    // the timers object, which is why AddTimers' result is kept.
    if (engine.services().settings.Get("developerPanel") == "true") root.Add<LevelSelectManager>(controller, timers);
    return controller;
}

}  // namespace brisk
