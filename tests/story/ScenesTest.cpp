/*
 * Plays the castle's story scenes, cinematic effects and dialogs in a whole game and checks what
 * they leave behind. Most tests prepare a save, enter the castle, set off a scene by a tap or an
 * opened door, and sit through it before they look at rooms, keys, items and camera. Others break
 * off midway, by a restart or by leaving for a level, to see that progress is neither lost nor
 * given twice.
 */
#include <algorithm>
#include <functional>

#include "StoryGame.h"
#include "castle/MoveableInCastle.h"
#include "castle/views/Signs.h"
#include "drive/CastleTouches.h"
#include "level/Board.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "story/dialogs/DialogCastleManager.h"

namespace brisk {
namespace {

// Returns with the scene's first dialog waiting for a tap. A failed ASSERT leaves this function
// but not the test that called it, so the caller goes on.
void FreeTheDragon(StoryGame& game) {
    game.Graduate({4, 5});
    game.EnterCastle();
    TapTile(game, {45, 25});
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("DialogButton"); }));
}

TEST(CageScene, TheDragonOpensTheTreasuryWithItsOwnKey) {
    StoryGame game;
    FreeTheDragon(game);
    EXPECT_FALSE(game.CanTap("Play"));
    game.SitThroughTheScene();

    EXPECT_EQ(game.save().roomStates[storyRoom::treasury], RoomState::open);
    // The key that the scene brings is used up by its own opening of the treasury. When the player
    // quits midway, the key is still there.
    EXPECT_EQ(game.save().levelKeys, 0);
    EXPECT_EQ(game.board().creatures.size(), 2u);
    EXPECT_EQ(game.board().currentState, CastleState::boardAvailable);
}

/// The pictures and words of the castle's signs that are seen.
int ShownSignParts(const BoardCastle& board) {
    int parts = 0;
    // The flag is passed by value: once a sorting group has the signs' order, all below it counts
    // as part of a sign, while its siblings are judged for themselves. Inactive objects are left
    // out with all their children.
    const std::function<void(const Object&, bool)> walk = [&](const Object& object, bool inSign) {
        if (!object.IsActive()) return;
        const auto* group = object.Get<SortingGroup>();
        inSign = inSign || (group && group->sortingOrder == castleOrder::signs);
        if (inSign && (object.Get<Image>() || object.Get<Text>())) ++parts;
        for (const Object* child : object.Children()) walk(*child, inSign);
    };
    walk(board.object(), false);
    return parts;
}

TEST(CageScene, TheCastlesSignsStepAsideWithTheInterfaceWhileTheStoryIsTold) {
    StoryGame game;
    FreeTheDragon(game);
    game.Wait(0.1);
    EXPECT_EQ(ShownSignParts(game.board()), 0);
    game.SitThroughTheScene();
    game.Wait(1);
    EXPECT_GT(ShownSignParts(game.board()), 0);
}

TEST(CageScene, QuittingInTheMiddleDoesNotLoseTheTreasury) {
    StoryGame game;
    FreeTheDragon(game);
    game.Restart();
    game.EnterCastle();
    game.Restart();
    game.EnterCastle();

    // The castle has been entered twice since the scene was broken off, and there is still one
    // key, so it is not handed out again at each visit.
    EXPECT_EQ(game.save().levelKeys, 1);
    ASSERT_TRUE(game.bot.castle.OpenDoor());
    EXPECT_EQ(game.save().roomStates[storyRoom::treasury], RoomState::open);
}

struct Chore {
    int room;
    HintType hint;
    const char* term;
};
class DoorScene : public testing::TestWithParam<Chore> {};

TEST_P(DoorScene, BringsWorkAndShowsHowToHaveItDone) {
    const auto [room, hint, term] = GetParam();
    StoryGame game;
    game.Graduate({4, 5});
    // Opens the rooms between the ruins and the one under test. For the ruins themselves the loop
    // does not run at all.
    for (int earlier = storyRoom::ruins; earlier < room; ++earlier) game.save().roomStates[earlier] = RoomState::open;
    game.save().roomStates[room] = RoomState::locked;
    game.save().levelKeys = 9;
    game.save().creatureSleeping[0] = true;
    game.EnterCastle();
    const auto countChores = [&game] {
        return std::ranges::count_if(game.board().AllItems(), &MoveableInCastle::IsAvailableForWork);
    };
    const auto before = countChores();

    ASSERT_TRUE(game.bot.castle.OpenDoor());
    game.SitThroughTheScene();
    game.Wait(1);
    // Counted as a difference, because the castle may have had work before the scene; at least
    // seven items must have become available.
    EXPECT_GE(countChores(), before + 7);
    EXPECT_EQ(game.tutorial().hintType, hint);
    EXPECT_TRUE(game.ShowsTerm(term));

    // The double tap lands where the hand points and so does what the hint asks. After it the text
    // must be gone, and the hand may have a target, but not an item.
    game.DoubleTap(game.ToScreen(game.tutorial().morganaHand->object().Position()));
    game.Wait(0.6);
    EXPECT_FALSE(game.ShowsTerm(term));
    EXPECT_FALSE(game.tutorial().morganaHandTarget && game.tutorial().morganaHandTarget->Get<MoveableInCastle>());
}

INSTANTIATE_TEST_SUITE_P(RuinsAndCurses, DoorScene,
                         testing::Values(Chore{storyRoom::ruins, HintType::ruins, "hint_menu_027"},
                                         Chore{storyRoom::curses, HintType::cursed, "hint_menu_028"}));

