/*
 * Works the castle's items with taps and drags at points on the screen. GripOn finds where a press
 * would hold a thing, Touch and Select tap it there, and Move drags it or, from far off, has
 * SendNear send it by a tap on the floor. The merges stand on Move: MergeAtLeast chooses a tag,
 * and Merge repeats planned moves until one merges. Game time passes during the gestures, so an
 * item that is needed afterwards is held by a Ref and tested again before use.
 */
#include <algorithm>
#include <map>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/Picking.h"
#include "castle/rules/MergeRules.h"
#include "drive/CastleBot.h"
#include "drive/CastleTouches.h"
#include "drive/MergePlanner.h"
#include "platform/engine/ui/Canvas.h"
#include "state/ContentTables.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

/// In world units: about what the screen shows at the widest zoom.
constexpr float kLongestDrag = 800;

// A piece of the interface over the castle would take the press itself, so a point beneath one is
// as little use as a point off the screen.
bool IsOnBareCastle(const Harness& game, Vec2 point) {
    return Rect{{}, game.engine().ScreenSize()}.Contains(point) && !game.engine().interface().HitTest(point);
}

bool OpensAtATap(const std::string& type) { return type == "Cages" || type == "Chests" || type == "Baskets"; }

}  // namespace

// Tries eight spots around the thing's position in a fixed order and returns the first where
// picking finds this very object and no creature. Where both an item and a building are picked,
// the item counts. No value means that all eight failed, as when a neighbour covers them.
std::optional<Vec2> CastleBot::GripOn(const Object& thing) const {
    for (const Vec2 offset : {Vec2{0, 8}, {0, -6}, {-18, 0}, {18, 0}, {0, 30}, {0, 50}, {-28, 0}, {28, 0}}) {
        const Vec2 point = thing.Position() + offset;
        const Picked picked = PickAt(board(), point);
        const Component* hit = picked.item ? static_cast<const Component*>(picked.item) : picked.building;
        if (!picked.creature && hit && &hit->object() == &thing) return point;
    }
    return std::nullopt;
}

bool CastleBot::Touch(const Object& thing, TileCastle tile, int taps) {
    const Ref<const Object> held = thing;
    // For tile (5, 5) the corners asked for are (4, 4) and (7, 7), so the surroundings come into
    // view too. This can take game time in which the thing disappears, hence the Ref taken before
    // it and tested after it.
    BringTilesIntoView(game, {tile, tile + TileCastle{2, 2}, tile - TileCastle{1, 1}});
    const auto grip = held ? GripOn(*held) : std::nullopt;
    if (!grip || !IsOnBareCastle(game, game.ToScreen(*grip))) return false;
    taps == 2 ? game.DoubleTap(game.ToScreen(*grip)) : game.Tap(game.ToScreen(*grip));
    game.Wait(kPause);
    return true;
}

// A tap that landed is not enough: the board must name this item as the one to move. The item is
// tested both before and after the touch, since either step may outlast it.
bool CastleBot::Select(const MoveableInCastle& wanted) {
    const Ref<const MoveableInCastle> item = wanted;
    TapIfShown("ItemClose");
    return item && Touch(item->object(), item->tile, 1) && item && board().itemToMove == item.Get();
}

bool CastleBot::Move(MoveableInCastle& moved, TileCastle goal) {
    const Ref<MoveableInCastle> item = moved;
    const Vec2 target = board().TilePosition(goal);
    // An item more than 800 world units from its goal is first sent by a tap. SendNear may land it
    // short of the goal, and the drag below then covers the rest.
    if (Distance(board().TilePosition(item->tile), target) > kLongestDrag && !SendNear(moved, goal)) return false;
    // An item that no longer exists counts as moved, here and at the end, so that a move which
    // merges it away is not taken for a failure.
    if (!item || item->tile == goal) return true;

    BringTilesIntoView(game, {item->tile, goal});
    const auto grip = item ? GripOn(item->object()) : std::nullopt;
    if (!grip || !IsOnBareCastle(game, game.ToScreen(*grip)) || !IsOnBareCastle(game, game.ToScreen(target)))
        return false;
    game.Drag(game.ToScreen(*grip), game.ToScreen(target));
    game.Wait(item ? 0.2 : 1);
    return !item || item->tile == goal;
}

/// A selected item goes where the floor is tapped, however far that is.
bool CastleBot::SendNear(MoveableInCastle& sent, TileCastle goal) {
    const Ref<MoveableInCastle> item = sent;
    if (!Select(sent)) return false;
    BringTilesIntoView(game, {goal + TileCastle{2, 2}, goal - TileCastle{2, 2}});
    if (!item || board().itemToMove != item) return false;

    // The goal itself will do even if the item matches others there. A tile beside it must give
    // fewer than smallestMerge matches, or the item could merge where nobody planned it.
    const auto landing = board().FindTileNear(goal, [&](TileCastle tile) {
        if (!board().HasSpaceFor({tile, item->size}) || !IsOnBareCastle(game, TilePoint(game, tile))) return false;
        const Picked picked = PickAt(board(), board().TilePosition(tile));
        const bool isBare = !picked.item && !picked.creature && !picked.building && !picked.character;
        return isBare && (tile == goal || board().CheckMatchesNear(*item, tile).size() < smallestMerge);
    });
    if (!landing) return false;
    game.Tap(TilePoint(game, *landing));
    game.Wait(1.2);
    return !item || item->tile == *landing;
}

