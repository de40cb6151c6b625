/*
 * Plays through the items that give something up when tapped or damaged: chests, baskets, a cage
 * and ruins, and also purchases and the reserve for what finds no place. The tests lay out a few
 * items, act on them, and then count what is on the board or read the save. Several break off in
 * the middle with Reopen or Kill, so that the results must come from what was saved and not from
 * an animation that ran to its end.
 */
#include "castle/CastleGame.h"
#include "castle/ClickableInCastle.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "state/ContentTables.h"

namespace brisk {
namespace {

using testing::ElementsAre;

using SpecialItems = CastleGame;

TEST_F(SpecialItems, AChestGivesAllItHoldsEvenIfTheGameIsQuitHalfway) {
    Begin({{"Castle_Chest_02", 36, 29}});
    Tap({36, 29}, 1);
    // Between these bounds the chest is caught halfway. If it had given nothing or everything,
    // reopening would prove little.
    ASSERT_GT(Count(), 3);
    ASSERT_LT(Count(), 24);
    Reopen();
    EXPECT_EQ(Count(), 24);
    EXPECT_GE(Count("Castle_Treasure_02"), 3);
    const auto isShell = [&](const auto* item) { return Contains(board().families.eggShellTags, item->Tag()); };
    EXPECT_EQ(std::ranges::count_if(board().AllItems(), isShell), 1);
    ExpectSoundFloor();
}

TEST_F(SpecialItems, AChestIsEmptiedBeforeTheCastleIsSavedForALevel) {
    Begin({{"Castle_Chest_01", 36, 29}});
    // No wait after the tap, so the chest is still giving when the level is asked for.
    Tap({36, 29}, 0);
    game.Tap("Play");
    game.Wait(0.4);
    game.Tap("ConfirmPlay");
    ASSERT_TRUE(game.WaitUntil([&] { return !board().isActive; }, 2));
    // Slots without an item have an empty tag, so the tags with text are the items saved.
    EXPECT_EQ(std::ranges::count_if(save().moveableTag, HasText), 24);
}

TEST_F(SpecialItems, TallThingsFromAChestDoNotStandInFrontOfOneAnother) {
    Begin({{"Castle_Chest_04", 30, 38}});
    Tap({30, 38}, 3);
    ASSERT_EQ(Count(), 24);
    for (const auto* item : board().AllItems()) {
        // Looks one column and one row further on, from (30,38) to (31,39). Finding the item
        // itself is fine, since a large one may cover that tile too.
        const MoveableInCastle* behind = board().ItemCovering(item->tile + TileCastle{1, 1});
        EXPECT_TRUE(!behind || behind == item) << item->object().Name();
    }
}

TEST_F(SpecialItems, ARoyalChestCostsGemsAndAddsEggsAndChestsToWhatAChestHolds) {
    save().hardCurrency = 80;
    Begin({{"Castle_Royale_01", 36, 29}});
    Tap({36, 29});
    // The tap alone opens nothing: the chest is still the one item until the button is pressed.
    EXPECT_EQ(Count(), 1);
    game.Tap("RoyaleChestOpen");
    game.Wait(3);
    // 80 less 5 makes the price 75 gems.
    EXPECT_EQ(save().hardCurrency, 5);
    // The 24 of an ordinary chest, plus two chests and three eggs.
    EXPECT_EQ(Count(), 29);
    EXPECT_EQ(Count("Castle_Chest_01"), 2);
    const auto isEgg = [&](const auto* item) { return Contains(board().families.basket01DropTags, item->Tag()); };
    EXPECT_EQ(std::ranges::count_if(board().AllItems(), isEgg), 3);
}

TEST_F(SpecialItems, APurchaseIsNeverWrittenWithoutItsItem) {
    save().coins = 100;
    Begin({});
    game.Wait(3);
    ASSERT_TRUE(board().CreateShopItem("Castle_Chair_01", 100, 0));
    // Killed with no wait after the purchase, so the coins and the chair must already be saved
    // together.
    game.Kill();
    game.Launch();
    game.EnterCastle();
    EXPECT_EQ(save().coins, 0);
    EXPECT_EQ(Count("Castle_Chair_01"), 1);
}

TEST_F(SpecialItems, ABasketGivesItsEggsAndItsScoreEvenIfTheGameIsQuitHalfway) {
    Begin({{"Basket_Eggs2", 36, 29}});
    Tap({36, 29}, 0);
    // Stops at five of the 29 eggs, so most are still owed when the game closes.
    ASSERT_TRUE(game.WaitUntil([&] { return Count() == 5; }));
    Reopen();
    EXPECT_EQ(Count(), 29);
    for (const auto* egg : board().AllItems()) EXPECT_TRUE(Contains(board().families.basket02DropTags, egg->Tag()));
    // The basket's score is there once and in full, despite the break.
    EXPECT_EQ(save().scoreCastle, board().Tables().moveables.GetScore("Basket_Eggs2"));
}

TEST_F(SpecialItems, ACageFreesItsPrisoner) {
    save().roomStates[45] = RoomState::open;
    Begin({{"Prison_Green", 31, 16}});
    Tap({31, 16}, 1.5);
    EXPECT_EQ(Count(), 0);
    ASSERT_EQ(board().creatures.size(), 1u);
    EXPECT_EQ(board().creatures[0]->creatureTag, "Dragon01_01");
}

TEST_F(SpecialItems, ACursedRuinLosesItsCurseThenItsStrengthAndThenBreaks) {
    Begin({{"Castle_Ruins_02", 36, 29, 3, 1, 1}});
    const auto hit = [&](int damage) {
        ItemAt({36, 29}).Damage(damage);
        game.Wait(1.5);
    };
    // The curse takes the whole blow: it turns into one dark essence and the 3 hit points stay.
    hit(2);
    EXPECT_EQ(Count("Castle_EssenceDark_01"), 1);
    EXPECT_EQ(ItemAt({36, 29}).hitPoints, 3);
    EXPECT_EQ(ItemAt({36, 29}).view.sprite->look, Look::normal);
    hit(2);
    // The ruin, the essence and two pieces of garbage.
    EXPECT_EQ(Count(), 4) << "one piece of garbage for each point";

    // One hit point is left, so a blow of 2 breaks the ruin, and reopening at once cuts the
    // breaking short.
    ItemAt({36, 29}).Damage(2);
    Reopen();
    EXPECT_EQ(Count("Castle_Ruins_01"), 3);
    // Four things, less the broken ruin, plus three lower ones: the last blow adds no garbage.
    EXPECT_EQ(Count(), 6);

    // The lowest ruin breaks into one of each garbage, and now and then an egg shell.
    const std::vector<std::string> garbage{"Castle_Box_01", "Castle_Plank_01", "Castle_Pot_01"};
    // Earlier blows have left garbage already, so each kind is compared with its count before the
    // break.
    std::vector<int> before;
    for (const std::string& tag : garbage) before.push_back(Count(tag));
    const auto ruins = board().AllItems();
    (*std::ranges::find(ruins, "Castle_Ruins_01", &MoveableInCastle::Tag))->Damage(5);
    Reopen();
    EXPECT_EQ(Count("Castle_Ruins_01"), 2);
    for (std::size_t kind = 0; kind < garbage.size(); ++kind) EXPECT_EQ(Count(garbage[kind]), before[kind] + 1);
    // Six less the broken ruin plus three pieces is 8, or 9 with a shell.
    EXPECT_THAT(Count(), testing::AllOf(testing::Ge(8), testing::Le(9)));
}

TEST_F(SpecialItems, ALaterCurseShowsItsBarAgainstThePointsItWasGiven) {
    Begin({{"Castle_Chair_01", 36, 29}});
    board().CurseMoveableItem(&ItemAt({36, 29}), 3);
    ItemAt({36, 29}).Damage(1);
    game.Wait(0.4);
    // Points left over points given: 3 less 1 is 2.
    EXPECT_EQ(ItemAt({36, 29}).view.hitPointBar.label->GetText(), "2/3");
}

TEST_F(SpecialItems, WhatFindsNoPlaceWaitsInTheReserveAndComesOutInOrder) {
    Begin({});
    Crowd();
    const int coins = save().coins = 500;
    EXPECT_FALSE(board().CreateShopItem("Castle_Chair_01", 100, 0));
    // A refused purchase must cost nothing.
    EXPECT_EQ(save().coins, coins);
    board().CreateNewMoveableFromShop("Castle_Vase_02", true);
    board().CreateNewMoveableFromShop("Castle_Chair_02", false);
    Reopen();
    const TileCastle reserve = board().reserveItem->tile;
    // The board is still full, so the tap brings the notice and the reserve keeps both items in
    // order.
    Tap(reserve);
    EXPECT_TRUE(Shows("floating_no_space"));
    EXPECT_THAT(save().itemsInReserve, ElementsAre("Castle_Vase_02", "Castle_Chair_02"));

    // Selling frees one tile, which the item that has waited longest then takes.
    Tap({36, 29});
    game.Tap("ItemSell");
    Tap(reserve);
    EXPECT_EQ(TagAt({36, 29}), "Castle_Vase_02");
    EXPECT_THAT(save().itemsInReserve, ElementsAre("Castle_Chair_02"));
    EXPECT_EQ(save().scoreCastle, 0);
}

}  // namespace
}  // namespace brisk
