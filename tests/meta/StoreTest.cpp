
/*
 * Buys products through the local store and checks that each purchase is granted exactly once and
 * acknowledged only after its grant is saved. A purchase runs from the buy call through the
 * checkout sheet to the grant in the save, and then to the acknowledgement that takes it off the
 * store's list. Several tests break this chain with a kill, an old ledger or a save that cannot be
 * written, and then look at what the next start makes of it. The last ones cover cancelling, a
 * store out of reach and the turns of the special offers.
 */
#include <fmt/core.h>

#include "meta/EconomyGame.h"
#include "meta/store/BuyingConsumables.h"
#include "platform/desktop/LocalServices.h"
#include "state/save/SaveStream.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

using namespace testing;

struct Grant {
    const char* suffix;
    // The number of boosters applies to each of the eight stocks, so 5 means five of every spell
    // and every power-up.
    int coins, gems, boosters, crowns;
    // A tag listed twice stands for two pieces.
    std::vector<std::string> inCastleOnly = {};  ///< items and creatures
    // Zero means that the product opens no room.
    int room = 0;
};

// Set as the winnings before each purchase; level_001 has to pay this amount in both coins and
// gems.
constexpr int coinLevelWinnings = 333;

// Every offer product grants the current offer, here the starter pack.
const Grant grants[] = {
    {"bundle_005", 400, 400, 1, 0},
    {"creat_010", 750, 750, 0, 1, {"Super_Egg_Shell", "Super_Egg_Shell", "Mage02_01"}},
    {"bundle_020", 1500, 1500, 5, 2},
    {"creat_050", 4000, 4000, 0, 5, {"Centaur02_Egg_01", "Centaur02_Egg_01", "Centaur02_03"}},
    {"bundle_100", 8500, 8500, 30, 10},
    {"creat_100",
     8500,
     8500,
     0,
     10,
     {"Castle_Chest_07", "Castle_Chest_07", "Super_Egg", "Super_Egg", "Super_Egg", "Super_Egg"}},
    {"gems_005", 0, 500, 0, 0},
    {"gems_010", 0, 1050, 0, 1},
    {"gems_020", 0, 2200, 0, 2},
    {"gems_050", 0, 5700, 0, 5},
    {"gems_100", 0, 11500, 0, 10},
    {"iap_room01", 0, 0, 0, 0, {}, 35},
    {"iap_room02", 0, 0, 0, 0, {}, 34},
    {"iap_room03a", 0, 0, 0, 0, {}, 33},
    {"iap_tree", 0, 1000, 0, 0},
    {"level_001", coinLevelWinnings, coinLevelWinnings, 0, 0},
    {"offer_001", 0, 800, 2, 0},
    {"offer_002", 0, 800, 2, 0},
    {"offer_005", 0, 800, 2, 0},
    {"offer_010", 0, 800, 2, 0},
    {"offer_050", 0, 800, 2, 0},
};

// Looks through items and creatures alike, so a caller need not know in which of the two lists a
// tag is saved.
std::ptrdiff_t Owned(const SaveData& save, const std::string& tag) {
    return std::ranges::count(save.moveableTag, SavedText(tag)) + std::ranges::count(save.creatureTag, SavedText(tag));
}

// The parameter is true for buying inside a level and false for buying in the castle.
struct Purchases : TestWithParam<bool> {};

TEST_P(Purchases, EveryProductGrantsWhatItPromises) {
    const bool inLevel = GetParam();
    EconomyGame game;
    game.EnterCastle();
    if (inLevel) {
        game.EnterLevel(105);
        game.Use("LevelPause");
    }
    auto& store = game.Get<BuyingConsumables>();
    // A product added to the store without a row in the table fails here instead of going
    // unchecked.
    ASSERT_EQ(store.products.size(), std::size(grants));

    for (const Grant& grant : grants) {
        SCOPED_TRACE(grant.suffix);
        game.services().preferences.SetInt("CoinsAfterLevel", coinLevelWinnings);
        // A copy of the state before the purchase; the reference taken after it follows the live
        // save.
        const SaveData before = game.save();
        inLevel ? store.BuyInLevel(grant.suffix) : store.BuyButton(grant.suffix);
        game.Wait(0.5);
        game.Use("CheckoutConfirm");

        const SaveData& after = game.save();
        EXPECT_EQ(after.coins - before.coins, grant.coins);
        EXPECT_EQ(after.hardCurrency - before.hardCurrency, grant.gems);
        EXPECT_EQ(after.crowns - before.crowns, grant.crowns);
        for (auto stock :
             {&SaveData::spell01, &SaveData::spell02, &SaveData::spell03, &SaveData::spell04, &SaveData::spell05,
              &SaveData::powerUpArea, &SaveData::powerUpRow, &SaveData::powerUpColumn}) {
            EXPECT_EQ(after.*stock - before.*stock, grant.boosters);
        }
        for (const std::string& tag : grant.inCastleOnly) {
            // The expected number is how often the tag stands in the row, so Super_Egg in
            // creat_100 must add four. In a level these goods are not granted.
            EXPECT_EQ(Owned(after, tag) - Owned(before, tag),
                      inLevel ? 0 : std::ranges::count(grant.inCastleOnly, tag));
        }
        if (grant.room) {
            game.Wait(10);
            // A room bought in a level stays shut until the player is back in the castle. In
            // neither case may it cost any keys.
            EXPECT_EQ(after.roomStates[grant.room] == 1, !inLevel);
            EXPECT_EQ(after.levelKeys, before.levelKeys);
        }
        // Clears the reward popups so that the next purchase starts from a free screen.
        game.TakeRewards();
    }
    EXPECT_EQ(game.save().treeMoneyDaysLeft, 30);
    // Still 100 although cheaper products were bought after the dearest, so it does not simply
    // follow the last purchase.
    EXPECT_EQ(game.save().spenderLevel, 100);

    if (inLevel) {
        EXPECT_THAT(game.services().store.Unacknowledged(), SizeIs(3)) << "the rooms wait for the castle";
        game.Use("LevelReceiptOK");
        // Leaving for the castle lets the three waiting rooms open, and only then are their
        // purchases acknowledged.
        game.Tap("PauseExit");
        game.Wait(20);
        for (int room : {33, 34, 35}) EXPECT_EQ(game.save().roomStates[room], 1);
    }
    EXPECT_THAT(game.services().store.Unacknowledged(), IsEmpty());
    EXPECT_FALSE(game.Logged("unsigned-")) << "a signature has reached the log";
}

