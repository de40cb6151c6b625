/*
 * Enters the castle scene: a `GameStartManager` that is already there shows that the lasting
 * objects stand, while a new `LoaderMainMenu` is created on every entry.
 */
#include "app/MainMenuScene.h"

#include "app/StandInScreens.h"
#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "meta/Meta.h"
#include "platform/engine/Engine.h"
#include "state/LoaderMainMenu.h"
#include "story/Story.h"

namespace brisk {

void BuildMainMenuScene(Engine& engine) {
    if (!engine.FindAny<GameStartManager>()) {
        BuildCastle(engine);
        BuildCastleStory(BuildMeta(engine));
        AddStandInScreens(engine);
    }
    engine.Create("LoaderMainMenu").Add<LoaderMainMenu>();
}

}  // namespace brisk
