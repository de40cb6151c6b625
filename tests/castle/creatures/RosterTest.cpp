/*
 * Follows creatures through joining, resting and waking, and checks that quits, kills, restarts
 * and levels lose none of them. Tests either store creatures and enter the castle with BeginWith,
 * or write the save themselves to catch the short time when the board is built but the bodies are
 * not yet placed. The sleep tests share a fixture with two rested mages, tire them by setting
 * their energy to zero, and then move the clock.
 */
#include "castle/creatures/CreatureGame.h"
#include "platform/desktop/LocalServices.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using CreatureRoster = CreatureGame;

// In seconds, the unit that Wait, Away and Restart take.
constexpr double minutes = 60;

// Two eggs lie side by side in row 29, at columns 37 and 38. Dragging the third from {36, 27} to
// {36, 29} completes the row.
std::vector<SavedItem> ThreeEggs() {
    return {{"Griffin_Egg_01", 37, 29}, {"Griffin_Egg_01", 38, 29}, {"Griffin_Egg_01", 36, 27}};
}

TEST_F(CreatureRoster, ThreeEggsHatchACreatureWithItsScoreThatAKillSoonAfterKeeps) {
    Begin(ThreeEggs());
    const int score = save().scoreCastle;
    Drag({36, 27}, {36, 29}, 2.5);
    EXPECT_THAT(Roster(), ElementsAre("Griffin_01"));
    EXPECT_EQ(Body().actionPoints, 4);
    EXPECT_EQ(save().scoreCastle, score + 15);
    EXPECT_EQ(Count(), 0);

    game.Kill();
    game.Launch();
    EXPECT_EQ(save().scoreCastle, score + 15);
}

TEST_F(CreatureRoster, AQuitInTheMiddleOfAHatchOrACageOpeningKeepsTheCreature) {
    std::vector<SavedItem> items = ThreeEggs();
    items.push_back({"Prison_Green", 39, 28});
    Begin(items);
    Drag({36, 27}, {36, 29}, 0.1);
    board().OpenMoveableCage(&ItemAt({39, 28}));
    // Proves that the quit comes before either creature has joined; otherwise the test would show
    // nothing.
    ASSERT_THAT(Roster(), testing::IsEmpty());
    Reopen();
    EXPECT_THAT(Roster(), ElementsAre("Dragon01_01", "Griffin_01"));
    EXPECT_EQ(Count(), 0);
}

TEST_F(CreatureRoster, ALevelInTheMiddleOfAHatchKeepsTheCreatureEvenIfTheGameIsKilled) {
    Begin(ThreeEggs());
    Drag({36, 27}, {36, 29}, 0);
    EnterLevel(game, 101);
    game.Wait(2);
    game.Kill();
    game.Launch();
    game.EnterCastle();
    EXPECT_THAT(Roster(), ElementsAre("Griffin_01"));
    EXPECT_EQ(Count(), 0);
}

TEST_F(CreatureRoster, AGiftArrivesOnAFullBoardAndOneWithNowhereToStandAtTheHouse) {
    Begin({});
    Crowd();
    board().CreateNewCreatureFromShop("Centaur01_01");
    board().CreateNewCreatures({0, 0}, 1, "Elf_01", true);
    EXPECT_THAT(Roster(), ElementsAre("Centaur01_01", "Elf_01"));
    EXPECT_FALSE(board().IsTileLocked(Body(0).tile));
    // No free tile was found around {0, 0}, so the body stands at the house instead of being
    // dropped.
    EXPECT_EQ(Body(1).object().Position(), board().TilePosition(board().creatureHouse->tile));
}

TEST_F(CreatureRoster, TimeAwayRestsTheAwakeOnlyPastTheHousesLimit) {
    BeginWith({Awake("Mage01_02", 1), Asleep("Elf_01"), Asleep("Elf_01")});
    // With two asleep in the house the limit lies between these times: 24 minutes leave the energy
    // at 1, while 26 fill it to 5.
    for (const auto& [away, energy] : {std::pair{24, 1}, {26, 5}}) {
        game.Restart(away * minutes);
        StoreCreatures(save(), {Awake("Mage01_02", 1), Asleep("Elf_01"), Asleep("Elf_01")});
        game.EnterCastle();
        EXPECT_EQ(Body().actionPoints, energy) << away;
    }
}

TEST_F(CreatureRoster, AQuitBeforeTheCreaturesArePlacedKeepsTheirTilesAndEnergy) {
    StoreCreatures(save(), {Awake("Mage01_02", 2)});
    ASSERT_TRUE(game.WaitUntil([&] { return game.engine().FindAny<BoardCastle>() && board().isBuilt; }));
    // Makes sure the restart falls in the gap before placement, when a save taken from bodies
    // would have nothing to read.
    ASSERT_FALSE(board().creatures.at(0)->creatureInCastle);
    game.Restart();
    EXPECT_EQ((TileCastle{save().creatureColumn[0], save().creatureRow[0]}), (TileCastle{36, 27}));
    EXPECT_EQ(save().creatureActionPoints[0], 2);
}

