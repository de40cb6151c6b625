/*
 * Checks the castle's rules on plain values, with no running game. Many tests go down a table of
 * cases and name the failing one in the message. Families and scene values are read from the
 * shipped files, which are also broken on purpose, one spot at a time, to see the complaint. The
 * floor tests lay boards of their own, and the sign tests work on bare rectangles.
 */
#include <gmock/gmock.h>

#include "castle/rules/Buildings.h"
#include "castle/rules/CastleFloor.h"
#include "castle/rules/CastleScene.h"
#include "castle/rules/MergeRules.h"
#include "castle/rules/Outline.h"
#include "castle/rules/SignRoom.h"
#include "platform/engine/Math.h"
#include "platform/services/Json.h"
#include "state/ContentTables.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

std::string FamiliesText() { return fixtures::BytesOf(BRISKLOWE_SOURCE_DIR "/assets/castle/families.json"); }

TEST(MergeRules, FiveGiveTwoAndTheRestComeBack) {
    // Each yield is the number of results and of items that come back. Three and four give one
    // result. From five on, each full five gives two and the rest returns, even if it would make a
    // three: 8 gives 2 and 3 back, 16 gives 6 and 1 back.
    const std::pair<int, MergeYield> cases[] = {{3, {1, 0}}, {4, {1, 1}}, {5, {2, 0}},  {6, {2, 1}},
                                                {8, {2, 3}}, {9, {2, 4}}, {10, {4, 0}}, {16, {6, 1}}};
    for (const auto& [group, yield] : cases) EXPECT_EQ(YieldOf(group), yield) << group;
}

TEST(MergeRules, EachKindOfChainEndsInItsOwnWay) {
    const Families families = Families::Read(Json::Parse(FamiliesText(), "families"));
    // Just one of these can be drawn: the second is of a higher level and the third is not in the
    // pull. So the box has a certain result.
    const std::vector<DataMoveable> items = {{.tag = "drawn", .level = 1, .isInRandomPull = true},
                                             {.tag = "too fine", .level = 2, .isInRandomPull = true},
                                             {.tag = "kept out", .level = 1}};
    const RunningEvent event{.eventShellTag = "shell", .eventEggTag = "egg"};
    const struct {
        std::string tag;
        std::optional<RunningEvent> event;
        // An empty list is not the same as none: the highest chair and an event item without its
        // event give an empty one, a ruin gives std::nullopt.
        std::optional<Tags> results;
    } cases[] = {
        {"Castle_Chair_01", {}, Tags{"Castle_Chair_02"}},
        {"Castle_Chair_07", {}, Tags{}},
        {families.essenceDarkTags.back(), {}, families.essenceSmallTags},
        {families.garbBoxTags.back(), {}, Tags{"drawn"}},
        {families.garbPlankTags.back(), {}, families.garbPlankDropTags},
        {families.garbPotTags.back(), {}, families.garbPotDropTags},
        {families.eventMergeTags.back(), {}, Tags{}},
        {families.eventMergeTags.back(), event, Tags{"shell"}},
        {families.eventWinTags.back(), event, Tags{"egg"}},
        {"Elf_Egg_Shell", {}, Tags{"Elf_Egg_01"}},
        {"Elf_Egg_01", {}, Tags{"Elf_01"}},
        {"Super_Egg_Shell", {}, Tags{"Super_Egg"}},
        {"Super_Egg", {}, Tags{"Many_Creatures"}},
        {"Random_Egg", {}, Tags{"Random_Creature"}},
        {"Basket_Eggs", {}, Tags{}},
        {"Castle_Ruins_01", {}, std::nullopt},
    };
    for (const auto& [tag, running, results] : cases) {
        EXPECT_EQ(MergeResultsOf(tag, families, items, running), results) << tag;
    }
}

