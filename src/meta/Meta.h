#pragma once

namespace brisk {

class Engine;
class GameStartManager;

/// Builds the controller with the castle's interface, its sounds, the timers and every manager, all below one object
/// that survives scene loads. The board and its camera must exist already.
GameStartManager& BuildMeta(Engine& engine);

}  // namespace brisk
