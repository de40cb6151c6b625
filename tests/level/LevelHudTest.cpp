/*
 * Builds the level screen in a Harness and checks it by measuring world rectangles, or by reading
 * its text against the goal count. The first test puts the HUD and the goals intro on an empty
 * stage, fills both goal rows with blank cells and draws before measuring. The other two start
 * real level scenes and wait for something to appear or change before they look. Language, screen
 * size and level are fixed when a game is built, so a new one is made for each combination.
 */
#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "drive/LevelBot.h"
#include "level/PlayedLevel.h"
#include "level/views/FlowViews.h"
#include "level/views/LevelHud.h"
#include "platform/Probe.h"
#include "platform/engine/ui/Canvas.h"
#include "state/LevelData.h"

namespace brisk {
namespace {

constexpr float kSmallestLetters = 17;

TEST(LevelHud, EachGoalsNumberStandsClearOfItsPictureInBothRowsAndBothLanguages) {
    for (const char* language : {"English", "Persian"}) {
        for (int count = 1; count <= 4; ++count) {
            Harness game{EmptyStage({.language = language})};
            Object& stage = game.engine().Create("Stage");
            const LevelHud hud = AddLevelHud(stage);
            const GoalsIntro intro = AddGoalsIntro(*hud.canvas);
            intro.animator->object().Show();
            // Three digits make the number wide, so the overlap and containment checks below run
            // on a demanding case.
            const std::vector<BlankGoal> goals(count, {.numberNeeded = 999, .goalSprite = "board/blue"});
            for (Object* row : {&*hud.goalGameParent, &*intro.goalIntroParent}) {
                const std::vector<GoalPanel> cells = AddGoalCells(*row, goals);
                game.Draw();
                float lastX = 0;
                for (std::size_t i = 0; i < cells.size(); ++i) {
                    const std::string where = std::string(language) + ", " + std::to_string(count) + " goals in " +
                                              row->Parent()->Name() + ", cell " + std::to_string(i);
                    const Object& picture = cells[i].thisImage->object();
                    const Text& number = *cells[i].thisText;
                    const Rect pictureArea = picture.WorldBox();
                    // Takes the extent of the drawn letters and maps it to world space through the
                    // text object's own transform. Empty room in the text's box therefore does not
                    // count as touching the picture.
                    const Rect numberArea = number.object().World()(number.DrawnExtent());
                    const Rect wellArea = picture.Parent()->WorldBox();
                    EXPECT_FALSE(pictureArea.Overlaps(numberArea)) << where;
                    EXPECT_TRUE(wellArea.Contains(numberArea.min) && wellArea.Contains(numberArea.max)) << where;
                    EXPECT_GE(numberArea.Size().y, kSmallestLetters) << where;
                    EXPECT_GE(pictureArea.Size().x, 40) << where;
                    const float x = picture.Position().x;
                    if (i > 0) {
                        // Compares two booleans: in Persian a cell must lie left of the one before
                        // it, in English it must not. The first cell has no predecessor, so it
                        // only sets lastX.
                        EXPECT_EQ(x < lastX, std::string(language) == "Persian") << where << " reads on";
                    }
                    lastX = x;
                }
            }
        }
    }
}

TEST(LevelHud, ALessonOnATallBoardLeavesTheGoalsInSight) {
    const struct {
        int level, width, height;
    } lessons[]{{101, 540, 960}, {102, 540, 960}, {102, 768, 1024}, {102, 1080, 2520}};
    for (const auto& [level, width, height] : lessons) {
        Harness game({.pixelWidth = width, .pixelHeight = height, .start = LevelAlone(level)});
        // Null stands for "not shown yet", which lets the wait below use the lookup directly as
        // its condition.
        const auto shown = [&](std::string_view name) -> Object* {
            for (Object* object : game.engine().interface().ShownObjects()) {
                if (object->Name() == name) return object;
            }
            return nullptr;
        };
        ASSERT_TRUE(game.WaitUntil([&] { return shown("TutorialHint"); }, 20)) << level;
        const Rect hint = shown("TutorialHint")->WorldBox();
        const std::string where = std::to_string(level) + " at " + std::to_string(width) + "x" + std::to_string(height);
        EXPECT_FALSE(hint.Overlaps(shown("Goals")->WorldBox())) << where;
        EXPECT_FALSE(hint.Overlaps(shown("LevelPause")->WorldBox())) << where;
        EXPECT_TRUE(Rect({}, game.engine().ScreenSize()).Contains(hint.min)) << where;
    }
}

TEST(LevelHud, AGoalsNumberIsTheCountAsItStandsWhilePicturesStillFlyToIt) {
    PlayedLevel game("limit moves 5/goal red 60", oneMove);
    game.MakeTheOneMove();
    ASSERT_TRUE(game.WaitUntil([&] { return game.Collected() > 0; }, 3));
    game.Wait(0.05);
    // The count is read at the moment of the check, so matches that follow the first do not upset
    // it. With 3 collected the label must read 57.
    EXPECT_TRUE(game.Shows(std::to_string(60 - game.Collected())));
}

}  // namespace
}  // namespace brisk
