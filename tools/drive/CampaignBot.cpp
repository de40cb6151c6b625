/*
 * Plays the whole campaign in simulated days. PlayUntil finishes the tutorial and then alternates
 * visits with absences until the goal holds. A visit mixes levels with housework, and Settle runs
 * between the acts to clear the view and compare the room states with those last seen. The goals
 * read these remembered states, so a room counts as open only once the diary has been written.
 */
#include "drive/CampaignBot.h"

#include <fmt/format.h>

#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/rules/MergeRules.h"
#include "drive/TutorialBot.h"
#include "meta/GameStartManager.h"
#include "platform/desktop/Clocks.h"
#include "state/ContentTables.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

constexpr double kHour = 3600, kDay = 24 * kHour;
constexpr double kMostDaysForARoom = 20;
constexpr double kLongestSceneSeconds = 600;
/// Shares of the floor that are free: below the first any three are merged, below the second things are sold.
constexpr double kCrowded = 0.45, kCramped = 0.25;
/// More would bring boxes faster than anyone can merge what is in them.
constexpr std::size_t kMostCreatures = 12;
/// Treasures are worth more the longer they are merged, but a player does not wait for ever.
constexpr int kTreasureLevelToCash = 4;

/// Doors lead to these, and they are not open from the start.
std::vector<int> RoomsOfKeys(const BoardCastle& board) {
    std::vector<int> rooms;
    for (int id = 0; id < std::ssize(board.castleRoomLayout); ++id) {
        const RoomCastleTypeClass& room = board.castleRoomLayout[id];
        if (!room.doorCastleLayout.empty() && room.roomState < RoomState::fogged) rooms.push_back(id);
    }
    return rooms;
}

}  // namespace

Habits Habits::Casual() {
    // Fields not named here keep their defaults, so a casual player also plays four levels a
    // visit.
    return {.visitingHours = {12, 21},
            .carelessLevels = 0.15,
            .minutesAVisit = 4,
            .secondsToThink = 4,
            .waitsForFive = false,
            .runsErrands = false,
            .quitsAtNight = true};
}

CampaignBot::CampaignBot(Harness& game, Habits habits)
    : game(game), castle(game), habits(std::move(habits)), chance(game.NewSeed()), began(game.clock().Now()) {}

BoardCastle& CampaignBot::board() const { return game.Get<BoardCastle>(); }

void CampaignBot::PlayToTheEnd() {
    PlayUntil([this] {
        return std::ranges::all_of(RoomsOfKeys(board()), [this](int id) { return roomStates[id] == RoomState::open; });
    });
}

void CampaignBot::PlayUntilOpen(int roomID) {
    PlayUntil([this, roomID] {
        // Checked inside the goal, which is first called after the tutorial, and before the number
        // is used as an index.
        if (std::ranges::count(RoomsOfKeys(board()), roomID) == 0)
            throw DriveError(fmt::format("no key opens room {}", roomID));
        return roomStates[roomID] == RoomState::open;
    });
}

void CampaignBot::PlayUntil(std::function<bool()> goal) {
    isDone = std::move(goal);
    TutorialBot(game).PlayToTheEnd();
    // Copied after the tutorial, so that rooms opened during it never look like a change and stay
    // out of the diary.
    roomStates = game.save().roomStates;
    for (Visit(); !isDone(); Visit()) {
        // Counts from the last crystal, or from the bot's start while the diary is empty. With a
        // crystal on day 12.5, the bot gives up after a visit that ends past day 32.5.
        const double lastOpening = diary.empty() ? 0 : diary.back().crystal.day;
        if (Now().day - lastOpening > kMostDaysForARoom) {
            throw DriveError(fmt::format("no room has opened for {} days; the next door takes {} keys; {}",
                                         kMostDaysForARoom, board().GetNextDoorKeys(), castle.Situation()));
        }
        GoAway();
    }
}

