/*
 * Loads the shop products, special offers, daily gifts and events from their JSON files into plain
 * structs. One reader function per row type does the conversion, and ReadRows applies it to a
 * whole file in order. Names of kinds become enumeration values by their position in the two lists
 * at the top. Wrong data is reported through the JSON node it was found in, so that loading stops
 * instead of going on with a bad value.
 */
#include "meta/rules/EconomyData.h"

#include <algorithm>
#include <span>

#include "meta/rules/DailyBonus.h"
#include "platform/services/Json.h"

namespace brisk {
namespace {

// Both in the order of their enumerations.
constexpr std::string_view productKinds[] = {"bundle", "creatures", "gems", "room", "moneyTree", "coinLevel", "offer"};
// A name's index becomes its RewardKind, so a new kind has to go at the same place in both lists.
constexpr std::string_view rewardKinds[] = {"coins",   "spell01",     "spell02",       "spell03",       "spell04",
                                            "spell05", "powerUpArea", "powerUpRow",    "powerUpColumn", "gems",
                                            "crowns",  "hearts",      "superEggShell", "mage",          "centaurEgg",
                                            "centaur", "chest",       "superEgg"};
// Catches a name that was added or dropped, but not two that were swapped.
static_assert(std::size(rewardKinds) == rewardKindCount);

// The node passed as `where` is the one blamed in the error. The cast after the check relies on
// Fail not returning, as there is no entry to point to when the name is unknown.
template <class Kind>
Kind Named(std::span<const std::string_view> names, const std::string& name, const Json& where) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) where.Fail("there is no kind \"" + name + "\"");
    return static_cast<Kind>(found - names.begin());
}

RewardKind ReadRewardKind(const Json& name) { return Named<RewardKind>(rewardKinds, name.Text(), name); }

// The suffix, price and kind have no fallback, while the contents default to 0, so a row names
// only what the product holds.
Product ReadProduct(const Json& row) {
    return {.suffix = row["suffix"].Text(),
            .usdCents = row["usdCents"].Int(),
            .kind = Named<ProductKind>(productKinds, row["kind"].Text(), row),
            .coins = row["coins"].Int(0),
            .gems = row["gems"].Int(0),
            .powerUps = row["powerUps"].Int(0),
            .crowns = row["crowns"].Int(0),
            .room = row["room"].Int(0)};
}

SpecialOffer ReadOffer(const Json& row) {
    SpecialOffer offer{.offerTag = row["offerTag"].Text(),
                       .dollarValue = row["dollarValue"].Int(),
                       .offerTime = row["offerTime"].Int(),
                       .bannerSpriteID = ReadRewardKind(row["banner"]),
                       .contents = {}};
    // Each member's name is the reward kind and its value the amount, so "gems": 50 sets the gems
    // entry to 50.
    for (const auto& [kind, amount] : row["contents"].Members()) {
        offer.contents[Named<RewardKind>(rewardKinds, kind, amount)] = amount.Int();
    }
    return offer;
}

// Checks only that there are two texts. They stay unparsed here and are read as dates when the
// event phases are worked out.
PhaseDates ReadDates(const Json& pair) {
    const auto texts = pair.Texts();
    if (texts.size() != 2) pair.Fail("a phase needs a start and an end");
    return {texts[0], texts[1]};
}

// The three date pairs must follow the order of EventPhase, because PerPhase finds them by that
// number.
EventData ReadEvent(const Json& row) {
    return {.eventID = row["eventID"].Text(),
            .eventName = row["eventName"].Text(),
            .eventEggTag = row["eventEggTag"].Text(),
            .eventShellTag = row["eventShellTag"].Text(),
            .eventCreatureTag = row["eventCreatureTag"].Text(),
            .giveExtraCreature = row["giveExtraCreature"].Bool(false),
            .discountPercent = row["discountPercent"].Int(0),
            .dates = {{ReadDates(row["merge"]), ReadDates(row["winLevels"]), ReadDates(row["hatch"])}}};
}

template <class Row>
std::vector<Row> ReadRows(const Json& file, Row (*read)(const Json&)) {
    // File order is kept, which matters to the events: the record refers to them by index.
    std::vector<Row> rows;
    for (const Json& row : file.Items()) rows.push_back(read(row));
    return rows;
}

}  // namespace

EconomyData LoadEconomyData(Assets& assets) {
    const Json gifts = Json::Load(assets, "economy/dailyGifts.json");
    // NextDailyBonusDay runs through 0 to 27 and wraps, so a shorter list would leave some days
    // without an entry.
    if (gifts.Items().size() != dailyBonusDays) gifts.Fail("the calendar needs a gift for each of its 28 days");
    const Json offers = Json::Load(assets, "economy/offers.json");
    if (offers.Items().empty()) offers.Fail("there must be at least one offer");

    return {.products = ReadRows(Json::Load(assets, "economy/products.json"), ReadProduct),
            .offers = ReadRows(offers, ReadOffer),
            .dailyGifts = ReadRows(gifts, ReadRewardKind),
            .events = ReadRows(Json::Load(assets, "economy/events.json"), ReadEvent)};
}

}  // namespace brisk
