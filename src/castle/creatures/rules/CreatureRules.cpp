/*
 * Makes two choices for a creature: what to do next and which tile to go to. Neither keeps state
 * of its own; chance comes in through the share or the random source, and the memory of long
 * searches belongs to the caller.
 */
#include "castle/creatures/rules/CreatureRules.h"

#include <utility>

#include "castle/rules/CastleFloor.h"
#include "platform/engine/Math.h"
#include "platform/services/Random.h"

namespace brisk {

Pastime PastimeAt(const Weights& weights, float share) {
    const auto [roam, wait, work, fetch] = weights;
    // With weights 5, 3, 1, 1 and a share of 0.7, `rest` starts at 7, is not below 5, becomes 2
    // and falls within the 3 of `wait`. A band of width 0 is passed over.
    float rest = share * (roam + wait + work + fetch);
    for (const auto& [width, pastime] :
         {std::pair{roam, Pastime::roam}, {wait, Pastime::wait}, {work, Pastime::work}, {fetch, Pastime::fetch}}) {
        if (rest < width) return pastime;
        rest -= width;
    }
    // Reached when all the weights are 0, or when rounding carries a share close to 1 past the
    // last band.
    return Pastime::nothing;
}

std::optional<TileCastle> FreeTileAround(const CastleFloor& floor, Vec2 point,
                                         const std::function<bool(TileCastle)>& isFree, Random& random,
                                         SearchProgress* progress) {
    constexpr float shortestWalk = 30, closeBy = 100, farthest = 700;
    constexpr int closeTiles = 4;
    const TileCastle here = floor.TileAt(point);
    const auto isOpen = [&](TileCastle tile) {
        return floor.HasFloor(tile) && !floor.IsTileLocked(tile) && isFree(tile);
    };
    const auto isWithin = [&](TileCastle tile, float radius) {
        const float distance = Distance(floor.TilePosition(tile), point);
        return distance > shortestWalk && distance <= radius;
    };
    // A stroll looks best when it passes through no wall and ends on bare floor.
    const auto appeal = [&](TileCastle tile) {
        // The room weighs more than the floor: a covered tile in the same room scores 2, a bare
        // one elsewhere 1.
        return (floor.GetRoomNumber(tile) == floor.GetRoomNumber(here) ? 2 : 0) + (floor.emptyTiles[tile] ? 1 : 0);
    };

    std::vector<TileCastle> best;
    for (TileCastle tile :
         TileBlock{here - TileCastle{closeTiles, closeTiles}, {2 * closeTiles + 1, 2 * closeTiles + 1}}) {
        if (!isWithin(tile, closeBy) || !isOpen(tile)) continue;
        // A better tile throws out the ties so far, so scores of 1, 2, 2, 3 leave just the last.
        if (!best.empty() && appeal(tile) > appeal(best.front())) best.clear();
        if (best.empty() || appeal(tile) == appeal(best.front())) best.push_back(tile);
    }
    if (!best.empty()) return random.Pick(best);

    const auto nearest = floor.FindTileNear(
        here, [&](TileCastle tile) { return isOpen(tile) && isWithin(tile, farthest); },
        progress ? &progress->step : nullptr);
    if (nearest) return nearest;
    // Down the board's cells in the grid's own order, column by column.
    const std::size_t tiles = static_cast<std::size_t>(floor.width) * static_cast<std::size_t>(floor.height);
    std::size_t index = progress ? progress->tile : 0;
    const auto tileAt = [&](std::size_t at) {
        // With a height of 40, index 85 is column 2, row 5.
        return TileCastle{static_cast<int>(at) / floor.height, static_cast<int>(at) % floor.height};
    };
    while (index < tiles && !isOpen(tileAt(index))) ++index;
    // The found tile itself is stored, not the one after it; once taken, `isFree` turns it down
    // and the sweep moves on. At the end of the board, later calls give up at once.
    if (progress) progress->tile = index;
    if (index == tiles) return std::nullopt;
    return tileAt(index);
}

}  // namespace brisk