std::vector<MoveableInCastle*> CastleBot::ItemsOf(const std::string& tag) const {
    const BoardCastle& castle = board();
    BoardCastle::ItemGroup items = castle.AllItems();
    std::erase_if(items, [&](const auto* item) { return item->Tag() != tag || castle.IsTileLocked(item->tile); });
    return items;
}

// Gives the items one footprint by turning those that differ: the footprint of a cursed one if
// there is any, as true ranks above false, and otherwise that of the first. At least one item must
// have the tag, because the result of the search is dereferenced unchecked.
void CastleBot::TurnAlike(const std::string& tag) {
    BoardCastle::ItemGroup alike = ItemsOf(tag);
    // One that is cursed cannot be turned.
    const Footprint size = (*std::ranges::max_element(alike, {}, &MoveableInCastle::IsGrey))->size;
    std::vector<Ref<MoveableInCastle>> crosswise;
    for (MoveableInCastle* item : alike) {
        if (item->size != size && !item->IsGrey()) crosswise.emplace_back(*item);
    }
    for (const auto& item : crosswise) {
        if (item && Select(*item) && TapIfShown("ItemRotate")) TapIfShown("ItemClose");
    }
}

// The tag must have an item in an open room, which MergeAtLeast checks just before. The footprint
// is read after the turning, because the first item may itself have been turned.
bool CastleBot::Merge(const std::string& tag, int count) {
    const Ref<MoveableInCastle> first = *ItemsOf(tag).front();
    TurnAlike(tag);
    if (!first) return false;
    const Footprint size = first->size;
    // Items and plan are made afresh for each move, since the last one changed the board. With a
    // count of 5 there are at most five moves, and if none of them merges the result is false.
    for (int moves = 0; moves < count; ++moves) {
        BoardCastle::ItemGroup alike = ItemsOf(tag);
        std::erase_if(alike, [size](const MoveableInCastle* item) { return item->size != size; });
        const auto move = PlanMergeMove(board(), alike, count);
        if (!move || !Move(*move->item, move->goal)) return false;
        if (move->merges) return true;
    }
    return false;
}

bool CastleBot::MergeAtLeast(int fewest, const TagFilter& isWanted) {
    const BoardCastle& castle = board();
    std::map<std::string, int> counts;
    for (const MoveableInCastle* item : castle.AllItems()) {
        // Only items that can be moved count towards the fewest, although ItemsOf later hands the
        // cursed ones to the planner as well.
        if (item->canMove && !castle.IsTileLocked(item->tile)) ++counts[item->Tag()];
    }
    std::erase_if(counts,
                  [&](const auto& heap) { return heap.second < fewest || (isWanted && !isWanted(heap.first)); });
    // Fine things and great heaps catch the eye first.
    std::vector<std::pair<std::string, int>> heaps(counts.begin(), counts.end());
    // The weight is the score times the number: three items of score 10 weigh 30 and go before six
    // of score 4, which weigh 24. Equal weights keep the map's order by tag.
    std::ranges::stable_sort(heaps, std::greater{}, [&](const auto& heap) {
        return castle.Tables().moveables.GetScore(heap.first) * heap.second;
    });
    for (const auto& [tag, count] : heaps) {
        if (!castle.HasNextTag(tag)) continue;
        if (OpensAtATap(castle.Tables().moveables.GetType(tag)) || ItemsOf(tag).empty()) continue;
        if (Merge(tag, count >= bonusMerge ? bonusMerge : smallestMerge)) return true;
        // The rest would fail too.
        if (!castle.TakesPresses() || castle.panels->IsUIOpen()) return true;
    }
    return false;
}

bool CastleBot::MergeItems(const TagFilter& isWanted) { return MergeAtLeast(smallestMerge, isWanted); }
bool CastleBot::MergeFive() { return MergeAtLeast(bonusMerge, {}); }

bool CastleBot::MergeEggs() {
    return MergeItems([this](const std::string& tag) { return board().families.IsEgg(tag); });
}

bool CastleBot::OpenSomething() {
    const BoardCastle& castle = board();
    for (const MoveableInCastle* item : castle.GetMoveabalesInUnlockedRooms()) {
        if (!OpensAtATap(castle.Tables().moveables.GetType(item->Tag()))) continue;
        // The first thing that opens at a tap decides the result; if it cannot be touched, later
        // ones are not tried.
        if (!Touch(item->object(), item->tile, 1)) return false;
        game.Wait(1);
        return true;
    }
    return false;
}

// The filter must hold a function, for it is called without the test that MergeAtLeast makes.
// Among equal scores the first item is taken, and ItemOpen is tapped only when ItemSell could not
// be.
bool CastleBot::Sell(const TagFilter& isWanted) {
    const BoardCastle& castle = board();
    BoardCastle::ItemGroup items = castle.GetMoveabalesInUnlockedRooms();
    std::erase_if(items, [&](const MoveableInCastle* item) { return !item->canMove || !isWanted(item->Tag()); });
    const auto cheapest = std::ranges::min_element(items, {}, &MoveableInCastle::score);
    return cheapest != items.end() && Select(**cheapest) && (TapIfShown("ItemSell") || TapIfShown("ItemOpen"));
}

// Success means that the reserve in the save has become shorter, whatever the tap itself seemed to
// do.
bool CastleBot::TakeFromReserve() {
    const std::size_t waiting = game.save().itemsInReserve.size();
    const ClickableInCastle* reserve = board().reserveItem;
    return waiting > 0 && Touch(reserve->object(), reserve->tile, 1) && game.save().itemsInReserve.size() < waiting;
}

}  // namespace brisk
