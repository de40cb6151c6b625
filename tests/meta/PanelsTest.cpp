/*
 * Plays the castle scene through a whole running game and checks what the player can see and tap,
 * and what the save holds afterwards. The Panels fixture supplies a game with the developer panel
 * switched on; the tests outside it, and one inside, build a game with other settings. A test
 * typically prepares save fields, enters the castle, presses controls by name and lets game time
 * pass before it reads texts, counters or logs. The order matters: a field set before EnterCastle
 * is part of the scene's start, while one changed later checks how the open scene reacts.
 */
#include <filesystem>
#include <fstream>

#include "EconomyGame.h"
#include "drive/CastleTouches.h"
#include "meta/panels/ConfirmPanel.h"
#include "meta/shop/ShopManager.h"
#include "platform/desktop/Clocks.h"
#include "platform/desktop/LocalServices.h"
#include "platform/engine/Localization.h"
#include "state/ContentTables.h"

namespace brisk {
namespace {

using testing::Contains;
using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so nothing one test does to its game or save
// reaches the next.
struct Panels : testing::Test {
    // Presses strictly in list order, so a name may belong to a button that exists only after the
    // presses before it, as LivesPopupGems does after Play when no lives are left.
    void Use(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) game.Use(button);
    }

    /// Puts a new item in the courtyard, and taps it.
    void Select(const std::string& tag, TileCastle near = {35, 32}) {
        // The tile comes from the item that was made, not from the argument, because the item is
        // placed near the wanted tile and need not stand on it.
        const TileCastle tile = game.board().CreateNewMoveableNear(near, tag)->tile;
        // Time passes before the tap and again after it, so callers can press the item's buttons
        // as soon as Select returns.
        game.Wait(1.2);
        TapTile(game, tile);
        game.Wait(0.6);
    }

    // Tells where an unaffordable purchase has led: buying lives or a chest with too few gems has
    // to end here.
    bool IsAtTheBank() const { return game.Get<ShopManager>().bankPanel->IsActive(); }

    EconomyGame game{{.settings = R"({"developerPanel": true})"}};
};

TEST_F(Panels, TheBannerShowsEachWaitingMessageOnceAndInOrder) {
    game.EnterCastle();
    std::vector<std::string> shown;
    // Looks at the banner after each frame but records a text only when it differs from the last
    // one recorded, so a message that stays up for many frames counts once. A second "two" after
    // "three" would still be recorded, which is how a repeated message would show up.
    game.afterFrame = [&] {
        const Text& banner = *game.controller().hud.floatingText;
        if (banner.object().IsActive() && (shown.empty() || shown.back() != banner.GetText())) {
            shown.push_back(banner.GetText());
        }
    };
    // All four requests come before a frame has passed, so the second "two" arrives while the
    // first is still waiting its turn.
    for (const char* text : {"one", "two", "three", "two"}) game.controller().ShowFloatingText(text);
    // Has to outlast all three messages, because the banner must be hidden again by the last
    // check.
    game.Wait(6.3);
    EXPECT_THAT(shown, ElementsAre("one", "two", "three"));
    EXPECT_FALSE(game.controller().hud.floatingTextObj->IsActive());
}

TEST_F(Panels, TheBannerKeepsOffTheButtonsOfWhatIsOpen) {
    game.save().lives = 3;
    game.EnterCastle();
    // Shows a message, measures while it is up, then waits for it to go so that the next call
    // starts with a free banner. Banner and button are looked up on each call, since the page that
    // is open changes in between.
    const auto bannerCovers = [&](std::string_view button) {
        game.controller().ShowFloatingText("news");
        game.Wait(0.3);
        const Object& banner = *game.controller().hud.floatingTextObj;
        const Object& under = *game.FindTouchable(button);
        const bool covers = banner.WorldBox().Overlaps(under.WorldBox());
        game.Wait(2);
        return covers;
    };
    EXPECT_FALSE(bannerCovers("Settings"));
    game.Use("Creatures");
    EXPECT_FALSE(bannerCovers("Back"));
    game.Use("Lives");
    EXPECT_FALSE(bannerCovers("LivesPopupClose"));
}

TEST_F(Panels, GainsWaitForAnOpenPageAndAddUpInTheirLabel) {
    game.EnterCastle();
    game.Use("Shop");
    // The save receives the whole 80 at once, while the two animations bring it to the counter in
    // parts of 30 and 50. The counter may therefore lag behind the save.
    game.save().coins += 80;
    game.controller().ShowCoinsAnimation({}, 30, true);
    game.Wait(4);
    // Four seconds have passed, yet the counter still stands at the ten coins the game began with,
    // because the shop page is open.
    EXPECT_EQ(game.controller().hud.coins.text->GetText(), "10");
    game.Use("Back");
    game.controller().ShowCoinsAnimation({}, 50, true);
    game.Wait(2.6);
    // The gain held back joins the new one: 10 + 30 + 50 gives 90, and a single label reads "+80"
    // instead of one for each part.
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"90", "+80"}));
}

