/*
 * Tries the wizard's gifts and the witch's flights on a running castle. Both figures come from the
 * board, and fingers find the wizard through Reach, which pans the view first, so a screen point
 * holds only until the view moves again.
 */
#include "castle/creatures/CreatureGame.h"
#include "castle/creatures/NPCInCastle.h"

namespace brisk {
namespace {

using Characters = CreatureGame;

TEST_F(Characters, TheWizardGivesARoundOfBoxesOnceTheCampaignHasBegun) {
    Begin({});
    game.Tap(Reach(board().merlinNPC->object()));
    game.Wait(1);
    EXPECT_EQ(Count(), 0);

    save().roomStates[milestoneRoom::firstCampaign] = RoomState::fogged;
    Reopen();
    NPCInCastle& merlin = *board().merlinNPC;
    // Read before the taps, which use it up; the last check expects the same number once his
    // bubble is back.
    const int round = merlin.timesToClickLeft;
    const Vec2 body = Reach(merlin.object());
    game.Drag(body, body + Vec2(60, 0));
    game.Wait(1);
    EXPECT_EQ(Count(), 0) << "a pan is no tap";

    // His gifts pile up around him, and must not keep the finger from him.
    for (int tap = 0; tap < round; ++tap) {
        const Vec2 heart = Reach(merlin.object());
        // Even taps go to his body and odd ones to his thought bubble, as both must count. The
        // points are worked out anew for each tap because Reach may move the view.
        game.Tap(tap % 2 == 0 ? heart : game.ToScreen(merlin.view.thoughtsBubble->Position()));
        game.Wait(1);
    }
    EXPECT_EQ(Count("Castle_Box_01"), round);
    EXPECT_FALSE(merlin.view.thoughtsBubble->IsActiveSelf());
    ASSERT_TRUE(game.WaitUntil([&] { return merlin.view.thoughtsBubble->IsActiveSelf(); }, 600));
    EXPECT_EQ(merlin.timesToClickLeft, round);
}

TEST_F(Characters, ALaterFlightReplacesAnEarlierOneAndEndsOnTheCloudOrOnTheFloor) {
    Begin({});
    NPCInCastle& witch = *board().morganaNPC;
    const auto arrive = [&] { return game.WaitUntil([&] { return witch.npcState == NPCState::idle; }); };
    const auto height = [&] { return witch.object().Position().y - board().TilePosition(witch.tile).y; };

    witch.GoToTile({36, 31}, true, false);
    // Short enough that the first flight is still under way when the second is ordered.
    game.Wait(0.7);
    witch.GoToTile({32, 17}, false, true);
    ASSERT_TRUE(arrive());
    EXPECT_EQ(witch.tile, (TileCastle{32, 17}));
    EXPECT_TRUE(witch.ArrivedToTile() && witch.view.cloud->IsActiveSelf() && height() > 10);

    // Differs from the flight before in its tile and last argument: true left her on the cloud,
    // more than 10 above the tile, and false sets her on the floor without it.
    witch.GoToTile({36, 32}, false, false);
    ASSERT_TRUE(arrive());
    EXPECT_NEAR(height(), 0, 1);
    EXPECT_FALSE(witch.view.cloud->IsActiveSelf() || witch.view.FacesRight());
}

}  // namespace
}  // namespace brisk
