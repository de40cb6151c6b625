/*
 * Drives the tutorial of a whole game with a bot and checks what the save, the hint cards, the
 * arrows and the hand show on the way. Many tests bring a new StoryGame to one lesson with
 * PlayUntilStep, change the save or touch the screen there, and then wait for a condition or play
 * on. Rules that must hold throughout a run are watched by a lambda in afterFrame, which collects
 * breaches in a set that is compared after the play. The saved tutorialStep is the measure of
 * progress, and the fixture's destructor adds the check that no error was logged.
 */
#include <fmt/format.h>

#include <fstream>
#include <map>
#include <set>

#include "StoryGame.h"
#include "castle/ClickableInCastle.h"
#include "drive/Monkey.h"
#include "level/EndGameControler.h"
#include "platform/engine/Camera.h"
#include "support/ShownBox.h"

namespace brisk {
namespace {

// Matches only the end of a line, so whatever the log writes before the event does not matter. A
// file that is not there counts as 0, because the first getline fails.
int CountAttributionEvents(const Harness& game) {
    std::ifstream file(game.DataDirectory() + "/analytics.log");
    int count = 0;
    for (std::string line; std::getline(file, line);) count += line.ends_with("attribution event tutEnd");
    return count;
}

class TutorialOnAScreen : public testing::TestWithParam<HarnessOptions> {};

TEST_P(TutorialOnAScreen, LeadsFromTheFirstPanelToItsEndWithTheHandAlwaysInReach) {
    HarnessOptions options = GetParam();
    // The token has to be the same word that CountAttributionEvents looks for.
    options.settings = R"({"attributionTutorialEndToken": "tutEnd"})";
    StoryGame game(options);
    // A set keeps each step once and in ascending order, so the comparison below proves which
    // steps were seen after some frame, not the order in which they came.
    std::set<int> steps;
    // The hand, when it is off on an errand of its own, is not pointed at beside an arrow or a hint's own pointers.
    std::set<int> stepsWithTwoWays;
    game.afterFrame = [&] {
        // Noted before the early return, so that frames without a TutorialManager count as well.
        steps.insert(game.save().tutorialStep);
        const auto* found = game.engine().FindAny<TutorialManager>();
        if (!found || !found->farPointers) return;
        const TutorialManager& tutorial = *found;
        int pointers = 0;
        bool isHandPointed = false;
        for (const Object* pointer : tutorial.farPointers->object().Children()) {
            // Pointers that are not in use may stay among the children, so only active ones count.
            if (!pointer->IsActive()) continue;
            ++pointers;
            isHandPointed |= pointer->FindChild("likeness")->Get<Image>()->PictureName() == "icons/hand";
        }
        // A hand alone is fine: one pointer and no arrow target. A hand with an arrow, or a hand
        // among two pointers, is recorded. Two pointers without a hand are not.
        if (isHandPointed && (tutorial.tutorialArrow->ShownTarget() || pointers > 1)) {
            stepsWithTwoWays.insert(game.save().tutorialStep);
        }
    };
    game.bot.PlayToTheEnd();

    // Step 15 is passed within a frame.
    EXPECT_THAT(steps, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, step::finished));
    EXPECT_EQ(game.bot.timesHandWasOutOfReach, 0);
    EXPECT_THAT(stepsWithTwoWays, testing::IsEmpty());
    game.Restart();
    game.EnterCastle();
    EXPECT_EQ(game.save().tutorialStep, step::finished);
    // Counted after the restart, so an event sent again on entering the castle with a finished
    // save would show up here too.
    EXPECT_EQ(CountAttributionEvents(game), 1);
    EXPECT_FALSE(game.Logged("Missing"));
}

// Besides the default shape these cover a wide 3:4 screen, a tall 3:7 one and a language that
// reads from the right.
INSTANTIATE_TEST_SUITE_P(Seeds, TutorialOnAScreen,
                         testing::Values(HarnessOptions{.seed = 1},
                                         HarnessOptions{.seed = 2, .pixelWidth = 600, .pixelHeight = 800},
                                         HarnessOptions{.seed = 3, .pixelWidth = 450, .pixelHeight = 1050},
                                         HarnessOptions{.seed = 4, .language = "Persian"}));

TEST(Tutorial, GoesOnAfterTheFirstLevelIsLost) {
    StoryGame game;
    // This stops as soon as the save reaches the step, which may be before the level is loaded;
    // the loop after it acts on until the scene is there.
    game.bot.PlayUntilStep(step::firstLevel);
    while (game.engine().SceneName() != "Gameplay") game.bot.Act();
    ASSERT_TRUE(LevelBot(game).WaitForTurn());
    // Running the counter down to 1 before the bot plays leaves it too little to win with, and the
    // assertion that the level is lost relies on that.
    auto& limit = game.Get<EndGameControler>();
    while (limit.CurrentCounterValue() > 1) limit.ChangeCounterValue();
    ASSERT_FALSE(LevelBot(game).PlayLevel().won);
    ASSERT_TRUE(game.WaitUntil([&] { return game.engine().SceneName() == "MainMenu" && game.CanTap("DialogButton"); }));
    // The loss must not count as passing the lesson: the step stays, and the bot can then play on
    // from it to the end.
    EXPECT_EQ(game.save().tutorialStep, step::firstLevel);
    EXPECT_EQ(game.save().lives, 4);
    game.bot.PlayToTheEnd();
}

struct Interruption {
    bool isKill;
    // The number of acts allowed after a new step is reached, the least by which that allowance
    // grows, and also the seed of the game.
    int everyActs;
};
class InterruptedTutorial : public testing::TestWithParam<Interruption> {};

// Each step is cut off as it begins, and again and again ever further in, until an attempt gets through it.
TEST_P(InterruptedTutorial, CanBeFinishedAfterEveryRestart) {
    const auto [isKill, everyActs] = GetParam();
    StoryGame game({.seed = static_cast<std::uint64_t>(everyActs)});
    int furthest = 0, allowance = 0;
    // With everyActs at 9 and no progress, the allowance runs 0, 9, 18, 27, 36, 48, 64: it grows
    // by 9 until a third of it is more. The first pass thus interrupts the game before the bot has
    // acted at all.
    while (game.save().tutorialStep != step::finished) {
        // Ends the moment a new step is reached, so that the interruption falls right at that
        // step's beginning.
        for (int acts = 0; acts < allowance && game.save().tutorialStep <= furthest; ++acts) game.bot.Act();
        // Turns a step that can't be got through into a failure that names the situation, instead
        // of an endless loop.
        ASSERT_LT(allowance, 1500) << game.bot.castle.Situation();
        allowance += std::max(everyActs, allowance / 3);
        // Only a step beyond the furthest so far resets the allowance. Should a restart take the
        // save back, repeating the old steps does not count as progress.
        if (game.save().tutorialStep > furthest) {
            furthest = game.save().tutorialStep;
            allowance = everyActs;
        }
        isKill ? game.Kill() : game.Quit();
        game.Launch();
    }
}

INSTANTIATE_TEST_SUITE_P(QuitOrKilled, InterruptedTutorial,
                         testing::Values(Interruption{false, 9}, Interruption{true, 11}));

class TutorialWithAMonkey : public testing::TestWithParam<int> {};

TEST_P(TutorialWithAMonkey, SurvivesRandomTouchesInEveryStep) {
    const auto seed = static_cast<std::uint64_t>(GetParam());
    // Game and monkey share the seed, so a failing parameter names both.
    StoryGame game({.seed = seed});
    Monkey monkey(game, seed);
    game.EnterCastle();
    for (int acts = 0; game.save().tutorialStep < step::hintButton; ++acts) {
        ASSERT_LT(acts, 3000) << game.bot.castle.Situation();
        // The monkey plays on every third act and only in the castle scene, which leaves the bot
        // the acts between to move the tutorial on.
        if (acts % 3 == 0 && game.engine().SceneName() == "MainMenu") monkey.Play(0.7);
        game.bot.Act();
    }
    game.bot.PlayToTheEnd();
}

// The upper end is excluded, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, TutorialWithAMonkey, testing::Range(1, 5));

TEST(Tutorial, RunningTheMachineAgainNeitherRepeatsNorSkipsAStep) {
    StoryGame game;
    // One game goes through all four, so the list has to be in the order of the tutorial.
    for (const int current : {step::keepMerging, step::cage, step::firstDoor, step::quests}) {
        game.bot.PlayUntilStep(current);
        game.Wait(1.6);
        // An extra call while the lesson is already under way, which must not start it twice.
        game.tutorial().UpdateTutorialSteps();
        game.bot.PlayUntilStep(current + 1);
        // Leaves time for a doubled advance to show, since the equality below fails on a step too
        // many as well as on one too few.
        game.Wait(2);
        EXPECT_EQ(game.save().tutorialStep, current + 1);
    }
}

// A player who has the mana already is not kept waiting for the camera to show the crystal's count.
TEST(Tutorial, TheSecondLessonEndsAtOnceForAPlayerWhoHasTheManaAlready) {
    StoryGame game;
    game.bot.PlayUntilStep(step::keepMerging);
    // Set only once the step is reached, so that the lesson meets a goal which is already
    // fulfilled.
    game.save().scoreCastle = 1000;
    const HintPanel& card = game.tutorial().tutorialHintPanelBottom;
    // The lesson may be over before its card is ever seen, so either outcome ends the wait. The
    // short limit of 0.2 in the next wait is what tests "at once".
    ASSERT_TRUE(
        game.WaitUntil([&] { return card.Says("hint_menu_001") || game.save().tutorialStep > step::keepMerging; }, 10));
    EXPECT_TRUE(game.WaitUntil([&] { return game.save().tutorialStep > step::keepMerging; }, 0.2));
}

TEST(Tutorial, APlayerWhoSpentTheGemsIsNotLockedInTheQuestsOrTheShop) {
    StoryGame game;
    game.bot.PlayUntilStep(step::firstDoor);
    game.save().hardCurrency = 0;
    // There is no expectation after this: getting to the end without gems is the check itself.
    game.bot.PlayToTheEnd();
}

TEST(Tutorial, AListThatWasScrolledAwayComesBackToItsLesson) {
    StoryGame game;
    game.bot.PlayUntilStep(step::moreQuests);
    game.Wait(2);
    // Each drag runs from one stroke before the middle to one stroke past it, 500 units in all.
    const Vec2 middle = game.engine().ScreenSize() * 0.5f, stroke{0, 250};
    for (int flings = 0; flings < 2; ++flings) game.Drag(middle - stroke, middle + stroke);
    // Makes sure that the flings really took the arrow's target away; otherwise the wait below
    // would pass without anything having come back.
    ASSERT_FALSE(game.tutorial().localArrow->ShownTarget());

    EXPECT_TRUE(game.WaitUntil([&] { return game.tutorial().localArrow->ShownTarget() != nullptr; }, 3));
}

TEST(Tutorial, TheShopLessonSellsOnlyItsEggAndCannotBeLeft) {
    StoryGame game;
    // The saved step changes before the lesson's card is up, so the bot has to act on until
    // hint_menu_010 is shown.
    game.bot.PlayUntilStep(step::shop);
    // A known amount, so that the check below can tell that the refused purchase took nothing.
    game.save().coins = 500;
    while (!game.ShowsTerm("hint_menu_010")) game.bot.Act();
    game.Tap("ShopBuy_Mage01_Egg_01");
    game.Wait(1);

    // The card is in sight already, and searching the castle for it would find nothing.
    EXPECT_FALSE(game.ShowsTerm("floating_play_unlock"));
    EXPECT_TRUE(game.ShowsTerm("floating_not_yet"));
    EXPECT_EQ(game.save().coins, 500);
    EXPECT_EQ(game.save().tutorialStep, step::shop);
    EXPECT_FALSE(game.CanTap("Back"));
}

// The hand that taps a free box runs beside the lessons; while a card asks for something else, pointing the player
// away to a box would send them two ways at once.
TEST(Tutorial, WhileACardAsksForOneThingNothingPointsFarAtAnother) {
    StoryGame game({.pixelWidth = 540, .pixelHeight = 960});
    // Texts in a set, so a pointer that stays for many frames gives one entry per step and box.
    std::set<std::string> pointedAway;
    game.afterFrame = [&] {
        const auto* found = game.engine().Find<TutorialManager>();
        if (!found) return;
        const TutorialManager& tutorial = *found;
        const HintPanel& card = tutorial.tutorialHintPanel;
        // Pointing at a box is allowed while no card is shown, and also under hint_menu_020.
        if (!card.IsShown() || card.Says("hint_menu_020")) return;
        for (const FarPointers::Shown& pointer : tutorial.farPointers->ShownPointers()) {
            if (pointer.thing->Name().starts_with("furnitureGenerator"))
                pointedAway.insert(fmt::format("step {}: {}", game.save().tutorialStep, pointer.thing->Name()));
        }
    };
    game.bot.PlayToTheEnd();
    EXPECT_THAT(pointedAway, testing::IsEmpty());
}

TEST(Tutorial, TheShopLessonsArrowStaysOnItsOwnCard) {
    for (const auto& [width, height] : {std::pair(720, 1280), std::pair(768, 1024), std::pair(1080, 2520)}) {
        StoryGame game({.pixelWidth = width, .pixelHeight = height});
        game.bot.PlayUntilStep(step::shop);
        while (!game.ShowsTerm("hint_menu_010")) game.bot.Act();
        game.Wait(0.5);
        const TutorialArrow& arrow = *game.tutorial().localArrow;
        ASSERT_TRUE(arrow.ShownTarget());
        for (const std::string& name : game.Buttons()) {
            // The random egg's card is left out because the arrow may lie on that one; every other
            // shop card must be clear of the arrow's far end.
            if (!name.starts_with("ShopCard_") || name == "ShopCard_Random_Egg") continue;
            const Object& card = *game.FindTouchable(name);
            EXPECT_FALSE(card.WorldBox().Contains(arrow.FarEnd())) << name << " at " << width << "x" << height;
        }
    }
}

TEST(Tutorial, ABannerOverAPageStandsClearOfTheLessonsCard) {
    for (const auto& [width, height] : {std::pair(540, 960), std::pair(768, 1024), std::pair(1080, 2520)}) {
        StoryGame game({.pixelWidth = width, .pixelHeight = height});
        game.bot.PlayUntilStep(step::shop);
        while (!game.ShowsTerm("hint_menu_010")) game.bot.Act();
        // A card that the lesson keeps for later answers with a banner.
        game.Tap("ShopBuy_Mage01_Egg_01");
        game.Wait(0.5);
        const Object& banner = *game.Get<GameStartManager>().hud.floatingTextObj;
        const Object& card = *game.tutorial().tutorialHintPanelBottom.root;
        // Both must be showing, since a box of something hidden would make the overlap check
        // meaningless.
        ASSERT_TRUE(banner.IsActiveSelf());
        ASSERT_TRUE(card.IsActiveSelf());
        EXPECT_FALSE(banner.WorldBox().Overlaps(card.WorldBox())) << width << "x" << height;
    }
}

TEST(Tutorial, MorganaStandsOnHerCardWhereItsLinesBeginAndItsCloseButtonWhereTheyEnd) {
    for (const char* language : {"English", "Persian"}) {
        StoryGame game({.language = language});
        game.bot.PlayUntilStep(step::firstMerge);
        const HintPanel& card = game.tutorial().tutorialHintPanelBottom;
        const Object *morgana = nullptr, *words = nullptr;
        // The parts are told apart by what they carry: the portrait by its picture, the words by
        // having a Text.
        for (const Object* part : card.root->Children()) {
            if (const auto* image = part->Get<Image>(); image && image->PictureName() == "portraits/MORGANA")
                morgana = part;
            if (part->Get<Text>()) words = part;
        }
        ASSERT_TRUE(morgana && words);
        ASSERT_TRUE(game.WaitUntil([&] { return card.IsShown() && morgana->IsActive(); }, 10)) << language;
        // Shown by hand, so that its place can be measured without waiting for a moment when the
        // lesson offers it.
        card.ShowCloseButton();
        const Rect speaker = morgana->WorldBox(), lines = words->WorldBox();
        const Rect close = card.closeButton->object().WorldBox();
        const bool readsFromTheRight = std::string_view(language) == "Persian";
        // Comparing with the reading direction covers both languages in one line. In English the
        // portrait must not be right of the centre and the close button must be; in Persian it is
        // the other way round.
        EXPECT_EQ(speaker.Centre().x > card.root->WorldBox().Centre().x, readsFromTheRight) << language;
        EXPECT_EQ(close.Centre().x > card.root->WorldBox().Centre().x, !readsFromTheRight) << language;
        EXPECT_FALSE(speaker.Overlaps(lines)) << language;
        EXPECT_FALSE(speaker.Overlaps(close)) << language;
    }
}

// A slow window's frames are long, and the zoom before the framing takes more of them; the framing comes out the same.
TEST(Tutorial, TheCrystalThatTheSecondLessonFillsShowsItsCountBetweenTheTopBarAndTheCard) {
    std::map<std::pair<int, int>, float> zoomAtUsualFrames;
    for (const auto& [width, height, frameSeconds] : {std::tuple(540, 960, 1.0 / 30), std::tuple(768, 1024, 1.0 / 30),
                                                      std::tuple(1080, 2520, 1.0 / 30), std::tuple(1080, 2520, 0.2)}) {
        SCOPED_TRACE(fmt::format("{}x{}, frames of {:.2f} s", width, height, frameSeconds));
        StoryGame game({.pixelWidth = width, .pixelHeight = height, .frameSeconds = frameSeconds});
        game.bot.PlayUntilStep(step::keepMerging);
        const HintPanel& card = game.tutorial().tutorialHintPanelBottom;
        ASSERT_TRUE(game.WaitUntil([&] { return card.IsShown(); }, 10));
        // Gives the camera time to finish its framing before the zoom is read.
        game.Wait(4);
        const float zoom = game.board().cameraMain->orthographicSize;
        // Inserts only for a size not seen before, so the first run of a size compares with
        // itself. The second run at 1080x2520, with frames of 0.2 s, is held to within 2% of the
        // zoom from the run at 1/30 s, which therefore has to come first in the list.
        const auto [usual, isFirst] = zoomAtUsualFrames.try_emplace({width, height}, zoom);
        EXPECT_NEAR(zoom, usual->second, usual->second * 0.02f);
        const ClickableInCastle* crystal = nullptr;
        for (const ClickableInCastle* building : game.board().BuildingsOfKind(ClickableObjectType::roomCrystal)) {
            if (building->roomID == storyRoom::gateHall) crystal = building;
        }
        ASSERT_TRUE(crystal);
        // The bar lies in the world while card and top bar lie on the screen, so its corners are
        // converted before they are compared.
        const Rect shown = fixtures::ShownBox(*crystal->view.hitPointBar.root, [&](const Rect& inWorld) -> Rect {
            return {game.ToScreen(inWorld.min), game.ToScreen(inWorld.max)};
        });
        // Y grows upwards here: the free area reaches from the card's top edge to the top panel's
        // lower edge, over the full width.
        const Rect free{{0, card.root->WorldBox().max.y},
                        {game.engine().ScreenSize().x, game.Get<GameStartManager>().hud.panelTop->WorldBox().min.y}};
        EXPECT_TRUE(free.Contains(shown.min) && free.Contains(shown.max)) << width << "x" << height;
    }
}

TEST(Tutorial, TheWakingLessonLetsTheAsleepBannerFinishFirst) {
    StoryGame game;
    game.bot.PlayUntilStep(step::wakeUp);
    const Object& banner = *game.Get<GameStartManager>().hud.floatingTextObj;
    const HintPanel& card = game.tutorial().tutorialHintPanel;
    bool sawBanner = false;
    for (int acts = 0; !card.Says("hint_menu_003"); ++acts) {
        ASSERT_LT(acts, 2000) << game.bot.castle.Situation();
        // Sampled before each act. Without it the test would also pass if the banner had never
        // appeared.
        sawBanner |= banner.IsActiveSelf();
        game.bot.Act();
    }
    EXPECT_TRUE(sawBanner);
    EXPECT_FALSE(banner.IsActiveSelf());
    // The card must still say the same after a while, not just flash up once the banner is gone.
    game.Wait(2.5);
    EXPECT_TRUE(card.Says("hint_menu_003"));
}

TEST(Tutorial, AMageLostWithItsCageComesBack) {
    StoryGame game;
    game.bot.PlayUntilStep(step::furniture);
    game.Restart();
    // Slot 0 is the one where Graduate puts its mage. Expecting exactly one creature at the end
    // rules out both a mage that stays lost and one that is given twice.
    game.save().creatureTag[0] = "";
    game.bot.PlayUntilStep(step::firstLevel);
    EXPECT_EQ(game.board().creatures.size(), 1u);
}

TEST(Tutorial, ALockedButtonLeavesTheHandAtItsLesson) {
    StoryGame game;
    game.bot.PlayUntilStep(step::firstMerge);
    // The dialogs have to be out of the way first, so that the tap reaches the button.
    game.SitThroughTheScene();
    game.Tap("Play");
    EXPECT_TRUE(game.ShowsTerm("LOCKED"));
    game.Wait(5);
    // The hand need not be active at one exact moment, hence a little more time.
    EXPECT_TRUE(game.WaitUntil([&] { return game.tutorial().morganaHand->object().IsActive(); }, 1));
}

TEST(Tutorial, TheLastLessonPointsAtTheHintButtonOnlyForAPlayerWhoStillNeedsIt) {
    // The button is still needed if either thing is lacking: the ruins are locked, even at level
    // 125, or they are open but the level is only 110. With open ruins at level 125 nothing points
    // at it.
    struct Case {
        int ruinsRoom, level;
        bool isPointed;
    };
    for (const auto [ruinsRoom, level, isPointed] :
         {Case{RoomState::locked, 125, true}, Case{RoomState::open, 110, true}, Case{RoomState::open, 125, false}}) {
        StoryGame game;
        game.Graduate({4, 5});
        // Has to follow Graduate, which sets the step to finished.
        game.save().tutorialStep = step::hintButton;
        game.save().roomStates[storyRoom::ruins] = ruinsRoom;
        game.save().level = level;
        game.EnterCastle();
        game.Wait(0.5);
        EXPECT_EQ(game.save().tutorialStep, step::finished);
        EXPECT_EQ(game.ShowsTerm("hint_menu_015"), isPointed) << level;
        // For the case without pointing this only demands that the arrow is not on the help
        // button.
        EXPECT_EQ(game.tutorial().tutorialArrow->ShownTarget() == game.Get<GameStartManager>().hud.helpButton.Get(),
                  isPointed)
            << level;
    }
}

}  // namespace
}  // namespace brisk