TEST_F(Panels, CountersGoOnFromWhatTheyShowInTheDevicesWayOfWriting) {
    game.clock().culture.decimalSeparator = ',';
    // 1234 coins are written as thousands with two decimals, so the device's comma turns them into
    // "1,23k". No lives are left, so the loop below can earn them one at a time.
    std::tie(game.save().lives, game.save().coins) = std::pair(0, 1234);
    game.EnterCastle();
    const Hud& hud = game.controller().hud;
    EXPECT_EQ(hud.coins.text->GetText(), "1,23k");

    std::string shown = "0";
    // Appends the counter's text whenever it changes. A jump from 0 straight to 2 would leave
    // "02", and a step back would leave "010", so the final "0123" proves that the counter passed
    // through each value in order.
    game.afterFrame = [&] {
        if (!shown.ends_with(hud.lives.text->GetText())) shown += hud.lives.text->GetText();
    };
    for (int life = 0; life < 3; ++life) {
        // Half an hour away earns one life, so three rounds lead from 0 to 3.
        game.Away(1800);
        game.Wait(1);
    }
    EXPECT_EQ(shown, "0123");
}

TEST_F(Panels, ManaEarnedDuringACutSceneIsOnTheCounterAfterwards) {
    game.EnterCastle();
    game.Get<CastleCinematics>().PlayEpicEffect(1, {}, 200);
    ASSERT_TRUE(game.Get<MetaCinematics>().AreStripesShown());
    // The save is raised first and the animation asked for while the stripes are still up, so the
    // counter has to catch up once the cut scene ends.
    game.save().scoreCastle = 25;
    game.controller().ShowManaAnimation({}, 25, false);
    // Play can be tapped again once the cut scene has let go of the screen; waiting for that does
    // not depend on how long the scene lasts.
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Play"); }));
    EXPECT_EQ(game.controller().hud.mana.text->GetText(), "25");
}

TEST_F(Panels, TheTutorialsStepDecidesWhichButtonsWork) {
    // Pairs each button with the tutorial steps at which it works. Play, for example, opens at 7
    // and 12 and answers "Locked" at 5, 6 and 8 to 11.
    const std::pair<const char*, std::vector<int>> gates[] = {
        {"Play", {7, 12}}, {"Creatures", {6, 12}}, {"Quests", {9, 10, 12}}, {"Coins", {12}}};
    for (const auto& [button, openSteps] : gates) {
        for (int reached = 5; reached <= 12; ++reached) {
            game.Launch();
            // The castle is entered with the tutorial finished and the step under test is set only
            // afterwards, so the gate is checked without entering the castle at that step.
            game.save().tutorialStep = step::finished;
            game.EnterCastle();
            game.save().tutorialStep = reached;
            game.Tap(button);
            const bool isOpen = std::ranges::count(openSteps, reached) > 0;
            EXPECT_EQ(game.controller().isUIOpen, isOpen) << button << " at " << reached;
            // Both sides flip together: a closed gate must say "Locked" and open nothing, while
            // silence or an opened page fails the check.
            EXPECT_EQ(game.Shows("Locked") && !game.controller().isUIOpen, !isOpen) << button << " at " << reached;
            game.save().tutorialStep = step::finished;
        }
    }
}