void CampaignBot::Visit() {
    // Half the housework comes first, while the creatures are fresh, and half after the levels.
    KeepHouse(habits.minutesAVisit / 2);
    for (int level = 0; level < habits.levelsAVisit && game.save().lives > 0 && !isDone(); ++level) {
        const bool isCareless = chance.Value() < habits.carelessLevels;
        castle.levelStyle = isCareless ? LevelBot::Style::random : LevelBot::Style::goalSeeking;
        // This only taps the level open. The Settle after it plays the level, through
        // GetToTheCastle, so the style has to be set before.
        castle.StartLevel();
        Settle();
        if (OpenRoom()) KeepHouse(1);
    }
    if (habits.runsErrands && !isDone()) RunErrands();
    KeepHouse(habits.minutesAVisit / 2);
}

void CampaignBot::GoAway() {
    const DateParts now = game.clock().Now().Parts();
    // Finds the first visiting hour later than the current one, which needs the hours sorted and
    // not empty. With 8, 13 and 20, leaving at 13:30 gives 7 hours less 30 minutes, so 6.5 hours;
    // leaving at 21:10 is past the last, and 24 + 8 - 21 = 11 hours less 10 minutes leads to the
    // next morning.
    const auto next = std::ranges::upper_bound(habits.visitingHours, now.hour);
    const bool isNight = next == habits.visitingHours.end();
    const int hours = (isNight ? 24 + habits.visitingHours.front() : *next) - now.hour;
    const double seconds = hours * kHour - now.minute * 60;
    isNight&& habits.quitsAtNight ? game.Restart(seconds) : game.Away(seconds);
    game.Wait(3);
}

void CampaignBot::KeepHouse(double minutes) {
    const double end = game.engine().Time() + minutes * 60;
    // The time is only checked between chores, so the last one may run over. Settle comes before
    // the first chore and after each one, and so the goal is tested on fresh room states.
    for (Settle(); !isDone() && game.engine().Time() < end && DoAChore(); Settle()) game.Wait(habits.secondsToThink);
}

void CampaignBot::Settle() {
    // The open-panel test comes last and keeps the loop waiting when something covers the castle
    // but nothing could be tapped. At 0.2 s a round it gives up after 3000 rounds; time spent
    // inside the calls, such as a whole level, is not counted.
    for (int acts = 0; castle.GetToTheCastle() || castle.CloseSomething() || game.Get<GameStartManager>().isUIOpen;
         ++acts) {
        constexpr double kGlance = 0.2;
        if (acts * kGlance > kLongestSceneSeconds) throw DriveError("the castle stays covered: " + castle.Situation());
        game.Wait(kGlance);
    }
    WriteDiary();
}

bool CampaignBot::OpenRoom() { return castle.ActivateCrystal() || castle.OpenDoor(); }

bool CampaignBot::DoAChore() {
    // Holding out for the bonus merge ends above twelve creatures; from the thirteenth on the
    // smallest merge is taken, which brings the number down.
    const bool waitsForFive = habits.waitsForFive && board().creatures.size() <= kMostCreatures;
    // The order is the priority: the first chore that succeeds ends the chain, and the next call
    // starts again from the top. Opening boxes and emptying the reserve, which fill the floor,
    // need more than a quarter of it free.
    return OpenRoom() || castle.CollectQuests() || castle.MergeEggs() ||
           castle.MergeCreatures(waitsForFive ? bonusMerge : smallestMerge) || CashIn() ||
           (FreeFloor() > kCramped && (castle.OpenSomething() || castle.TakeFromReserve())) || Tidy() ||
           KeepCreaturesBusy();
}

bool CampaignBot::Tidy() {
    const bool takesThree = !habits.waitsForFive || IsCrowded() || board().NeedMoreMana();
    if (castle.MergeFive() || (takesThree && castle.MergeItems())) return true;
    const BoardCastle& floor = board();
    const auto isClutter = [&](const std::string& tag) { return !floor.families.IsEgg(tag); };
    // Reached only when no merge was made. Eggs are never sold as clutter, since they can still
    // become creatures.
    return FreeFloor() < kCramped && castle.Sell(isClutter);
}