TEST(DoorScene, TheCurseSparesWhatIsGreyAlreadyAndThePaidRooms) {
    StoryGame game;
    game.Graduate({4, 5, 6, 7, 33});
    game.save().roomStates[storyRoom::curses] = RoomState::locked;
    game.save().levelKeys = 9;
    game.EnterCastle();
    BoardCastle& board = game.board();
    const auto roomOf = [&](const MoveableInCastle* item) { return board.GetRoomNumber(item->tile); };
    const auto items = board.AllItems();
    // Looks in room 0 for an item with no hit points, as those with hit points are passed over in
    // the final check. The list is kept in a variable because the iterator points into it.
    const auto inCourtyard =
        std::ranges::find_if(items, [&](const auto* item) { return roomOf(item) == 0 && item->hitPoints == 0; });
    ASSERT_NE(inCourtyard, items.end());
    // Cursed to 3 beforehand, so a scene that cursed it afresh or added to it would show as a
    // number other than 3.
    board.CurseMoveableItem(*inCourtyard, 3);
    const Ref<MoveableInCastle> alreadyGrey = **inCourtyard;

    // What the creatures put down while the scene plays comes after the curse.
    std::vector<Ref<MoveableInCastle>> before;
    for (MoveableInCastle* item : board.AllItems()) before.emplace_back(item);

    ASSERT_TRUE(game.bot.castle.OpenDoor());
    game.SitThroughTheScene();
    ASSERT_TRUE(alreadyGrey);
    EXPECT_EQ(alreadyGrey->greyPoints, 3);
    for (const Ref<MoveableInCastle>& kept : before) {
        const MoveableInCastle* item = kept.Get();
        if (!item) continue;
        const int room = roomOf(item);
        if (board.StateOfRoom(room) < RoomState::open || item == alreadyGrey.Get() || item->hitPoints > 0) continue;
        // An item in an open room ends with one grey point, in room 33 with none.
        EXPECT_EQ(item->greyPoints, room == 33 ? 0 : 1) << item->Tag() << " in room " << room;
    }
}

TEST(DoorSceneAndLevel, TheSceneWaitsForAPlayerWhoLeavesAsTheDoorOpens) {
    StoryGame game;
    game.Graduate({4});
    game.save().roomStates[storyRoom::dragon] = RoomState::locked;
    game.save().levelKeys = 2;
    game.EnterCastle();
    ASSERT_TRUE(game.bot.castle.OpenDoor());
    // Leaves for the level without sitting through the scene, whose dialog must still be waiting
    // when the level has been played.
    ASSERT_TRUE(game.bot.castle.StartLevel());
    ASSERT_TRUE(game.WaitUntil([&] { return game.engine().SceneName() == "Gameplay"; }));
    LevelBot(game).PlayLevel();

    EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("DialogButton"); }));
    game.SitThroughTheScene();
    EXPECT_TRUE(game.CanTap("Play"));
}

TEST(Cinematics, EffectsGiveTheCameraAndTheCastleBack) {
    StoryGame game({.language = "Persian"});
    game.Graduate({4, 5, 6});
    game.EnterCastle();
    Camera& camera = *game.board().cameraMain;
    const Vec2 place = camera.object().Position();
    camera.orthographicSize = 240;
    game.cinematics().ZoomCamera(300);
    game.Wait(1);
    game.cinematics().PlayCameraShake();
    game.cinematics().PlayCameraStomp();
    game.Wait(1);
    // A zoom from 240 towards 300 is expected to rest at 299, one short of its target. The shake
    // and the stomp must put the camera back at exactly its old place.
    EXPECT_NEAR(camera.orthographicSize, 299, 0.01);
    EXPECT_EQ(camera.object().Position(), place);

    game.cinematics().PlayEpicEffect(2, place, 400);
    game.Wait(1);
    EXPECT_EQ(camera.backgroundColor, (Color{1, 0.3f, 0.7f, 1}));
    EXPECT_FALSE(game.ShowsTerm("story_awesome"));
    // One second in, the effect still holds the castle locked. After 3.3 more it must be idle,
    // with the zoom back near 300 and not at the 400 it was given.
    EXPECT_EQ(game.board().currentState, CastleState::boardLocked);
    game.Wait(3.3);
    EXPECT_TRUE(game.cinematics().IsIdle() && game.CanTap("Play"));
    EXPECT_NEAR(camera.orthographicSize, 300, 3);
}

TEST(Dialogs, OneThatDoesNotExistIsFinishedAtOnce) {
    StoryGame game;
    game.Graduate({});
    game.EnterCastle();
    auto& dialogs = game.Get<DialogCastleManager>();
    for (const int number : {-1, 98, 5000}) {
        // No time passes between the call and the check, so StartDialog itself has to mark such a
        // dialog as finished.
        dialogs.StartDialog(number);
        EXPECT_TRUE(dialogs.dialogFinished && !game.CanTap("DialogButton")) << number;
    }
}

TEST(Dialogs, ALevelTellsItsStoryOnceEvenIfTheGameIsKilledInTheMiddle) {
    StoryGame game;
    game.Graduate({});
    EnterLevel(game, 101);
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("DialogButton"); }));
    game.Wait(5);
    EXPECT_FALSE(game.Get<Board>().AcceptsMove());

    // Launched again while the dialog is still open. That it was shown must already be saved by
    // then, or the story would start over and hold back the moves.
    game.Launch();
    EnterLevel(game, 101);
    EXPECT_TRUE(game.WaitUntil([&] { return game.Get<Board>().AcceptsMove(); }));
    EXPECT_TRUE(game.Logged("Dialog has been shown before, don't start"));
    EXPECT_FALSE(game.Get<Board>().isNewTutorial);
}

}  // namespace
}  // namespace brisk
