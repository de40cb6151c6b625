/*
 * Moves the castle's camera so that given tiles can be pressed, and then taps or drags them.
 * BringTilesIntoView pans to the middle of the tiles and pinches if they still do not fit; PanTo
 * drags by spots that FindGrip has found free. Screen points hold only until the camera moves
 * again, so they are computed after the panning.
 */
#include "drive/CastleTouches.h"

#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/Picking.h"
#include "drive/Harness.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace brisk {
namespace {

// The screen less a margin of 20 on each side, which keeps the strokes off its edges.
Rect Screen(const Harness& game) { return Rect{{}, game.engine().ScreenSize()}.Grown(-20); }

bool IsInReach(const Harness& game, Vec2 point) {
    return Screen(game).Contains(point) && !game.engine().interface().HitTest(point);
}

/// A spot where a press takes hold of nothing but the camera, as near the wish as there is one.
std::optional<Vec2> FindGrip(const Harness& game, Vec2 wish) {
    const BoardCastle& board = game.Get<BoardCastle>();
    constexpr float spacing = 30;
    const Rect screen = Screen(game);
    std::optional<Vec2> best;
    for (float x = screen.min.x; x < screen.max.x; x += spacing) {
        for (float y = screen.min.y; y < screen.max.y; y += spacing) {
            const Vec2 spot{x, y};
            // The cheap tests come first, so that picking is done only for spots nearer than the
            // best so far. An item in a locked room does not spoil a spot.
            if ((best && Distance(*best, wish) <= Distance(spot, wish)) || !IsInReach(game, spot)) continue;
            const Picked picked = PickAt(board, board.cameraMain->ScreenToWorld(spot));
            const bool holdsItem = picked.item && !board.IsTileLocked(picked.item->tile);
            if (!holdsItem && !picked.creature && !picked.building && !picked.character) best = spot;
        }
    }
    return best;
}

}  // namespace

Vec2 TilePoint(const Harness& game, TileCastle tile) {
    return game.ToScreen(game.Get<BoardCastle>().TilePosition(tile));
}

void PanTo(Harness& game, Vec2 worldPoint) {
    const Rect screen = Screen(game);
    for (int strokes = 0; strokes < 40; ++strokes) {
        const Vec2 way = screen.Centre() - game.ToScreen(worldPoint);
        if (Length(way) < 30) return;
        // Starting half the way back from the centre spreads the stroke evenly about it: for a way
        // of 200 to the right it runs from 100 left of the centre to 100 right, if that spot is
        // free.
        const auto grip = FindGrip(game, screen.Clamp(screen.Centre() - way * 0.5f));
        if (!grip) {
            game.Pinch(screen.Centre(), -200);
            continue;
        }
        game.Drag(*grip, screen.Clamp(*grip + way));
        // A stroke that changed the remaining way by less than 10 means that the camera has
        // stopped at its limit.
        if (Distance(screen.Centre() - game.ToScreen(worldPoint), way) < 10) return;
    }
}

void BringTilesIntoView(Harness& game, const std::vector<TileCastle>& tiles) {
    const BoardCastle& board = game.Get<BoardCastle>();
    const auto areInReach = [&] {
        return std::ranges::all_of(tiles, [&](TileCastle tile) { return IsInReach(game, TilePoint(game, tile)); });
    };
    // An empty list counts as in reach and returns here, before front() is asked for.
    if (areInReach() || board.currentState != CastleState::boardAvailable || board.panels->IsUIOpen()) return;

    Rect all = Rect::Around(board.TilePosition(tiles.front()), {});
    for (TileCastle tile : tiles) all = all.Joined(Rect::Around(board.TilePosition(tile), {}));
    PanTo(game, all.Centre());
    for (int pinches = 0; pinches < 7 && !areInReach(); ++pinches) game.Pinch(Screen(game).Centre(), -200);
    game.Wait(0.5);
}

void TapTile(Harness& game, TileCastle tile) {
    BringTilesIntoView(game, {tile});
    game.Tap(TilePoint(game, tile));
}

void DoubleTapTile(Harness& game, TileCastle tile) {
    BringTilesIntoView(game, {tile});
    game.DoubleTap(TilePoint(game, tile));
}

void DragTile(Harness& game, TileCastle from, TileCastle to) {
    // Both ends must be in view together, since the camera cannot be panned in the middle of the
    // drag.
    BringTilesIntoView(game, {from, to});
    game.Drag(TilePoint(game, from), TilePoint(game, to));
}

}  // namespace brisk