bool CampaignBot::CashIn() {
    const auto& table = board().Tables().moveables;
    return castle.Sell([&](const std::string& tag) {
        return tag.starts_with("Castle_Match3_") ||
               (table.GetType(tag) == "Treasures" && table.GetLevel(tag) >= kTreasureLevelToCash);
    });
}

bool CampaignBot::KeepCreaturesBusy() {
    // False here means that no chore is left, which ends the housework. Otherwise the bot gives an
    // order or waits 3 seconds for the creatures to go on by themselves.
    if (board().IsAllCreaturesAsleep()) return false;
    if (!habits.runsErrands || !(castle.OrderRepair() || castle.OrderWork())) game.Wait(3);
    return true;
}

void CampaignBot::RunErrands() {
    if (castle.StartCoinLevel()) {
        Settle();
        game.Wait(2);  // for the payout
        Settle();
    }
    const int today = game.clock().Now().Parts().day;
    // The day is noted before anything is bought, so the shop is visited once a day even if
    // nothing could be had. The initial -1 matches no day.
    if (std::exchange(lastShoppingDay, today) == today) return;
    constexpr int kMostEggsADay = 3;
    for (const std::string egg : {"Random_Egg", "Mage01_Egg_01"}) {
        for (int bought = 0; bought < kMostEggsADay && castle.BuyFromShop(egg); ++bought) Settle();
    }
    BuyWhatCompletesAMerge();
}

void CampaignBot::BuyWhatCompletesAMerge() {
    std::map<std::string, int> counts;
    for (const std::string& tag : board().GetMoveabaleTagsInUnlockedRooms()) ++counts[tag];
    const auto& goods = board().Tables().shopItems.dataShopItems;
    // The table ends with the finest.
    for (auto good = goods.rbegin(); good != goods.rend(); ++good) {
        // Only tags that are one short of a bonus merge qualify, so a single purchase completes
        // it. At most one is made; if it is refused, the next good is tried.
        const bool isWanted = !good->isCreature && good->priceSC > 0 && counts[good->tag] == bonusMerge - 1;
        if (isWanted && castle.BuyFromShop(good->tag)) return;
    }
}

void CampaignBot::WriteDiary() {
    const SaveData& save = game.save();
    for (int id = 0; id < std::ssize(roomStates); ++id) {
        const int state = save.roomStates[id];
        // The exchange stores the new state even when the room is then skipped, so each change is
        // handled once.
        if (std::exchange(roomStates[id], state) == state || state < RoomState::fogged) continue;
        // Keeps the first moment only. A room seen fogged on day 3 and open on day 5 gets door 3
        // and crystal 5; one that jumps straight to open gets the same moment for both.
        doorsOpened.try_emplace(id, Now());
        if (state != RoomState::open) continue;
        const auto creatures = static_cast<int>(board().creatures.size());
        diary.push_back({id, doorsOpened[id], Now(), save.scoreCastle, creatures, FreeFloor()});
    }
}

RoomOpening::Moment CampaignBot::Now() const {
    return {game.save().level - SaveData::firstCampaignLevel, TotalSeconds(game.clock().Now() - began) / kDay};
}

double CampaignBot::FreeFloor() const {
    const BoardCastle& floor = board();
    int tiles = 0, free = 0;
    for (int id = 0; id < std::ssize(floor.castleRoomLayout); ++id) {
        // Rooms that are closed or not playable count neither as floor nor as free space. 100 free
        // tiles out of 400 give 0.25.
        if (floor.StateOfRoom(id) != RoomState::open || floor.castleRoomLayout[id].notplayablearea) continue;
        for (const TileCastle tile : floor.RoomBlock(id)) {
            tiles += floor.HasFloor(tile);
            free += floor.HasSpaceFor({tile, {}});
        }
    }
    return static_cast<double>(free) / tiles;
}

bool CampaignBot::IsCrowded() const { return FreeFloor() < kCrowded; }

}  // namespace brisk
