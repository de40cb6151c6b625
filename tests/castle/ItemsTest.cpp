/*
 * Plays with the castle's items through a simulated finger and checks what is left on the floor
 * and in the save. A test lays its items with Begin, acts through Drag, Tap or a separate Press,
 * MoveTo and Release, lets game time run, and then asks the board by tile or by tag. Where an
 * outcome must already be stored, Reopen follows and the questions are put to the castle that was
 * loaded again.
 */
#include <set>

#include "castle/CastleGame.h"
#include "platform/engine/Camera.h"
#include "platform/services/Random.h"
#include "state/ContentTables.h"

namespace brisk {
namespace {

const std::string chair = "Castle_Chair_01", betterChair = "Castle_Chair_02", vase = "Castle_Vase_01";
const std::string longBed = "Castle_Bed_03";  // two columns by one row when it faces left

/// Alike items in a bent line that begins beside (36, 29), and one more at (34, 28) to bring there.
std::vector<SavedItem> GroupOf(int count, const std::string& tag) {
    // Neighbours in this list share a side, so any beginning of it is one connected group. It has
    // seven tiles, which limits count to 8; more would read past its end.
    constexpr TileCastle line[] = {{37, 29}, {38, 29}, {38, 30}, {39, 30}, {40, 30}, {40, 29}, {40, 28}};
    std::vector<SavedItem> items{{tag, 34, 28}};
    for (int i = 0; i < count - 1; ++i) items.push_back({tag, line[i].column, line[i].row});
    return items;
}

using Items = CastleGame;

TEST_F(Items, AGroupShinesUnderTheFingerAndMergesWhereItIsDropped) {
    Begin(GroupOf(3, chair));
    BringTilesIntoView(game, {{34, 28}, {36, 29}});
    game.Press(TilePoint(game, {34, 28}));
    game.MoveTo(TilePoint(game, {36, 29}));
    EXPECT_TRUE(ItemAt({38, 29}).isHighlightedPotentialMatch);
    game.MoveTo(TilePoint(game, {36, 28}));
    EXPECT_FALSE(ItemAt({38, 29}).isHighlightedPotentialMatch) << "corners do not connect";

    game.MoveTo(TilePoint(game, {36, 29}));
    game.Release();
    // After 0.3 seconds the three chairs are gone and the result has not come yet, so the floor is
    // empty; 0.2 later it stands on the tile of the drop.
    game.Wait(0.3);
    EXPECT_EQ(Count(), 0);
    game.Wait(0.2);
    EXPECT_EQ(TagAt({36, 29}), betterChair);
    EXPECT_EQ(save().scoreCastle, board().Tables().moveables.GetScore(betterChair));
    EXPECT_EQ(board().currentState, CastleState::boardAvailable);
}

TEST_F(Items, TheBoardStopsForALevelTwoFramesAfterItWasAskedAndWakesAfterIt) {
    Begin(GroupOf(3, chair));
    board().MakeBoardIdle();
    EXPECT_TRUE(ItemAt({34, 28}).isStopped);
    // Checked before each frame runs: still active right after the request and after one frame,
    // inactive after the second.
    for (bool isActive : {true, true, false}) {
        EXPECT_EQ(board().isActive, isActive);
        game.Frame();
    }
    board().LoadReferences();
    EXPECT_TRUE(board().isActive);
    Drag({34, 28}, {36, 29});
    EXPECT_EQ(Count(betterChair), 1);
}

TEST_F(Items, EightGiveTwoAndThreeBackEvenIfTheGameIsQuitAtOnce) {
    Begin(GroupOf(8, chair));
    // The drop lands on a chair of the line, not beside it. Eight make one five, which gives two
    // better chairs, and three chairs are left over; only the two results score.
    Drag({34, 28}, {37, 29}, 0);
    ASSERT_EQ(Count(), 0);
    Reopen();
    EXPECT_EQ(Count(betterChair), 2);
    EXPECT_EQ(Count(chair), 3);
    EXPECT_EQ(save().scoreCastle, 2 * board().Tables().moveables.GetScore(betterChair));
}

TEST_F(Items, ThreeEggsHatchAndTheTopLevelDoesNotMerge) {
    std::vector<SavedItem> items = GroupOf(3, "Random_Egg");
    // Column 36 stays free, so the drag to it would complete a connected row of three, 36 to 38,
    // if this level could merge.
    for (int column : {35, 37, 38}) items.push_back({"Castle_Vase_07", column, 27});
    Begin(items);
    Drag({35, 27}, {36, 27});
    EXPECT_EQ(Count("Castle_Vase_07"), 3);

    Drag({34, 28}, {36, 29}, 0);
    Reopen();
    EXPECT_EQ(Count("Random_Egg"), 0);
    ASSERT_EQ(board().creatures.size(), 1u);
    EXPECT_EQ(board().creatures[0]->creatureTag, "Mage01_01");
}

TEST_F(Items, SuperEggsHatchFourteenCreaturesOfTheFirstLevel) {
    Begin(GroupOf(3, "Super_Egg"));
    Drag({34, 28}, {36, 29}, 2);
    EXPECT_EQ(Count("Super_Egg"), 0);
    ASSERT_EQ(board().creatures.size(), 14u);
    std::set<std::string> kinds;
    for (const auto& creature : board().creatures) {
        EXPECT_EQ(board().Tables().creatures.GetLevel(creature->creatureTag), 1);
        kinds.insert(creature->creatureTag);
    }
    EXPECT_GT(kinds.size(), 1u) << "each is drawn anew";
}

/// December's event hatches dragons. Its merges run until the 14th and its hatching from the 21st.
struct EventItems : CastleGame {
    // Without a store there are no offers, whose popup would come between.
    EventItems() : CastleGame({.settings = R"({"storeUnreachable": true})"}) {}

