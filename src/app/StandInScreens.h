#pragma once

namespace brisk {

class Engine;

/// Gives the local store its confirm-or-cancel sheet and the local ad network its video card, over everything else in
/// every scene. It adds nothing for a real service, and nothing a second time.
void AddStandInScreens(Engine& engine);

}  // namespace brisk
