/*
 * Leads a tour through the castle's screens, one function for each visit. A visit prepares the
 * save where it needs to, arrives, touches its way from page to page and calls `Show` with a name
 * at each sight worth keeping. The order of touches follows the real pages, so a popup has to be
 * closed before what lies behind it can be used. The table at the end joins each visit to its name
 * and, for some, to settings in JSON.
 */
#include <filesystem>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "drive/CastleTouches.h"
#include "gallery/Tour.h"
#include "meta/GameStartManager.h"
#include "platform/desktop/LocalServices.h"
#include "platform/engine/Camera.h"
#include "state/CastleSnapshot.h"
#include "state/GameData.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

// In seconds.
constexpr double kDay = 24 * 3600;
constexpr TileCastle kCourtyard{35, 32};
constexpr std::string_view kNoStore = R"({"storeUnreachable": true})";
constexpr std::string_view kDeveloper = R"({"developerPanel": true})";

GameStartManager& Controller(const Tour& tour) { return tour.Get<GameStartManager>(); }
BoardCastle& Castle(const Tour& tour) { return tour.Get<BoardCastle>(); }

void TapBuilding(Tour& tour, const ClickableInCastle& building) {
    // The camera is moved and given time to settle first, because `ToScreen` depends on where it
    // stands.
    Castle(tour).cameraMain->object().SetPosition(building.object().Position());
    tour.Rest();
    tour.Tap(tour.ToScreen(building.object().Position()));
    tour.Rest();
}

void SelectNewItem(Tour& tour, const std::string& tag, TileCastle near) {
    // The item may land on another tile than the one asked for, so the tap goes to the tile it
    // really got.
    const TileCastle tile = Castle(tour).CreateNewMoveableNear(near, tag)->tile;
    tour.Wait(1.2);
    TapTile(tour, tile);
    tour.Rest();
}

// For buttons whose names end in something that differs from row to row. Finding none is an error,
// so a visit cannot go on with the wrong page.
void UseFirst(Tour& tour, std::string_view nameStart) {
    for (const std::string& button : tour.Buttons()) {
        if (button.starts_with(nameStart)) return tour.Use({button});
    }
    throw DriveError("no button's name begins with " + std::string(nameStart));
}

void Home(Tour& tour) {
    // Set before arriving, so that the first sight already has these values.
    tour.save().lives = 3;
    tour.save().levelChestWinStreak = 2;
    tour.Arrive(24);
    tour.Show("home");
    // Both are started before the rest, so that one sight holds the floating words and the coins
    // together.
    Controller(tour).ShowFloatingTerm("floating_later_gems");
    Controller(tour).ShowCoinsAnimation({}, 120, true);
    tour.Rest();
    tour.Show("banner");
    tour.Wait(3);
    tour.Use({"Settings"});
    tour.Show("settings");
    tour.Use({"SettingsTerms"});
    tour.Show("terms");
    tour.Use({"TermsPopupAccept"});
}

void Lives(Tour& tour) {
    tour.save().lives = 3;
    tour.Arrive();
    tour.Use({"Lives"});
    tour.Show("popup");
    tour.Use({"LivesPopupVideo"});
    tour.Show("video");
    // The reward comes only after the video, so this waits for its button instead of a fixed time.
    tour.Await("RewardCollect");
    tour.Show("reward");
}

void Prompts(Tour& tour) {
    tour.Arrive();
    tour.save().rateConcent = SaveData::firstCampaignLevel;
    // Called directly, with the save set just before, so the visit does not depend on the game
    // choosing to ask.
    Controller(tour).RateMe();
    tour.Await("RatePopupAccept");
    tour.Show("rate");
    tour.Use({"RatePopupClose"});
    // No touch leads to these two.
    const Hud& hud = Controller(tour).hud;
    // The popups hang on different layers, so each entry names its own. The first is written as a
    // tuple because the list takes its element type from it, and the second can then be bare
    // braces.
    for (const auto& [layer, name, sight] : {std::tuple(hud.messages, "InternetPopup", "no-internet"),
                                             {hud.popups, "NotificationsPopup", "notifications"}}) {
        Object& popup = *layer->FindChild(name);
        popup.Show();
        tour.Rest();
        tour.Show(sight);
        // Hidden again so that it does not stand in the next sight.
        popup.Hide();
    }
    Controller(tour).OpenCrystalPopup();
    Controller(tour).UpdateCrystalPopupBar(35, 50);
    tour.Rest();
    tour.Show("crystal");
}

