/*
 * Runs the first scene in a full game harness and checks when its panel holds the player back and
 * when it lets the game go on to the castle. The tests steer it through the save, the settings and
 * the data file, and restart the game to see what is remembered.
 */
#include "state/StartScene.h"

#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "platform/desktop/LocalServices.h"
#include "state/GameData.h"
#include "story/rules/TutorialSteps.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

/// The real first scene, before a castle that is only one surviving object.
HarnessOptions FirstSceneOnly(std::string settings = {}) {
    HarnessOptions options;
    options.settings = std::move(settings);
    options.start = [](Engine& engine) {
        engine.DefineScene("Start", BuildStartScene);
        engine.DefineScene("MainMenu", [](Engine& running) {
            Object& castle = running.Create("Castle");
            castle.SetTag("Castle");
            // Surviving objects outlast a scene change, which gives the restart test something
            // that has to be removed on purpose.
            castle.Survive();
        });
        engine.LoadScene("Start");
    };
    return options;
}

// Waits up to two seconds without tapping anything, so false means that a panel is holding the
// player in the first scene.
bool ReachesCastle(Harness& game) {
    return game.WaitUntil([&] { return game.engine().SceneName() == "MainMenu"; }, 2);
}

TEST(StartScene, ThePanelGreetsAPlayerUntilTheSecondTutorialStep) {
    Harness game(FirstSceneOnly());
    for (const int stepReached : {1, 2}) {
        EXPECT_FALSE(ReachesCastle(game));
        game.Tap("OKButton");
        ASSERT_TRUE(ReachesCastle(game));
        EXPECT_EQ(game.services().preferences.GetInt("CurrentLevel"), 101);
        // The step takes effect at the next start: after 1 the panel is back for the second round,
        // after 2 the last check reaches the castle without a tap.
        game.save().tutorialStep = stepReached;
        game.Restart();
    }
    EXPECT_TRUE(ReachesCastle(game));
    EXPECT_TRUE(game.Errors().empty());
}

TEST(StartScene, ALinkOpensItsPageOrElseTheGamesOwnText) {
    Harness game(FirstSceneOnly(R"({"termsUrl": "https://example.org/terms", "privacyUrl": ""})"));
    game.Wait(1);
    game.Tap("TermsButton");
    EXPECT_TRUE(game.Logged("Opening https://example.org/terms"));
    game.Tap("PrivacyButton");
    game.Wait(1);
    game.Tap("PrivacyTextOK");
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("OKButton"));
}

TEST(StartScene, APlayerIsToldOfADamagedSaveOnce) {
    Harness game(FirstSceneOnly());
    // The game is stopped before its save is overwritten, so the next launch is what reads the
    // junk.
    game.Kill();
    fixtures::PutBytes(game.DataDirectory() + "/playerData.dat", "junk");
    game.Launch();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("could not be read"));
    game.Tap("DamagedSaveOK");
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("OKButton"));

    game.Restart();
    game.Wait(1);
    EXPECT_FALSE(game.Shows("could not be read"));
}

TEST(StartScene, TheDevelopersRestartKeepsTheSaveAndNothingElse) {
    Harness game(FirstSceneOnly());
    game.save().tutorialStep = step::finished;
    ASSERT_TRUE(ReachesCastle(game));
    game.save().coins = 123;
    game.Get<GameData>().RestartGame();
    game.Frame();
    EXPECT_EQ(game.engine().SceneName(), "Start");
    EXPECT_EQ(game.engine().FindByTag("Castle"), nullptr);
    EXPECT_EQ(game.save().coins, 123);
}

}  // namespace
}  // namespace brisk
