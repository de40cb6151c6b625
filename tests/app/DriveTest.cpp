#include <gtest/gtest.h>

#include "drive/Commands.h"
#include "drive/Harness.h"
#include "level/Board.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

// The driver's way into a level is the player's: the pre-level panel, and a life spent on its Play.
TEST(Drive, ALevelIsEnteredThroughThePreLevelPanelForALife) {
    struct Case {
        int level, lives;
        std::string answer;
    };
    const Case cases[] = {
        {101, 3, R"({"ok":true})"},  // the campaign's level, by its Play button
        {104, 1, R"({"ok":true})"},  // another, as the developer panel opens it
        {101, 0, R"({"ok":false,"error":"no life is left to play with"})"},
    };
    for (const Case& one : cases) {
        Harness game;
        RunCommand(game, "set tutorialStep 51");
        RunCommand(game, "set lives " + std::to_string(one.lives));
        EXPECT_EQ(RunCommand(game, "level " + std::to_string(one.level)), one.answer) << one.level;
        if (one.lives == 0) {
            game.Wait(1);
            EXPECT_TRUE(game.CanTap("Play")) << "nothing is left open over the castle by a refusal";
            continue;
        }
        EXPECT_EQ(game.Get<Board>().level, one.level);
        EXPECT_EQ(game.save().lives, one.lives - 1) << one.level;
    }
}

}  // namespace
}  // namespace brisk
