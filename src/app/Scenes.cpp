/*
 * Checks the content before it registers the scene builders, so damaged data throws out of
 * `StartGame` before a scene is defined or loaded.
 */
#include "app/Scenes.h"

#include "app/ContentCheck.h"
#include "app/MainMenuScene.h"
#include "level/LevelScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/services/Services.h"
#include "state/StartScene.h"
#include "story/Story.h"

namespace brisk {

void StartGame(Engine& engine) {
    CheckContent(engine.services().assets, engine.localization().CurrentLanguage());
    engine.DefineScene("Start", BuildStartScene);
    engine.DefineScene("MainMenu", BuildMainMenuScene);
    // The story comes second, when the level it belongs to has been built.
    engine.DefineScene("Gameplay", [](Engine& game) {
        BuildLevelScene(game);
        BuildLevelStory(game);
    });
    engine.LoadScene("Start");
}

}  // namespace brisk
