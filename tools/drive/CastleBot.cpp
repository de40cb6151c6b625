#include "drive/CastleBot.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/Picking.h"
#include "castle/rules/MergeRules.h"
#include "drive/CastleTouches.h"
#include "meta/GameStartManager.h"
#include "meta/rules/ShopPrices.h"
#include "platform/engine/ui/Canvas.h"
#include "state/ContentTables.h"
#include "state/SaveData.h"
#include "story/CinematicManager.h"

namespace brisk {
namespace {

/// Long enough for a panel to settle, and for two taps not to count as a double one.
constexpr double kPause = 0.5;

struct MergeMove {
    MoveableInCastle* item = nullptr;
    TileCastle goal;
    std::size_t groupSize = 0;
};

/// The drag that makes the largest group of these alike items. It merges them, or gets two of them together.
MergeMove BestMove(const BoardCastle& board, const BoardCastle::ItemGroup& alike) {
    MergeMove best;
    for (MoveableInCastle* item : alike) {
        for (const MoveableInCastle* host : alike) {
            if (host == item) continue;
            const auto [sizeX, sizeY] = item->size;
            for (const TileCastle step : {TileCastle{0, sizeY}, {sizeX, 0}, {0, -sizeY}, {-sizeX, 0}}) {
                const TileCastle goal = host->tile + step;
                if (!item->TilesEmptyOrOccupiedByThis(goal) || board.IsTileLocked(goal)) continue;
                const std::size_t size = board.CheckMatchesNear(*item, goal).size();
                if (size > best.groupSize && goal != item->tile) best = {item, goal, size};
            }
        }
    }
    return best;
}

bool IsOnBareCastle(const Harness& game, Vec2 point) {
    return Rect{{}, game.engine().ScreenSize()}.Contains(point) && !game.engine().interface().HitTest(point);
}

}  // namespace

BoardCastle& CastleBot::board() const { return game.Get<BoardCastle>(); }

bool CastleBot::TapIfShown(std::string_view name) {
    if (!game.CanTap(name)) return false;
    game.Tap(name);
    game.Wait(kPause);
    return true;
}

bool CastleBot::GetToTheCastle() {
    if (game.engine().SceneName() == "Gameplay") {
        LevelBot(game, levelStyle, static_cast<std::uint64_t>(++levelsPlayed)).PlayLevel();
    } else if (game.engine().SceneName() != "MainMenu") {
        game.EnterCastle();
    } else if (game.Get<GameStartManager>().IsCurtainClosed() || !game.Get<CinematicManager>().IsIdle()) {
        if (!TapIfShown("DialogButton")) game.Wait(0.2);
    } else {
        return false;
    }
    return true;
}

bool CastleBot::CloseSomething() {
    if (TapIfShown("RewardCollect")) return true;
    if (!game.Get<GameStartManager>().isUIOpen) return TapIfShown("ItemClose");
    for (const std::string& name : game.Buttons()) {
        const bool closes = name.ends_with("Close") || name.ends_with("Cancel") || name == "Back";
        if (closes && !name.starts_with("HintPanel")) return TapIfShown(name);
    }
    return false;
}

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
    BringTilesIntoView(game, {tile, tile + TileCastle{2, 2}, tile - TileCastle{1, 1}});
    const auto grip = held ? GripOn(*held) : std::nullopt;
    if (!grip || !IsOnBareCastle(game, game.ToScreen(*grip))) return false;
    taps == 2 ? game.DoubleTap(game.ToScreen(*grip)) : game.Tap(game.ToScreen(*grip));
    game.Wait(kPause);
    return true;
}

bool CastleBot::Activate(ClickableInCastle* building) {
    if (!building) return false;
    const int roomID = building->roomID, before = board().StateOfRoom(roomID);
    if (!building->isActivated && !Touch(building->object(), building->tile, 1)) return false;
    game.WaitUntil([&] { return board().StateOfRoom(roomID) != before; }, 2.5);
    return true;
}

bool CastleBot::ActivateCrystal() { return Activate(board().FindActiveCrystal()); }
bool CastleBot::OpenDoor() { return Activate(board().FindActiveDoor()); }