void Saving(Tour& tour) {
    tour.Arrive();
    tour.ShowSavingNotices(0.5);
}

void PreLevel(Tour& tour) {
    // With none of this power-up left, touching it leads to the offer.
    tour.save().powerUpArea = 0;
    tour.Arrive();
    tour.Use({"Play", "PowerUpRow"});
    tour.Show("panel");
    tour.Use({"PowerUpArea"});
    tour.Show("power-up-offer");
}

void Items(Tour& tour) {
    tour.Arrive();
    SelectNewItem(tour, "Castle_BookCase_02", kCourtyard);
    tour.Show("selected");
    tour.Use({"ItemCollection"});
    tour.Show("collection");
    // `Back` leaves the collection and `ItemClose` the item's panel, in that order, before another
    // item is chosen.
    tour.Use({"Back", "ItemClose"});
    SelectNewItem(tour, "Castle_Match3_Scroll_V", {29, 38});
    tour.Show("scroll");
    tour.Use({"ItemMinimize"});
    tour.Show("minimised");
    SelectNewItem(tour, "Castle_Royale_01", kCourtyard);
    tour.Show("royal-chest");
}

void Creatures(Tour& tour) {
    std::vector<SavedCreature> roster;
    for (const char* tag : {"Dragon01_03", "Dragon01_03", "Dragon01_03", "Mage01_02", "Griffin_03", "Centaur02_04"}) {
        // The index before the push lays the roster out three to a row: the fifth creature has
        // place 4 and stands at column 36, row 33. The three alike dragons come first and give the
        // merge below its material.
        const int place = static_cast<int>(roster.size());
        roster.push_back({tag, place % 2 == 0, kCourtyard.column + place % 3, kCourtyard.row + place / 3, 3});
    }
    tour.Arrive();
    tour.Restart();
    // The roster goes into the save between the restart and the next arrival, so that the castle
    // is entered with these creatures.
    StoreCreatures(tour.save(), roster);
    tour.Arrive();
    tour.Use({"Creatures"});
    tour.Show("page");
    UseFirst(tour, "CreatureWake");
    tour.Show("wake-up");
    tour.Use({"WakeUpPopupClose"});
    UseFirst(tour, "CreatureMerge");
    // The name is looked up through `Tr`, so the test holds in whatever language the tour runs.
    if (!tour.WaitUntil([&] { return tour.Shows(tour.engine().Tr("Dragon01_04")); })) {
        throw DriveError("no new creature was named");
    }
    tour.Wait(1.2);
    tour.Show("celebration");
}

void Quests(Tour& tour) {
    tour.Arrive(24);
    tour.Use({"Quests", "QuestsDailyTab"});
    tour.Show("daily");
    tour.Use({"QuestsCampaignTab"});
    tour.Show("campaign");
}

void Shop(Tour& tour) {
    tour.Arrive(24);
    tour.Use({"Shop", "ShopCreaturesTab"});
    tour.Show("creatures");
    tour.Use({"ShopInfo_Random_Egg"});
    tour.Show("drop-rates");
    // The drop rates lie over the shop and are closed before the next tab is touched.
    tour.Use({"DropRatesClose", "ShopItemsTab"});
    tour.Show("items");
    tour.Use({"ShopBankTab"});
    tour.Show("bank");
    tour.Scroll("BankList", 2);
    tour.Show("bank-middle");
    tour.Scroll("BankList", 3);
    tour.Show("bank-end");
    tour.Use({"Bank_creat_010"});
    tour.Show("checkout");
    tour.Use({"CheckoutConfirm"});
    tour.Show("reward");
}

// The table runs this visit with the store unreachable, which is what keeps the bank waiting.
void ShopWithoutStore(Tour& tour) {
    tour.Arrive();
    tour.Use({"Coins"});
    tour.Show("waiting");
}