    void MergeOn(int day, int count, const std::string& tag) {
        save().level = 121;
        save().roomStates[6] = RoomState::open;
        // The shift is counted from the 26th: day 2 gives -24 days, or -2073600 seconds, and day
        // 26 gives none. The level and the room are written to the save before this restart.
        game.Restart((day - 26) * 24 * 3600);
        Begin(GroupOf(count, tag));
        game.Wait(1);
        game.Tap("EventPanelClose");
        game.Wait(0.5);
        Drag({34, 28}, {36, 29});
    }
};

TEST_F(EventItems, AMergeBringsAnEventItemForEachResult) {
    MergeOn(2, 5, chair);
    EXPECT_EQ(Count(betterChair), 2);
    EXPECT_EQ(Count("Castle_EventMerge_01"), 2);
}

TEST_F(EventItems, TheTopEventItemsBecomeTheEventsShellAndBreedNoMore) {
    MergeOn(2, 3, "Castle_EventMerge_03");
    EXPECT_EQ(TagAt({36, 29}), "Dragon01_Egg_Shell");
    EXPECT_EQ(Count(), 1);
}

TEST_F(EventItems, TheEventsEggsHatchOneMoreWhileItsHatchingLasts) {
    // On the 26th the hatching has begun and the merges are over: the three eggs give their one
    // creature and a bonus one, and no event item appears.
    MergeOn(26, 3, "Dragon01_Egg_01");
    EXPECT_EQ(board().creatures.size(), 2u);
    EXPECT_EQ(Count("Castle_EventMerge_01"), 0);
    EXPECT_TRUE(Shows("floating_bonus_creature"));
}

TEST_F(Items, ATallItemIgnoresATremorAndThenGoesToTheTileUnderTheFinger) {
    Begin({{"Castle_Wardrobe_05", 35, 28}});
    BringTilesIntoView(game, {{35, 28}, {38, 29}});
    // One column and one row further on lies straight above the wardrobe's own tile, so the finger
    // takes the picture by its upper part. If that grip were kept as an offset, the last drop
    // would end on (37, 28), not on (38, 29).
    const Vec2 top = TilePoint(game, {36, 29});
    game.Drag(top, top + Vec2(8, 0));
    EXPECT_EQ(TagAt({35, 28}), "Castle_Wardrobe_05");
    game.Drag(top, TilePoint(game, {38, 29}));
    EXPECT_EQ(TagAt({38, 29}), "Castle_Wardrobe_05");
}

TEST_F(Items, ADropPushesASmallItemAsideButNotACursedOrLargeOne) {
    // Behind the tile stand the strength, two grey counts and whether the item faces left. The
    // second vase is cursed, and the bed covers (37, 28) and (38, 28).
    Begin({{chair, 35, 28}, {vase, 36, 28}, {vase, 36, 29, 0, 2, 2}, {longBed, 37, 28, 0, 0, 0, true}});
    Drag({35, 28}, {36, 28});
    EXPECT_EQ(TagAt({36, 28}), chair);
    // Neither of these two drops may succeed, and the chair has to be back on (36, 28) for the
    // second one to find it there.
    Drag({36, 28}, {36, 29});
    Drag({36, 28}, {37, 28});
    EXPECT_EQ(TagAt({36, 28}), chair);
    Drag({36, 29}, {36, 30});
    EXPECT_TRUE(ItemAt({36, 29}).IsGrey());
    EXPECT_EQ(Count(), 4);
    ExpectSoundFloor();
}

TEST_F(Items, ATapOnTheFloorMovesTheSelectedItemButAPanDoesNot) {
    Begin(GroupOf(3, chair));
    PanTo(game, board().TilePosition({34, 28}));
    Tap({34, 28});
    const Vec2 before = board().cameraMain->object().Position();
    // The finger goes up by 60 on bare floor, so the camera goes down. The chair stays selected
    // through it, and the last tap relies on that.
    game.Drag(TilePoint(game, {35, 30}), TilePoint(game, {35, 30}) + Vec2(0, 60));
    EXPECT_LT(board().cameraMain->object().Position().y, before.y - 20);
    EXPECT_EQ(TagAt({34, 28}), chair);

    Tap({36, 29}, 1);
    EXPECT_EQ(TagAt({36, 29}), betterChair);
}

TEST_F(Items, ASecondTapDeselectsAndATapOnAnotherItemTakesItsPlace) {
    Begin({{chair, 35, 28}, {vase, 36, 29}});
    Tap({35, 28});
    EXPECT_TRUE(game.CanTap("ItemSell"));
    Tap({35, 28});
    EXPECT_FALSE(game.CanTap("ItemSell"));
    Tap({35, 28});
    Tap({33, 32});
    EXPECT_FALSE(game.CanTap("ItemSell")) << "so does a tap on a building";

    // With the chair selected, the tapped vase is not selected but gives way: the chair takes its
    // tile and the vase is pushed to another.
    Tap({35, 28});
    Tap({36, 29});
    EXPECT_EQ(TagAt({36, 29}), chair);
    EXPECT_EQ(Count(vase), 1);
    ExpectSoundFloor();
}

TEST_F(Items, ACutSceneThatBeginsDuringADragSendsTheItemHome) {
    Begin({{chair, 35, 28}});
    BringTilesIntoView(game, {{35, 28}, {36, 29}});
    game.Press(TilePoint(game, {35, 28}));
    game.MoveTo(TilePoint(game, {36, 29}));
    // The board is locked while the item is in the air. The release must bring it home and must
    // not set the state back to available.
    board().currentState = CastleState::boardLocked;
    game.Release();
    game.Wait(1);
    EXPECT_EQ(ItemAt({35, 28}).object().Position(), board().TilePosition({35, 28}));
    EXPECT_EQ(board().currentState, CastleState::boardLocked);
}

TEST_F(Items, ALostFocusInTheMiddleOfADragLeavesTheItemOnASoundPlaceAndTheBoardFree) {
    Begin(GroupOf(3, chair));
    BringTilesIntoView(game, {{34, 28}, {36, 28}, {37, 29}});
    game.Press(TilePoint(game, {34, 28}));
    game.MoveTo(TilePoint(game, {36, 28}));
    game.engine().SetFocused(false);
    game.Wait(0.5);
    game.engine().SetFocused(true);
    game.Wait(1);
    EXPECT_EQ(Count(chair), 3);
    // Either tile is right. (36, 28) touches the line only at a corner, so no merge can have used
    // up the chairs.
    EXPECT_TRUE(TagAt({34, 28}) == chair || TagAt({36, 28}) == chair);
    EXPECT_EQ(board().currentState, CastleState::boardAvailable);
    ExpectSoundFloor();

    Drag(TagAt({34, 28}) == chair ? TileCastle{34, 28} : TileCastle{36, 28}, {36, 29});
    EXPECT_EQ(TagAt({36, 29}), betterChair);
}

TEST_F(Items, SellingPaysAndFreesTheTiles) {
    Begin({{longBed, 36, 29}});
    const int coins = save().coins;
    Tap({36, 30});
    game.Tap("ItemSell");
    ExpectSoundFloor();
    Reopen();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(save().coins, coins + board().Tables().moveables.GetSellSC(longBed));
}

TEST_F(Items, ALongItemTurnsOnlyWhereItFits) {
    Begin({{longBed, 36, 29, 0, 0, 0, true}});
    Crowd();
    const int count = Count();
    Tap({36, 29});
    game.Tap("ItemRotate");
    EXPECT_TRUE(ItemAt({36, 29}).isLeft);
    ExpectSoundFloor();

    // This tap lets go of the bed, as otherwise the tap on (37, 30) would be an order to move it
    // there. With that neighbour sold, the bed turns onto (37, 29) and (37, 30).
    Tap({36, 29});
    Tap({37, 30});
    game.Tap("ItemSell");
    Tap({36, 29});
    game.Tap("ItemRotate");
    EXPECT_EQ(ItemAt({37, 29}).size, (Footprint{1, 2}));
    EXPECT_EQ(Count(), count - 1);
    ExpectSoundFloor();
}

TEST_F(Items, AShuffledCastleNeverOverlapsAndComesBackExactly) {
    Begin({{longBed, 34, 27, 0, 0, 0, true},
           {"Castle_Sofa_04", 34, 28},
           {"Castle_Table_07", 36, 27},
           {"Castle_Table_05", 38, 27, 0, 0, 0, true},
           {"Castle_Wardrobe_06", 36, 29},
           {chair, 34, 29},
           {vase, 35, 29, 0, 1, 3, true},
           {"Castle_Ruins_02", 38, 29, 1},
           {betterChair, 35, 30}});
    // A fixed seed makes the 50 taps and 100 drags the same in each run. The nine tags all differ,
    // so nothing can merge and the count has to stay nine.
    Random chance(7);
    const auto anyTile = [&] { return TileCastle{chance.Range(34, 39), chance.Range(27, 31)}; };
    for (int move = 0; move < 150; ++move) {
        const TileCastle from = anyTile();
        move % 3 == 0 ? Tap(from, 0.4) : Drag(from, anyTile(), 0.1);
        if (game.CanTap("ItemRotate")) game.Tap("ItemRotate");
        ExpectSoundFloor();
        ASSERT_EQ(Count(), 9);
    }

    const std::vector<SavedItem> before = board().SnapshotItems().value();
    Reopen();
    EXPECT_EQ(board().SnapshotItems(), before);
    // A cursed vase cannot be dragged, so it is still on its first tile, and its original 3 is
    // kept beside the 1 it was saved with.
    EXPECT_EQ(ItemAt({35, 29}).greyPointsOriginal, 3);
    ExpectSoundFloor();
}

TEST_F(Items, SavedItemsThatLieWhereTheyCannotAreMovedAndNoOthers) {
    // The bed covers (37, 29) too, so the first vase lies under it; the second lies on a building
    // and the third far off the board.
    Begin({{longBed, 36, 29, 0, 0, 0, true}, {vase, 37, 29}, {vase, 33, 32}, {vase, -5, 9000}, {chair, 38, 29, 7}});
    EXPECT_EQ(TagAt({36, 29}), longBed);
    EXPECT_EQ(TagAt({38, 29}), chair);
    EXPECT_FALSE(ItemAt({38, 29}).IsAvailableForWork()) << "only ruins have strength";
    EXPECT_EQ(Count(vase), 3);
    EXPECT_TRUE(game.Logged("item is in the wrong position, fixing... : Castle_Vase_01"));
    ExpectSoundFloor();
}

TEST_F(Items, FiveAlikeGetABubbleUntilOneIsGone) {
    std::vector<SavedItem> items;
    for (int column = 34; column < 39; ++column) {
        items.push_back({"Castle_Vase_07", column, 27});
        // Even columns go to row 29 and odd ones to row 31, so no two chairs touch: the hint
        // counts alike items wherever they lie. The five vases are of the top level and get none.
        items.push_back({chair, column, column % 2 == 0 ? 29 : 31});
    }
    Begin(items);
    game.Wait(20);
    EXPECT_TRUE(ItemAt({36, 29}).view.hintBar);
    EXPECT_FALSE(ItemAt({34, 27}).view.hintBar);

    Tap({34, 29});
    game.Tap("ItemSell");
    game.Wait(0.2);
    EXPECT_FALSE(ItemAt({36, 29}).view.hintBar);
}

}  // namespace
}  // namespace brisk