TEST_F(Panels, ThePreLevelPanelCountsTheNextDoorsKeysAndLocksPowerUpsBeforeLevelSeven) {
    // Room 7's door takes six keys once it can be reached; before that there is no door to count towards.
    const struct {
        // Saved levels run 100 ahead of the number the player knows, so 106 and 107 are levels six
        // and seven.
        int level, roomState;
        std::string keys;
        float fill;
    } cases[] = {{106, -2, "2", 1}, {107, RoomState::locked, "2/6", 2.0f / 6}};
    for (const auto& [level, roomState, keys, fill] : cases) {
        // Hides the fixture's game of the same name, so each case starts from its own save.
        EconomyGame game;
        // Two keys are held and no row power-up is in stock. With a door needing six keys the
        // counter reads "2/6" and is a third full; without a door it reads "2" and is full.
        std::tie(game.save().level, game.save().levelKeys, game.save().powerUpRow) = std::tuple(level, 2, 0);
        game.save().roomStates[7] = roomState;
        game.EnterCastle();
        game.Use("Play");
        const ConfirmView& view = game.Get<ConfirmPanel>().view;
        EXPECT_EQ(view.doorCounter.label->GetText(), keys);
        EXPECT_FLOAT_EQ(view.doorCounter.fill->fillAmount, fill);

        // With a stock of zero the tap can lead only to an offer to buy, which level seven makes
        // and level six does not.
        game.Tap("PowerUpRow");
        EXPECT_EQ(game.CanTap("PowerUpRowBuy"), level == 107) << level;
        EXPECT_EQ(view.powerUpsText->GetText(),
                  game.engine().Tr(level == 106 ? "prelevel_powerups_locked" : "prelevel_powerups"));
    }
}

TEST_F(Panels, ThePowerUpLessonsHoldBackWhatTheyDoNotTeach) {
    game.save().level = 107;
    game.EnterCastle();
    game.Use("Play");
    // The panel is opened before the step changes, so what is checked is the lesson's hold on the
    // buttons inside it, not on the way there.
    game.save().tutorialStep = 30;
    game.Use("PowerUpRow");
    game.save().tutorialStep = 25;
    // PowerUpArea and ConfirmPlay are pressed during the row's lesson and must do nothing: the
    // game is not leaving, and the area's stock is still 5 at the end.
    Use({"PowerUpRow", "PowerUpArea", "ConfirmPlay"});
    ASSERT_FALSE(game.controller().IsLeaving());
    game.save().tutorialStep = step::finished;
    game.Tap("ConfirmPlay");
    // The row has been tapped at two steps but is paid for once, which leaves it at 4.
    EXPECT_EQ(std::pair(game.save().powerUpRow, game.save().powerUpArea), std::pair(4, 5));
}

TEST_F(Panels, APopupOverAPageOrOnePageOverAnotherNeverStrandsThePlayer) {
    game.save().lives = 3;
    game.EnterCastle();
    Use({"Creatures", "Lives", "LivesPopupClose"});
    // Closing the popup must uncover the page beneath it and leave the interface marked as open,
    // otherwise the castle would take touches meant for the page.
    EXPECT_TRUE(game.controller().isUIOpen);
    // Coins opens a second page over Creatures, and one Back has to clear both.
    Use({"Coins", "Back"});
    EXPECT_TRUE(game.CanTap("Play"));
    EXPECT_FALSE(game.controller().isUIOpen);
}

