/*
 * Drives the engine through Harness with simulated taps, drags and typing, then checks objects'
 * state or single pixels of a captured drawing. Tests on InterfaceTest share a stage of 360 by 640
 * pixels with one canvas and mostly work around its middle, given in canvas units. Tests on
 * TextTest run the engine in Persian and compare glyph order, positions and fill direction,
 * because rows, tabs, icons and bars have to run from the right. Each test gets a fresh fixture,
 * so what one adds or moves is never seen by the next.
 */
#include <gmock/gmock.h>

#include "level/views/FlowViews.h"
#include "level/views/LevelHud.h"
#include "meta/views/CastlePopups.h"
#include "platform/Probe.h"
#include "platform/desktop/LocalServices.h"
#include "platform/desktop/Window.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Particles.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/draw/Typesetter.h"
#include "platform/engine/ui/ScrollList.h"
#include "platform/kit/Kit.h"
#include "platform/services/Random.h"

namespace brisk {
namespace {

using testing::ElementsAre;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class InterfaceTest : public testing::Test {
protected:
    // Draws the stage and reads one pixel at a point in canvas units. The stage is 720 by 1280
    // units on 360 by 640 pixels, hence the factor of a half. Units count upwards from the bottom
    // while the bitmap's rows start at the top, so the row is turned over: the middle {360, 640}
    // becomes pixel (180, 320), read from row 640 - 1 - 320 = 319.
    std::uint32_t PixelAt(Vec2 screenPoint) {
        const Bitmap picture = game.Draw().Capture();
        const glm::ivec2 at(screenPoint * 0.5f);
        return picture.pixels[(picture.height - 1 - at.y) * picture.width + at.x];
    }

    Harness game{EmptyStage({.pixelWidth = 360, .pixelHeight = 640})};
    Engine& engine = game.engine();
    Object& canvas = kit::AddCanvas(engine.Create("Stage"), "Canvas", 0);
    const Vec2 middle{360, 640};
};

TEST_F(InterfaceTest, AnchorsAndStretchFollowEveryShapeOfScreen) {
    Object& corner = kit::AddBox(canvas, "corner", {{-50, -50}, {80, 80}, anchor::topRight});
    Object& sheet = kit::AddBox(canvas, "sheet", kit::Fill(10, 100, 10, 0));
    // Each pair holds a screen in pixels and the canvas it should give in units. The canvas never
    // gets smaller than 720 by 1280: 768 by 1024 is limited by its height, at 0.8 pixels a unit,
    // and becomes 960 wide; 1080 by 2520 is limited by its width, at 1.5, and becomes 1680 high.
    for (const auto& [pixels, units] : {std::pair{Vec2{768, 1024}, Vec2{960, 1280}}, {{1080, 2520}, {720, 1680}}}) {
        engine.Resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        EXPECT_LT(Distance(corner.Position(), units - 50.0f), 0.01f);
        // The margins of 10 on both sides take 20 from the width, and the single one of 100 takes
        // 100 from the height.
        EXPECT_LT(Distance(sheet.Size(), units - Vec2{20, 100}), 0.01f);
    }
}

TEST_F(InterfaceTest, AButtonActsOnlyWhenUncoveredAndLeftInside) {
    int clicks = 0;
    Button& button = kit::AddPictureButton(canvas, "Small", {}, {.size = {30, 30}});
    button.onClick = [&] { ++clicks; };
    // The picture reaches only 15 units from the middle, so a tap 40 units off that still counts
    // shows that the area taking touches is larger than the picture.
    game.Tap(middle + Vec2{40, 0});
    EXPECT_EQ(clicks, 1);
    // Neither of these may click: the drag lifts 200 units outside the button, and the second
    // press is interrupted by time away before its release.
    game.Drag(middle, middle + Vec2{200, 0});
    game.Press(middle);
    game.Away(1);
    game.Release();

    const kit::Popup popup = kit::AddPopup(canvas, "Notice", "Notice", {500, 400});
    popup.root->Show();
    // The open popup covers the button, so this tap must not reach it. Closing the popup uncovers
    // it again, which leaves the interactable flag as the only reason for the last tap to do
    // nothing.
    game.Tap(middle);
    game.Tap("NoticeClose");
    button.interactable = false;
    game.Tap(middle);
    EXPECT_EQ(clicks, 1);
    // A button that cannot be used still takes the pointer, so the touch does not fall through to
    // what lies behind, and it is still listed among the buttons.
    EXPECT_TRUE(engine.interface().TookPointer());
    EXPECT_THAT(game.Buttons(), ElementsAre("Small"));
}

TEST_F(InterfaceTest, AListScrollsInsteadOfPressingGlidesOnAndKeepsToItsEnds) {
    ScrollList& list = kit::AddList(canvas, "List", {.size = {400, 500}}, {380, 100});
    std::vector<int> pressed;
    for (int i = 0; i < 40; ++i) {
        // The row number is captured by value since the loop variable is gone by the time a row is
        // pressed; the vector is shared by reference.
        kit::AddPictureButton(list.Content(), "Row" + std::to_string(i), {}, {}).onClick = [&, i] {
            pressed.push_back(i);
        };
    }
    game.Frame();
    // Five rows of 100 fill the view of 500, so the sixth, Row5, starts out of reach.
    EXPECT_FALSE(game.CanTap("Row5"));

    // A quick drag of 200 units in 0.15 seconds leaves the list with speed, so its offset must
    // grow by more than 50 after the finger is lifted.
    game.Drag(middle - Vec2{0, 100}, middle + Vec2{0, 100}, 0.15);
    const float whenLifted = list.Offset();
    game.Wait(2);
    EXPECT_GT(list.Offset(), whenLifted + 50);

    game.Tap("Row39");
    // Pulling 400 units further at the last row must leave the offset at the content's height less
    // the view's 500. Both drags begin on rows, yet only the tap on Row39 is recorded.
    game.Drag(middle - Vec2{0, 200}, middle + Vec2{0, 200});
    game.Wait(2);
    EXPECT_FLOAT_EQ(list.Offset(), list.Content().Size().y - 500);
    EXPECT_THAT(pressed, ElementsAre(39));
}

TEST_F(InterfaceTest, AFieldTakesKeysOnlyWhileTouchedLast) {
    InputField& field = kit::AddField(canvas, "Code", "Code", {.size = {400, 80}});
    game.Type("no");
    game.Tap("Code");
    // The Persian letter takes two bytes in UTF-8, and one backspace has to remove both, leaving
    // "ab". The typing before the first tap and after the tap in the corner is lost, as the field
    // is not the last thing touched then.
    game.Type("aگ\bb");
    game.Tap(Vec2{5, 5});
    game.Type("no");
    EXPECT_EQ(field.GetText(), "ab");
}

TEST_F(InterfaceTest, TheWorldIsDrawnByOrderThenDepthWithGroupsAsOne) {
    engine.Create("Camera").Add<Camera>(100.0f);
    const auto addSquare = [](Object& parent, Color color, int order) -> Image& {
        Image& square = kit::AddBox(parent, "square", {.size = {50, 50}}).Add<Image>(color);
        square.sortingOrder = order;
        return square;
    };
    Object& world = engine.Create("World");
    // Red and green share order 5, so depth decides and red, at the smaller one, is in front.
    // Blue's 100 counts only inside its group, which takes part in the world as a whole with order
    // 4 and so lies behind both until it is raised to 6.
    Image& red = addSquare(world, kRed, 5);
    addSquare(world, kGreen, 5).object().SetDepth(1);
    Object& group = world.AddChild("Group");
    SortingGroup& sorting = group.Add<SortingGroup>(4);
    addSquare(group, kBlue, 100);
    EXPECT_EQ(PixelAt(middle), Pack(kRed));
    red.object().SetPosition({5000, 0});
    EXPECT_EQ(PixelAt(middle), Pack(kGreen));
    sorting.sortingOrder = 6;
    EXPECT_EQ(PixelAt(middle), Pack(kBlue));
}

TEST_F(InterfaceTest, SharingABatchNeverPutsAPictureUnderWhatCameBeforeIt) {
    // Red and blue are both plain colours and could share a batch, with the textured coin between
    // them in order. Red lies clear of the coin, but blue overlaps it: drawn together with red,
    // blue would vanish under the coin.
    kit::AddBox(canvas, "aside", {{-250, 0}, {60, 60}}).Add<Image>(kRed);
    kit::AddImage(canvas, "icons/coin", {.size = {200, 200}});
    kit::AddBox(canvas, "over", {.size = {60, 60}}).Add<Image>(kBlue);
    EXPECT_EQ(PixelAt(middle), Pack(kBlue));
}

TEST_F(InterfaceTest, AnimationsMoveWhatIsSeenAndNothingThatIsRead) {
    Object& square = kit::AddBox(canvas, "square", {.size = {40, 40}});
    square.Add<Image>(kRed);
    Animator& animator = square.Add<Animator>(Animations()
                                                  .State("rest", Clip(0))
                                                  .State("right", Clip(1).X("", {{0, 0}, {1, 200}}))
                                                  .Flag("isUp", Clip(0.5f).Y("", {{0, 0}, {1, 300}}))
                                                  .Exit(Clip(0.2f)));
    animator.Play("right");
    animator.SetFlag("isUp", true);
    game.Wait(0.5);
    // After half a second the state is halfway through its second, at x 100, while the flag's clip
    // of half a second has finished at y 300. The two add up because they move different axes.
    EXPECT_EQ(PixelAt(middle + Vec2{100, 300}), Pack(kRed));
    animator.SetFlag("isUp", false);
    game.Wait(1);
    EXPECT_EQ(PixelAt(middle + Vec2{200, 0}), Pack(kRed));
    // Clips change only the drawn pose, so game code reading Position still gets the place where
    // the object was put.
    EXPECT_EQ(square.Position(), middle);

    square.Hide();
    // Hiding starts the exit clip of 0.2 seconds instead of removing the picture at once, so it is
    // still seen here and gone 0.3 seconds later.
    EXPECT_EQ(PixelAt(middle + Vec2{200, 0}), Pack(kRed));
    game.Wait(0.3);
    EXPECT_NE(PixelAt(middle + Vec2{200, 0}), Pack(kRed));
}

TEST_F(InterfaceTest, AFrameThatEndsAfterAClipShowsTheStateThatFollowsIt) {
    Object& square = kit::AddBox(canvas, "square", {.size = {40, 40}});
    square.Add<Image>(kRed);
    Animator& animator = square.Add<Animator>(Animations()
                                                  .State("rest", Clip(0))
                                                  .State("right", Clip(0.51f).X("", {{0, 200}, {1, 200}}).Then("left"))
                                                  .State("left", Clip(1).X("", {{0, -200}, {1, -200}})));
    animator.Play("right");
    // Stops at the last frame before the clip's end, where one more step would reach or pass it.
    // The assertion confirms that this moment was not overshot, as the check is about the frame
    // that crosses the end: it must show "left" and not a leftover of "right".
    const double end = engine.Time() + 0.51;
    while (engine.Time() + engine.DeltaTime() < end) game.Frame();
    ASSERT_LT(engine.Time(), end);
    EXPECT_EQ(PixelAt(middle + Vec2{-200, 0}), Pack(kRed));
    EXPECT_NE(PixelAt(middle + Vec2{200, 0}), Pack(kRed));
}

TEST_F(InterfaceTest, EffectsShowEndAndLeaveTheGamesChanceAlone) {
    const std::uint32_t empty = PixelAt(middle);
    // This is a copy of the generator, not a reference. If the effect drew from the game's own
    // generator, the two would no longer give the same next number.
    Random expected = engine.random();
    const Ref<Particles> effect = PlayEffect(canvas, middle, {{.picture = "fx/glow", .burst = 5, .size = {200}}});
    game.Frame();
    EXPECT_NE(PixelAt(middle), empty);
    game.Wait(1);
    // The reference turns false once the effect has ended and its object is gone.
    EXPECT_FALSE(effect);
    EXPECT_EQ(engine.random().Next(), expected.Next());
}

TEST_F(InterfaceTest, ATextureIsUprightAndFollowsItsPixels) {
    const auto texture = std::make_shared<Texture>(1, 2, kRed);
    kit::AddImage(canvas, {}, kit::Fill()).SetTexture(texture);
    EXPECT_EQ(PixelAt({360, 20}), Pack(kRed));
    texture->SetPixel(0, 0, kBlue);
    // This lies outside the texture of one by two pixels and must change nothing. Row 0 is the
    // bottom one, so blue shows at y 20 while the top, at y 1260, stays red.
    texture->SetPixel(-1, 9, kGreen);
    EXPECT_EQ(PixelAt({360, 20}), Pack(kBlue));
    EXPECT_EQ(PixelAt({360, 1260}), Pack(kRed));
}

class TextTest : public testing::Test {
protected:
    /// From the left of the screen.
    std::vector<unsigned> GlyphsOf(const std::string& text) {
        std::vector<unsigned> indices;
        for (const auto& placed : typesetter.Set(text, {.size = 30}).glyphs) indices.push_back(placed.glyph.index);
        return indices;
    }
    // Wraps the text in the Unicode marks for a right-to-left isolate and its end, so it is
    // ordered by itself whatever surrounds it.
    static std::string Isolated(const std::string& text) { return "\xe2\x81\xa7" + text + "\xe2\x81\xa9"; }