INSTANTIATE_TEST_SUITE_P(InCastleAndInLevel, Purchases, Bool());

TEST(Store, APurchasePaidForBeforeAKillIsGrantedOnceAtTheNextStart) {
    EconomyGame game;
    game.EnterCastle();
    const int gems = game.save().hardCurrency;
    for (const char* suffix : {"iap_room02", "gems_005"}) {
        game.services().store.InitiatePurchase(game.Get<BuyingConsumables>().bundleID + suffix);
        // Confirmed at the store itself and followed at once by the next purchase or the kill, so
        // the game gets no frame in which to grant it.
        game.services().store.Confirm();
    }
    // The first start has to grant the gems and the second must not add them again. The second
    // also waits longer, to give the room time to open.
    for (int start = 0; start < 2; ++start) {
        game.Kill();
        game.Launch();
        game.Wait(start == 0 ? 0.5 : 10);
        EXPECT_EQ(game.save().hardCurrency, gems + 500);
    }
    EXPECT_EQ(game.save().roomStates[34], 1);
    // Room 35 belongs to a product that was not bought, so it must still be shut.
    EXPECT_LT(game.save().roomStates[35], 0);
}

TEST(Store, AKillBetweenTheGrantAndTheAcknowledgementGrantsNothingTwice) {
    EconomyGame game;
    game.EnterCastle();
    game.Wait(2);
    game.Get<BuyingConsumables>().BuyButton("creat_010");
    game.services().store.Confirm();
    const std::string ledgerPath = game.DataDirectory() + "/purchases.json";
    const std::string savePath = game.DataDirectory() + "/playerData.dat";
    // Taken before the frame that makes the grant, so this copy still lists the purchase as
    // unacknowledged.
    const std::string ledger = fixtures::BytesOf(ledgerPath);
    game.Frame();
    const SaveData granted = DecodeSave(fixtures::BytesOf(savePath)).save.value();
    // The 35 gems of a new save plus 750 from the product, read from the file to show that the
    // grant is already on disk.
    EXPECT_EQ(granted.hardCurrency, 785);
    EXPECT_EQ(Owned(granted, "Mage02_01"), 1);

    game.Kill();
    // Putting the old ledger back beside the new save gives the state of a kill between the two
    // writes.
    fixtures::PutBytes(ledgerPath, ledger);
    game.Launch();
    game.EnterCastle();
    EXPECT_EQ(game.save().hardCurrency, 785);
    EXPECT_EQ(Owned(game.save(), "Mage02_01"), 1);
    EXPECT_THAT(game.services().store.Unacknowledged(), IsEmpty());
    // The save itself remembers the purchase, among the used bonus codes and under a prefix of its
    // own, and so can turn down a repeat.
    EXPECT_THAT(game.save().bonusCodesUsed, ElementsAre(StartsWith("purchase:")));
}

TEST(Store, ATransactionIsGrantedOnceWhateverTheLedgerHolds) {
    EconomyGame game;
    game.EnterCastle();
    const std::string ledgerPath = game.DataDirectory() + "/purchases.json";
    const std::string gems = game.Get<BuyingConsumables>().bundleID + "gems_005";
    // In a format string doubled braces stand for single ones, so the receipt comes out as "{}".
    const std::string entry = fmt::format(R"({{"productId": "{}", "transactionId": "t-7", "receipt": "{{}}"}})", gems);
    const std::string ledger = fmt::format(R"({{"purchasesMade": 7, "unacknowledged": [{}, {}]}})", entry, entry);
    for (int start = 0; start < 3; ++start) {
        game.Kill();
        if (start != 1) fixtures::PutBytes(ledgerPath, ledger);  // twice in one ledger, and again after its grant
        game.Launch();
        game.EnterCastle();
        game.Wait(2);
        game.TakeRewards();
        EXPECT_EQ(game.save().hardCurrency, 35 + 500) << "start " << start;
        EXPECT_THAT(game.services().store.Unacknowledged(), IsEmpty());
    }
}

