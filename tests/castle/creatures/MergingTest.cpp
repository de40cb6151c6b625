/*
 * Drives creature merging through the real buttons and checks the roster, the save and the board
 * afterwards. A test fills the castle with BeginWith, starts the scene with PressMerge, may
 * interrupt it with a restart, a level or a lost body, and usually ends in ExpectSceneOver. The
 * parametrised cases cover which button and badge a number of creatures brings. The drawing
 * helpers walk the object tree to find what would show over the stage.
 */
#include "castle/BoardHintManager.h"
#include "castle/MoveableInCastle.h"
#include "castle/creatures/CreatureGame.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Particles.h"
#include "story/TutorialManager.h"

namespace brisk {
namespace {

using testing::ElementsAre;

struct CreatureMerging : CreatureGame {
    // Returns while the scene is still running, so that a test can interfere before it calls
    // ExpectSceneOver.
    void PressMerge() {
        Use("Creatures");
        game.Tap("CreatureMerge_0");
    }

    /// The player has the castle back, and everybody in it is alive and has a tile of their own.
    void ExpectSceneOver() {
        // A fatal assertion leaves just this helper; the calling test goes on with its next line.
        ASSERT_TRUE(game.WaitUntil([&] { return !board().IsMergingCreatures() && game.CanTap("Creatures"); }));
        game.Wait(1);
        EXPECT_EQ(board().currentState, CastleState::boardAvailable);
        EXPECT_TRUE(board().creatureHouse->view.hitPointBar.root->IsActiveSelf());
        for (const auto& creature : board().creatures) {
            // The body is dereferenced unchecked, so this helper suits tests that leave nobody
            // asleep: a sleeper has no body in the castle.
            const CreatureInCastle& body = *creature->creatureInCastle;
            EXPECT_FALSE(body.isStopped);
            // A grid cell holds one body, so two creatures on the same tile would fail here for
            // one of them.
            EXPECT_EQ(board().allBoardCreatures[body.tile].Get(), &body);
        }
    }

