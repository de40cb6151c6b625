/*
 * Tests the economy's rules together with the data files they run on. The fixture reads the real
 * tables, economy files and texts into memory, builds the content tables and economy data from
 * them, and starts with a new save record. Some tests feed small handwritten tables to the quest
 * and shop rules to pin down exact numbers. Others walk the real data and look for contradictions,
 * such as a missing text or a price that allows a profit, so editing an asset can fail a test here
 * with no code changed.
 */
#include <gmock/gmock.h>

#include <array>
#include <set>

#include "meta/rules/Collection.h"
#include "meta/rules/EconomyData.h"
#include "meta/rules/QuestList.h"
#include "meta/rules/ShopPrices.h"
#include "platform/services/Json.h"
#include "state/QuestType.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// Keys have the form "economy/products.json", the path below the assets folder, because the
// loaders ask for files by that name. Subfolders are not entered.
fixtures::MemoryAssets ShippedData() {
    fixtures::MemoryAssets assets;
    for (const std::string folder : {"tables", "economy", "text"}) {
        for (const auto& file : std::filesystem::directory_iterator(BRISKLOWE_SOURCE_DIR "/assets/" + folder)) {
            assets.files[folder + "/" + file.path().filename().string()] = fixtures::BytesOf(file.path());
        }
    }
    return assets;
}

// The order of the fields matters: members are initialised as declared, so log and assets must
// come before the tables and data built from them. GoogleTest makes a new fixture per test, so a
// test may freely change assets or record.
struct EconomyRules : Test {
    fixtures::RecordingLog log;
    fixtures::MemoryAssets assets = ShippedData();
    const ContentTables tables{assets, log};
    const EconomyData data = LoadEconomyData(assets);
    SaveData record = NewGameSave();
};