TEST(MergeRules, ABrokenFamiliesFileIsNamedWithItsFault) {
    // What to replace, what to put there, and a part of the expected complaint. The first case
    // takes a key away by renaming it; the second lets a chair stand in two families.
    const std::array<std::string, 3> cases[] = {
        {"\"ruinTags\"", "\"ruins\"", "ruinTags"},
        {"\"Castle_Table_01\"", "\"Castle_Chair_01\"", "Castle_Chair_01 stands in another family too"},
    };
    for (const auto& [good, bad, complaint] : cases) {
        std::string text = FamiliesText();
        text.replace(text.find(good), good.size(), bad);
        EXPECT_THAT([&] { Families::Read(Json::Parse(text, "families")); },
                    testing::ThrowsMessage<DataError>(HasSubstr(complaint)));
    }
}

TEST(CastleScene, ABrokenValueIsNamedWithItsFault) {
    const std::string text = fixtures::BytesOf(BRISKLOWE_SOURCE_DIR "/assets/castle/scene.json");
    // The unbroken file is read first, so the complaints below come from the replaced text alone.
    EXPECT_EQ(CastleScene::Read(Json::Parse(text, "scene")).tileVerDelta, Vec2(-35.2f, 16.6f));
    // Values of the right type can be refused too: a tileVerDelta that leans to the right, a speed
    // of 0, and a zoom out limit that does not fit the other limits.
    const std::array<std::string, 3> cases[] = {
        {"\"tileVerDelta\": [-35.2, 16.6]", "\"tileVerDelta\": [35.2, 16.6]", "tileVerDelta"},
        {"\"boardOffset\": [284, 418]", "\"boardOffset\": [284]", "boardOffset"},
        {"\"itemsMovementSpeed\": 15", "\"itemsMovementSpeed\": 0", "itemsMovementSpeed"},
        {"\"cameraZoomOutLimit\": 980", "\"cameraZoomOutLimit\": 800", "zoom limits"},
        {"\"doubleTapTime\": 0.3,", "", "doubleTapTime"},
    };
    for (const auto& [good, bad, complaint] : cases) {
        std::string broken = text;
        ASSERT_NE(broken.find(good), std::string::npos) << good;
        broken.replace(broken.find(good), good.size(), bad);
        EXPECT_THAT([&] { CastleScene::Read(Json::Parse(broken, "scene")); },
                    testing::ThrowsMessage<DataError>(HasSubstr(complaint)));
    }
}

/// Two open rooms of three by three side by side, then a fogged one, with sky all around.
struct Floor : testing::Test, CastleFloor {
    Floor() {
        tileVerDelta = {-35.2f, 16.6f};
        // A room is given as its id, its first column and row, and its last column and row. The
        // board of 11 by 5 leaves a rim of sky around them.
        LayFloor({11, 5}, {{0, 1, 1, 3, 3}, {1, 4, 1, 6, 3}, {2, 7, 1, 9, 3}}, states);
    }

    // The floor goes on reading this vector after LayFloor: writing open for room 2 makes its
    // tiles usable at once. It has to live as long as the floor is used.
    std::vector<int> states{1, 1, 0};
};

TEST_F(Floor, AFootprintNeedsFreeOpenTilesOfOneRoom) {
    MakeBlank({1, 3});
    blockedTiles[{6, 3}] = true;
    // A block is its anchor, then its columns and rows. In turn: a free one; one across rooms 0
    // and 1; one over the blank (1, 3); the blocked tile; fog; sky; off the board; and one that
    // runs over its far corner.
    const std::pair<TileBlock, bool> cases[] = {
        {{{1, 1}, {2, 2}}, true},  {{{3, 1}, {2, 2}}, false}, {{{1, 2}, {1, 2}}, false},  {{{6, 3}, {1, 1}}, false},
        {{{7, 1}, {1, 1}}, false}, {{{0, 0}, {1, 1}}, false}, {{{-4, 2}, {1, 1}}, false}, {{{10, 4}, {2, 2}}, false},
    };
    for (const auto& [block, fits] : cases) {
        EXPECT_EQ(HasSpaceFor(block), fits) << block.anchor.column << ", " << block.anchor.row;
    }
    EXPECT_TRUE(IsTileInFog({7, 1}));
    states[2] = RoomState::open;
    EXPECT_TRUE(HasSpaceFor({{7, 1}, {1, 1}}));
}