bool CastleBot::OpenSomething() {
    for (const MoveableInCastle* item : board().GetMoveabalesInUnlockedRooms()) {
        const std::string& type = board().Tables().moveables.GetType(item->Tag());
        if ((type == "Cages" || type == "Chests") && Touch(item->object(), item->tile, 1)) {
            game.Wait(1);
            return true;
        }
    }
    return false;
}

bool CastleBot::Move(MoveableInCastle& moved, TileCastle goal) {
    const Ref<MoveableInCastle> item = moved;
    BringTilesIntoView(game, {item->tile, goal});
    const auto grip = item ? GripOn(item->object()) : std::nullopt;
    if (!grip) return false;

    const Vec2 way = board().TilePosition(goal) - board().TilePosition(item->tile);
    const Vec2 from = game.ToScreen(*grip), to = game.ToScreen(*grip + way);
    if (IsOnBareCastle(game, from) && IsOnBareCastle(game, to)) {
        game.Drag(from, to);
    } else if (Touch(item->object(), item->tile, 1)) {
        // Too far for one drag: a selected item goes where the floor is tapped.
        TapTile(game, goal);
    }
    game.Wait(1);
    return !item || item->tile == goal;
}

bool CastleBot::MergeItems(const std::function<bool(const std::string&)>& isWanted) {
    const auto alikeTo = [this](const std::string& tag) {
        BoardCastle::ItemGroup alike = board().GetMoveabalesInUnlockedRooms();
        std::erase_if(alike, [&](const MoveableInCastle* item) { return item->Tag() != tag || !item->canMove; });
        return alike;
    };
    std::map<std::string, int> counts;
    for (const std::string& tag : board().GetMoveabaleTagsInUnlockedRooms()) ++counts[tag];

    for (const auto& [tag, count] : counts) {
        if (count < smallestMerge || !board().HasNextTag(tag) || (isWanted && !isWanted(tag))) continue;
        // The second drag follows at once, so that a pair that cannot grow is not shuffled about for ever.
        for (int drags = 0; drags < 2; ++drags) {
            const MergeMove move = BestMove(board(), alikeTo(tag));
            if (!move.item || !Move(*move.item, move.goal)) break;
            if (std::cmp_greater_equal(move.groupSize, smallestMerge)) return true;
        }
    }
    return false;
}

bool CastleBot::MergeEggs() {
    return MergeItems([this](const std::string& tag) { return board().families.IsEgg(tag); });
}

bool CastleBot::OrderWork() {
    if (!board().AvailableCreatureWithEnergyExists()) return false;
    for (const ClickableInCastle* box : board().BuildingsOfKind(ClickableObjectType::furnitureGenerator)) {
        if (box->IsAvailableForWork() && !box->takenByCreature && Touch(box->object(), box->tile, 2)) return true;
    }
    return false;
}

bool CastleBot::BuyFromShop(const std::string& tag) {
    ShopPrices prices(game.save(), board().Tables().shopItems);
    const int purse = prices.GetPriceType(tag) ? game.save().coins : game.save().hardCurrency;
    if (purse < prices.GetPrice(tag) || !TapIfShown("Shop")) return false;
    game.Tap("ShopBuy_" + tag);
    game.Wait(kPause);
    TapIfShown("Back");
    return true;
}

bool CastleBot::StartLevel() {
    if (game.save().lives <= 0) {
        constexpr double kSecondsForALife = 1800;
        game.Away(kSecondsForALife);
        game.Wait(2);
        return true;
    }
    return TapIfShown("Play") && TapIfShown("ConfirmPlay");
}

std::string CastleBot::Situation() const {
    const SaveData& save = game.save();
    return fmt::format("scene {}, tutorial step {}, level {}, {} keys, {} mana, {} gems; buttons: {}; texts: {}",
                       game.engine().SceneName(), save.tutorialStep, save.level, save.levelKeys, save.scoreCastle,
                       save.hardCurrency, fmt::join(game.Buttons(), ", "), fmt::join(game.Texts(), " | "));
}

}  // namespace brisk
