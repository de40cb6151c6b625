/*
 * Works the shop, the quests, the creatures' panel and the daily coins through their buttons. Each
 * action first asks the save or the board whether there is anything to gain and opens a menu only
 * then. TapIfShown presses the fixed buttons, while TapInList presses those whose names are built
 * from a tag or a row.
 */
#include <fmt/format.h>

#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "drive/CastleBot.h"
#include "meta/rules/QuestList.h"
#include "meta/rules/ShopPrices.h"
#include "meta/timers/TimerKeys.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/ContentTables.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

std::optional<std::string> FirstDone(const QuestList& quests) {
    for (int slot = 0; slot < quests.Size(); ++slot) {
        if (quests.IsActive(slot) && quests.IsDone(slot)) return quests.Row(slot).tag;
    }
    return std::nullopt;
}

}  // namespace

bool CastleBot::TapInList(const std::string& name) {
    if (!game.FindTouchable(name)) return false;
    game.Tap(name);
    game.Wait(kPause);
    return true;
}

// The shop's tags and prices are two parallel lists in the save, so the place of the tag in one is
// the place of its price in the other.
int CastleBot::PriceOf(const std::string& tag) const {
    const SaveData& save = game.save();
    const auto slot = std::ranges::find(save.shopItemTag, tag);
    return slot == save.shopItemTag.end() ? ShopPrices::noPrice : save.shopItemPrice[slot - save.shopItemTag.begin()];
}

bool CastleBot::BuyFromShop(const std::string& tag) {
    const SaveData& save = game.save();
    // The purse is a reference into the save, not a copy: the comparison at the end reads it
    // again, and a purchase shows as a fall below the amount noted before.
    const int& purse =
        ShopPrices(game.save(), board().Tables().shopItems).GetPriceType(tag) ? save.coins : save.hardCurrency;
    const int before = purse;
    if (purse < PriceOf(tag) || !TapIfShown("Shop")) return false;

    const std::string button = "ShopBuy_" + tag;
    for (const char* tab : {"ShopCreaturesTab", "ShopItemsTab"}) {
        // A tab is tapped only while the button is still not found, so a tab that already shows it
        // stays open.
        if (!game.FindTouchable(button)) TapIfShown(tab);
    }
    TapInList(button);
    TapIfShown("Back");
    return purse < before;
}

bool CastleBot::CollectQuests() {
    const ContentTables& tables = board().Tables();
    const std::pair<const char*, QuestList> tabs[] = {
        {"QuestsDailyTab", QuestList::Daily(game.save(), tables.dailyQuests)},
        {"QuestsCampaignTab", QuestList::Campaign(game.save(), tables.campaignQuests)}};
    for (const auto& [tab, quests] : tabs) {
        if (!FirstDone(quests)) continue;
        if (!TapIfShown("Quests")) return false;
        TapIfShown(tab);
        // The list is searched again after each reward, and the loop ends when no quest is done or
        // a button cannot be tapped. Only the first tab with a done quest is dealt with in one
        // call.
        while (const auto tag = FirstDone(quests)) {
            if (!TapInList("QuestCollect_" + *tag)) break;
            game.Wait(1.5);
        }
        return TapIfShown("QuestsPopupClose");
    }
    return false;
}

bool CastleBot::MergeCreatures(int fewest) {
    const BoardCastle& castle = board();
    const auto isReady = [&](const auto& creature) {
        const std::string& tag = creature->creatureTag;
        return castle.CreatureMatchCounter(tag) >= fewest && castle.CanMergeCreatures(tag);
    };
    // Readiness is checked before the panel opens, so that it is not opened for nothing. The row
    // is looked up afterwards, because an index from before the sorting could name another
    // creature.
    if (std::ranges::none_of(castle.creatures, isReady) || !TapIfShown("Creatures")) return false;
    // The panel has sorted the roster.
    const auto row = std::ranges::find_if(castle.creatures, isReady) - castle.creatures.begin();
    TapInList(fmt::format("CreatureMerge_{}", row));
    game.WaitUntil([&] { return !castle.IsMergingCreatures(); });
    return true;
}

bool CastleBot::StartCoinLevel() {
    const ClickableInCastle* treasury = board().treasury;
    const std::string timer = game.engine().services().preferences.GetString(timers::dailyCoins.textKey);
    // Either the flag in the save or the ready word in the stored timer will do. The treasury's
    // room must be open as well before the building is touched.
    const bool isReady = game.save().dailyCoinstInit || timer == timers::dailyCoins.readyWord;
    return isReady && board().StateOfRoom(treasury->roomID) == RoomState::open &&
           Touch(treasury->object(), treasury->tile, 1) && TapIfShown("DailyCoins");
}

}  // namespace brisk
