#pragma once

namespace brisk {

class Harness;

/// Sets up a late game for tests and benchmarks: past the tutorial, every room open, and that many items and awake
/// creatures spread over the floor. The game is then in the castle.
void FillCastle(Harness& game, int items, int creatures);

}  // namespace brisk
