/*
 * Checks two rules without starting a game: PastimeAt, which turns weights and a share from 0 to 1
 * into a pastime, and FreeTileAround, which searches a CastleFloor outwards from a point. The
 * floor is laid by hand and the caller's predicate decides which tiles count as free. Fixed seeds
 * make the random choices repeatable, so results can be compared tile by tile.
 */
#include "castle/creatures/rules/CreatureRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "castle/rules/CastleFloor.h"
#include "platform/services/Random.h"
#include "state/ContentTables.h"

namespace brisk {
namespace {

TEST(Pastimes, FollowTheBandsOfTheWeights) {
    // The share is scaled by the sum of the weights. With four weights of 2 the sum is 8, so 0.24
    // gives 1.92, inside the first band, and 0.26 gives 2.08, just into the second. A zero weight
    // has no band even at share 0, and a sum of zero yields nothing.
    const struct {
        Weights weights;
        float share;
        Pastime expected;
    } cases[] = {
        {{2, 2, 2, 2}, 0.24f, Pastime::roam}, {{2, 2, 2, 2}, 0.26f, Pastime::wait},
        {{2, 2, 2, 2}, 0.6f, Pastime::work},  {{2, 2, 2, 2}, 0.99f, Pastime::fetch},
        {{0, 10, 0, 0}, 0, Pastime::wait},    {{0, 0, 0, 8}, 0, Pastime::fetch},
        {{}, 0.5f, Pastime::nothing},
    };
    for (const auto& each : cases) EXPECT_EQ(PastimeAt(each.weights, each.share), each.expected) << each.share;
}

/// Two open rooms side by side, and a fogged one beyond them.
struct Strolling : testing::Test {
    Strolling() {
        floor.tileVerDelta = {-35.2f, 16.6f};
        floor.LayFloor({60, 8}, {{0, 0, 0, 7, 7}, {1, 8, 0, 51, 7}, {2, 52, 0, 59, 7}}, states);
    }

    std::optional<TileCastle> From(TileCastle tile, const std::function<bool(TileCastle)>& isFree) {
        return FreeTileAround(floor, floor.TilePosition(tile), isFree, random);
    }

    std::vector<int> states{RoomState::open, RoomState::open, RoomState::fogged};
    CastleFloor floor;
    Random random{1};
};

TEST_F(Strolling, WandersAllOverItsRoomAndKeepsOffTheFurniture) {
    floor.SetEmpty({{3, 3}, {2, 2}}, false);
    std::set<TileCastle> visited;
    TileCastle at{6, 6};
    for (int stroll = 0; stroll < 1000; ++stroll) {
        const TileCastle next = From(at, [](TileCastle) { return true; }).value();
        ASSERT_NE(next, at);
        ASSERT_EQ(floor.GetRoomNumber(next), 0);
        ASSERT_TRUE(floor.emptyTiles[next]);
        visited.insert(at = next);
    }
    // Room 0 spans columns and rows 0 to 7, 64 tiles, less the 2 by 2 block of furniture.
    EXPECT_EQ(visited.size(), 60u);
}

TEST_F(Strolling, LooksEverFartherButNeverIntoTheFog) {
    EXPECT_EQ(From({1, 1}, [](TileCastle tile) { return tile.column >= 12; }), (TileCastle{12, 1}));
    EXPECT_EQ(From({1, 1}, [](TileCastle tile) { return tile.column >= 50; }), (TileCastle{50, 0}));
    // The fog starts one column away, yet no tile is returned.
    EXPECT_EQ(From({51, 1}, [](TileCastle tile) { return tile.column >= 52; }), std::nullopt);
}

TEST(Crowds, ACrowdSentOutFromOnePointInOneGoLooksAtEachTileAFewTimesAndLandsAsOneByOne) {
    CastleFloor floor;
    floor.tileVerDelta = {-35.2f, 16.6f};
    const std::vector<int> states{RoomState::open};
    floor.LayFloor({100, 100}, {{0, 0, 0, 99, 99}}, states);
    const glm::vec2 point = floor.TilePosition({50, 50});

    // Each takes the tile that it is given, as a creature does; the last few find none.
    const auto sendOut = [&](SearchProgress* progress, long& asked) {
        CastleGrid<bool> taken({100, 100}, false);
        // Both runs start from the same seed and an empty grid, so their landings can be compared
        // one by one.
        Random random(7);
        std::vector<std::optional<TileCastle>> landed;
        for (int creature = 0; creature < 10'050; ++creature) {
            const auto isFree = [&](TileCastle tile) { return ++asked, !taken[tile]; };
            landed.push_back(FreeTileAround(floor, point, isFree, random, progress));
            if (landed.back()) taken[*landed.back()] = true;
        }
        return landed;
    };
    long askedAlone = 0, askedTogether = 0;
    SearchProgress progress;
    const auto alone = sendOut(nullptr, askedAlone);
    EXPECT_TRUE(sendOut(&progress, askedTogether) == alone);
    // 10,050 creatures share 10,000 tiles.
    EXPECT_EQ(std::ranges::count_if(alone, [](const auto& tile) { return !tile; }), 50);
    EXPECT_LT(askedTogether, 100 * 10'050);
}

}  // namespace
}  // namespace brisk