TEST(Store, APurchaseIsAcknowledgedOnlyOnceItsGrantIsOnDisk) {
    Harness game;
    game.save().tutorialStep = step::finished;
    game.EnterCastle();
    const std::string savePath = game.DataDirectory() + "/playerData.dat";
    std::filesystem::remove(savePath);
    // A folder that is not empty takes the save's place, so the file cannot be written and the
    // grant stays in memory.
    std::filesystem::create_directories(savePath + "/in the way");

    game.Get<BuyingConsumables>().BuyButton("gems_005");
    game.Wait(0.5);
    game.Tap("CheckoutConfirm");
    game.Wait(3);
    EXPECT_THAT(game.services().store.Unacknowledged(), SizeIs(1));

    // With the way clear the game must save on its own and then acknowledge, without a new
    // purchase or a restart.
    std::filesystem::remove_all(savePath);
    game.Wait(1.5);
    EXPECT_THAT(game.services().store.Unacknowledged(), IsEmpty());
    game.Kill();
    game.Launch();
    EXPECT_EQ(game.save().hardCurrency, 535);
}

TEST(Store, CancellingAtTheSheetCostsAndGivesNothing) {
    EconomyGame game;
    game.EnterCastle();
    game.Use("Gems");
    game.Use("Bank_gems_010");
    EXPECT_TRUE(game.Shows("No money is charged"));
    game.Use("CheckoutCancel");
    EXPECT_TRUE(game.Logged("PurchaseFailureReason: UserCancelled"));
    EXPECT_EQ(game.save().spenderLevel, 0);

    // Buying the same product again must work, which shows that the cancelled attempt left nothing
    // pending.
    game.Use("Bank_gems_010");
    game.Use("CheckoutConfirm");
    EXPECT_EQ(game.save().spenderLevel, 10);
}

TEST(Store, WithoutAConnectionNothingIsOnSale) {
    EconomyGame game({.settings = R"({"storeUnreachable": true})"});
    // A level at which the offer banner would otherwise appear, so its absence is down to the
    // store.
    game.save().level = 120;
    game.EnterCastle();
    game.Wait(2);
    EXPECT_FALSE(game.CanTap("OfferBanner"));
    game.Use("Gems");
    EXPECT_TRUE(game.Shows("Waiting for the store"));
    game.Use("Back");

    game.controller().OpenTreeMoneyPopup();
    game.Wait(0.5);
    game.Use("TreeMoneyBuy");
    EXPECT_TRUE(game.CanTap("InternetPopupClose"));
    // The missing connection has to be noticed before a purchase is even tried.
    EXPECT_FALSE(game.Logged("Trying to buy"));
}

TEST(Offers, TakeTurnsOneStepAtATimeAndSellOnceEach) {
    EconomyGame game;
    game.save().level = 119;
    game.EnterCastle();
    game.Restart();  // The first reading of a new save clears its offer.
    game.EnterCastle();
    game.Wait(2);
    EXPECT_FALSE(game.CanTap("OfferBanner"));

    // Raised while the castle is open, so the first offer must start without a new visit. Its
    // countdown begins at a full day.
    game.save().level = 120;
    game.Wait(2);
    EXPECT_TRUE(game.Shows("23:59:5"));
    game.Use("OfferBuy");
    // The offer runs out while the checkout sheet is still open. Confirming afterwards must grant
    // what was on the sheet, not the offer that has taken its place.
    game.Away(25 * 3600);
    game.Wait(2);
    game.Use("CheckoutConfirm");
    EXPECT_EQ(game.save().spell03, 7) << "the offer that was paid for is the one granted";
    game.TakeRewards();

    for (const char* next : {"fireball", "lightning", "columnPack", "rowPack", "gemsPack", "starterpack"}) {
        game.Wait(1.5);
        EXPECT_EQ(game.save().specialOfferTag, next);
        ASSERT_TRUE(game.CanTap("OfferBanner")) << "the popup opens by itself only once a run";
        game.Use("OfferBanner");
        game.Use("OfferBuy");
        game.Use("CheckoutConfirm");
        game.TakeRewards();
        // An offer that was bought stays away for the rest of its time, so 23 hours later there is
        // still no banner.
        game.Away(23 * 3600);
        game.Wait(1.5);
        EXPECT_FALSE(game.CanTap("OfferBanner"));
        // A hundred hours would cover several turns, yet the next round expects the very next tag
        // in the list.
        game.Away(100 * 3600);
    }
}

}  // namespace
}  // namespace brisk