TEST_F(Floor, TheNearestPlaceIsSoughtBeyondTheRoomButNeverInFog) {
    SetEmpty({{5, 2}, {1, 1}}, false);
    const TileCastle step = FindEmptyPlaceNear({5, 2}).value() - TileCastle{5, 2};
    EXPECT_EQ(std::abs(step.column) + std::abs(step.row), 1);

    SetEmpty(RoomBlock(1), false);
    // With room 1 full, the fogged (7, 2) is right beside the start, yet the search goes three
    // columns back to (3, 2) in room 0.
    EXPECT_EQ(FindEmptyPlaceNear({6, 2}), (TileCastle{3, 2}));
    SetEmpty(RoomBlock(0), false);
    EXPECT_EQ(FindEmptyPlaceNear({6, 2}), std::nullopt);
}

TEST(FreePlaces, TheFirstTileOfTheBoardIsNeverOne) {
    CastleFloor floor;
    const std::vector<int> states{1};
    floor.LayFloor({2, 2}, {{0, 0, 0, 1, 1}}, states);
    // (0, 0) is free but is passed over; the next tile in the run is one row on, not one column.
    EXPECT_EQ(floor.FindEmptyPlaceOnAllBoard(), (TileCastle{0, 1}));
    floor.SetEmpty({{0, 1}, {2, 1}}, false);
    floor.SetEmpty({{1, 0}, {1, 1}}, false);
    EXPECT_TRUE(floor.HasSpaceFor({{0, 0}, {1, 1}}));
    EXPECT_EQ(floor.FindEmptyPlaceOnAllBoard(), std::nullopt);
    EXPECT_EQ(floor.FindEmptyPlaceNear({0, 0}), std::nullopt);
}

TEST(FreePlaces, ManySoughtFromOneTileInARowAreThoseFoundOneByOne) {
    // Wider than the outward search reaches, so that the last places come from the run down the board.
    const std::vector<int> states{1};
    const auto placeAll = [&](PlaceSearches* searches) {
        CastleFloor floor;
        floor.tileVerDelta = {-35.2f, 16.6f};
        floor.LayFloor({100, 60}, {{0, 0, 0, 99, 59}}, states);
        std::vector<std::optional<TileCastle>> places;
        // 1667 items of two tiles and 3333 of one ask for 6667 tiles of 6000, so the board fills
        // up and some searches must find nothing.
        for (int item = 0; item < 5000; ++item) {
            const Footprint size = item % 3 == 0 ? Footprint{2, 1} : Footprint{1, 1};
            places.push_back(floor.FindEmptyPlaceNear({50, 30}, size, searches));
            if (places.back()) floor.SetEmpty({*places.back(), size}, false);
        }
        return places;
    };
    PlaceSearches searches;
    const auto oneByOne = placeAll(nullptr);
    EXPECT_TRUE(placeAll(&searches) == oneByOne);
    EXPECT_GT(std::ranges::count_if(oneByOne, [](const auto& place) { return !place; }), 0);
}

TEST_F(Floor, APointBelongsToTheDiamondAroundIt) {
    const Vec2 centre = TilePosition({4, 2});
    // A point is inside while |x| / 35.2 + |y| / 16.6 stays below 1. (34, 0) gives 0.97; (19, 9)
    // gives 1.08, which is over the edge into the next column, and (19, -9) into the row before.
    EXPECT_EQ(TileAt(centre + Vec2(34, 0)), (TileCastle{4, 2}));
    EXPECT_EQ(TileAt(centre + Vec2(0, -16)), (TileCastle{4, 2}));
    EXPECT_EQ(TileAt(centre + Vec2(19, 9)), (TileCastle{5, 2}));
    EXPECT_EQ(TileAt(centre + Vec2(19, -9)), (TileCastle{4, 1}));
}

