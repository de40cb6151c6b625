#pragma once

namespace brisk {

class Engine;
class GameStartManager;

/// Adds the tutorial, the cut-scenes and their dialogs to the castle, once a run.
void BuildCastleStory(GameStartManager& controller);
/// Adds the dialog box to a level's scene.
void BuildLevelStory(Engine& engine);

}  // namespace brisk