    Harness game{EmptyStage({.language = "Persian"})};
    // Built from the harness's services and log, so it has to be declared after the harness.
    Typesetter typesetter{game.engine().services().assets, game.engine().log()};
};

TEST_F(TextTest, PersianReadsFromTheRightWithItsDigitsAndPiecesInOrder) {
    const auto joined = [&](std::initializer_list<std::string> pieces) {
        std::vector<unsigned> all;
        for (const auto& piece : pieces) std::ranges::copy(GlyphsOf(piece), std::back_inserter(all));
        return all;
    };
    // The words run from the right while the digits of 120 keep their order from left to right.
    // Spaces and marks are expected to leave no glyphs.
    EXPECT_EQ(GlyphsOf(Isolated("مرحله 120 سخت")), joined({"سخت", "1", "2", "0", "مرحله"}));
    // Without an isolate around the whole, the pieces stay in written order from the left, and the
    // number is not pulled into either word.
    EXPECT_EQ(GlyphsOf(Isolated("سخت") + " 5 " + Isolated("مرحله")), joined({"سخت", "5", "مرحله"}));
    EXPECT_NE(GlyphsOf("سم"), joined({"م", "س"})) << "letters join";
    EXPECT_THAT(GlyphsOf(Isolated("گ 50% A/B +")), testing::Each(testing::Ne(0u))) << "no glyph is missing";
    EXPECT_EQ(game.engine().localization().Compose({"a", " ", "12"}), "12 a");
}

TEST_F(TextTest, PersianRowsAndTabsStartOnTheRight) {
    Object& canvas = kit::AddCanvas(game.engine().Create("Stage"), "Canvas", 0);
    Object& cards = kit::AddList(canvas, "cards", {{}, {400, 600}}, Vec2{80, 80}, 3).Content();
    for (const char* name : {"first", "second", "third", "fourth"}) kit::AddBox(cards, name, {});
    cards.Get<Grid>()->Arrange();
    const auto x = [&](int index) { return cards.Children()[index]->LocalPosition().x; };
    EXPECT_GT(x(0), x(1));
    EXPECT_GT(x(1), x(2));
    EXPECT_EQ(x(3), x(0)) << "the next row starts on the right again";

    const kit::Tabs tabs = kit::AddTabs(canvas, {{}, {600, 80}}, {{"one", "1"}, {"two", "2"}});
    EXPECT_GT(tabs.buttons[0].root->Position().x, tabs.buttons[1].root->Position().x);

    const LivesPopup lives = AddLivesPopup(canvas, 100);
    lives.choice.OfferVideo(true);
    EXPECT_GT(lives.choice.video.root->Position().x, lives.choice.gems.root->Position().x) << "the free life first";
    lives.choice.OfferVideo(false);
    lives.choice.OfferVideo(true);
    EXPECT_GT(lives.choice.video.root->Position().x, lives.choice.gems.root->Position().x) << "and again after an ad";

    const LevelHud hud = AddLevelHud(canvas);
    EXPECT_GT(hud.spellButtons[0].button->object().Position().x, hud.spellButtons[1].button->object().Position().x)
        << "the spells unlock from the right";
    const kit::TextButton priced = kit::AddButton(canvas, "Buy", "100", {{}, {300, 96}}, kit::Hue::green, "icons/gem");
    game.Draw();
    EXPECT_GT(priced.icon->object().DrawnPose().offset.x, 0) << "the gem stands before the price, on its right";
    const kit::Counter pill = kit::AddCounter(canvas, "Coins", "icons/coin", {{}, {200, 50}});
    EXPECT_GT(pill.icon->object().Position().x, pill.label->object().Position().x + 50)
        << "a counter's icon too, on its right end";
    const PausePanel pause = AddPausePanel(canvas);
    EXPECT_GT(pause.soundButton->object().Position().x, pause.musicButton->object().Position().x);
}

TEST_F(TextTest, PersianBarsFillFromTheRight) {
    Object& canvas = kit::AddCanvas(game.engine().Create("Stage"), "Canvas", 0);
    const kit::Bar bar = kit::AddBar(canvas, "bar", {{}, {400, 48}});
    const auto pixelAt = [&](float fromMiddle) {
        const Bitmap picture = game.Draw().Capture();
        // This harness shows 720 by 1280 units on 540 by 960 pixels, hence 0.75. The bar spans 200
        // units each way, so 150 falls in the middle of its outermost quarter on either side.
        const glm::ivec2 at(Vec2{360 + fromMiddle, 640} * 0.75f);
        return picture.pixels[(picture.height - 1 - at.y) * picture.width + at.x];
    };
    bar.Set(1, 4);
    const std::uint32_t left = pixelAt(-150), right = pixelAt(150);
    bar.Set(4, 4);
    EXPECT_EQ(pixelAt(150), right) << "the first quarter fills on the right";
    EXPECT_NE(pixelAt(-150), left) << "and the left end last";
}

TEST_F(TextTest, TextWrapsAndThenShrinksToItsBox) {
    const std::string text = "Three alike make one that is grander";
    const TextLayout roomy = typesetter.Set(text, {{300, 400}, 30});
    EXPECT_GT(roomy.lines, 1);
    EXPECT_EQ(roomy.size, 30);
    const TextLayout tight = typesetter.Set(text, {{300, 40}, 30});
    EXPECT_LT(tight.size, 20);
    // Pens are measured from the middle of the box; the extra unit of width leaves room for
    // rounding.
    for (const auto& placed : tight.glyphs) EXPECT_TRUE(Rect::Around({}, {301, 40}).Contains(placed.pen));
}

TEST_F(TextTest, TheSplitterBreaksBetweenWordsAndCountsLettersNotBytes) {
    const Localization& persian = game.engine().localization();
    // Both lines have exactly 8 letters, spaces included, but more bytes than that, so a count of
    // bytes would break sooner.
    EXPECT_EQ(persian.SplitLines("یک دو سه چهار پنج", 8), "یک دو سه\nچهار پنج");
    // A word longer than the limit stays whole on its own line, and a break already in the text is
    // kept.
    EXPECT_EQ(persian.SplitLines("abcdefghij k\nl m", 4), "abcdefghij\nk\nl m");
    EXPECT_EQ(persian.SplitLines("یک دو سه چهار", 10), "یک دو\nسه چهار") << "no word alone on the last line";
    // The second paragraph's first four words are exactly 14 letters and would fit, but that would
    // leave the last word alone, so the fourth moves down with it.
    EXPECT_EQ(persian.SplitLines("یک دو سه چهار\nپنج شش هفت هشت نه", 14), "یک دو سه چهار\nپنج شش هفت\nهشت نه");
}

}  // namespace
}  // namespace brisk
