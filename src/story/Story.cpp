/*
 * Attaches the story components to the castle and to a level, each set on an object of its own.
 */
#include "story/Story.h"

#include "level/LevelScene.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Engine.h"
#include "story/CinematicManager.h"
#include "story/TutorialManager.h"
#include "story/dialogs/DialogCastleManager.h"
#include "story/dialogs/DialogManager.h"

namespace brisk {

void BuildCastleStory(GameStartManager& controller) {
    // Dereferenced at once, so the controller's HUD must already have this panel. The dialogs and
    // the cut-scene views are built on it.
    Object& views = *controller.hud.globalUIPanel;
    Object& story = controller.object().AddChild("Story");
    story.Add<DialogCastleManager>(views);
    story.Add<CinematicManager>(AddCinematicView(views));
    story.Add<TutorialManager>(controller.hud);
}

void BuildLevelStory(Engine& engine) {
    Object& story = engine.Create("LevelStory", levelLayer);
    story.Add<DialogManager>(story);
}

}  // namespace brisk
