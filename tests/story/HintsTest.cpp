/*
 * Checks the hints that the castle gives a player: which comes first, what it marks, and when it
 * gives way. Apart from the pure ordering test, the tests prepare a save, enter the castle, wait
 * for a hint type and then look at the hint panel, the bubbles over items, the hand, the arrow and
 * the pointers to far things. The save has to be prepared before the castle is entered. Several
 * tests compare screen positions with the area that the panels leave free, and the merge hints are
 * repeated on several screen shapes.
 */
#include <fmt/format.h>

#include <functional>

#include "StoryGame.h"

#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "drive/CastleTouches.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Text.h"
#include "story/rules/Hints.h"
#include "story/rules/Stage.h"

namespace brisk {
namespace {

TEST(HintOrder, FollowsTheCastlesProgress) {
    using enum Hint;
    struct Case {
        std::vector<int> roomsFourToNine;
        bool showAll;
        std::vector<Hint> expected;
    };
    // Room 4 decides between the first two rows: at 0 the list has merge and no shop, at 1 it has
    // shop and no merge. The third row asks for all hints, so merge returns beside the shop and
    // quests stands there twice.
    const std::vector<Case> cases{
        {{0, -2, -2, -2, -2, -2}, false, {crystal, door, merge, quests, playForDoors, work, play}},
        {{1, 0, -2, -2, -2, -2}, false, {crystal, door, shop, quests, work, work, play}},
        {{1, 1, 1, 0, -2, -2},
         true,
         {crystal, door, shop, quests, merge, ruins, quests, work, playForDoors, work, play}},
        {{1, 1, 1, 1, 1, -1}, false, {crystal, door, shop, quests, cursed, work, work, play}},
    };
    for (const auto& [rooms, showAll, expected] : cases) {
        // Rooms 0 to 3 are open in each case, and the six listed states follow, so that the index
        // in the finished vector is the room number.
        std::vector<int> roomStates(4, RoomState::open);
        roomStates.insert(roomStates.end(), rooms.begin(), rooms.end());
        EXPECT_EQ(HintOrder(roomStates, showAll), expected) << testing::PrintToString(rooms);
    }
}

TEST(ContextHints, AnAffordableDoorComesFirstAndStaysUntilItIsOpened) {
    StoryGame game;
    game.Graduate({4});
    game.save().roomStates[storyRoom::dragon] = RoomState::locked;
    // Keys and gems are both provided, since the test needs a door that the player can afford.
    game.save().levelKeys = 2;
    game.save().hardCurrency = 200;
    game.EnterCastle();
    game.Wait(20);
    // After 20 seconds the hint still stands and offers no button to close it, so opening the door
    // is what ends it here.
    EXPECT_TRUE(game.ShowsTerm("hint_menu_017"));
    EXPECT_FALSE(game.CanTap("HintPanelClose"));

    ASSERT_TRUE(game.bot.castle.OpenDoor());
    game.SitThroughTheScene();
    EXPECT_FALSE(game.ShowsTerm("hint_menu_017"));
    ASSERT_TRUE(game.WaitUntil([&] { return game.ShowsTerm("hint_menu_019"); }, 11));

    game.Tap("Shop");
    game.Wait(0.5);
    // ShownTarget may be null, so it is asserted before its name is read.
    ASSERT_TRUE(game.tutorial().localArrow->ShownTarget());
    EXPECT_EQ(game.tutorial().localArrow->ShownTarget()->Name(), "ShopBuy_Random_Egg");
    game.Tap("Back");
    game.Wait(0.5);
    EXPECT_TRUE(game.tutorial().IsNothingToInterrupt());
}

TEST(ContextHints, TheArrowStepsAsideForTheSelectedItemsPanel) {
    StoryGame game;
    game.Graduate({4, 5});
    game.EnterCastle();
    const TutorialArrow& arrow = *game.tutorial().tutorialArrow;
    ASSERT_TRUE(game.WaitUntil([&] { return arrow.ShownTarget() != nullptr; }, 10));

    // The item is created and its tile tapped at once, which selects it and opens its panel. The
    // arrow has to hide while that panel is open and to find a target again within a second of its
    // closing.
    TapTile(game, game.Get<BoardCastle>().CreateNewMoveableNear({35, 32}, "Castle_BookCase_02")->tile);
    game.Wait(0.6);
    ASSERT_TRUE(game.CanTap("ItemSell"));
    EXPECT_FALSE(arrow.ShownTarget());
    game.Tap("ItemClose");
    EXPECT_TRUE(game.WaitUntil([&] { return arrow.ShownTarget() != nullptr; }, 1));
}

TEST(ContextHints, AtTheRightEdgeTheHandReachesLeftAndStaysInSight) {
    StoryGame game;
    game.Graduate({4});
    game.EnterCastle();
    game.Wait(1);
    Object& hand = game.tutorial().morganaHand->object();
    const Camera& camera = *game.Get<BoardCastle>().cameraMain;
    const Vec2 screen = game.engine().ScreenSize();
    std::vector<bool> mirrored;
    // The middle, the right edge and the left edge of the screen, as fractions of its width. At
    // 0.97 the hand must be mirrored; at 0.03 it must not be, as there it has room to the right.
    for (const float x : {0.5f, 0.97f, 0.03f}) {
        hand.Show();
        hand.SetPosition(camera.ScreenToWorld({screen.x * x, screen.y / 2}));
        // What is tested is the pose as drawn, so a frame has to be drawn after the hand has moved
        // and before the scale is read. A negative horizontal scale means mirrored.
        game.Draw();
        mirrored.push_back(hand.FindChild("finger")->DrawnPose().scale.x < 0);
    }
    EXPECT_THAT(mirrored, testing::ElementsAre(false, true, false));
}

struct MergeHintCase {
    int step;
    const char* tag;
};

struct TheMergeHint : testing::TestWithParam<std::tuple<MergeHintCase, std::pair<int, int>>> {};

// Runs at two tutorial steps. Whatever kind the hint picks, at least three of it must carry the
// merge bubble and lie where no panel covers them.
TEST_P(TheMergeHint, BringsWhatItAsksForIntoViewUnderBubbles) {
    const auto& [merge, pixels] = GetParam();
    StoryGame game({.pixelWidth = pixels.first, .pixelHeight = pixels.second});
    game.Graduate({4});
    game.save().tutorialStep = merge.step;
    game.save().roomStates[storyRoom::dragon] = RoomState::locked;
    std::tie(game.save().coins, game.save().hardCurrency) = std::pair(0, 0);
    game.EnterCastle();
    // Three alike far apart, as the shop's egg may land from the two that the castle has.
    BoardCastle& board = game.board();
    for (const TileCastle near : {TileCastle{35, 22}, TileCastle{37, 29}, TileCastle{33, 33}}) {
        board.CreateNewMoveableNear(near, merge.tag);
    }
    ASSERT_TRUE(game.WaitUntil([&] { return game.tutorial().hintType == HintType::merge; }, 20));
    game.Wait(1.5);

    const Vec2 screen = game.engine().ScreenSize();
    // The free area reaches from the top of the bottom panel to the lower edge of the hint panel,
    // with y growing upwards. An item under either panel does not count as seen.
    const Rect free{{0, game.Get<GameStartManager>().hud.panelBottom->WorldBox().max.y},
                    {screen.x, game.tutorial().tutorialHintPanel.root->WorldBox().min.y}};
    std::vector<std::string> marked, seen;
    for (const MoveableInCastle* item : board.GetMoveabalesInUnlockedRooms()) {
        const Object* bubble = item->view.hintBar;
        if (!bubble || !bubble->IsActive()) continue;
        // Bubbles with another text are skipped, so that a bubble from something else cannot help
        // to reach the three.
        if (!bubble->GetInChildren<Text>()->GetText().starts_with(game.engine().Tr("MERGE 5"))) continue;
        marked.push_back(item->Tag());
        if (free.Contains(game.ToScreen(item->object().Position()))) seen.push_back(item->Tag());
    }
    ASSERT_THAT(marked, testing::SizeIs(testing::Ge(3)));
    // In the tutorial the hint must ask for the eggs themselves. After it the castle may hold
    // other mergeable kinds, so the last check asks only that what is seen is of one kind.
    if (merge.step == step::creatureMerge) {
        EXPECT_THAT(marked, testing::Each(std::string(merge.tag)));
    }
    EXPECT_THAT(seen, testing::SizeIs(testing::Ge(3))) << testing::PrintToString(marked);
    EXPECT_THAT(seen, testing::Each(marked.front()));
}

// GoogleTest needs names that are unique and made of letters, digits and underscores, so the step
// and the screen size are both written into the name, with an ending such as On540x960.
std::string NameOfMergeHintCase(const testing::TestParamInfo<TheMergeHint::ParamType>& info) {
    const auto& [merge, pixels] = info.param;
    return fmt::format("Step{}On{}x{}", merge.step, pixels.first, pixels.second);
}

INSTANTIATE_TEST_SUITE_P(EggsInTheTutorialAndChairsAfterIt, TheMergeHint,
                         testing::Combine(testing::Values(MergeHintCase{step::creatureMerge, "Random_Egg"},
                                                          MergeHintCase{step::finished, "Castle_Chair_01"}),
                                          testing::Values(std::pair(540, 960), std::pair(1080, 2520),
                                                          std::pair(768, 1024))),
                         NameOfMergeHintCase);

/// The first rooms open and the tutorial at that step, with no coins or gems to spend and the next door shut.
void EnterAsAPlayerWithNothingToSpend(StoryGame& game, int tutorialStep) {
    game.Graduate({4});
    game.save().tutorialStep = tutorialStep;
    game.save().roomStates[storyRoom::dragon] = RoomState::locked;
    std::tie(game.save().coins, game.save().hardCurrency) = std::pair(0, 0);
    game.EnterCastle();
}

// Four alike are asked for three at a time and five for five: the card, the bubbles and what is framed or pointed at
// all speak of as many.

struct TheMergeHintsCount : testing::TestWithParam<std::pair<int, int>> {};

// With four alike, three are asked for and the fourth stays without a bubble; with five, all five
// are marked. The number is read from three places: the pictures on the card, the text of the
// bubbles and the items that are marked.
TEST_P(TheMergeHintsCount, IsTheSameOnItsCardItsBubblesAndItsPointers) {
    const auto& [alike, asked] = GetParam();
    const std::string chair = "Castle_Chair_01";
    StoryGame game({.pixelWidth = 1080, .pixelHeight = 2520});
    EnterAsAPlayerWithNothingToSpend(game, step::finished);
    BoardCastle& board = game.board();
    // The castle's own items go, so that the chairs placed below are all that the hint can find
    // and their number is exactly the one under test.
    for (MoveableInCastle* item : board.GetMoveabalesInUnlockedRooms()) item->object().Destroy();
    const TileCastle places[] = {{28, 40}, {40, 10}, {35, 22}, {29, 13}, {33, 33}};
    for (int index = 0; index < alike; ++index) board.CreateNewMoveableNear(places[index], chair);
    ASSERT_TRUE(game.WaitUntil([&] { return game.tutorial().hintType == HintType::merge; }, 70));
    game.Wait(1.5);

    int pictures = 0;
    // Walks the panel depth first and stops at an inactive part, so a picture inside a hidden
    // branch is not counted. It is a std::function because it calls itself.
    const std::function<void(const Object&)> count = [&](const Object& part) {
        if (!part.IsActive()) return;
        if (part.Name() == "item") ++pictures;
        for (const Object* child : part.Children()) count(*child);
    };
    count(*game.tutorial().tutorialHintPanel.root);
    EXPECT_EQ(pictures, asked);

    const Vec2 screen = game.engine().ScreenSize();
    const Rect free{{0, game.Get<GameStartManager>().hud.panelBottom->WorldBox().max.y},
                    {screen.x, game.tutorial().tutorialHintPanel.root->WorldBox().min.y}};
    const std::vector<FarPointers::Shown> pointers = game.tutorial().farPointers->ShownPointers();
    int marked = 0;
    for (const MoveableInCastle* item : board.GetMoveabalesInUnlockedRooms()) {
        if (!item->view.hintBar) continue;
        ++marked;
        EXPECT_THAT(item->view.hintBar->GetInChildren<Text>()->GetText(), testing::HasSubstr(std::to_string(asked)));
        // Compares object addresses through the projection on thing. A marked item passes if it is
        // in the free area or if a pointer leads to it.
        const bool isPointedAt = std::ranges::count(pointers, &item->object(), &FarPointers::Shown::thing) > 0;
        EXPECT_TRUE(free.Contains(game.ToScreen(item->object().Position())) || isPointedAt)
            << item->tile.column << ", " << item->tile.row;
    }
    EXPECT_EQ(marked, asked);
}

INSTANTIATE_TEST_SUITE_P(FourAndFive, TheMergeHintsCount, testing::Values(std::pair(4, 3), std::pair(5, 5)),
                         [](const auto& info) { return fmt::format("{}Alike", info.param.first); });

// Three alike in rooms far apart: what even the widest view leaves out is pointed at from the edge of the view, and
// the pointer follows the camera until its item is in sight, and goes with the hint.
struct TheMergeHintOnAWideCastle : testing::TestWithParam<std::pair<int, int>> {};

// Follows one hint through its life: eggs out of view have pointers, a pointer goes when its egg
// comes into view, and the pointers to the eggs end when the hint does.
TEST_P(TheMergeHintOnAWideCastle, PointsAtWhatStaysOutOfView) {
    const auto& [width, height] = GetParam();
    const std::string egg = "Random_Egg";
    StoryGame game({.pixelWidth = width, .pixelHeight = height});
    EnterAsAPlayerWithNothingToSpend(game, step::creatureMerge);
    BoardCastle& board = game.board();
    // The castle's own two eggs give way to three that lie as far apart as the open rooms allow.
    for (MoveableInCastle* item : board.GetMoveabalesInUnlockedRooms()) {
        // Other items stay in the castle, which is why the helper below also checks the tag when
        // it collects the marked items.
        if (item->Tag() == egg) item->object().Destroy();
    }
    for (const TileCastle near : {TileCastle{28, 40}, TileCastle{40, 10}, TileCastle{29, 13}}) {
        board.CreateNewMoveableNear(near, egg);
    }
    ASSERT_TRUE(game.WaitUntil([&] { return game.tutorial().hintType == HintType::merge; }, 20));
    game.Wait(1.5);

    const FarPointers& pointers = *game.tutorial().farPointers;
    const Vec2 screen = game.engine().ScreenSize();
    const Rect free{{0, game.Get<GameStartManager>().hud.panelBottom->WorldBox().max.y},
                    {screen.x, game.tutorial().tutorialHintPanel.root->WorldBox().min.y}};
    // Collected anew at each call, since bubbles and items change while the test runs.
    const auto marked = [&] {
        std::vector<const MoveableInCastle*> items;
        for (const MoveableInCastle* item : board.GetMoveabalesInUnlockedRooms()) {
            const Object* bubble = item->view.hintBar;
            if (bubble && bubble->IsActive() && item->Tag() == egg) items.push_back(item);
        }
        return items;
    };
    const auto pointerOf = [&](const MoveableInCastle* item) -> std::optional<FarPointers::Shown> {
        for (const FarPointers::Shown& shown : pointers.ShownPointers()) {
            if (shown.thing == &item->object()) return shown;
        }
        return std::nullopt;
    };
    // Gathers and checks in one pass: an egg outside the free area must have a pointer that stands
    // inside that area and points towards the egg.
    const auto outOfView = [&] {
        std::vector<const MoveableInCastle*> items;
        for (const MoveableInCastle* item : marked()) {
            const Vec2 seen = game.ToScreen(item->object().Position());
            if (free.Contains(seen)) continue;
            items.push_back(item);
            const auto pointer = pointerOf(item);
            EXPECT_TRUE(pointer) << item->Tag() << " at " << item->tile.column << ", " << item->tile.row;
            if (!pointer) continue;
            EXPECT_TRUE(free.Contains(pointer->place));
            // The dot product of two unit directions is the cosine of the angle between them, so
            // above 0.95 the pointer is at most about 18 degrees off. The egg is outside the free
            // area and the pointer inside, so the length divided by is not zero.
            const Vec2 way = (seen - pointer->place) / Length(seen - pointer->place);
            EXPECT_GT(way.x * pointer->way.x + way.y * pointer->way.y, 0.95f);
        }
        return items;
    };

    ASSERT_THAT(marked(), testing::SizeIs(3));
    const std::vector<const MoveableInCastle*> far = outOfView();
    // Without an egg out of view the rest would have nothing to test, and front would be called on
    // an empty vector.
    ASSERT_THAT(far, testing::Not(testing::IsEmpty()));

    // The player pans to one of them: it is in sight, and the others are still pointed at.
    board.cameraMain->object().SetPosition(far.front()->object().Position());
    game.Wait(0.1);
    EXPECT_FALSE(pointerOf(far.front()));
    EXPECT_THAT(outOfView(), testing::Not(testing::Contains(far.front())));

    // Near the edge where no button stands it is still in plain sight, and nothing stands on it.
    const Vec2 position = far.front()->object().Position();
    // Screen units per world unit, measured by projecting two points that lie one unit apart, so
    // it holds for whatever zoom the hint has chosen.
    const float unitsPerStep = game.ToScreen(position + Vec2(1, 0)).x - game.ToScreen(position).x;
    constexpr float nearTheLeft = 70;
    // Moving the camera right moves the egg left. On a screen 540 wide the egg has to go from 270
    // to 70, so the camera moves by 200 divided by the units per step.
    board.cameraMain->object().SetPosition(position + Vec2((screen.x / 2 - nearTheLeft) / unitsPerStep, 0));
    game.Wait(0.1);
    // Confirms that the camera really reached that place; if it had been held back, the next check
    // would say nothing about the edge.
    ASSERT_NEAR(game.ToScreen(position).x, nearTheLeft, 1);
    EXPECT_FALSE(pointerOf(far.front()));

    // With one gone the hint has nothing to ask for, and its pointers go with it.
    const std::vector<const MoveableInCastle*> eggs = marked();
    // The addresses are taken before an egg is destroyed and are only compared afterwards, so
    // nothing reads a destroyed item.
    std::vector<const Object*> sought(eggs.size());
    std::ranges::transform(eggs, sought.begin(), [](const MoveableInCastle* item) { return &item->object(); });
    eggs.front()->object().Destroy();
    ASSERT_TRUE(game.WaitUntil([&] { return game.tutorial().hintType != HintType::merge; }, 1));
    game.Wait(0.1);
    // Another hint may have pointers of its own by now, so the list need not be empty; it just
    // must not lead to the old eggs.
    for (const FarPointers::Shown& shown : pointers.ShownPointers()) {
        EXPECT_THAT(sought, testing::Not(testing::Contains(shown.thing)));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TheMergeHintOnAWideCastle,
                         testing::Values(std::pair(540, 960), std::pair(1080, 2520), std::pair(768, 1024)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

TEST(ContextHints, TheBoxesHintBringsAFreeBoxIntoViewUnderItsBubble) {
    StoryGame game;
    game.Graduate({4});
    game.save().roomStates[storyRoom::dragon] = RoomState::fogged;  // whose crystal wants mana
    std::tie(game.save().coins, game.save().hardCurrency, game.save().scoreCastle) = std::tuple(0, 0, 0);
    game.EnterCastle();
    // The camera starts away from the boxes, so that a box in view afterwards is the work of the
    // hint.
    game.board().cameraMain->object().SetPosition(game.board().TilePosition({40, 12}));
    ASSERT_TRUE(game.WaitUntil([&] { return game.tutorial().hintType == HintType::collectBoxes; }, 20));
    game.Wait(1.5);
    const Rect screen{{}, game.engine().ScreenSize()};
    std::vector<TileCastle> shown;
    for (const TileCastle tile : stage::furnitureBoxes) {
        // A box's tile may hold nothing, hence the null check. Of the boxes on screen exactly one
        // may carry a bubble, and the check below takes it as the one to point at.
        const ClickableInCastle* box = game.board().allBoardClickables[tile];
        if (box && box->view.hintBar && screen.Contains(game.ToScreen(box->object().Position()))) shown.push_back(tile);
    }
    ASSERT_EQ(shown.size(), 1u);

    // Panned away from, the box is pointed at.
    game.board().cameraMain->object().SetPosition(game.board().TilePosition({40, 12}));
    game.Wait(0.1);
    const std::vector<FarPointers::Shown> pointers = game.tutorial().farPointers->ShownPointers();
    EXPECT_TRUE(std::ranges::any_of(pointers, [&](const FarPointers::Shown& pointer) {
        return pointer.thing == &game.board().allBoardClickables[shown.front()]->object();
    }));
}

TEST(ContextHints, ClosingSilencesThemUntilThePlayerAsks) {
    StoryGame game;
    game.Graduate({4, 5});
    game.EnterCastle();
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("HintPanelClose"); }, 4));
    game.Tap("HintPanelClose");
    game.Wait(1);
    // Both waits are meant to run out: the hand must stay away for 5 seconds and the panel for
    // another 70.
    EXPECT_FALSE(game.WaitUntil([&] { return game.tutorial().morganaHand->object().IsActive(); }, 5));
    EXPECT_FALSE(game.WaitUntil([&] { return game.tutorial().tutorialHintPanel.IsShown(); }, 70));

    // Asking brings a hint back at once in spite of the earlier closing. Opening the help then
    // ends that hint, so the two are not shown together.
    game.Tap("Hint");
    EXPECT_EQ(game.tutorial().hintType, HintType::quest);
    game.Tap("Help");
    game.Wait(0.5);
    EXPECT_TRUE(game.ShowsTerm("help_merge_text"));
    EXPECT_EQ(game.tutorial().hintType, HintType::none);
}

}  // namespace
}  // namespace brisk
