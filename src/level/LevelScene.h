#pragma once

namespace brisk {

class Engine;

/// The layer of a level's world. The castle stays alive on its own meanwhile, unseen.
inline constexpr int levelLayer = 1;

/// Builds the level that the preference "CurrentLevel" names, with its interface.
void BuildLevelScene(Engine& engine);

}  // namespace brisk