TEST_F(Panels, LivesCostAHundredGemsAndAreNotSoldToWhoHasThemAll) {
    // One gem short of the price of 100. With no lives left Play leads to the lives popup, and
    // buying there leads to the bank.
    std::tie(game.save().lives, game.save().hardCurrency) = std::pair(0, 99);
    game.EnterCastle();
    Use({"Play", "LivesPopupGems"});
    EXPECT_TRUE(IsAtTheBank());
    game.save().hardCurrency = 200;
    Use({"Back", "Lives", "LivesPopupGems", "RewardCollect"});
    EXPECT_EQ(std::pair(game.save().lives, game.save().hardCurrency), std::pair(5, 100));
    EXPECT_FALSE(game.controller().isUIOpen);

    // The popup opens with one life missing, and the half hour away then fills it while the popup
    // stays open. Buying at that point must take no gems.
    game.save().lives = 4;
    game.Use("Lives");
    game.Away(1800);
    game.Use("LivesPopupGems");
    EXPECT_EQ(game.save().hardCurrency, 100);
}

// Walks three kinds of reward in one game, collecting each before the next begins, because the
// amount is read from whichever reward popup is open.
TEST_F(Panels, EveryRewardPopupSaysHowMuchItGives) {
    // The numbers that stand in the well with the prize, each clear of the prize as it bobs.
    const auto amountShown = [&] {
        // Starts at the collect button and searches its siblings for the one that holds a "prize";
        // the active, non-empty texts beside that prize are the amounts. With no popup open the
        // list is empty, which fails the ElementsAre checks.
        std::vector<std::string> numbers;
        const Object* collect = game.FindTouchable("RewardCollect");
        if (!collect) return numbers;
        for (const Object* part : collect->Parent()->Children()) {
            const Object* prize = part->FindChild("prize");
            if (!prize) continue;
            for (const Object* piece : part->Children()) {
                const Text* label = piece->Get<Text>();
                if (!label || !piece->IsActive() || label->GetText().empty()) continue;
                numbers.push_back(label->GetText());
                // The prize moves while it is shown, so its box is grown by this margin before it
                // is compared with the label.
                constexpr float kBob = 6;
                EXPECT_FALSE(prize->WorldBox().Grown(kBob).Overlaps(piece->WorldBox()))
                    << label->GetText() << " stands on the prize";
            }
        }
        return numbers;
    };
    game.save().lives = 4;
    // Pays for the lives bought at the end, which cost 100.
    game.save().hardCurrency = 200;
    game.EnterCastle();
    Use({"Lives", "LivesPopupVideo"});
    // Long enough for the video to play through before its reward is due.
    game.Wait(6);
    ASSERT_TRUE(game.CanTap("RewardCollect"));
    EXPECT_THAT(amountShown(), ElementsAre("1")) << "one life from a video";
    Use({"RewardCollect"});

    Select("Castle_Match3_Scroll_V");
    Use({"ItemOpen"});
    EXPECT_THAT(amountShown(), ElementsAre("1")) << "one power-up from a scroll";
    Use({"RewardCollect"});

    // Three lives are missing, yet the popup has to name the five that were bought.
    game.save().lives = 2;
    Use({"Lives", "LivesPopupGems"});
    EXPECT_THAT(amountShown(), ElementsAre("5")) << "the lives bought";
}

TEST_F(Panels, ATypedBonusCodePaysOnceWithAPopupForEachKind) {
    game.save().level = 125;
    game.save().roomStates[6] = -1;  // keeps events and offers from opening their popups
    game.EnterCastle();
    // Follows the whole path from the castle, so it can be repeated after a new launch.
    const auto redeem = [&] {
        Use({"Settings", "BonusCode"});
        game.Type("SPELLBOOK");
        game.Use("BonusCodeRedeem");
    };
    redeem();
    int popups = 0;
    for (; game.CanTap("RewardCollect"); ++popups) {
        // The double tap tries to collect one reward twice or to skip the next popup; either would
        // change the count of eight or the stocks checked at the end.
        game.DoubleTap(game.FindTouchable("RewardCollect")->Position());
        game.Wait(0.7);
    }
    EXPECT_EQ(popups, 8);

    // The code must still count as used after a new launch, so the second try is refused and both
    // stocks stay at 7.
    game.Launch();
    game.EnterCastle();
    redeem();
    EXPECT_TRUE(game.Shows("That code does not work"));
    EXPECT_EQ(std::pair(game.save().spell05, game.save().powerUpColumn), std::pair(7, 7));
}

