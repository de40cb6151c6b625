/*
 * Checks what stands over the things of the castle: hint bubbles, value bars, and the daily quest
 * counts that purchases move. The bubble tests mostly lay items out with Begin, wait until
 * BoardHintManager has filled mergeFiveCombination, wait a little more, and then compare the
 * bubbles' rectangles in pairs. Other tests call ShowHintBubble themselves, so that bubbles
 * outside the manager's list are placed too. The bar tests call the board's update methods with a
 * timer text and read the fill and label from the view.
 */
#include <cmath>

#include "castle/BoardHintManager.h"
#include "castle/CastleGame.h"
#include "castle/ClickableInCastle.h"
#include "castle/Picking.h"
#include "castle/views/Signs.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ui/Text.h"
#include "support/ShownBox.h"

namespace brisk {
namespace {

struct SignsAndHints : CastleGame {
    /// Six alike chairs, two rows of three, once the board has hinted at them.
    const std::vector<Ref<MoveableInCastle>>& HintAClusterOfSix() {
        // Six tiles that touch, (34,27) to (36,28), leave the bubbles little room, which is what
        // the overlap checks need. The caller gets a reference to the manager's own list and not a
        // copy, so later waits may change what it sees.
        std::vector<SavedItem> chairs;
        for (int column = 34; column <= 36; ++column) {
            for (int row = 27; row <= 28; ++row) chairs.push_back({"Castle_Chair_01", column, row});
        }
        Begin(chairs);
        game.Wait(21);
        return game.Get<BoardHintManager>().mergeFiveCombination;
    }
};

TEST_F(SignsAndHints, FiveAlikeThingsAreHintedAtAndFourAreNot) {
    std::vector<SavedItem> chairs;
    // Every second tile of one row: alike things count together without touching.
    for (int column : {34, 36, 38, 40}) chairs.push_back({"Castle_Chair_01", column, 27});
    Begin(chairs);
    // Longer than the 21 that is enough for five chairs below, so an empty list means no hint and
    // not a hint still to come.
    game.Wait(25);
    EXPECT_THAT(game.Get<BoardHintManager>().mergeFiveCombination, testing::IsEmpty());

    // The fifth chair stands off the row, three rows further on. The vector still holds the first
    // four, so the restarted game is laid out with all five.
    chairs.push_back({"Castle_Chair_01", 34, 30});
    game.Restart();
    Begin(chairs);
    game.Wait(21);
    EXPECT_THAT(game.Get<BoardHintManager>().mergeFiveCombination, testing::SizeIs(5));
}

TEST_F(SignsAndHints, EachOfAClusterOfAlikeThingsHasABubbleOfItsOwnThatCanBeRead) {
    const auto& hinted = HintAClusterOfSix();
    // The loops below would pass over an empty list without checking anything, so the size has to
    // be asserted first.
    ASSERT_THAT(hinted, testing::SizeIs(6));
    game.Wait(1);

    std::vector<Rect> boxes;
    for (const auto& item : hinted) {
        ASSERT_TRUE(item && item->view.hintBar && item->view.hintBar->IsActive());
        boxes.push_back(fixtures::ShownBox(*item->view.hintBar));
        // Still over its own item, near enough that its tail points there.
        const Vec2 moved = item->view.hintBar->Position() - item->object().Position() - item->view.Overhead();
        // The offset is measured from the bubble's usual place, the item's position plus
        // Overhead(). Sideways it may be one bubble width either way; moved.y keeps its sign, so
        // it is the rise that is limited, to two bubble heights.
        EXPECT_LE(std::abs(moved.x), BubbleBox().Size().x) << item->object().Name();
        EXPECT_LE(moved.y, 2 * BubbleBox().Size().y) << item->object().Name();
    }
    // Starting the inner loop at one + 1 takes each pair once and never a box with itself: six
    // boxes make 15 pairs.
    for (std::size_t one = 0; one < boxes.size(); ++one) {
        for (std::size_t other = one + 1; other < boxes.size(); ++other) {
            EXPECT_FALSE(boxes[one].Overlaps(boxes[other]))
                << hinted[one]->object().Name() << " and " << hinted[other]->object().Name();
        }
    }
}

TEST_F(SignsAndHints, BubblesKeepTheirWordsLargeEnoughToReadAndApartWhenTheCameraDrawsBack) {
    const auto& hinted = HintAClusterOfSix();
    ASSERT_THAT(hinted, testing::SizeIs(6));
    const Camera& camera = *board().cameraMain;
    const Vec2 middle = game.engine().ScreenSize() * 0.5f;
    // The first pass measures the view as it starts, the second the same board after twelve
    // pinches about the middle of the screen.
    for (const int pinches : {0, 12}) {
        for (int pinch = 0; pinch < pinches; ++pinch) game.Pinch(middle, -300);
        game.Wait(1);
        // Has to be read after the pinches, since they change the scale.
        const float screenPerWorld = camera.ToScreen().x.x;
        std::vector<Rect> boxes;
        for (const auto& item : hinted) {
            const Text& words = *item->view.hintBar->GetInChildren<Text>();
            // Height of the letters on the screen: font size, times the length of the text's y
            // axis in the world, times screen units per world unit. A size of 40 at world scale
            // 0.5 gives 20 at one screen unit per world unit and passes; at 0.8 it gives 16 and
            // fails.
            EXPECT_GE(words.style.size * Length(words.object().World().y) * screenPerWorld, 17) << pinches;
            boxes.push_back(fixtures::ShownBox(*item->view.hintBar));
        }
        for (std::size_t one = 0; one < boxes.size(); ++one) {
            for (std::size_t other = one + 1; other < boxes.size(); ++other) {
                EXPECT_FALSE(boxes[one].Overlaps(boxes[other])) << pinches << ": " << one << " and " << other;
            }
        }
    }
}

// A chest at the screen's edge, a little of it in sight: its bubble stands whole over it rather than not at all, and a
// chest wholly out of sight has none.
TEST_F(SignsAndHints, ALoneBubbleComesInWholeOverItsItemAtTheScreensEdge) {
    Begin({{"Castle_Chest_01", 36, 27}});
    MoveableInCastle& chest = ItemAt({36, 27});
    chest.ShowHintBubble(HintBubble::open);
    Camera& camera = *board().cameraMain;
    const Vec2 screen = game.engine().ScreenSize();
    const Rect whole{{}, screen};
    const Vec2 foot = chest.object().Position();
    const float screenPerWorld = camera.ToScreen().x.x;
    struct Case {
        // Negative values lie left of the screen, values above its width right of it. At 20
        // outside, part of the chest still reaches in; at 300 none does.
        float footAt;  ///< across the screen, in screen units
        bool isShown;
    };
    for (const Case& at :
         {Case{-20, true}, Case{screen.x + 20, true}, Case{-300, false}, Case{screen.x + 300, false}}) {
        // The camera's position shows at the middle of the screen, so it is moved away from the
        // chest by the distance wanted between the two. On a screen 1000 wide at 2 screen units
        // per world unit, footAt -20 gives (500 + 20) / 2 = 260 to the right, which puts the chest
        // 520 left of the middle, at -20.
        camera.object().SetPosition(foot + Vec2((screen.x / 2 - at.footAt) / screenPerWorld, 0));
        game.Wait(1);
        const Object& bubble = *chest.view.hintBar;
        // Proves the camera really went there; otherwise the cases would test some other spot.
        ASSERT_NEAR(camera.WorldToScreen(foot).x, at.footAt, 1);
        // Showing and hiding is done on the "face" child, so the bubble object itself says nothing
        // about being in sight.
        const Object& face = *bubble.FindChild("face");
        EXPECT_EQ(face.IsActive(), at.isShown) << at.footAt;
        if (!at.isShown) continue;
        // The mapping turns the box into screen units, the units of the rectangle it is compared
        // with.
        const Rect box = fixtures::ShownBox(face, [&](const Rect& area) { return camera.ToScreen()(area); });
        // With both corners inside, the whole box is inside. The margin of 1 allows for rounding.
        EXPECT_TRUE(whole.Grown(1).Contains(box.min) && whole.Grown(1).Contains(box.max)) << at.footAt;
        // Its tail still points down at the chest.
        EXPECT_LT(std::abs(box.Centre().x - at.footAt), box.Size().x) << at.footAt;
    }
}

TEST_F(SignsAndHints, BubblesOfOtherHintsBesideAHintedClusterKeepClearOfItsBubblesAndOfEachOther) {
    std::vector<SavedItem> items;
    for (int column = 34; column <= 36; ++column) {
        for (int row = 27; row <= 28; ++row) items.push_back({"Castle_Chair_01", column, row});
        // Three vases in the row next to the chairs are too few for the manager, so its list stays
        // at six and their bubbles have to be asked for.
        items.push_back({"Castle_Vase_07", column, 29});
    }
    Begin(items);
    game.Wait(21);
    ASSERT_THAT(game.Get<BoardHintManager>().mergeFiveCombination, testing::SizeIs(6));
    // As a lesson marks three of a kind, or a chest is marked for opening.
    for (int column = 34; column <= 36; ++column) ItemAt({column, 29}).ShowHintBubble(HintBubble::mergeFive, 3);
    game.Wait(1);

    std::vector<std::pair<std::string, Rect>> boxes;
    for (const MoveableInCastle* item : board().AllItems()) {
        if (item->view.hintBar) boxes.emplace_back(item->object().Name(), fixtures::ShownBox(*item->view.hintBar));
    }
    // Six chairs and three vases. A bubble that was missing would otherwise just drop out of the
    // comparison.
    ASSERT_THAT(boxes, testing::SizeIs(9));
    for (std::size_t one = 0; one < boxes.size(); ++one) {
        for (std::size_t other = one + 1; other < boxes.size(); ++other) {
            EXPECT_FALSE(boxes[one].second.Overlaps(boxes[other].second))
                << boxes[one].first << " and " << boxes[other].first;
        }
    }
}

TEST_F(SignsAndHints, ABuildingsBubbleBesideAHintedClusterKeepsClearOfItsBubbles) {
    // Five alike around a box of furniture that waits to be carried in.
    const TileCastle boxTile{33, 32};
    std::vector<SavedItem> chairs;
    // Five tiles close beside the box, the first of them right next to it.
    for (const TileCastle tile : {TileCastle{34, 32}, {34, 31}, {35, 31}, {34, 30}, {35, 30}}) {
        chairs.push_back({"Castle_Chair_01", tile.column, tile.row});
    }
    Begin(chairs);
    ClickableInCastle* box = board().allBoardClickables[boxTile];
    ASSERT_TRUE(box);
    game.Wait(21);
    ASSERT_THAT(game.Get<BoardHintManager>().mergeFiveCombination, testing::SizeIs(5));
    box->ShowHintBubble();
    game.Wait(1);

    std::vector<std::pair<std::string, Rect>> boxes{{"the box", fixtures::ShownBox(*box->view.hintBar)}};
    for (const MoveableInCastle* item : board().AllItems()) {
        if (item->view.hintBar) boxes.emplace_back(item->object().Name(), fixtures::ShownBox(*item->view.hintBar));
    }
    // The box's own bubble is at index 0, so the loop starts at 1 and compares each chair's bubble
    // with it, not the chairs' with one another.
    for (std::size_t other = 1; other < boxes.size(); ++other) {
        EXPECT_FALSE(boxes.front().second.Overlaps(boxes[other].second)) << boxes[other].first;
    }
}

// A press on a bubble counts for its item, but only while the bubble is shown: one hidden at the screen's edge is not
// there to press.
TEST_F(SignsAndHints, APressWhereAHiddenBubbleStandsDoesNotPickItsItem) {
    std::vector<SavedItem> chairs;
    for (int column : {34, 36, 38, 40, 42}) chairs.push_back({"Castle_Chair_01", column, 27});
    Begin(chairs);
    game.Wait(22);
    const auto& hinted = game.Get<BoardHintManager>().mergeFiveCombination;
    ASSERT_THAT(hinted, testing::SizeIs(5));
    const MoveableInCastle& chair = *hinted.front();
    Object& bubble = *chair.view.hintBar;
    // Taken while the bubble is shown and used again after it is hidden, so that the two picks
    // differ in nothing else.
    const Vec2 point = bubble.Get<Collider>()->Centre();
    // Without this the last check would also pass for a point that never hit the bubble.
    ASSERT_EQ(PickAt(game.board(), point).item, &chair) << "a shown bubble is pressed for its item";

    // Hides the face alone, as happens at the screen's edge; the bubble object is not switched
    // off. The pick may then find something else or nothing, but not this chair.
    bubble.FindChild("face")->SetActive(false);
    EXPECT_NE(PickAt(game.board(), point).item, &chair);
}

TEST_F(SignsAndHints, TheCreatureHouseBarGrowsWithItsSleepers) {
    Begin({});
    for (int bought = 0; bought < 3; ++bought) board().CreateNewCreatureFromShop("Elf_01");
    game.Wait(3);
    for (const auto& creature : board().creatures) board().GoToSleep(*creature->creatureInCastle);
    game.Wait(0.5);
    // The 35 minutes expected below go with three sleepers, so the count must be right first.
    ASSERT_EQ(board().CountSleepingCreatures(), 3);
    board().UpdateCreatureHouse("00:20:00");
    // Twenty of 35 minutes are left, so 15/35 of the bar, about 0.43, is filled.
    EXPECT_FLOAT_EQ(board().creatureHouse->view.hitPointBar.fill->fillAmount, 1 - 20.0f / 35);
}

TEST_F(SignsAndHints, TheMoneyTreeMindsItsTimerOnlyOnceTheTutorialHasShownIt) {
    save().treeMoneyDaysLeft = 5;
    save().moneyTreeInit = false;
    Begin({});
    const ValueBar& bar = board().treeMoney->view.hitPointBar;
    save().tutorialStep = 9;
    board().UpdateMoneyTree("No internet");
    // At step 9 a timer text changes nothing: the fill stays 0 and the label keeps the notice. The
    // same text at step 10 fills the bar and becomes the label.
    board().UpdateMoneyTree("05:00:00");
    EXPECT_FLOAT_EQ(bar.fill->fillAmount, 0);
    EXPECT_EQ(bar.label->GetText(), game.engine().Tr("No internet"));

    save().tutorialStep = 10;
    board().UpdateMoneyTree("05:00:00");
    EXPECT_FLOAT_EQ(bar.fill->fillAmount, 1);
    EXPECT_EQ(bar.label->GetText(), "05:00:00");
}

TEST_F(SignsAndHints, OnlyTheRandomEggCountsAsABoughtEggAndNoEggAsABoughtItem) {
    Begin({});
    const auto done = [&](const char* quest) {
        const auto& tags = save().dailyQuestTypeTag;
        // Names and counts are matched by position: the index of the quest's tag is the index of
        // its count. An absent tag gives an index one past the last tag, and at() throws if that
        // lies outside the counts.
        const auto slot = std::ranges::find(tags, SavedText(quest)) - tags.begin();
        return save().dailyQuestTimesDone.at(slot);
    };
    // Counts are compared with these starting values, so what the save held before does not
    // matter.
    const int items = done("BuyItemDaily"), eggs = done("BuyEggDaily");
    for (const char* tag : {"Random_Egg", "Elf_Egg_01"}) board().CreateNewMoveableFromShop(tag, true);
    game.Wait(1);
    EXPECT_EQ(done("BuyItemDaily"), items);
    EXPECT_EQ(done("BuyEggDaily"), eggs + 1);
    // An ordinary item does raise the count, which shows that the eggs left a working counter
    // alone.
    board().CreateNewMoveableFromShop("Castle_Chair_01", true);
    game.Wait(1);
    EXPECT_EQ(done("BuyItemDaily"), items + 1);
}

}  // namespace
}  // namespace brisk
