/*
 * Puts creatures to work on ruins, boxes, curses and gold, and checks what each job costs and what
 * survives an interruption. Jobs come from a double tap, from a drop on the target, or from the
 * creature's own choice, for which a test clears areLazy and may set the weights. Energy is paid
 * when a job is finished, and a fetched load then stays with its carrier until it is put down. The
 * last test runs a crowded castle for an hour and checks each second that nobody is lost or stuck.
 */
#include "castle/creatures/CreatureGame.h"
#include "drive/FullCastle.h"
#include "platform/engine/Camera.h"

namespace brisk {
namespace {

using enum CreatureState;
using CreatureWork = CreatureGame;

TEST_F(CreatureWork, ADoubleTapSendsAFreeCreatureToARuin) {
    BeginWith({Awake("Mage01_02")}, {Ruin()});
    const int strength = ItemAt(ruinTile).hitPoints;
    DoubleTapTile(game, ruinTile);
    ASSERT_TRUE(Becomes(working));
    EXPECT_TRUE(Body().view.actionBar.root->IsActive());
    // Together with the next wait this brackets the job's length: nothing has changed at 3.2 s and
    // the blow has landed by 3.5 s. It takes 2 off the ruin for one point of energy.
    game.Wait(3.2);
    EXPECT_EQ(ItemAt(ruinTile).hitPoints, strength);
    game.Wait(0.3);
    EXPECT_EQ(ItemAt(ruinTile).hitPoints, strength - 2);
    EXPECT_EQ(Body().actionPoints, 2);
    // The claim on the ruin must be released, or no other creature could take it.
    EXPECT_FALSE(ItemAt(ruinTile).takenByCreature);
}

TEST_F(CreatureWork, AnOrderBrokenOffByALevelOrARestartLeavesTheRuinFreeForTheNext) {
    for (const bool isLevel : {false, true}) {
        BeginWith({Awake("Mage01_02")}, {Ruin()});
        // Starts the creature away from the ruin, so that the order is broken off while it is
        // still walking.
        Body().GoToTile({40, 27});
        game.Wait(3);
        const int strength = ItemAt(ruinTile).hitPoints;
        DoubleTapTile(game, ruinTile);
        ASSERT_TRUE(Becomes(moving));
        ASSERT_TRUE(Body().isOrderedByPlayer);
        isLevel ? PlayALevel() : Reopen();

        EXPECT_EQ(ItemAt(ruinTile).hitPoints, strength) << isLevel;
        EXPECT_FALSE(ItemAt(ruinTile).takenByCreature) << isLevel;
        EXPECT_EQ(Body().actionPoints, 3) << isLevel;
        EXPECT_FALSE(Body().isStopped || Body().isOrderedByPlayer) << isLevel;
        // It may have come to a stop on the ruin, in the way of the finger.
        DragCreature(0, {40, 27});
        DoubleTapTile(game, ruinTile);
        EXPECT_TRUE(game.WaitUntil([&] { return ItemAt(ruinTile).hitPoints == strength - 2; }, 15)) << isLevel;
        game.Restart();
    }
}

TEST_F(CreatureWork, ADropOnACursedItemLiftsTheCurseWithoutAWalk) {
    BeginWith({Awake("Sylph_03")}, {{"Castle_Chair_01", 37, 29, 0, 2, 2}});
    DragCreature(0, {37, 29});
    game.Wait(4.5);
    EXPECT_FALSE(ItemAt({37, 29}).IsGrey());
    EXPECT_EQ(Count("Castle_EssenceDark"), 1);
}

TEST_F(CreatureWork, ACurseLaidOnceTheCastleStandsDrawsACreatureByItself) {
    BeginWith({Awake("Sylph_03", 10)}, {{"Castle_Chair_01", 37, 29}});
    areLazy = false;
    // The weights not named are zero, so work is the one pastime it can choose.
    Body().weights = {.statWork = 1};
    game.Wait(2);
    board().CurseMoveableItem(&ItemAt({37, 29}), 1);
    ExpectSoundFloor();
    EXPECT_TRUE(game.WaitUntil([&] { return !ItemAt({37, 29}).IsGrey(); }, 20));
}

TEST_F(CreatureWork, WorkThatIsTakenOverOrBrokenOffCostsNothing) {
    BeginWith({Awake("Mage01_01"), Awake("Sylph_02")}, {Ruin()});
    const int strength = ItemAt(ruinTile).hitPoints;
    const float height = Body(1).yOffset;
    DragCreature(1, ruinTile);
    ASSERT_TRUE(Becomes(working, 1));

    DragCreature(0, ruinTile);
    ASSERT_TRUE(Becomes(working, 0));
    // The newcomer takes the ruin's tile and the first worker has to make room.
    EXPECT_NE(Body(1).tile, ruinTile);
    // The height must return to what it was before the job.
    EXPECT_EQ(Body(1).yOffset, height);

    DragCreature(0, {39, 28});
    // Longer than a job takes, so a job still running in secret would show in the strength or the
    // energy.
    game.Wait(6);
    EXPECT_EQ(Body(0).tile, (TileCastle{39, 28}));
    EXPECT_EQ(ItemAt(ruinTile).hitPoints, strength);
    // Both began with 3, so neither the job taken over nor the one broken off was charged.
    EXPECT_EQ(Body(0).actionPoints + Body(1).actionPoints, 6);
    EXPECT_FALSE(Body(0).view.actionBar.root->IsActive() || Body(1).view.actionBar.root->IsActive());
}

TEST_F(CreatureWork, TheNearerOfTwoCoversTheOtherAndTakesThePress) {
    BeginWith({Awake("Mage01_04"), Awake("Mage01_04")});
    // The second round swaps the roles, so the result must follow from where they stand and not
    // from their order in the list.
    for (const int near : {0, 1}) {
        const int far = 1 - near;
        // The far one steps aside first: in the second round it still stands on {36, 28}, where
        // the near one is to go.
        Body(far).GoToTile({39, 30});
        Body(near).GoToTile({36, 28});
        Body(far).GoToTile({37, 29});
        game.Wait(8);
        ASSERT_LT(Body(near).object().Position().y, Body(far).object().Position().y);
        EXPECT_TRUE(Body(near).view.Covers(Body(far).view));

        const Vec2 overlap = Reach(Body(near).object());
        // Halfway between the two centres, where the bodies overlap and either could take the
        // press.
        game.Press((overlap + game.ToScreen(Body(far).object().Get<Collider>()->Centre())) / 2.0f);
        game.Wait(0.1);
        EXPECT_TRUE(Body(near).isMoving);
        game.Release();
    }
}

TEST_F(CreatureWork, ATapHurriesACarrierAndOnlyTellsOfATiredOne) {
    BeginWith({Awake("Mage01_01", 1)});
    DoubleTapTile(game, boxTile);
    ASSERT_TRUE(Becomes(carrying));
    Body().GoToTile({39, 28});
    Reach(Body().object());
    // The point is worked out anew for each tap, because the creature moves between them.
    const auto tapIt = [&] { game.Tap(game.ToScreen(Body().object().Get<Collider>()->Centre())); };
    tapIt();
    EXPECT_THAT(game.Sounds(), testing::Contains(testing::HasSubstr("fastMovement")));
    // The time limit is what shows the hurry: the load must be down within 1.5 s.
    EXPECT_TRUE(game.WaitUntil([&] { return Count() == 1; }, 1.5));

    // Its single point of energy went on the box, so it turns in after the delivery.
    ASSERT_TRUE(Becomes(sleeping));
    board().cameraMain->object().SetPosition(Body().object().Position());
    tapIt();
    EXPECT_EQ(Body().creatureState, sleeping);
    EXPECT_TRUE(game.WaitUntil([&] { return Shows("floating_tired"); }, 2));
}

TEST_F(CreatureWork, AHeldCreatureTakesNoJobOfItsOwn) {
    BeginWith({Awake("Mage01_01")});
    game.Press(Reach(Body().object()));
    areLazy = false;
    Body().weights = {.statWorkFurniture = 10};
    game.Wait(15);
    EXPECT_FALSE(Body().target || Body().IsCarrying());
    game.Release();
    // Shows that the weights would have sent it to the box all along and that the hold alone
    // prevented it.
    EXPECT_TRUE(Becomes(carrying));
}

TEST_F(CreatureWork, ThreeBoxesTireTheFirstMageAndItGoesToBed) {
    BeginWith({Awake("Mage01_01")});
    for (int box = 1; box <= 3; ++box) {
        // The same box serves all three rounds and has to become available again first.
        ASSERT_TRUE(game.WaitUntil([&] { return board().allBoardClickables[boxTile]->IsAvailableForWork(); }));
        ASSERT_TRUE(FetchABox({36, 28}));
        ASSERT_TRUE(game.WaitUntil([&] { return !Body().IsCarrying(); }));
        EXPECT_EQ(Count(), box);
        EXPECT_EQ(ItemAt(Body().tile).levelFurniture, 1);
    }
    ASSERT_TRUE(Becomes(sleeping));
    // The state changes when the creature sets off for bed; isSleeping follows once it is there
    // and its body is gone from the board.
    ASSERT_TRUE(game.WaitUntil([&] { return board().creatures[0]->isSleeping; }, 5));
    EXPECT_TRUE(game.WaitUntil([&] { return Shows("floating_sleeping"); }, 5));
    EXPECT_TRUE(std::ranges::none_of(board().allBoardCreatures, [](const auto& body) { return body != nullptr; }));

    DoubleTapTile(game, {33, 35});
    EXPECT_TRUE(game.WaitUntil([&] { return Shows("floating_no_creatures"); }, 8));
}

TEST_F(CreatureWork, OnlyDragonsDigGoldAndTheyFetchNothingElse) {
    areLazy = false;
    // Written to the save before the castle is entered, so that the mine is open from the start.
    save().roomStates[milestoneRoom::goldMine] = RoomState::open;
    BeginWith({Awake("Dragon01_02", 2)});
    ASSERT_TRUE(game.WaitUntil([&] { return board().IsAllCreaturesAsleep(); }, 200));
    EXPECT_EQ(Count("Castle_Treasure_02"), 2);
    // Two points of energy gave two treasures and nothing else lies about, so no box was opened.
    EXPECT_EQ(Count(), 2);
}

TEST_F(CreatureWork, ALoadIsKeptUntilThereIsRoomForIt) {
    BeginWith({Awake("Mage01_01", 1)});
    const TileCastle lastFree{39, 28};
    Crowd({lastFree});
    game.Wait(3);
    ASSERT_TRUE(FetchABox({36, 28}));
    // The pot takes the last free tile while the creature is under way with its load.
    board().CreateNewMoveableNear(lastFree, "Castle_Pot_01");
    const int items = Count();
    game.Wait(30);
    EXPECT_TRUE(Body().IsCarrying());

    board().DestroyMatchesAt(ItemAt({38, 29}), {38, 29});
    ASSERT_TRUE(game.WaitUntil([&] { return board().IsAllCreaturesAsleep(); }));
    // One item destroyed and one put down leave the count unchanged.
    EXPECT_EQ(Count(), items);
    EXPECT_THAT(save().itemsInReserve, testing::IsEmpty());
}

TEST_F(CreatureWork, ALevelDropsAJobButKeepsALoad) {
    BeginWith({Awake("Mage01_01", 1), Awake("Mage01_01")}, {Ruin()});
    const int strength = ItemAt(ruinTile).hitPoints;
    DragCreature(0, {35, 27});
    DragCreature(1, {38, 28});
    DoubleTapTile(game, boxTile);
    ASSERT_TRUE(Becomes(carrying, 0));
    // A long way to carry it, so that the level finds both of them busy.
    Body(0).GoToTile({28, 40});
    DragCreature(1, ruinTile);
    ASSERT_TRUE(Becomes(working, 1));

    EnterLevel(game, 101);
    game.Wait(20);
    // Just the ruin: the load is not put down while the level is played.
    EXPECT_EQ(Count(), 1);
    LevelBot(game).PlayLevel();
    ASSERT_TRUE(game.WaitUntil([&] { return board().creatures[0]->isSleeping; }));
    // The ruin and the load, delivered once the castle is back.
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(ItemAt(ruinTile).hitPoints, strength);
    EXPECT_EQ(Body(1).actionPoints, 3);

    // The dropped job must have left the ruin free, so a new order on it works and takes 1 off.
    DragCreature(1, ruinTile);
    game.Wait(4.5);
    EXPECT_EQ(ItemAt(ruinTile).hitPoints, strength - 1);
}

TEST_F(CreatureWork, ALoadOnItsWayOutlivesAQuitOrAKill) {
    for (const bool isKilled : {false, true}) {
        BeginWith({Awake("Mage01_01", 2)});
        ASSERT_TRUE(FetchABox());
        // A long way to go, on which the game ends.
        Body(0).GoToTile({28, 40});
        game.Wait(1.5);
        ASSERT_TRUE(Body(0).IsCarrying());
        const int items = Count();
        isKilled ? game.Kill() : game.Quit();
        game.Launch();
        game.EnterCastle();
        // The load must come back as an item on the floor, with nobody carrying it.
        EXPECT_EQ(Count(), items + 1) << isKilled;
        EXPECT_EQ(Count("Castle_"), Count()) << isKilled;
        EXPECT_FALSE(Body(0).IsCarrying());
        // Opening the box stays paid for: 2 points became 1, and the reload gives none back.
        EXPECT_EQ(Body(0).actionPoints, 1) << isKilled;
        ExpectSoundFloor();
        game.Restart();
    }

    // Once it is put down, it is saved once only, and as the item that was saved while it was on its way.
    const auto savedTags = [&] {
        Tags tags;
        for (const SavedText& tag : save().moveableTag) {
            // Slots without an item hold no text and are skipped. Sorting then makes the
            // comparison independent of which slot an item sits in.
            if (HasText(tag)) tags.push_back(*tag);
        }
        std::ranges::sort(tags);
        return tags;
    };
    BeginWith({Awake("Mage01_01", 2)});
    ASSERT_TRUE(FetchABox());
    const Tags onItsWay = savedTags();
    ASSERT_TRUE(game.WaitUntil([&] { return !Body(0).IsCarrying(); }));
    game.Wait(0.5);
    // The load was already in the save while it was carried, so putting it down must neither add a
    // second entry nor change its tag.
    EXPECT_EQ(savedTags(), onItsWay);
    const int items = Count();
    game.Kill();
    game.Launch();
    game.EnterCastle();
    EXPECT_EQ(Count(), items);
}

TEST_F(CreatureWork, ARestartDropsAJobAndCostsNothing) {
    BeginWith({Awake("Mage01_01")}, {Ruin()});
    const int strength = ItemAt(ruinTile).hitPoints;
    DragCreature(0, ruinTile);
    // Short of the 3.2 s at which a job is still unfinished, so the restart falls in the middle of
    // it.
    game.Wait(2);
    Reopen();
    game.Wait(5);
    EXPECT_EQ(ItemAt(ruinTile).hitPoints, strength);
    EXPECT_EQ(Body().actionPoints, 3);
}

TEST(CreatureCrowd, AHundredLiveAnHourWithNoneLostOrStuck) {
    Harness game;
    FillCastle(game, 600, 100);
    const BoardCastle& board = game.Get<BoardCastle>();
    const auto itemsAtFirst = board.AllItems().size();
    struct Seen {
        Vec2 position{};
        int secondsStill = 0;
    };
    std::vector<Seen> seen(100);
    int mostAsleep = 0;

    for (int second = 0; second < 3600; ++second) {
        game.Wait(1);
        // Each sleeper adds ten minutes to the night, which would leave the floor empty for most of the hour.
        mostAsleep = std::max(mostAsleep, board.CountSleepingCreatures());
        if (second % 900 == 899) game.Away(24 * 3600);

        ASSERT_EQ(board.creatures.size(), 100u);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const CreatureInCastle* body = board.creatures[i]->creatureInCastle;
            // Exactly one of the two holds: awake with a body or asleep without one. A creature
            // with neither would be lost, one with both would be in two places.
            ASSERT_NE(body != nullptr, board.creatures[i]->isSleeping);
            if (!body) continue;
            const Vec2 position = body->object().Position();
            // The old entry is read before it is overwritten. An unchanged position adds a second
            // and a move starts again at 0.
            seen[i] = {position, position == seen[i].position ? seen[i].secondsStill + 1 : 0};
            ASSERT_LT(seen[i].secondsStill, 120) << body->object().Name();
            // One on its way to bed has given up its tile, so the grid need not point to it.
            if (body->creatureState != sleeping) {
                ASSERT_EQ(board.allBoardCreatures[body->tile].Get(), body) << body->object().Name();
            }
        }
    }
    // Guards against an hour in which nobody tired, where the checks on sleepers would have tested
    // nothing.
    EXPECT_GT(mostAsleep, 0);
    EXPECT_GT(board.AllItems().size(), itemsAtFirst + 100);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace brisk