TEST_F(Panels, ACodesKeysReachTheDoorsAtOnce) {
    game.save().level = 135;
    game.save().roomStates[6] = -1;
    game.EnterCastle();
    // Set after entering the castle, because the board has to be there to say how many keys the
    // next door takes. One key short, the door stays shut through the wait, so the code must be
    // what opens it.
    game.save().levelKeys = game.board().GetNextDoorKeys() - 1;
    game.Wait(3);
    Use({"Settings", "BonusCode"});
    game.Type("KEYRING");
    ASSERT_FALSE(game.board().FindActiveDoor());
    game.Use("BonusCodeRedeem");
    EXPECT_TRUE(game.WaitUntil([&] { return game.board().FindActiveDoor() != nullptr; }, 5));
}

TEST(WebPages, WithoutAnAddressThePlayerGetsAnAnswerAndTheQuestStillCounts) {
    for (bool hasAddresses : {false, true}) {
        // The first round runs with empty settings and the second with an address for each page,
        // so each check on hasAddresses is seen both ways.
        EconomyGame game({.settings = hasAddresses ? R"({"termsUrl": "https://example.com/terms",
            "facebookUrl": "https://example.com/friends", "instagramUrl": "https://example.com/photos"})"
                                                   : ""});
        game.EnterCastle();
        // Taken from the game's own texts, so a change of wording does not break the checks.
        const std::string apology = game.engine().Tr("floating_no_page");
        for (const char* button : {"Settings", "SettingsTerms"}) game.Use(button);
        // Without an address the terms appear in a popup inside the game; with one there is no
        // popup to accept.
        ASSERT_EQ(game.CanTap("TermsPopupAccept"), !hasAddresses);
        if (!hasAddresses) game.Use("TermsPopupAccept");
        EXPECT_TRUE(game.controller().isUIOpen);
        game.Use("SettingsInstagram");
        EXPECT_EQ(game.Shows(apology), !hasAddresses);
        game.Use("SettingsPanelClose");
        // Lets the apology for Instagram leave the screen, or the check after QuestGo_Facebook
        // could pass on the old one.
        game.Wait(2);

        const int gems = game.save().hardCurrency;
        for (const char* button : {"Quests", "QuestsCampaignTab", "QuestGo_Facebook"}) game.Use(button);
        EXPECT_EQ(game.Shows(apology), !hasAddresses);
        game.Wait(2);
        // The quest is collected in both rounds: going to the page is enough to count, whether or
        // not there was a page to open.
        for (const char* button : {"Quests", "QuestsCampaignTab", "QuestCollect_Facebook"}) game.Use(button);
        EXPECT_GT(game.save().hardCurrency, gems);
        EXPECT_EQ(game.Logged("Opening https://example.com/friends"), hasAddresses);
        EXPECT_FALSE(game.Logged("Not opening"));
    }
}

TEST_F(Panels, TheSoundSwitchSilencesButtonsAndCodesWaitForLevelTwenty) {
    game.save().level = 119;
    game.EnterCastle();
    Use({"Settings", "SettingsMusic", "SettingsSound"});
    EXPECT_FALSE(game.CanTap("BonusCode"));
    // Counted after the switches were pressed, because those presses may still make a sound.
    // Closing the panel must add none.
    const std::size_t heard = game.Sounds().size();
    game.Use("SettingsPanelClose");
    EXPECT_EQ(game.Sounds().size(), heard);
    EXPECT_EQ(game.services().preferences.GetInt("Music"), 0);

    game.save().level = 120;  // won during this run
    game.Use("Settings");
    EXPECT_TRUE(game.CanTap("BonusCode"));
}

