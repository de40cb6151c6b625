#include "app/MainMenuScene.h"

#include "app/StandInScreens.h"
#include "app/Substitutes.h"
#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "meta/Meta.h"
#include "platform/engine/Engine.h"
#include "state/LoaderMainMenu.h"

namespace brisk {

void BuildMainMenuScene(Engine& engine) {
    if (!engine.FindAny<GameStartManager>()) {
        BuildCastle(engine);
        GameStartManager& controller = BuildMeta(engine);
        AddStorySubstitutes(controller.object());
        AddStandInScreens(engine);
    }
    engine.Create("LoaderMainMenu").Add<LoaderMainMenu>();
}

}  // namespace brisk