TEST_F(EconomyRules, AQuestClimbsOnOneRunningTotalAndThenFallsSilent) {
    const LoadQuestsCampaign table(
        "header\nDoor,1,5,d,0,1,True,False\nDoor,2,15,d,0,1,True,False\nLate,1,1,d,0,1,True,False\n"
        "Late,2,2,d,0,1,True,True\n",
        log);
    QuestList quests = QuestList::Campaign(record, table);
    ASSERT_EQ(quests.Fill(), 2);
    // Late opens on its second row, with no first level to collect beforehand.
    EXPECT_EQ(quests.Row(1).level, 2);

    // Step reports whether the target is met, so it turns true at the fifth step and stays true
    // for the sixth and seventh.
    for (int step = 1; step <= 7; ++step) EXPECT_EQ(quests.Step(0), step >= 5);
    quests.Collect("Door");
    // Collecting moves to the next row without resetting the count: 7 carries over and is measured
    // against 15.
    EXPECT_EQ(quests.Count(0), 7);
    EXPECT_EQ(quests.Row(0).timesToDo, 15);
    EXPECT_FALSE(quests.IsDone(0));

    quests.Collect("Door");
    // Clears what has gathered so far, so that news or errors seen below can only come from
    // stepping a quest with no rows left.
    quests.ClearNews();
    log.errors.clear();
    EXPECT_FALSE(quests.IsActive(0));
    EXPECT_FALSE(quests.Step(0));
    EXPECT_FALSE(quests.HasNews());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(EconomyRules, AnUpgradeTakesOverGemPricesKeepsCoinPricesAndAddsNewGoods) {
    // This ShopPrices lasts for one statement. What passes to the next one, as from an old version
    // of the game to a new one, is the record it filled.
    ShopPrices(record, LoadShopItems("h\nEgg,True,0,75,True\n", "h\nChair,False,300,0,True\n", log)).Setup();
    const LoadShopItems changed("h\nNew,True,0,9,True\nEgg,True,0,80,True\n", "h\nChair,False,10,0,True\n", log);
    ShopPrices prices(record, changed);
    prices.IncreasePrice("Chair", 50);
    prices.Update(log);

    EXPECT_EQ(prices.GetPrice("Egg"), 80);
    // 300 plus the increase of 50. The new table's 10 is ignored, because a coin price lives in
    // the record once set.
    EXPECT_EQ(prices.GetPrice("Chair"), 350);
    EXPECT_TRUE(prices.GetPriceType("Chair"));
    // New is first in its table but goes into the first free slot, after Egg and Chair, so goods
    // already recorded keep their places.
    EXPECT_EQ(record.shopItemTag[2], "New");
    EXPECT_THAT(log.lines, ElementsAre("Item doesn't exist: New", "empty item found, adding new..."));

    std::ranges::fill(record.shopItemTag, "");
    EXPECT_EQ(prices.GetPrice("Egg"), ShopPrices::noPrice);
    // 75 less 33 percent is 50.25, rounded up to 51.
    EXPECT_EQ(DiscountedPrice(75, 33), 51);
}

TEST_F(EconomyRules, TheCollectionKeepsTheHighestLevelOfEachTypeAcrossBothTables) {
    // The second value is the number of levels gained: from 3 to 5 gives 2, and a lower or
    // repeated find gives nothing. The egg counts as level 0, so its first find returns 0, which
    // differs from no value.
    const std::pair<const char*, std::optional<int>> finds[] = {
        {"Castle_Chair_03", 3}, {"Castle_Chair_05", 2}, {"Castle_Chair_04", std::nullopt},
        {"Griffin_Egg_01", 0},  {"Griffin_02", 2},      {"Griffin_Egg_01", std::nullopt}};
    auto& slots = record.collectionTypeTag;
    for (const auto& [tag, gained] : finds) {
        EXPECT_EQ(RecordFind(slots, tables, FindCollectible(tables, tag).value()), gained) << tag;
    }
    // One slot per type, here the chair and the griffin. The slot keeps the highest find, and
    // everything of that type up to it counts as unlocked.
    EXPECT_EQ(std::ranges::count_if(slots, HasText), 2);
    for (const char* tag : {"Castle_Chair_01", "Castle_Chair_05", "Griffin_Egg_01", "Griffin_01"}) {
        EXPECT_TRUE(IsUnlocked(slots, tables, tag)) << tag;
    }
    for (const char* tag : {"Castle_Chair_06", "Castle_Table_01", "Griffin_03", "Nonsense"}) {
        EXPECT_FALSE(IsUnlocked(slots, tables, tag)) << tag;
    }
}

TEST_F(EconomyRules, TimeLeftDropsWhatIsZero) {
    // Whole days hide the hours, so 49h is "2d". Below a day the parts are cut off and not
    // rounded, and below an hour the hours are dropped.
    const std::pair<TimeSpan, const char*> cases[] = {
        {49h, "2d"}, {24h, "1d"}, {24h - 1ms, "23:59:59"}, {5h + 7min + 9s, "05:07:09"}, {42min + 3s, "42:03"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(GetTimeLeft(left), text);
}

TEST_F(EconomyRules, AnOddReceiptYieldsNoProofAndNoCrash) {
    for (const char* receipt : {"", "[1]", "{broken"}) EXPECT_FALSE(ReadReceipt(receipt)) << receipt;
    // A payload of the wrong type still gives a result, but with both texts empty.
    EXPECT_THAT(ReadReceipt(R"({"Payload": 7})"), Optional(FieldsAre("", "")));
    // The payload is JSON held as text inside JSON, so it has to be parsed a second time.
    EXPECT_THAT(ReadReceipt(R"({"Payload": "{\"json\": \"a\", \"signature\": \"b\"}"})"),
                Optional(FieldsAre("a", "b")));
}

TEST_F(EconomyRules, EveryMonthToTheEndOf2028HasItsEventUnderAnyCulture) {
    using enum PhaseState;
    for (auto order : {Culture::Order::MonthDayYear, Culture::Order::DayMonthYear, Culture::Order::YearMonthDay}) {
        for (int index = 0; index < 25; ++index) {
            const auto on = [&](int day) {
                // Index 0 gives (0 + 11) % 12 + 1 = 12, December 2026. Index 1 rolls over to
                // January 2027, and index 24 is December 2028. The event's index must equal the
                // month's.
                const DateTime now = DateTime::From({2026 + (index + 11) / 12, (index + 11) % 12 + 1, day, 12});
                return FindEventNow(data.events, now, {order});
            };
            EXPECT_EQ(on(2), (EventStatus{index, {{running, upcoming, upcoming}}}));
            EXPECT_EQ(on(17), (EventStatus{index, {{over, running, upcoming}}}));
            EXPECT_EQ(on(28), (EventStatus{index, {{over, over, running}}}));
        }
    }
    EXPECT_FALSE(FindEventNow(data.events, DateTime::From({2029, 1, 2}), {}).HasEvent());
}

TEST_F(EconomyRules, BadDataIsNamed) {
    // Changes the copy in memory. The fixture's own data was loaded before this, so only the call
    // below meets the bad kind.
    assets.files["economy/products.json"] = R"([{"suffix": "x", "usdCents": 1, "kind": "pony"}])";
    EXPECT_THAT([&] { LoadEconomyData(assets); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("products.json"), HasSubstr("pony"))));
}

TEST_F(EconomyRules, TheDataNamesOnlyWhatExists) {
    // Gathers every text key the data refers to, to be looked up in both languages at the end.
    std::set<std::string> terms;
    for (const Product& product : data.products) terms.insert(product.NameTerm());
    for (const SpecialOffer& offer : data.offers) {
        terms.insert("offer_" + offer.offerTag);
        EXPECT_THAT(data.products, Contains(Field(&Product::suffix, offer.ProductSuffix())));
    }
    for (const EventData& event : data.events) {
        terms.insert(event.eventName);
        EXPECT_TRUE(tables.moveables.TagExists(event.eventShellTag)) << event.eventID;
        EXPECT_TRUE(tables.creatures.TagExists(event.eventCreatureTag)) << event.eventID;
        EXPECT_GT(tables.shopItems.GetPriceHC(event.eventEggTag), 0) << "only gem prices are discounted";
    }
    for (const DataShopItem& good : tables.shopItems.dataShopItems) {
        const auto found = FindCollectible(tables, good.tag);
        ASSERT_TRUE(found) << good.tag;
        terms.insert(RemoveNumbers(found->type));
        if (good.priceSC == 0) continue;
        // Buying for coins and selling again must lose money, or players could earn without limit.
        // Goods without a coin price are skipped above.
        EXPECT_GT(good.priceSC, tables.moveables.GetSellSC(good.tag)) << good.tag << " can be sold at a profit";
    }
    for (const DataQuest& quest : tables.dailyQuests.dataQuests) terms.insert(quest.description);
    for (const DataQuest& quest : tables.campaignQuests.dataQuests) {
        terms.insert(quest.description);
        if (quest.level > 1) {
            // Quest counts run on across levels, so a target no higher than the last would be met
            // the moment it appears.
            EXPECT_GT(quest.timesToDo, tables.campaignQuests.GetTimesToDo(quest.tag, quest.level - 1)) << quest.tag;
        }
        // A tag that is no known quest type must name a collectible type, and its target is then a
        // level that exists in that collection.
        if (QuestTypeOf(quest.tag)) continue;
        EXPECT_FALSE(quest.goButton) << quest.tag;
        EXPECT_THAT(CollectionOfType(tables, quest.tag), Contains(Field(&Collectible::level, quest.timesToDo)));
    }
    for (const char* file : {"text/English.json", "text/Persian.json"}) {
        const Json texts = Json::Load(assets, file);
        for (const std::string& term : terms) EXPECT_TRUE(texts.Has(term)) << term << " in " << file;
    }
}

TEST_F(EconomyRules, TheFirstQuestsPayForTheTutorialsEggAndForNothingElse) {
    const LoadQuestsCampaign& quests = tables.campaignQuests;
    EXPECT_NE(quests.dataQuests.front().tag, "Level");
    // Adds up the starting gems and the rewards of the three quests a new player can finish with
    // one action each.
    int gems = record.hardCurrency;
    for (const char* tag : {"Level", "Door", "Crystal"}) {
        EXPECT_EQ(quests.GetTimesToDo(tag, 1), 1);
        gems += quests.GetRewardHC(tag, 1);
    }
    EXPECT_THAT(gems, AllOf(Ge(100), Lt(400)));
    // The tutorial buys from the creatures' first three cards.
    const std::vector<DataShopItem>& goods = tables.shopItems.dataShopItems;
    // Stops the test here if there are too few goods, since the lines below index the first three.
    ASSERT_GE(goods.size(), 3);
    for (int card = 0; card < 3; ++card) {
        EXPECT_TRUE(goods[card].isCreature && goods[card].isDefault) << goods[card].tag;
        EXPECT_EQ(goods[card].tag, (std::array{"Random_Egg", "Basket_Eggs", "Mage01_Egg_01"}[card]));
    }
    EXPECT_GT(goods[2].priceSC, 0) << "the mage's egg is sold for coins";
    for (const DataShopItem& good : tables.shopItems.dataShopItems) {
        if (!good.isCreature || good.priceSC > 0) continue;
        // The 75 gem egg is within the total, which is at least 100. Any other creature sold for
        // gems must cost more than the total, so the first gems cannot be spent on the wrong one.
        EXPECT_TRUE(good.tag == "Random_Egg" ? good.priceHC == 75 : good.priceHC > gems) << good.tag;
    }
}

}  // namespace
}  // namespace brisk
