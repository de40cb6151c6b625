#pragma once

namespace brisk {

class Engine;

/// The castle. Its first load builds everything; all of that outlives a level, so later loads only wake it.
void BuildMainMenuScene(Engine& engine);

}  // namespace brisk