TEST_F(Floor, WallsFollowEachRoomAndColumnsStandWhereTheyTurn) {
    // A tile has walls only where its neighbour is not of its room, and both sides of a border get
    // their own: (3, 2) and (4, 2) face each other.
    EXPECT_THAT(OutlineAt(tileRoomNumber, {2, 2}).walls, IsEmpty());
    EXPECT_THAT(OutlineAt(tileRoomNumber, {3, 2}).walls, ElementsAre(TileSide::rightUp));
    EXPECT_THAT(OutlineAt(tileRoomNumber, {4, 2}).walls, ElementsAre(TileSide::leftDown));
    EXPECT_THAT(OutlineAt(tileRoomNumber, {2, 1}).columns, IsEmpty());

    MakeBlank({1, 1});
    EXPECT_THAT(OutlineAt(tileRoomNumber, {1, 2}).columns, ElementsAre(ColumnPosition::down, ColumnPosition::right));
    for (TileCastle tile : {TileCastle{2, 1}, {3, 2}}) MakeBlank(tile);
    // Now (3, 1) has blanks on two sides, room 1 on the third and sky on the fourth, so it is
    // walled all round with a column at each corner.
    EXPECT_THAT(OutlineAt(tileRoomNumber, {3, 1}).walls, SizeIs(4));
    EXPECT_THAT(OutlineAt(tileRoomNumber, {3, 1}).columns, SizeIs(4));
}

TEST(RoomRules, TheNextDoorIsTheOneThatTakesKeysOrLiesBehindTheFog) {
    std::vector<RoomCastleTypeClass> rooms(6);
    rooms[1] = {.keysRequired = 1, .doorCastleLayout = {{.connectedRoom = 0}}};
    rooms[4] = {.keysRequired = 4, .doorCastleLayout = {{.connectedRoom = 3}}};
    rooms[5] = {.keysRequired = 5, .doorCastleLayout = {{.connectedRoom = 4}}};
    // States go by room id. The first case passes over room 1, though it is at -1 like room 4, and
    // takes the 4 keys of room 4. In the second, room 4 is fogged and the door behind it, to room
    // 5, asks 5. Where no further door follows, the answer is 0.
    const std::pair<std::vector<int>, int> cases[] = {
        {{1, -1, 1, 1, -1, -2}, 4}, {{1, 1, 1, 1, 0, -2}, 5}, {{0, -1, 1, 1, 1, 1}, 0}, {{1, 1, 1, 1, 1, 0}, 0}};
    for (const auto& [states, keys] : cases) EXPECT_EQ(NextDoorKeys(rooms, states), keys);
}

TEST(SignRoom, ASignSlidesAwayFromTheSideButtonsAndInFromTheEdges) {
    const Rect screen{{0, 0}, {720, 1280}};
    // At their height the buttons leave free what lies between 136 and 600. A sign from 100 to 300
    // moves right by 136 - 100 = 36; one from 500 to 700 moves left by 700 - 600 = 100.
    const Rect leftButton{{0, 900}, {136, 1060}}, rightButton{{600, 900}, {720, 1000}};
    const auto sign = [](float left, float bottom) { return Rect{{left, bottom}, {left + 200, bottom + 60}}; };
    struct Case {
        Rect sign;
        float shift;
    } cases[] = {
        {sign(300, 950), 0},           // nothing in the way
        {sign(100, 950), 36},          // out from behind the left button
        {sign(500, 980), -100},        // and the right one
        {sign(100, 1100), 0},          // above the buttons
        {sign(-80, 1100), 80},         // in from the left edge
        {sign(560, 1100), -40},        // and from the right
        {sign(-150, 950), 0},          // off the screen by more than half: it stays with its building
        {sign(600, 980), -200},        // far behind the right button, but still on the screen
        {{{50, 950}, {650, 990}}, 0},  // wider than the room between the buttons
    };
    // With the last argument false the sign is not brought in from the screen's edge; the table
    // below expects 80 for the same sign.
    EXPECT_FLOAT_EQ(SidewaysRoom(sign(-80, 1100), std::array{leftButton}, screen, false), 0);
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(SidewaysRoom(c.sign, std::array{leftButton, rightButton}, screen), c.shift)
            << c.sign.min.x << ", " << c.sign.min.y;
    }
}

