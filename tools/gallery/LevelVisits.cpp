/*
 * Plays levels up to the moments worth a picture and shows each under a short name. A visit
 * prepares the save record first, enters its level, and waits for the player's turn before it acts
 * on the board. Two visits let the bot play to a decision, while the losing one runs the counter
 * down directly.
 */
#include <filesystem>

#include "drive/LevelBot.h"
#include "gallery/Tour.h"
#include "level/EndGameControler.h"
#include "state/GameData.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

// BeSeasoned turns the shown number into the record's own, which is what EnterLevel takes: 33
// becomes firstCampaignLevel + 32.
void Enter(Tour& tour, int shownLevel) {
    tour.BeSeasoned(shownLevel);
    EnterLevel(tour, tour.save().level);
}

void AwaitTurn(Tour& tour) {
    LevelBot(tour).WaitForTurn();
    tour.Wait(1.5);
}

// Does nothing when the counter is already at or below the target, so successive calls must go
// downwards, as 5 and then 0 do in Losing.
void SpendDownTo(Tour& tour, int left) {
    auto& end = tour.Get<EndGameControler>();
    while (end.CurrentCounterValue() > left) end.ChangeCounterValue();
}

void FirstLevel(Tour& tour) {
    tour.BeSeasoned(1);
    // BeSeasoned marks every dialog true, so this one must be cleared after it for the dialog
    // awaited below.
    tour.save().dialogs[SaveData::firstCampaignLevel] = false;
    EnterLevel(tour, SaveData::firstCampaignLevel);
    tour.Await("DialogButton");
    tour.Show("dialog");
    AwaitTurn(tour);
    tour.Show("guided-move");

    LevelBot(tour).PlayUntilDecided();
    tour.WaitUntil([&] { return tour.Shows(tour.engine().Tr("level_complete")); });
    tour.Rest();
    tour.Show("complete");
    tour.Await("WinContinue");
    tour.Wait(1.5);
    tour.Show("won");
}

void Level(Tour& tour) {
    tour.save().spell03 = 0;
    Enter(tour, 33);
    tour.Wait(1.8);
    tour.Show("goals");
    AwaitTurn(tour);
    tour.Show("board");
    tour.Use({"LevelPause"});
    tour.Show("pause");
    tour.Use({"PauseResume", "Spell2"});
    tour.Show("spell-hint");
    tour.Use({"Spell2", "Spell3"});
    tour.Show("spell-offer");
    // Replaces the 860 that BeSeasoned gave, so it must come after Enter.
    tour.save().hardCurrency = 0;
    tour.Use({"SpellOfferBuy"});
    tour.Show("no-gems");
    tour.Use({"LevelGemsBuy", "CheckoutConfirm"});
    tour.Show("receipt");
}

void Saving(Tour& tour) {
    Enter(tour, 33);
    AwaitTurn(tour);
    tour.ShowSavingNotices(0.6);
}

void Losing(Tour& tour) {
    Enter(tour, 40);
    AwaitTurn(tour);
    SpendDownTo(tour, 5);
    tour.Rest();
    tour.Show("five-moves");
    SpendDownTo(tour, 0);
    tour.Await("LoseOK");
    tour.Show("panel");
}

void AgainstTheClock(Tour& tour) {
    Enter(tour, 20);
    AwaitTurn(tour);
    tour.Show("board");
}

void CoinLevel(Tour& tour) {
    tour.BeSeasoned(12);
    tour.save().treasuryLevel = 3;
    EnterLevel(tour, 0);
    AwaitTurn(tour);
    tour.Show("board");
    LevelBot(tour).PlayUntilDecided();
    tour.Await("CoinLevelOK");
    tour.Show("sum");
}

constexpr Visit kVisits[] = {
    {"first-level", FirstLevel}, {"level", Level},     {"level-saving", Saving}, {"lose", Losing},
    {"timed", AgainstTheClock},  {"coins", CoinLevel},
};

}  // namespace

std::span<const Visit> LevelVisits() { return kVisits; }

}  // namespace brisk
