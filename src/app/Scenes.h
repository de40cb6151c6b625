#pragma once

namespace brisk {

class Engine;

/// Checks the content as `CheckContent` does, defines the game's three scenes and asks for the first.
void StartGame(Engine& engine);
/// The same, for content that has passed `CheckContent` already.
void StartCheckedGame(Engine& engine);

}  // namespace brisk