TEST_F(Panels, PromptsWaitForAFreeScreenAndTheRatingReturnsUntilAccepted) {
    game.save().rateConcent = 101;
    game.EnterCastle();
    game.Use("Settings");
    // Both prompts are asked for while Settings covers the screen. Neither may come through until
    // it closes, when the notifications are granted and the rating popup follows.
    game.controller().ShowNotificationPrompt();
    game.controller().RateMe();
    game.Wait(2);
    EXPECT_FALSE(game.Logged("Authorization granted"));
    Use({"SettingsPanelClose", "RatePopupClose"});
    for (int id : {1, 4, 5, 6}) EXPECT_THAT(game.services().notifications.Scheduled(), Contains(testing::Key(id)));

    // The rating popup was closed without an answer, so the first round must bring it back. That
    // round accepts it, so the second must stay quiet.
    for (bool isAsked : {true, false}) {
        game.controller().RateMe();
        game.Wait(1);
        ASSERT_EQ(game.CanTap("RatePopupAccept"), isAsked);
        if (isAsked) game.Use("RatePopupAccept");
    }
    EXPECT_TRUE(game.Logged("review sheet")) << "the device's review service was asked";

    // Both answers are on the disk at once, so a kill cannot make the game ask again.
    game.Wait(1.5);
    game.Kill();
    game.Launch();
    EXPECT_EQ(game.save().notificationsConcent, SaveData::consentGiven);
    EXPECT_EQ(game.save().rateConcent, SaveData::consentGiven);
}

TEST_F(Panels, TheSelectedItemsPanelCollectsSellsAndStaysMinimised) {
    game.EnterCastle();
    Select("Castle_Match3_Scroll_V");
    EXPECT_FALSE(game.CanTap("ItemSell"));
    Use({"ItemOpen", "RewardCollect"});
    // Opening the scroll uses it up: it adds one power-up, for a stock of 6, and leaves no scroll
    // on the board.
    EXPECT_EQ(std::pair(game.save().powerUpColumn, game.CountItems("Castle_Match3_Scroll_V")), std::pair(6, 0));

    Select("Castle_Treasure_03");
    EXPECT_THAT(game.Texts(), Contains("Collect"));
    game.Use("ItemMinimize");
    game.Tap(game.ToScreen(game.board().itemToMove->object().Position()));
    Select("Castle_Chair_05", {29, 38});
    // The panel was minimised for the item before, so the chair's sell button must stay hidden
    // until the panel is maximised.
    EXPECT_FALSE(game.CanTap("ItemSell"));
    Use({"ItemMaximize", "ItemSell"});
    // The game starts with 10 coins and the chair's price is read from the content tables, so a
    // new price does not break the check.
    EXPECT_EQ(game.save().coins, 10 + game.board().Tables().moveables.GetSellSC("Castle_Chair_05"));
    EXPECT_FALSE(game.CanTap("ItemClose"));
}

TEST_F(Panels, ARoyalChestTakesSeventyFiveGemsOrNothing) {
    game.save().hardCurrency = 74;
    game.EnterCastle();
    Select("Castle_Royale_01");
    game.Use("RoyaleChestOpen");
    EXPECT_TRUE(IsAtTheBank());
    game.Use("Back");

    // Reaches exactly 75, the lowest amount that pays for the chest.
    ++game.save().hardCurrency;
    Select("Castle_Royale_01");
    game.Use("RoyaleChestOpen");
    game.Wait(4);
    // Two chests were put out and one is left, so the refused attempt kept its chest and the paid
    // one was used up.
    EXPECT_EQ(std::pair(game.save().hardCurrency, game.CountItems("Castle_Royale_01")), std::pair(0, 1));
}

TEST(DeveloperPanel, PlayersDoNotSeeIt) {
    // Built without the setting that the fixture passes, as a player's game would be.
    EconomyGame game;
    game.EnterCastle();
    EXPECT_FALSE(game.FindTouchable("Cheats"));
}

TEST_F(Panels, TheLevelGridStartsAnyLevel) {
    game.EnterCastle();
    // The four page turns bring Level103 onto the screen.
    Use({"Cheats", "PageRight", "PageRight", "PageRight", "PageRight", "Level103", "ConfirmPlay"});
    game.Wait(1);
    EXPECT_EQ(game.engine().SceneName(), "Gameplay");
    // The chosen level reaches the gameplay scene through this preference.
    EXPECT_EQ(game.services().preferences.GetInt("CurrentLevel"), 103);
}

