#include "app/Scenes.h"

#include "app/MainMenuScene.h"
#include "level/LevelScene.h"
#include "platform/engine/Engine.h"
#include "state/StartScene.h"

namespace brisk {

void StartGame(Engine& engine) {
    engine.DefineScene("Start", BuildStartScene);
    engine.DefineScene("MainMenu", BuildMainMenuScene);
    engine.DefineScene("Gameplay", BuildLevelScene);
    engine.LoadScene("Start");
}

}  // namespace brisk
