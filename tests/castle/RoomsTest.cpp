/*
 * Plays the opening of rooms and the use of buildings: fog is paid for with score at a crystal, a
 * roof with keys at a door, and the tests compare the save with what the board shows. Progress is
 * written into the save before Begin; taps, drags and waits follow. Reopen or Kill then shows what
 * was already stored. The later tests call the board directly for the timer bars and look at the
 * limits of the camera.
 */
#include "castle/CastleGame.h"
#include "castle/ClickableInCastle.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace brisk {
namespace {

// The crystal belongs to room 45; the doors lead into rooms 4 and 1.
constexpr TileCastle firstCrystal{32, 14}, firstDoor{35, 13}, treasuryDoor{41, 33};

struct Rooms : CastleGame {
    int ScoreOf(int room) const { return board().castleRoomLayout[room].scoreRequired; }
};

TEST_F(Rooms, ScoreClearsTheFogAndThenAKeyLiftsTheNextRoof) {
    save().scoreCastle = 1000;
    save().levelKeys = 1;
    Begin({{"Castle_Chair_01", 31, 16}});
    // The key is there, but the door lies behind the fog of room 45, so the tap changes nothing.
    Tap(firstDoor, 1.5);
    Drag({31, 16}, {32, 17});
    EXPECT_EQ(save().roomStates[4], RoomState::outOfReach);
    EXPECT_EQ(TagAt({31, 16}), "Castle_Chair_01") << "what stands in the fog cannot be moved";

    // The fog needs time: 1.8 seconds after the tap the save still says fogged, and four seconds
    // later it says open and the price is gone.
    Tap(firstCrystal, 1.8);
    EXPECT_EQ(save().roomStates[45], RoomState::fogged);
    game.Wait(4);
    EXPECT_EQ(save().roomStates[45], RoomState::open);
    EXPECT_EQ(save().scoreCastle, 1000 - ScoreOf(45));
    EXPECT_FALSE(board().object().FindChild("Fog ( 31, 16 )"));
    Drag({31, 16}, {32, 17});
    EXPECT_EQ(TagAt({32, 17}), "Castle_Chair_01");

    ASSERT_TRUE(board().object().FindChild("Roof #4"));
    Tap(firstDoor, 3);
    EXPECT_FALSE(board().object().FindChild("Roof #4"));
    EXPECT_FALSE(board().object().FindChild("Wall Left Down ( 35, 13 )"));
    Reopen();
    EXPECT_EQ(save().roomStates[4], RoomState::fogged);
    EXPECT_EQ(save().levelKeys, 0);
}

TEST_F(Rooms, AClosedRoomIsWalledHighUnderItsRoofAndAnOpenedOneLiesLowWithoutWindows) {
    save().roomStates[45] = RoomState::open;
    save().roomStates[4] = RoomState::locked;
    save().levelKeys = 1;
    Begin({{"Prison_Blue", 38, 12}});
    const auto count = [&](std::string_view kind) {
        return std::ranges::count_if(board().object().Children(),
                                     [&](const Object* child) { return child->Name().starts_with(kind); });
    };
    // Looked up anew at each call, so a wall that was rebuilt in between is not read through an
    // old pointer.
    const auto frontWall = [&] { return board().object().FindChild("Wall Right Down ( 38, 9 )"); };
    game.Wait(2);
    EXPECT_TRUE(board().object().FindChild("Roof #4"));
    // Counted while room 4 is closed, to be compared after the reopening, when there must be fewer
    // of both.
    const auto windows = count("Window ("), ornaments = count("WallDecoration (");
    ASSERT_TRUE(frontWall());
    EXPECT_EQ(frontWall()->Depth(), 1);
    EXPECT_FALSE(ItemAt({38, 12}).view.helpBanner) << "a cage out of reach does not call";

    Tap(firstDoor, 5);
    ASSERT_EQ(save().roomStates[4], RoomState::fogged);
    EXPECT_FALSE(board().object().FindChild("Roof #4"));
    ASSERT_TRUE(frontWall());
    EXPECT_EQ(frontWall()->Depth(), 3);
    EXPECT_TRUE(ItemAt({38, 12}).view.helpBanner) << "its call begins with the fog";
    Reopen();
    game.Wait(2);
    EXPECT_LT(count("Window ("), windows);
    EXPECT_LT(count("WallDecoration ("), ornaments);
    EXPECT_EQ(frontWall()->Depth(), 3);
}

TEST_F(Rooms, TheSignOfTheNextRoomCanBeFoundAndTappedFromAfar) {
    save().scoreCastle = 1000;
    Begin({});
    PanTo(game, board().TilePosition(firstCrystal));
    // Twelve pinches take the zoom out to its limit, where the sign is hardest to hit; the tap
    // then lands 60 to the side of its centre.
    for (int pinches = 0; pinches < 12; ++pinches) game.Pinch({360, 640}, -300);
    game.Wait(1);

    constexpr Vec2 nearItsEdge{60, 0};
    game.Tap(game.ToScreen(board().FindActiveCrystal()->view.statusBar->Position()) + nearItsEdge);
    game.Wait(3);
    EXPECT_EQ(save().roomStates[45], RoomState::open);
}

TEST_F(Rooms, ACrystalIsPaidOnceHoweverOftenItIsTapped) {
    save().scoreCastle = 1000;
    Begin({});
    for (int taps = 0; taps < 4; ++taps) Tap(firstCrystal);
    game.Wait(2);
    EXPECT_EQ(save().scoreCastle, 1000 - ScoreOf(45));
}

TEST_F(Rooms, AKillAsARoomOpensLeavesTheWayOnOpen) {
    save().scoreCastle = 1000;
    save().levelKeys = 1;
    save().roomStates[1] = RoomState::locked;
    Begin({});
    // Waits until the room's state in the save first changes and kills the game right then, so the
    // next launch has just what was stored by that moment. For room 45 that must include the price
    // and the unlocking of room 4.
    const auto openAndKill = [&](TileCastle tile, int room) {
        game.Wait(3);
        const int before = save().roomStates[room];
        Tap(tile, 0);
        ASSERT_TRUE(game.WaitUntil([&] { return save().roomStates[room] != before; }));
        game.Kill();
        game.Launch();
        game.EnterCastle();
    };
    openAndKill(firstCrystal, 45);
    EXPECT_EQ(save().roomStates[4], RoomState::locked);
    EXPECT_EQ(save().scoreCastle, 1000 - ScoreOf(45));

    openAndKill(treasuryDoor, 1);
    EXPECT_EQ(save().roomStates[1], RoomState::open) << "it has no crystal to clear its fog";
    EXPECT_EQ(save().levelKeys, 0);
}

TEST_F(Rooms, OneKeyDoesNotOpenTwoDoors) {
    save().roomStates[1] = save().roomStates[4] = RoomState::locked;
    save().levelKeys = 1;
    Begin({});
    // Both doors are asked with no frame between them, and the one key would do for either. The
    // first gets it; the second has to stay locked and show 0 of 1.
    board().doorsRightDown[treasuryDoor]->OpenRoom();
    board().doorsRightDown[firstDoor]->OpenRoom();
    game.Wait(2);
    EXPECT_EQ(save().levelKeys, 0);
    EXPECT_EQ(save().roomStates[1], RoomState::open) << "a room without a crystal opens at once";
    EXPECT_EQ(save().roomStates[4], RoomState::locked);
    EXPECT_EQ(board().doorsRightDown[firstDoor]->view.hitPointBar.label->GetText(), "0/1");

    Tap(firstDoor);
    EXPECT_TRUE(Shows("floating_more_levels"));
}

TEST_F(Rooms, APanThatBeginsOnABuildingIsNoTapNowOrLater) {
    save().scoreCastle = 1000;
    Begin({});
    BringTilesIntoView(game, {firstCrystal});
    // The pan begins on the crystal and ends 90 lower. The tap on another tile after it must not
    // complete a press left over from the crystal.
    game.Drag(TilePoint(game, firstCrystal), TilePoint(game, firstCrystal) + Vec2(0, -90), 0.07);
    Tap({31, 13}, 3);
    EXPECT_EQ(save().roomStates[45], RoomState::fogged);
}

TEST_F(Rooms, AWorkPlaceAnswersToADoubleTapAndRestocksByBalloon) {
    Begin({});
    Tap({33, 32});
    EXPECT_FALSE(Shows("floating_no_creatures"));
    DoubleTapTile(game, {33, 32});
    game.Wait(0.5);
    EXPECT_TRUE(Shows("floating_no_creatures"));

    ClickableInCastle& generator = *board().allBoardClickables[{33, 32}];
    // Ends a piece of work directly; the new stock then takes between 4.4 and 4.8 seconds to
    // arrive.
    generator.WorkCompleteFurniture();
    game.Wait(4.4);
    EXPECT_FALSE(generator.IsAvailableForWork());
    game.Wait(0.4);
    EXPECT_TRUE(generator.IsAvailableForWorkForType("Mages01"));
    EXPECT_FALSE(generator.IsAvailableForWorkForType("Dragons01"));
}

TEST_F(Rooms, BarsFollowTheTimersTexts) {
    save().roomStates[1] = RoomState::open;
    Begin({});
    // The bar shows the hours and minutes of the text as a share of 24 hours, without the seconds:
    // 06:30:59 is 390 of 1440 minutes, about 0.27. COLLECT fills it, and texts that are no time
    // leave it empty.
    const std::pair<std::string, float> cases[] = {
        {"12:00:00", 0.5f}, {"06:30:59", 0.25f + 30.0f / 1440}, {"COLLECT", 1}, {"No internet", 0}, {"soon", 0}};
    for (const auto& [text, fill] : cases) {
        board().UpdateTreasury(text);
        EXPECT_FLOAT_EQ(board().treasury->view.hitPointBar.fill->fillAmount, fill) << text;
        EXPECT_EQ(board().treasury->view.treasures->IsActive(), text == "COLLECT") << text;
    }
    board().UpdateCreatureHouse("00:02:30");
    // This bar runs the other way, over five minutes, and leaves out the seconds too: 2 whole
    // minutes give 1 - 2 / 5 = 0.6.
    EXPECT_FLOAT_EQ(board().creatureHouse->view.hitPointBar.fill->fillAmount, 1 - 2.0f / 5);
}

TEST_F(Rooms, TheCameraStaysWithinItsLimitsAndStillDuringACutScene) {
    Begin({});
    const Camera& camera = *board().cameraMain;
    for (int pinches = 0; pinches < 12; ++pinches) game.Pinch({360, 640}, -300);
    PanTo(game, {-9000, -9000});
    game.Wait(1);
    EXPECT_NEAR(camera.orthographicSize, 900, 1);
    // A copy, while camera is a reference: the drag on the locked board is measured against it.
    const Vec2 corner = camera.object().Position();
    EXPECT_GT(corner.x, -2000);
    EXPECT_GT(corner.y, 0);

    board().currentState = CastleState::boardLocked;
    game.Drag({500, 800}, {200, 500});
    EXPECT_EQ(camera.object().Position(), corner);
}

}  // namespace
}  // namespace brisk