    const std::vector<SavedCreature> threeMages{Awake("Mage01_01", 2), Awake("Mage01_01", 2), Asleep("Mage01_01")};
};

struct MergeCase {
    std::string tag;
    int owned;
    std::string button;  ///< empty for none
    bool isBadgeRed;
    // The roster after the merge and a reload; not read when there is no button.
    Tags after;
};

struct CreatureCounts : CreatureMerging, testing::WithParamInterface<MergeCase> {};

TEST_P(CreatureCounts, DecideTheButtonTheBadgeAndTheResult) {
    const MergeCase& merge = GetParam();
    BeginWith(std::vector(merge.owned, Awake(merge.tag)));
    const Hud& hud = game.Get<GameStartManager>().hud;
    EXPECT_EQ(hud.creatureButtonBadgeRed.root->IsActiveSelf(), merge.isBadgeRed);
    // Yellow is derived rather than listed in the case: three or more without red. Three Elf_04
    // therefore expect it although they get no merge button.
    EXPECT_EQ(hud.creatureButtonBadgeYellow.root->IsActiveSelf(), !merge.isBadgeRed && merge.owned >= 3);

    Use("Creatures");
    ASSERT_EQ(game.CanTap("CreatureMerge_0"), !merge.button.empty());
    if (merge.button.empty()) return;
    EXPECT_TRUE(game.Shows(merge.button));
    Use("CreatureMerge_0");
    ExpectSceneOver();
    EXPECT_FALSE(hud.creatureButtonBadgeRed.root->IsActiveSelf() || hud.creatureButtonBadgeYellow.root->IsActiveSelf());
    // Reading the roster after a reload shows that the result reached the save, not just the
    // running board.
    Reopen();
    EXPECT_EQ(Roster(), merge.after);
}

// Three make one of the next kind and five make two: 4 Elf_01 leave one over beside an Elf_02, and
// 7 Jinn_03 leave two over beside two Jinn_04. The tag and number form the test's name, so that
// pair must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Each, CreatureCounts,
    testing::Values(MergeCase{"Elf_01", 2, "", false, {}}, MergeCase{"Elf_04", 3, "", false, {}},
                    MergeCase{"Elf_01", 4, "Merge 3!", false, {"Elf_01", "Elf_02"}},
                    MergeCase{"Jinn_03", 7, "Merge 5!", true, {"Jinn_03", "Jinn_03", "Jinn_04", "Jinn_04"}}),
    [](const auto& info) { return info.param.tag + "_times_" + std::to_string(info.param.owned); });

TEST_F(CreatureMerging, SleepersAreFetchedFromTheHouseWhichIsThenEmpty) {
    BeginWith({Asleep("Mage01_01"), Awake("Mage01_01"), Asleep("Mage01_01")});
    PressMerge();
    ExpectSceneOver();
    EXPECT_THAT(Roster(), ElementsAre("Mage01_02"));
    EXPECT_EQ(Body().actionPoints, 5);
    EXPECT_EQ(game.Get<GameStartManager>().creatureHouseTimer, "EMPTY");
}

TEST_F(CreatureMerging, ASecondPressOrALostBodyDoesNotUpsetTheScene) {
    BeginWith(std::vector(8, Awake("Mage01_01")));
    PressMerge();
    game.Wait(0.3);
    // Asks for a merge again while the first is 0.3 s old. If it counted, the three left over
    // would be merged too.
    board().NewCreatureAnimation(board().creatures.back());
    Body(0).object().Destroy();
    ExpectSceneOver();
    // Five of the eight became two, and three stay as they were.
    EXPECT_THAT(Roster(), ElementsAre("Mage01_01", "Mage01_01", "Mage01_01", "Mage01_02", "Mage01_02"));
}

TEST_F(CreatureMerging, ARestartAtAnyMomentFindsTheOldOnesOrTheNewOne) {
    bool sawOld = false, sawNew = false;
    // Eight rounds, cut off from 0 to 4.9 s after the press, fall on both sides of the moment when
    // the merge is saved.
    for (double seconds = 0; seconds < 5; seconds += 0.7) {
        BeginWith(threeMages);
        PressMerge();
        game.Wait(seconds);
        Reopen();
        (Roster().size() == 3 ? sawOld : sawNew) = true;
        EXPECT_THAT(Roster(), testing::AnyOf(Tags(3, "Mage01_01"), Tags{"Mage01_02"})) << seconds;
        // The old ones come back as they were, not as the scene had made them.
        const std::vector<int> energies(save().creatureActionPoints.begin(), save().creatureActionPoints.begin() + 3);
        if (Roster().size() == 3) {
            // The third mage was stored asleep, so its energy is left open.
            EXPECT_THAT(energies, ElementsAre(2, 2, testing::_)) << seconds;
        }
        game.Restart();
    }
    // Without this the test would still pass if all the cuts fell on the same side.
    EXPECT_TRUE(sawOld && sawNew);
}

TEST_F(CreatureMerging, ALoadOnItsWayIsPutDownRatherThanLost) {
    // A merge takes the carrier away; the tutorial's lesson on ruins makes it stand by for an order.
    for (const bool isMerged : {true, false}) {
        BeginWith(threeMages);
        ASSERT_TRUE(FetchABox());
        // The distant goal keeps the load in hand while the items are counted, so putting it down
        // must add exactly one.
        Body(0).GoToTile({28, 40});
        const int items = Count();
        if (isMerged) {
            PressMerge();
            ExpectSceneOver();
        } else {
            Body(0).StandBy();
            EXPECT_FALSE(Body(0).IsCarrying());
        }
        EXPECT_EQ(Count(), items + 1) << isMerged;
        EXPECT_EQ(Count("Castle_"), Count()) << isMerged;
        game.Restart();
    }
}

/// The order in which the world draws it: that of the outermost group it belongs to, or its own.
int DrawnOrder(const Graphic& graphic) {
    int order = graphic.sortingOrder;
    for (const Object* outer = &graphic.object(); outer; outer = outer->Parent()) {
        // The walk goes outwards and each group overwrites the last, so the outermost wins: a
        // graphic of order 50 inside a group of order 3 counts as 3.
        if (const auto* group = outer->Get<SortingGroup>()) order = group->sortingOrder;
    }
    return order;
}

/// Every shown thing below the object that the world draws over `floor`, but for the cast of the scene.
void GatherAbove(const Object& object, int floor, const std::vector<const Object*>& cast,
                 std::vector<std::string>& found) {
    // Returning here skips the children too, so whatever hangs below a hidden object or a cast
    // member is not reported.
    if (!object.IsActive() || object.Tint().a <= 0 || std::ranges::count(cast, &object)) return;
    const auto* graphic = object.Get<Graphic>();
    // Sparks and confetti are the scene's own.
    if (graphic && !dynamic_cast<const Particles*>(graphic) && DrawnOrder(*graphic) > floor) {
        found.push_back(object.Parent()->Name() + "/" + object.Name());
    }
    for (const Object* child : object.Children()) GatherAbove(*child, floor, cast, found);
}

TEST_F(CreatureMerging, TheSceneCoversTheCastleWithItsSignsAndTheHand) {
    BeginWith(threeMages);
    // Five alike chairs under their bubble, and the hand pointing at one of them.
    for (int chair = 0; chair < 5; ++chair) board().CreateNewMoveableNear({35, 32}, "Castle_Chair_01");
    game.Wait(1.5);
    board().boardHintManager->FindMergeFiveHint();
    ASSERT_EQ(board().boardHintManager->mergeFiveCombination.size(), 5u);
    game.Get<TutorialManager>().PointAt(board().boardHintManager->mergeFiveCombination.front()->object(),
                                        HandMoveType::taptap);

    PressMerge();
    const Object* stage = nullptr;
    // The condition also stores the stage, which the checks below need.
    ASSERT_TRUE(game.WaitUntil([&] { return (stage = board().object().FindChild("MergeStage")) != nullptr; }));
    // The waits add up: the looks come 0.5, 2 and 4 s after the stage is found.
    for (const double seconds : {0.5, 1.5, 2.0}) {
        game.Wait(seconds);
        std::vector<const Object*> cast{stage};
        for (const auto& creature : board().creatures) {
            // The cast is gathered anew for each look, since bodies come and go during the scene.
            // A sleeper's body is null, hence the first check.
            if (creature->creatureInCastle && creature->creatureInCastle->isStopped) {
                cast.push_back(&creature->creatureInCastle->object());
            }
        }
        std::vector<std::string> above;
        GatherAbove(board().object(), stage->Get<SortingGroup>()->sortingOrder, cast, above);
        EXPECT_THAT(above, testing::IsEmpty()) << seconds << " s into the scene";
    }
    ExpectSceneOver();
}

TEST_F(CreatureMerging, ALevelInTheMiddleFinishesTheMerge) {
    BeginWith(threeMages);
    PressMerge();
    PlayALevel();
    // Read before the scene is awaited: the level alone must have settled the merge.
    EXPECT_THAT(Roster(), ElementsAre("Mage01_02"));
    ExpectSceneOver();
}

}  // namespace
}  // namespace brisk
