#pragma once

#include <vector>

#include "castle/rules/TileCastle.h"
#include "platform/engine/Math.h"

// Finding the castle's tiles with a finger.

namespace brisk {

class Harness;

/// Where the tile's centre is on the screen at present.
Vec2 TilePoint(const Harness& game, TileCastle tile);

/// Pans, and if need be pinches, until a finger can reach all the tiles. It does nothing when one already can, and
/// does its best when a panel or a cut-scene is in the way.
void BringTilesIntoView(Harness& game, const std::vector<TileCastle>& tiles);
/// Pans until the world point is in the middle of the screen, or as near as the camera goes.
void PanTo(Harness& game, Vec2 worldPoint);

/// These bring their tiles into view first.
void TapTile(Harness& game, TileCastle tile);
void DoubleTapTile(Harness& game, TileCastle tile);
void DragTile(Harness& game, TileCastle from, TileCastle to);

}  // namespace brisk
