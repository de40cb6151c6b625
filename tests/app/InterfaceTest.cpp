/*
 * Checks how the game looks and whether what it names exists. Three tests first hand
 * FaultsOnScreen small canvases with known faults, so that an empty answer from it means something
 * in the tests that walk the real screens, dialogs and lessons. The castle tests compare boxes
 * instead: signs stand in the castle's world and go through ToScreen before they are held against
 * panels, whose boxes are used as they are. The last tests start no tour; they search the source
 * and data folders with regular expressions and look up what was found among the texts, pictures
 * and clips.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/views/Signs.h"
#include "drive/LevelBot.h"
#include "gallery/Faults.h"
#include "gallery/Tour.h"
#include "level/Board.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Pictures.h"
#include "platform/kit/Kit.h"
#include "platform/services/Assets.h"
#include "platform/services/Json.h"
#include "platform/services/Services.h"
#include "state/SaveData.h"
#include "story/TutorialManager.h"
#include "story/dialogs/DialogCastleManager.h"
#include "support/ShownBox.h"

namespace brisk {
namespace {

using namespace testing;

/// A tablet, a phone and a tall phone, in pixels.
constexpr std::array<std::pair<int, int>, 3> kScreens{{{768, 1024}, {720, 1280}, {1080, 2520}}};
using ScreenAndLanguage = std::tuple<std::pair<int, int>, const char*>;
// Three sizes times two languages give six runs of a TEST_P that uses this.
const auto kScreensInBothLanguages = Combine(ValuesIn(kScreens), Values("English", "Persian"));

// Gives names such as English768x1024. Google Test wants parameter names unique and made of
// letters, digits and underscores, so a dash or a space in here would break the suite.
std::string NameOfScreen(const TestParamInfo<ScreenAndLanguage>& info) {
    const auto& [pixels, language] = info.param;
    return fmt::format("{}{}x{}", language, pixels.first, pixels.second);
}

// Puts one fault after another on a canvas and expects exactly these five findings, in this order.
// The game is in Persian so that the word Hello counts as not translated; the row test below shows
// plain words like Wake in the default language without that finding.
TEST(FaultsOnScreen, AreFoundInABadLayout) {
    const auto build = [](Engine& engine) {
        Object& canvas = kit::AddCanvas(engine.Create("Root"), "Canvas", 0);
        kit::AddLabel(canvas, "123456789", {{0, 300}, {60, 40}}, kit::Brown(30));
        kit::AddLabel(canvas, "Hello", {{0, 200}, {200, 40}}, kit::Brown(30));
        // These two are 88 wide and stand only 80 apart, so they share a strip of 8 units. The
        // pair gives one finding, which opens with the first name.
        kit::AddPictureButton(canvas, "Crowded", "", {{}, Vec2(88)});
        kit::AddPictureButton(canvas, "Neighbour", "", {{80, 0}, Vec2(88)});
        // Its touch box is as large as any, but not what a finger aims at.
        kit::AddPictureButton(canvas, "Tiny", "", {{-240, 0}, Vec2(56)});
        kit::AddPictureButton(canvas, "Astray", "", {{0, 620}, Vec2(200)});
    };
    EXPECT_THAT(FaultsOnScreen(Harness({.language = "Persian", .start = build})),
                ElementsAre(HasSubstr("units high"), HasSubstr("not translated"), StartsWith("Crowded can be touched"),
                            "Tiny is drawn only 56 by 56 units", "Astray leaves the screen"));
}

// Two arrows point at the same button, at full size and at 0.35 of it. A single expected finding
// shows both that the small one is caught and that the full one passes.
TEST(FaultsOnScreen, FindAnArrowTooSmallToReadAsOne) {
    const auto build = [](Engine& engine) {
        Object& canvas = kit::AddCanvas(engine.Create("Root"), "Canvas", 0);
        Object& card = kit::AddBox(canvas, "Card", {{}, {400, 200}});
        Button& button = kit::AddPictureButton(card, "Target", "", {{}, Vec2(120)});
        for (const float scale : {1.0f, 0.35f}) {
            TutorialArrow& arrow = TutorialArrow::AddTo(canvas, fmt::format("Arrow{}", scale));
            arrow.object().SetScale(scale);
            arrow.PointAt(&button.object(), TutorialArrow::Side::left);
        }
    };
    Harness game({.start = build});
    game.Wait(0.1);
    EXPECT_THAT(FaultsOnScreen(game), ElementsAre(HasSubstr("the arrow at Target is a stub, 50 units long")));
}

TEST(FaultsOnScreen, FindButtonsOfOneKindDrawnAtTwoSizesInOneList) {
    const auto build = [](Engine& engine) {
        Object& canvas = kit::AddCanvas(engine.Create("Root"), "Canvas", 0);
        Object& list = kit::AddBox(canvas, "List", {{}, {600, 400}});
        for (const int row : {1, 2, 3}) {
            // The rows stand at -120, 0 and 120 and are 110 high, which leaves 10 units between
            // them, so no crowding is reported besides the odd size.
            Object& card = kit::AddBox(list, fmt::format("Row_{}", row), {{0, 120.0f * row - 240}, {600, 110}});
            kit::AddButton(card, fmt::format("Wake_{}", row), "Wake", {{100, 0}, {row == 2 ? 134.0f : 152.0f, 92}});
            // Another kind may have a size of its own.
            if (row == 3) kit::AddButton(card, "Merge_3", "Merge", {{-100, 0}, {200, 92}});
        }
    };
    EXPECT_THAT(
        FaultsOnScreen(Harness({.start = build})),
        ElementsAre("Wake is drawn at 152 by 92 with letters of 35, and at 134 by 92 with 35 in the same list"));
}

struct EveryScreen : TestWithParam<ScreenAndLanguage> {};

// Pay carries out a visit and calls inspect at the sights on its way, where both the layout and
// the error log must be clean. The sight's name is in the message, since one test runs through the
// whole list of visits.
TEST_P(EveryScreen, CanBeReadAndTouched) {
    const auto& [pixels, language] = GetParam();
    const HarnessOptions options{.language = language, .pixelWidth = pixels.first, .pixelHeight = pixels.second};
    for (const Visit& visit : AllVisits()) {
        const auto inspect = [&](Tour& tour, const std::string& sight) {
            EXPECT_THAT(FaultsOnScreen(tour), IsEmpty()) << visit.name << "-" << sight;
            EXPECT_THAT(tour.TakeErrors(), IsEmpty()) << visit.name << "-" << sight;
        };
        // A visit that throws is reported by its name and the loop goes on, so one broken visit
        // does not hide faults in the later ones.
        EXPECT_NO_THROW(Pay(visit, options, inspect)) << visit.name;
    }
}

INSTANTIATE_TEST_SUITE_P(TabletPhoneAndTallPhone, EveryScreen, kScreensInBothLanguages, NameOfScreen);

TEST(CastleSigns, TheCreatureHousesTimerIsNotUnderTheHintCard) {
    for (const auto& [width, height] : kScreens) {
        Tour tour({.pixelWidth = width, .pixelHeight = height}, {});
        tour.BeSeasoned(12);
        tour.EnterCastle();
        tour.Use({"Hint"});
        const HintPanel& card = tour.Get<TutorialManager>().tutorialHintPanel;
        // With the card hidden the overlap check below would prove nothing, so the test stops
        // here.
        ASSERT_TRUE(card.IsShown());
        // The close button may reach past the card's own box, so the area to keep free is the two
        // joined.
        const Rect cardArea = card.root->WorldBox().Joined(card.closeButton->object().WorldBox());
        const Object& sign = tour.Get<BoardCastle>().creatureHouse->view.hitPointBar.label->object();
        const Rect onTheGround = sign.WorldBox();
        // The sign's box is in the castle's units and the card's is not. Without this step the two
        // would be compared in different spaces and could miss each other by chance.
        const Rect onTheScreen{tour.ToScreen(onTheGround.min), tour.ToScreen(onTheGround.max)};
        EXPECT_FALSE(cardArea.Overlaps(onTheScreen)) << width << "x" << height;
    }
}

TEST(CastleSigns, AGainUnderItsCounterStaysOffTheHintCard) {
    for (const auto& [width, height] : kScreens) {
        Tour tour({.pixelWidth = width, .pixelHeight = height}, {});
        tour.BeSeasoned(12);
        tour.EnterCastle();
        tour.Use({"Hint"});
        auto& castle = tour.Get<GameStartManager>();
        const HintPanel& card = tour.Get<TutorialManager>().tutorialHintPanel;
        ASSERT_TRUE(card.IsShown());
        const Rect cardArea = card.root->WorldBox().Joined(card.closeButton->object().WorldBox());
        // The three gains are started together, so their texts are checked while they may be in
        // sight at the same time.
        castle.ShowManaAnimation({}, 5, true);
        castle.ShowCoinsAnimation({}, 5, true);
        castle.ShowGemsAnimation({}, 5, true);
        int seen = 0;
        // 300 frames of a sixtieth are five seconds. The check is made on every frame because the
        // texts come and go, and one look at the end could miss them.
        for (int frame = 0; frame < 300; ++frame) {
            for (const HudCounter* counter : {&castle.hud.coins, &castle.hud.gems, &castle.hud.mana}) {
                if (counter->addedText->GetText().empty()) continue;
                ++seen;
                // The box is taken in by 2 first, so that edges which barely touch do not count as
                // an overlap.
                EXPECT_FALSE(cardArea.Overlaps(counter->addedText->object().WorldBox().Grown(-2)))
                    << counter->panel->Name() << " at " << width << "x" << height;
            }
            tour.Wait(1.0 / 60);
        }
        // If no text ever appeared, the loop would pass without having compared anything.
        EXPECT_GT(seen, 0);
    }
}

/// Where the pictures and texts of a sign over the castle stand on the screen.
Rect ShownBox(const Tour& tour, const Object& sign) {
    return fixtures::ShownBox(sign, [&](const Rect& inWorld) -> Rect {
        return {tour.ToScreen(inWorld.min), tour.ToScreen(inWorld.max)};
    });
}

using Covers = std::vector<std::pair<std::string, Rect>>;

/// Every sign on the screen stands clear of each of these, and the creature house's is among them.
void ExpectSignsClearOf(const Tour& tour, const Covers& covers) {
    // Runs from the origin to the screen's size, in the units that ToScreen gives.
    const Rect screen{{}, tour.engine().ScreenSize()};
    const std::function<void(const Object&, std::vector<const Object*>&)> gather =
        [&](const Object& object, std::vector<const Object*>& signs) {
            // A hidden object hides its children too, so the whole branch is left out.
            if (!object.IsActive()) return;
            const auto* group = object.Get<SortingGroup>();
            // The walk stops at a sign and does not go into it: its children belong to its box and
            // are not signs of their own.
            if (group && group->sortingOrder == castleOrder::signs) return signs.push_back(&object);
            for (const Object* child : object.Children()) gather(*child, signs);
        };
    std::vector<const Object*> signs;
    gather(tour.Get<BoardCastle>().object(), signs);
    const Object& house = *tour.Get<BoardCastle>().creatureHouse->view.hitPointBar.root;
    // A fatal failure here returns from this helper only; the test that called it goes on.
    ASSERT_THAT(signs, testing::Contains(&house));
    // The loop below passes over signs outside the screen. Without this line the creature house's
    // sign could be off the screen and its check would be skipped in silence.
    EXPECT_TRUE(ShownBox(tour, house).Overlaps(screen));

    for (const Object* sign : signs) {
        const Rect box = ShownBox(tour, *sign);
        if (!box.Overlaps(screen)) continue;
        for (const auto& [name, cover] : covers) {
            EXPECT_FALSE(box.Overlaps(cover))
                << sign->Parent()->Name() << "'s " << sign->Name() << " is under " << name;
        }
    }
}

struct CastleSignsBeside : TestWithParam<ScreenAndLanguage> {};

TEST_P(CastleSignsBeside, TheTopBarWithWhatHangsBelowItAndTheSideButtonsStandClearOfThem) {
    const auto& [pixels, language] = GetParam();
    const HarnessOptions options{.language = language, .pixelWidth = pixels.first, .pixelHeight = pixels.second};
    {
        // The braces end this tour before the second begins, so the won level below starts from a
        // game of its own.
        Tour tour(options, {});
        tour.Arrive(24);
        tour.Use({"Hint"});
        tour.Wait(1);

        const Hud& hud = tour.Get<GameStartManager>().hud;
        const HintPanel& card = tour.Get<TutorialManager>().tutorialHintPanel;
        ASSERT_TRUE(card.IsShown());
        Covers covers;
        for (const Object* column : {hud.panelSpecialButtons.Get(), hud.panelSideButtons.Get()}) {
            for (const Object* button : column->Children()) {
                if (button->IsActive()) covers.emplace_back(button->Name(), button->WorldBox());
            }
        }
        // Counted before the bar and the card are added, so that the five are really buttons. A
        // renamed or emptied column would otherwise leave little to compare with.
        ASSERT_THAT(covers, SizeIs(Ge(5)));
        covers.emplace_back("the top bar", hud.panelTop->WorldBox());
        covers.emplace_back("the hint card", card.root->WorldBox().Joined(card.closeButton->object().WorldBox()));
        ExpectSignsClearOf(tour, covers);
    }

    // Back from a won level, whose keys the counter below the top bar shows for a few seconds.
    Tour tour(options, {});
    tour.BeSeasoned(24);
    // The outcome of the level has to be in the save before the castle is entered, as it would be
    // for a player coming back from it.
    tour.save().levelStatus = SaveData::levelWon;
    tour.save().levelChestWinStreak = 1;
    tour.EnterCastle();
    // Half a second lets the counter come out and is still within the few seconds that it stays;
    // the assertion below fails if either stops being true.
    tour.Wait(0.5);
    const Hud& hud = tour.Get<GameStartManager>().hud;
    ASSERT_TRUE(hud.keys.panel->IsActive());
    ExpectSignsClearOf(tour,
                       {{"the top bar", hud.panelTop->WorldBox()}, {"the key counter", hud.keys.panel->WorldBox()}});
}

TEST_P(CastleSignsBeside, StayClearOfTheSideButtonsWhileTheCameraMoves) {
    const auto& [pixels, language] = GetParam();
    Tour tour({.language = language, .pixelWidth = pixels.first, .pixelHeight = pixels.second}, {});
    tour.Arrive(24);
    const Hud& hud = tour.Get<GameStartManager>().hud;
    // Measured once, before the camera moves: the buttons belong to the screen and keep their
    // place while the castle slides beneath them.
    Covers covers;
    for (const Object* column : {hud.panelSpecialButtons.Get(), hud.panelSideButtons.Get()}) {
        for (const Object* button : column->Children()) {
            if (button->IsActive()) covers.emplace_back(button->Name(), button->WorldBox());
        }
    }
    std::vector<const Object*> signs;
    // Unlike the walk in ExpectSignsClearOf, this one takes hidden signs as well, since one may
    // come into view during the glide. Whether a sign is active is asked again on each frame.
    const std::function<void(const Object&)> gather = [&](const Object& object) {
        const auto* group = object.Get<SortingGroup>();
        if (group && group->sortingOrder == castleOrder::signs) return signs.push_back(&object);
        for (const Object* child : object.Children()) gather(*child);
    };
    gather(tour.Get<BoardCastle>().object());

    // As a scene's camera glides across the castle, faster than a sign would glide after it.
    Object& camera = tour.Get<BoardCastle>().cameraMain->object();
    const Vec2 start = camera.Position();
    for (int frame = 1; frame <= 60; ++frame) {
        // Counted from the start rather than added to the last position, so nothing else that
        // moves the camera can add up. Frame 60 ends 720 to the right and 240 up, after one
        // second.
        camera.SetPosition(start + Vec2(frame * 12.0f, frame * 4.0f));
        tour.Wait(1.0 / 60);
        for (const Object* sign : signs) {
            if (!sign->IsActive()) continue;
            const Rect box = ShownBox(tour, *sign);
            for (const auto& [name, cover] : covers) {
                EXPECT_FALSE(box.Overlaps(cover))
                    << sign->Parent()->Name() << "'s " << sign->Name() << " is under " << name << " at " << frame;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TabletPhoneAndTallPhone, CastleSignsBeside, kScreensInBothLanguages, NameOfScreen);

TEST(Texts, EveryDialogLineAndGuidedMoveFitsItsBox) {
    constexpr int kCastleDialogs = 150, kLastLessonLevel = 240;
    for (const char* language : {"English", "Persian"}) {
        Tour tour({.language = language}, {});
        int lines = 0;
        // Presses on until the dialog button can no longer be tapped, looking for faults before
        // each press. The frame at the start gives a dialog just begun the chance to show its
        // button; one without lines ends the loop at once and adds nothing to the count.
        const auto readToTheEnd = [&] {
            for (tour.Frame(); tour.CanTap("DialogButton"); ++lines) {
                EXPECT_THAT(FaultsOnScreen(tour), IsEmpty());
                tour.Use({"DialogButton"});
            }
        };
        tour.BeSeasoned(1);
        tour.EnterCastle();
        // With the main interface hidden, the faults found are those of the dialogs and not of the
        // panels around them.
        tour.Get<GameStartManager>().hud.mainUI->Hide();
        for (int dialog = 0; dialog < kCastleDialogs; ++dialog) {
            tour.Get<DialogCastleManager>().StartDialog(dialog);
            readToTheEnd();
        }
        // Guards against dialogs that silently stop opening, in which case no line would have been
        // looked at.
        EXPECT_GT(lines, 50);

        for (int level = SaveData::firstCampaignLevel; level <= kLastLessonLevel; ++level) {
            tour.Launch();
            // The first campaign level gives 1 here, the twentieth gives 20.
            tour.BeSeasoned(level - SaveData::firstCampaignLevel + 1);
            // Comes after BeSeasoned and before EnterLevel, so that the level's dialog is marked
            // as not yet seen when the level opens.
            tour.save().dialogs[level] = false;
            EnterLevel(tour, level);
            // A level may open with a dialog or go straight to the board, so whichever comes first
            // ends the wait.
            tour.WaitUntil([&] { return tour.CanTap("DialogButton") || tour.Get<Board>().AcceptsMove(); });
            readToTheEnd();
            // Time for the guided move to come up after the last line, so that it is on the screen
            // when the faults are looked for.
            tour.Wait(2);
            EXPECT_THAT(FaultsOnScreen(tour), IsEmpty()) << level;
        }
        EXPECT_THAT(tour.Errors(), IsEmpty());
    }
}

// A term with an empty text is left out, so a line that was added to a language file but never
// translated counts as missing.
std::set<std::string> TermsOf(const Harness& game, const std::string& language) {
    std::set<std::string> terms;
    for (const auto& [term, text] :
         Json::Load(game.engine().services().assets, "text/" + language + ".json").Members()) {
        if (!text.Text().empty()) terms.insert(term);
    }
    return terms;
}

/// The first group of each match in the game's code and data.
std::set<std::string> Mentions(const std::string& pattern) {
    // The pattern is applied to one line at a time. Its ^ and $ therefore stand for the ends of a
    // line, and a mention that is broken over two lines is not found.
    const std::regex mention(pattern);
    std::set<std::string> found;
    for (const char* folder :
         {"src", "assets/castle", "assets/economy", "assets/levels", "assets/meta", "assets/story"}) {
        // Throws when a folder does not exist, so a moved folder fails the test instead of being
        // searched as if empty.
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(BRISKLOWE_SOURCE_DIR) / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) {
                for (std::sregex_iterator match(line.begin(), line.end(), mention), end; match != end; ++match) {
                    found.insert((*match)[1]);
                }
            }
        }
    }
    return found;
}

TEST(Texts, BothLanguagesHaveEveryTermThatIsNamed) {
    const Harness game;
    const std::set<std::string> terms = TermsOf(game, "English");
    EXPECT_THAT(TermsOf(game, "Persian"), ContainerEq(terms));

    // Takes the text in Tr("start_welcome"), in the JSON fields, and after say at the start of a
    // line. The closing quote must be followed by a comma, a bracket or a brace, so Tr("hint_" +
    // number) and Tr(term) give nothing: such terms are not checked here.
    const auto named = Mentions(
        R"re((?:\bTr\(|Translated\([^,()]*, |Term\(|"dialogText": |"eventName": |^say )"?([^"()]+)(?:"[,)}]|$))re");
    // A pattern that no longer fits the code would find little and pass, hence the lower bound.
    EXPECT_THAT(named, SizeIs(Gt(100u)));
    for (const std::string& term : named) EXPECT_TRUE(terms.contains(term)) << term;
}

// A name counts as given in full when it does not end in an underscore and no plus sign follows
// its quote. So "items/chair" is looked up, while "items/chair_" and "items/chair" + suffix are
// parts of a longer name and are passed over.
TEST(Pictures, EveryOneThatIsNamedInFullExists) {
    const Harness game;
    const auto named =
        Mentions(R"re((?:"|^show )((?:ui|icons|fx|title|board|backdrops|store|treasury|castle|buildings|)re"
                 R"re(world|items|creatures|people|portraits)/\w*[^\W_])(?:"(?! \+)|$))re");
    EXPECT_THAT(named, SizeIs(Gt(100u)));
    // The castle's clips are named as its pictures are.
    const std::string clips = game.engine().services().assets.Read("sound/index.txt").value();
    for (const std::string& name : named) {
        // The space after the name keeps it from being found in the front of a longer one, such as
        // castle/door in castle/door_open.
        EXPECT_TRUE(game.engine().pictures().Has(name) || clips.find(name + " ") != clips.npos) << name;
    }
}

}  // namespace
}  // namespace brisk
