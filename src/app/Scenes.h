#pragma once

namespace brisk {

class Engine;

/// Defines the game's three scenes and asks for the first.
void StartGame(Engine& engine);

}  // namespace brisk
