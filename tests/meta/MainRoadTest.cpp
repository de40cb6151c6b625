/*
 * Plays the main loop from end to end: castle, level, and back to the castle with a win, a loss or
 * a kill. The tests set up the save before the castle opens, press the real buttons, and let a bot
 * play the moves. They then compare lives, coins, keys and streak in the save, partly after a
 * restart, so that what was stored is checked as well as what is shown.
 */
#include "EconomyGame.h"
#include "drive/CastleTouches.h"
#include "drive/LevelBot.h"
#include "level/GoalControler.h"
#include "platform/desktop/Clocks.h"
#include "platform/desktop/LocalServices.h"

namespace brisk {
namespace {

struct MainRoad : testing::Test {
    void PressPlay() {
        game.Use("Play");
        game.Tap("ConfirmPlay");
        AwaitScene("Gameplay");
    }

    void AwaitScene(const std::string& scene) {
        // ASSERT_TRUE returns from this function alone, which has to be void for it; the calling
        // test goes on to its next line.
        ASSERT_TRUE(game.WaitUntil([&] { return game.engine().SceneName() == scene; })) << scene;
        game.Wait(2);
    }

    /// Plays on towards a goal that is set out of reach.
    void RunOutOfMoves() {
        LevelBot bot(game);
        // With 999 to collect the bot uses up its moves without winning. A continued level needs
        // this call again, with a new bot, to be lost a second time.
        const_cast<BlankGoal&>(game.Get<GoalControler>().LevelGoals().front()).numberNeeded = 999;
        while (bot.WaitForTurn()) bot.MakeNextMove();
        ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("LoseOK"); }));
        game.Wait(0.5);
    }

    EconomyGame game;
};

TEST_F(MainRoad, AMergeAndAWonLevelAreAllThereAfterARestart) {
    game.EnterCastle();
    const int stools = game.CountItems("Castle_Chair_01"), chairs = game.CountItems("Castle_Chair_02");
    DragTile(game, {33, 23}, {34, 24});
    game.Wait(1);

    PressPlay();
    EXPECT_EQ(game.save().lives, 4);
    EXPECT_FALSE(game.CanTap("Play"));
    ASSERT_TRUE(LevelBot(game).PlayLevel().won);
    AwaitScene("MainMenu");
    game.Wait(2.4);
    const Hud& hud = game.controller().hud;
    EXPECT_EQ(hud.keys.text->GetText(), "1");
    EXPECT_TRUE(game.Shows("+30"));
    // Read before the restart, as the score varies with the bot's play and can only be compared
    // with itself.
    const int score = game.save().scoreCastle;
    EXPECT_GT(score, 0);

    game.Restart();
    game.EnterCastle();
    game.Wait(3);
    const SaveData& save = game.save();
    EXPECT_EQ(std::tuple(save.coins, save.levelKeys, save.level, save.lives, save.scoreCastle),
              std::tuple(40, 1, 102, 5, score));
    // The drag merged three stools into one chair, hence three fewer of the first and one more of
    // the second.
    EXPECT_EQ(game.CountItems("Castle_Chair_01"), stools - 3);
    EXPECT_EQ(game.CountItems("Castle_Chair_02"), chairs + 1);
    for (const char* text : {"LEVEL 2", "40", "x2", "Full!"}) EXPECT_THAT(game.Texts(), testing::Contains(text));
}

TEST_F(MainRoad, ALossCostsTheLifeAndTheStreakEvenAfterAContinue) {
    std::tie(game.save().level, game.save().lives, game.save().levelChestWinStreak) = std::tuple(105, 2, 2);
    game.save().hardCurrency = 60;
    game.EnterCastle();
    PressPlay();
    RunOutOfMoves();
    game.Use("LoseContinue");
    RunOutOfMoves();
    game.Tap("LoseOK");
    AwaitScene("MainMenu");

    const SaveData& save = game.save();
    // Running out of moves twice takes one life, 2 to 1, and the streak of 2 falls to 0.
    EXPECT_EQ(std::tuple(save.level, save.lives, save.levelChestWinStreak, save.coins), std::tuple(105, 1, 0, 10));
    EXPECT_THAT(game.Texts(), testing::Contains("10"));
    game.Use("LivesPopupClose");
    EXPECT_FALSE(game.controller().isUIOpen);

    game.Away(30 * 60);
    // The reference still reads the running game's save, so it sees the life that half an hour
    // away gave back.
    EXPECT_EQ(save.lives, 2);
}

TEST_F(MainRoad, ALevelLeftByKillingTheGameIsLost) {
    game.save().levelChestWinStreak = 3;
    game.EnterCastle();
    PressPlay();
    // There is no Quit before this launch, so the loss must follow from what was saved when the
    // level began.
    game.Launch();
    game.EnterCastle();
    const SaveData& save = game.save();
    EXPECT_EQ(std::tuple(save.lives, save.levelChestWinStreak, save.levelStatus), std::tuple(4, 0, 0));
}

TEST_F(MainRoad, OnePressOfPlayCountsAndTakesTheChosenPowerUps) {
    SaveData& save = game.save();
    std::tie(save.level, save.powerUpArea, save.hardCurrency) = std::tuple(107, 0, 150);
    save.notificationsConcent = SaveData::consentGiven;
    game.EnterCastle();
    for (const char* button : {"Play", "PowerUpRow", "PowerUpArea", "PowerUpAreaBuy"}) game.Use(button);

    // Both places are noted before the first tap, since the taps go to bare points whether or not
    // the buttons still answer.
    const Vec2 play = game.FindTouchable("ConfirmPlay")->Position();
    const Vec2 close = game.FindTouchable("ConfirmClose")->Position();
    for (Vec2 point : {play, play, close}) game.Tap(point);
    // The second tap on play and the one on close change nothing: one life and one of each chosen
    // power-up are gone. The purchase spent all 150 and brought three area power-ups, of which 2
    // are left; the column, not chosen, stays at 5.
    EXPECT_EQ(std::tuple(save.lives, save.powerUpRow, save.powerUpColumn, save.powerUpArea, save.hardCurrency),
              std::tuple(4, 4, 5, 2, 0));
    const Preferences& preferences = game.services().preferences;
    EXPECT_EQ(std::tuple(preferences.GetInt("RowPowerUp"), preferences.GetInt("ColumnPowerUp"),
                         preferences.GetInt("BombPowerUp")),
              std::tuple(1, 0, 1));
    // The reminder is due in 1800 seconds, the same half hour in which a life comes back.
    EXPECT_NEAR(TotalSeconds(game.services().notifications.Scheduled().at(2).fireTime - game.clock().Now()), 1800, 2);
    game.Wait(0.5);
    EXPECT_FALSE(game.controller().hud.cloudPanel->Flag("isOpen"));
}

}  // namespace
}  // namespace brisk