TEST(SignRoom, ASignUnderTheTopBarMovesToItsNearerSide) {
    const Rect screen{{0, 0}, {720, 1280}}, bar{{0, 1100}, {720, 1250}}, lowBar{{0, 1000}, {720, 1100}};
    const auto sign = [](float bottom) { return Rect{{300, bottom}, {500, bottom + 60}}; };
    const auto room = [&](const Rect& shown, std::initializer_list<Rect> covers) {
        return UpOrDownRoom(shown, std::vector(covers), screen);
    };
    // The sign reaches from 1080 to 1140 and the bar from 1100 to 1250, so 40 down is nearer than
    // 170 up.
    EXPECT_FLOAT_EQ(room(sign(1080), {bar}), -40);
    EXPECT_FLOAT_EQ(room(sign(1090), {lowBar}), 10);
    EXPECT_FLOAT_EQ(room(sign(1200), {bar}), -160);  // above it would leave the screen
    EXPECT_FLOAT_EQ(room(sign(900), {bar}), 0);
    EXPECT_FLOAT_EQ(room(Rect{{800, 1120}, {900, 1180}}, {bar}), 0);

    // A card hanging below the bar, and a narrow counter beside it: the sign goes where none of them is.
    const Rect card{{140, 900}, {580, 1100}}, counter{{20, 1040}, {160, 1100}};
    EXPECT_FLOAT_EQ(room(sign(1080), {bar, card}), -240) << "up out of the card would be under the bar";
    EXPECT_FLOAT_EQ(room(sign(880), {bar, card}), -40);
    EXPECT_FLOAT_EQ(room(Rect{{0, 1020}, {130, 1060}}, {bar, card, counter}), -20);
    EXPECT_FLOAT_EQ(room(Rect{{600, 1020}, {700, 1060}}, {bar, card, counter}), 0) << "beside the card";
    EXPECT_FLOAT_EQ(room(sign(1080), {}), 0);
}

TEST(SignRoom, OnlyBubblesThatWouldCoverEachOtherMoveAndTheFrontOneStays) {
    const auto bubble = [](float x, float y) { return Rect::Around({x, y}, {50, 25}); };
    EXPECT_THAT(SpreadBubbles(std::array{bubble(0, 0), bubble(60, 10)}), ElementsAre(Vec2(), Vec2()));

    // The bubbles at the sides each overlap the one at (0, 0) but not each other. The lowest on
    // the screen stays, though it is second in the list.
    const std::array crowd{bubble(35, 17), bubble(0, 0), bubble(-35, 17)};
    const std::vector<Vec2> offsets = SpreadBubbles(crowd);
    EXPECT_EQ(offsets[1], Vec2());
    // All pairs are tried, as a bubble that makes room for one could be pushed onto another.
    for (std::size_t one = 0; one < crowd.size(); ++one) {
        for (std::size_t other = one + 1; other < crowd.size(); ++other) {
            const Rect a = crowd[one].Moved(offsets[one]);
            const Rect b = crowd[other].Moved(offsets[other]);
            EXPECT_FALSE(a.Overlaps(b)) << one << " and " << other;
        }
    }
}

}  // namespace
}  // namespace brisk
