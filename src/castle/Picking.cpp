#include "castle/Picking.h"

#include <limits>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "castle/creatures/NPCInCastle.h"
#include "castle/views/Signs.h"
#include "platform/engine/Engine.h"

namespace brisk {
namespace {

constexpr float farAway = std::numeric_limits<float>::max();

float DistanceToBlock(const BoardCastle& board, TileBlock block, Vec2 point) {
    // A finger aims at a thing's body, a little above the floor.
    constexpr Vec2 body{0, 14};
    float nearest = farAway;
    for (TileCastle tile : block) nearest = std::min(nearest, Distance(board.TilePosition(tile) + body, point));
    return nearest;
}

}  // namespace

Picked PickAt(const BoardCastle& board, Vec2 point) {
    Picked picked;
    float toItem = farAway, toBuilding = farAway;
    const auto offerItem = [&](MoveableInCastle* item) {
        if (!item || !item->view.body->IsActive()) return;
        // What can be pressed comes before what stands in the fog.
        const float distance =
            DistanceToBlock(board, item->Block(), point) + (board.IsTileLocked(item->tile) ? 1000 : 0);
        if (distance >= toItem) return;
        toItem = distance;
        picked.item = item;
    };

    offerItem(board.ItemCovering(board.TileAt(point)));
    for (Object* hit : board.engine().OverlapCircle(point, 1)) {
        auto* creature = hit->Get<CreatureInCastle>();
        if (creature && (!picked.creature || creature->view.Covers(picked.creature->view))) picked.creature = creature;
        if (!picked.character) picked.character = hit->Get<NPCInCastle>();
        offerItem(hit->Get<MoveableInCastle>());
        if (!hit->Parent()) continue;
        if (IsHiddenSign(*hit)) continue;

        // A press on a bubble or a bar counts for what it floats over, and a building's outweighs most else.
        offerItem(hit->Parent()->Get<MoveableInCastle>());
        ClickableInCastle* building = hit->Parent()->Get<ClickableInCastle>();
        if (!building) continue;
        const float distance = hit == building->view.body ? DistanceToBlock(board, building->Block(), point) : 15;
        if (distance >= toBuilding) continue;
        toBuilding = distance;
        picked.building = building;
    }
    if (toBuilding < toItem) picked.item = nullptr;
    // The wizard stands among his own gifts and in front of the money tree, which would take every tap meant for him.
    if (board.merlinNPC && board.merlinNPC->IsAimedAt(point))
        return {.creature = picked.creature, .character = board.merlinNPC};
    return picked;
}

}  // namespace brisk
