/*
 * Casts spells in played levels the way a player does, by pressing a spell button and then a cell,
 * and reads the outcome from the goal count, the move counter and the charges in the save. A test
 * builds a PlayedLevel from a sketch, stocks the save, and then chooses and taps. Choosing a spell
 * closes the board to moves until the spell is cast or taken back, so AcceptsMove shows which
 * state the game is in.
 */
#include <fmt/format.h>

#include "BoardAtRest.h"
#include "PlayedLevel.h"
#include "level/GameplayIAPControler.h"
#include "level/Spells.h"
#include "level/rules/SpellBook.h"

namespace brisk {
namespace {

/// A move along the top, and a block of boxes that nothing but a spell reaches.
const std::string boxes = "gbr.../rrg.../______/111111/111111/111111/111111";
// The sketch above holds 24 boxes, four rows of six, so a goal of 99 cannot be met and no cast
// wins the level.
const std::string boxGoal = "limit moves 9/goal box 99";

// The save is written before the wait, so that level and charges are in place when the first turn
// opens. The guided test below relies on this.
void Stock(PlayedLevel& game, int level, int charges) {
    game.save().level = level;
    for (const Spell& spell : spellBook) game.save().*spell.charges = charges;
    game.bot.WaitForTurn();
}

void Choose(PlayedLevel& game, int spell) {
    game.Tap(fmt::format("Spell{}", spell));
    game.Wait(0.2);
}

TEST(LevelSpells, EachHitsItsOwnCellsForAChargeAndNoMove) {
    // Boxes each spell destroys when aimed at (1, 0), counted through the box goal.
    const std::pair<SpellNumber, int> boxesHit[]{
        {shuffleSpell, 0}, {lightningSpell, 1}, {dragonBreathSpell, 6}, {shootingStarSpell, 4}, {fireballSpell, 12}};
    for (const auto& [spell, count] : boxesHit) {
        PlayedLevel game(boxGoal, boxes);
        Stock(game, 117, 2);
        Choose(game, spell);
        game.TapCell({1, 0});
        game.Wait(0.4);
        // These presses and the tap on (5, 3) come while the first cast is still running. They
        // must neither free the board nor cost a charge.
        for (const char* button : {"Spell2", "Spell3"}) game.Tap(button);
        game.TapCell({5, 3});
        EXPECT_FALSE(game.board().AcceptsMove()) << "a spell button freed the board during a cast";

        ASSERT_TRUE(game.bot.WaitForTurn());
        ExpectBoardAtRest(game.board());
        EXPECT_EQ(std::pair(game.Collected(), game.Counter()), std::pair(count, 9)) << spell;
        EXPECT_TRUE(game.Errors().empty());
        game.Launch();
        for (const Spell& other : spellBook) EXPECT_EQ(game.save().*other.charges, other.number == spell ? 1 : 2);
    }
}

TEST(LevelSpells, NothingSpreadsAfterACast) {
    PlayedLevel game("limit moves 9/goal box 99", "gbrA/rrgy/1_X_");
    Stock(game, 117, 1);
    Choose(game, lightningSpell);
    game.TapCell({0, 0});
    ASSERT_TRUE(game.WaitUntil([&] { return game.board().AcceptsMove(); }));
    // Both cells border the amber at (3, 2), where it could have grown. The extra parentheses keep
    // the macro from splitting its argument at the comma inside the braces.
    EXPECT_FALSE((game.board().Grids().concreteTiles[{2, 2}] || game.board().Grids().concreteTiles[{3, 1}]));
}

TEST(LevelSpells, ALockedOneDoesNothingAndAnyButtonTakesAChoiceBack) {
    PlayedLevel game(boxGoal, boxes);
    Stock(game, 109, 1);
    EXPECT_TRUE(game.Shows("LVL 10"));
    EXPECT_FALSE(game.Shows("LVL 9"));
    Choose(game, dragonBreathSpell);
    EXPECT_TRUE(game.board().AcceptsMove());

    Choose(game, lightningSpell);
    EXPECT_FALSE(game.board().AcceptsMove());
    // Pressing another button only cancels the lightning. The tap that follows then casts nothing,
    // and the charge stays at 1.
    Choose(game, fireballSpell);
    game.TapCell({1, 0});
    EXPECT_TRUE(game.board().AcceptsMove());
    EXPECT_EQ(game.save().spell02, 1);
}

TEST(LevelSpells, ChargesAreBoughtInThreesAndABundleMakesUpForMissingGems) {
    PlayedLevel game(boxGoal, boxes);
    Stock(game, 117, 0);
    game.save().hardCurrency = 50;
    Choose(game, dragonBreathSpell);
    game.Tap("SpellOfferBuy");
    EXPECT_TRUE(game.Shows("Not enough gems"));

    game.Get<GameplayIAPControler>().GiveIAPRewardsConsumables(400, 400, 1, 0);
    game.TapWhenShown("LevelReceiptOK");
    game.TapWhenShown("SpellOfferBuy");
    // 50 gems and 400 from the bundle, less 400 for the purchase, leave 50. The bundle's one
    // charge and the three bought make 4, while spell05 has just the bundle's.
    EXPECT_EQ(std::tuple(game.save().hardCurrency, game.save().spell03, game.save().spell05), std::tuple(50, 4, 1));
    EXPECT_TRUE(game.Get<Spells>().IsWaitingForTarget());
}

TEST(LevelSpells, GemsBoughtAtTheLosePanelContinueTheLevel) {
    PlayedLevel game("limit moves 1/goal red 999", oneMove);
    game.save().hardCurrency = 0;
    game.MakeTheOneMove();
    game.TapWhenShown("LoseContinue");
    game.Get<GameplayIAPControler>().GiveIAPRewardsConsumables(400, 400, 1, 0);
    game.TapWhenShown("LevelReceiptOK");
    // The continue goes through without a second press of LoseContinue: 400 gems less 50 leave
    // 350.
    EXPECT_EQ(std::pair(game.Counter(), game.save().hardCurrency), std::pair(5, 350));
}

TEST(LevelSpells, AGuidedOneCannotBeDodgedButIsLeftOutWhenItCannotBeCast) {
    const std::string guided = boxes + ";guide 0 5 spell03";
    PlayedLevel game(boxGoal, guided);
    Stock(game, 117, 1);
    Choose(game, lightningSpell);
    EXPECT_TRUE(game.Logged("wrong spell"));
    Choose(game, dragonBreathSpell);
    // Outside a guide a second press would take the choice back. Here the spell must keep waiting,
    // even after a tap on the wrong cell.
    Choose(game, dragonBreathSpell);
    game.TapCell({0, 0});
    EXPECT_TRUE(game.Get<Spells>().IsWaitingForTarget());
    game.TapCell({0, 5});
    EXPECT_EQ(game.save().spell03, 0);

    // One reason per case for dropping the guide: no charge, a level at which the spell is still
    // locked, and a tutorial that is not new.
    for (const auto& [level, charges, isNew] : {std::tuple(117, 0, true), {109, 1, true}, {117, 1, false}}) {
        PlayedLevel unguided(boxGoal, guided);
        unguided.board().isNewTutorial = isNew;
        Stock(unguided, level, charges);
        EXPECT_FALSE(unguided.board().tutorialMove);
    }
}

}  // namespace
}  // namespace brisk