void Treasury(Tour& tour) {
    tour.save().treasuryLevel = 14;
    tour.save().crowns = 20;
    // The coins of a level just played are kept in the preferences and not in the save. They are
    // set before arriving, so that the payout is there to be shown.
    tour.services().preferences.SetInt("CoinsAfterLevel", 1260);
    tour.Arrive();
    tour.Show("payout");
    tour.Use({"PayoutCoins", "RewardCollect"});
    // The treasury's page may already be open after the payout. The building is tapped only if it
    // is not.
    if (!tour.CanTap("TreasuryUpgrade")) TapBuilding(tour, *Castle(tour).treasury);
    tour.Wait(3);
    tour.Show("page");
    tour.Use({"TreasuryUpgrade"});
    tour.Show("upgrade");
}

void Buildings(Tour& tour) {
    // Nine days are behind the player, so the button to collect is the tenth.
    tour.save().dailyBonusDay = 9;
    tour.Arrive();
    TapBuilding(tour, *Castle(tour).treeMoney);
    tour.Show("money-tree");
    tour.Use({"TreeMoneyClose"});
    TapBuilding(tour, *Castle(tour).BuildingsOfKind(ClickableObjectType::unlockRoom).front());
    tour.Show("paid-room");
    tour.Use({"PayedRoomClose"});
    TapBuilding(tour, *Castle(tour).ballVideos);
    tour.Show("daily-bonus");
    tour.Use({"BonusCollect_10"});
    // One second longer than the video, so that the reward is there to collect.
    tour.Wait(LocalAds::videoSeconds + 1);
    tour.Use({"RewardCollect"});
    tour.Show("daily-bonus-next");
}

void Offers(Tour& tour) {
    tour.Arrive(24);
    tour.Restart();  // a new game's offers begin afresh at its second start
    tour.Arrive(24);
    for (const char* offer : {"starterpack", "fireball", "gemsPack"}) {
        tour.Restart();
        // The tag is set after the restart and before the arrival, so each offer gets a start of
        // its own. It also names the sight.
        tour.save().specialOfferTag = offer;
        tour.Arrive(24);
        tour.Use({"OfferBanner"});
        tour.Show(offer);
    }
}

void Event(Tour& tour) {
    tour.Arrive(24);
    tour.Use({"EventButton", "EventMergeTab"});
    tour.Show("merge");
    tour.Use({"EventWinTab"});
    tour.Show("win");
    tour.Use({"EventHatchTab"});
    tour.Show("hatch");
    tour.Use({"EventPanelClose"});
    // An event item is left in the castle before the clock jumps, so that the event ends with
    // something of it still there.
    Castle(tour).CreateNewMoveableNear(kCourtyard, "Castle_EventMerge_02");
    tour.Wait(2);
    // The restart comes 31 days later, 2,678,400 seconds, by which time the notice that the event
    // is over is expected.
    tour.Restart(31 * kDay);
    tour.Await("EventOverOK");
    tour.Wait(1);
    tour.Show("over");
}

/// The pages that only a developer's build shows: the levels, the tools and the timers.
void Developer(Tour& tour) {
    tour.Arrive();
    tour.Use({"Cheats"});
    tour.Show("levels");
    tour.Use({"OpenDebug"});
    tour.Show("tools");
    tour.Use({"Timers"});
    tour.Show("timers");
    tour.Use({"MoneyTreeTimerReset", "MoneyTreeTimerClaim"});
    tour.Show("timer-reward");
}

// The third value is left out where a visit needs no special settings. `Developer` cannot do
// without its own, since its first touch is on a button of the developer's build.
constexpr Visit kVisits[] = {
    {"castle", Home},
    {"lives", Lives},
    {"prompt", Prompts},
    {"saving", Saving},
    {"prelevel", PreLevel},
    {"item", Items},
    {"creatures", Creatures},
    {"quests", Quests},
    {"shop", Shop},
    {"store", ShopWithoutStore, kNoStore},
    {"treasury", Treasury},
    {"building", Buildings},
    {"offer", Offers},
    {"event", Event, kNoStore},
    {"developer", Developer, kDeveloper},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const Visit> CastleVisits() { return kVisits; }

}  // namespace brisk