TEST_F(CreatureRoster, CreaturesArePlacedEvenIfTheHouseNeverHearsFromItsTimer) {
    StoreCreatures(save(), {Awake("Mage01_02", 2)});
    ASSERT_TRUE(game.WaitUntil([&] { return game.engine().FindAny<BoardCastle>() && board().isBuilt; }));
    // Stops the panels and clears the house's time, so that placement has to come from the
    // fallback, between 9.5 and 10.5 s later.
    dynamic_cast<Component&>(*board().panels).SetStepping(false);
    board().creatureHouse->creaturesGlobalTime.reset();
    game.Wait(9.5);
    ASSERT_FALSE(board().creatures[0]->creatureInCastle);
    game.Wait(1);
    EXPECT_EQ(Body().actionPoints, 2);
}

/// The house is empty and its timer at rest.
struct CreatureSleep : CreatureGame {
    CreatureSleep() {
        BeginWith({Awake("Mage01_01"), Awake("Mage01_04")});
        game.Wait(5 * minutes);
    }

    void Tire(int number) {
        Body(number).actionPoints = 0;
        // Sleep does not set in at once when the energy runs out, so it has to be awaited.
        ASSERT_TRUE(game.WaitUntil([&] { return board().creatures[number]->isSleeping; }));
        game.Wait(0.5);
    }
};

// One sleeper's night lasts 5 minutes and the second makes it 15. After 14 minutes away and 40 s
// both still sleep; 20 s more wake them.
TEST_F(CreatureSleep, TheSecondSleeperAddsTenMinutesAndBothWakeTogetherDespiteARestart) {
    save().notificationsConcent = SaveData::consentGiven;
    Tire(0);
    Tire(1);
    const auto reminder = game.services().notifications.Scheduled().at(4);
    // The reminder is set for 25 minutes, ten after the two wake.
    EXPECT_NEAR(std::chrono::duration<double>(reminder.fireTime - game.engine().services().clock.Now()).count(),
                25 * minutes, 2);
    game.Restart(14 * minutes);
    game.EnterCastle();
    game.Wait(40);
    EXPECT_EQ(board().CountSleepingCreatures(), 2);
    game.Wait(20);
    EXPECT_EQ(Body(0).actionPoints, 3);
    EXPECT_EQ(Body(1).actionPoints, 12);
}

TEST_F(CreatureSleep, OneThatIsSpentWhenALevelStartsSleepsThroughItAndWakes) {
    Body(0).actionPoints = 0;
    EnterLevel(game, 101);
    // Entering the level sends it to sleep at once, with no walk to the house.
    EXPECT_TRUE(board().creatures[0]->isSleeping);
    game.Away(6 * minutes);
    LevelBot(game).PlayLevel();
    game.Wait(3);
    EXPECT_EQ(Body(0).actionPoints, 3);
    EXPECT_FALSE(Body(0).isStopped);
}

TEST_F(CreatureSleep, GemsWakeOneAndShortenTheNightForTheOther) {
    Tire(0);
    Tire(1);
    save().hardCurrency = 20;
    Use("Creatures");
    Use("CreatureWake_1");
    Use("WakeUpPopupGems");
    // Waking costs 19 of the 20 gems, so the one left cannot pay for the second.
    EXPECT_EQ(save().hardCurrency, 1);
    EXPECT_EQ(Body(1).actionPoints, 12);
    EXPECT_FALSE(game.FindTouchable("CreatureWake_1"));

    Use("CreatureWake_0");
    Use("WakeUpPopupGems");
    EXPECT_TRUE(game.WaitUntil([&] { return Shows("floating_no_gems"); }, 8));
    Reopen();
    EXPECT_EQ(save().hardCurrency, 1);
    EXPECT_EQ(board().CountSleepingCreatures(), 1);
    // Five minutes suffice because one sleeper is left; with two the night would last 15.
    game.Wait(5 * minutes);
    EXPECT_EQ(board().CountSleepingCreatures(), 0);
}

TEST_F(CreatureRoster, WhereTheTutorialTeachesWakingTheFirstWakeIsFreeAndAtOnce) {
    save().tutorialStep = 6;
    save().hardCurrency = 0;
    BeginWith({Asleep("Mage01_04")});
    Use("Creatures");
    Use("CreatureWake_0");
    EXPECT_FALSE(board().creatures[0]->isSleeping);
    EXPECT_FALSE(game.CanTap("WakeUpPopupGems"));
    EXPECT_EQ(save().hardCurrency, 0);
}

TEST_F(CreatureSleep, AVideoWakesOneAndNoGemsAreTakenForOneThatWokeByItself) {
    Tire(0);
    Tire(1);
    save().hardCurrency = 20;
    Use("Creatures");
    Use("CreatureWake_1");
    Use("WakeUpPopupVideo");
    game.Wait(7);
    EXPECT_EQ(board().CountSleepingCreatures(), 1);

    Use("CreatureWake_0");
    // The popup stays open while the sleeper wakes by itself, so the press on gems comes too late
    // and must cost nothing.
    game.Wait(5 * minutes);
    Use("WakeUpPopupGems");
    EXPECT_EQ(board().CountSleepingCreatures(), 0);
    EXPECT_EQ(save().hardCurrency, 20);
}

}  // namespace
}  // namespace brisk