TEST_F(Panels, TheDeveloperCanRunATimerOutClaimItAndReloadTheScene) {
    game.EnterCastle();
    Use({"Cheats", "OpenDebug", "Timers", "MoneyTreeTimerReset", "MoneyTreeTimerClaim"});
    EXPECT_TRUE(game.Shows("You got 200"));
    Use({"MoneyTreeTimerRewardClose", "ReloadScene"});
    // Claiming starts the timer again at a full day. The prefix accepts 23:59:50 to 23:59:59,
    // which leaves up to ten seconds for the presses in between.
    EXPECT_THAT(game.services().preferences.GetString("MoneyTreeTimer"), testing::StartsWith("23:59:5"));
}

TEST(DeveloperPanel, ThePersianTimerPageKeepsAnAmountBetweenItsWords) {
    EconomyGame game{{.language = "Persian", .settings = R"({"developerPanel": true})"}};
    game.EnterCastle();
    for (const char* button : {"Cheats", "OpenDebug", "Timers", "MoneyTreeTimerReset", "MoneyTreeTimerClaim"}) {
        game.Use(button);
    }
    std::vector<std::string> shown;
    // The marks that keep the text directions apart are stripped first, so that plain spaces can
    // be looked for around the amount.
    for (const std::string& text : game.Texts()) shown.push_back(WithoutIsolates(text));
    EXPECT_THAT(shown, Contains(testing::HasSubstr(" 200 "))) << "the amount stands apart from the words on both sides";
}

TEST_F(Panels, TheDevelopersRestartLeavesNothingOver) {
    game.EnterCastle();
    // These references turn false once their objects are gone, so they show after the restart
    // whether the old scene was really taken down.
    const Ref<GameStartManager> oldController = game.controller();
    const Ref<BoardCastle> oldBoard = game.board();
    Use({"Cheats", "OpenDebug", "GiveMoney", "UnlockCastle"});
    game.Tap("RestartGame");
    game.EnterCastle();
    EXPECT_FALSE(oldController || oldBoard);
    // The restart drops the scene but keeps the progress: 10 coins at the start plus the 10,000
    // given, and a room that is still unlocked.
    EXPECT_EQ(std::pair(game.save().coins, game.save().roomStates[20]), std::pair(10'010, 1));
    game.Use("Play");
    EXPECT_TRUE(game.CanTap("ConfirmPlay"));
}

TEST_F(Panels, TheLayoutExportSaysWhereItWroteAndWhichFolderRefused) {
    game.EnterCastle();
    const std::string folder = game.DataDirectory() + "/Resources";
    Use({"Cheats", "OpenDebug", "SaveLayout"});
    EXPECT_TRUE(game.Shows(folder));
    EXPECT_TRUE(std::filesystem::exists(folder + "/dataLayoutMoveables.csv"));

    // A file in the folder's place: nothing can be written below it.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "in the way";
    // Lets the message about the first export leave the screen before the next one is asked for.
    game.Wait(4);
    game.Use("SaveLayout");
    EXPECT_TRUE(game.ShowsTerm("dev_layout_failed"));
    EXPECT_TRUE(game.Logged("could not be written into " + folder));
    game.Wait(4);
    Use({"DebugPanelClose", "LevelPanelClose", "Play"});
    EXPECT_TRUE(game.CanTap("ConfirmPlay")) << "the game goes on";
}

TEST_F(Panels, ADeletedSaveStaysDeleted) {
    game.EnterCastle();
    // The commands after DeleteSave change progress, which would normally be saved. Neither the
    // wait nor the orderly Quit may bring the file back.
    Use({"Cheats", "OpenDebug", "DeleteSave", "GiveMoney", "CompleteLevel", "RemoveGrey"});
    game.Wait(3);
    game.Quit();
    EXPECT_FALSE(std::filesystem::exists(game.DataDirectory() + "/playerData.dat"));
}

}  // namespace
}  // namespace brisk
