#pragma once

namespace brisk {

class Engine;

/// Builds the scene "Start": it loads the save, greets a new player and leads to "MainMenu".
void BuildStartScene(Engine& engine);

}  // namespace brisk
