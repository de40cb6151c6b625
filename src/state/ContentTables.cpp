/*
 * Reads the game's CSV tables into rows and answers look-ups in them. A table's text comes from
 * `TableText`, `ReadRows` splits it and fills one row per line, and the tagged tables then index
 * their rows by tag. The rows must keep their order after that, because the index holds positions.
 * Problems are logged rather than reported to the caller: a missing file gives a table without
 * rows, and a look-up that fails gives a neutral row or a fixed value.
 */
#include "state/ContentTables.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/services/Assets.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

// The pieces are views into `text`, which must outlive them. There is always at least one piece,
// and empty ones are kept: "a,,b" gives "a", "" and "b". Quotes have no special meaning, so a
// field cannot contain a comma.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        // Must be tested before the next step: `npos + 1` wraps to 0, and the loop would find the
        // same piece for ever.
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text) {
    // `std::isspace` is undefined for negative values, which a plain char can hold.
    const auto isSpace = [](unsigned char c) { return std::isspace(c); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Texts are copied as written, spaces included; only numbers and flags are trimmed.
void ReadField(std::string_view text, std::string& field) { field = text; }

void ReadField(std::string_view text, int& field) {
    // Also drops the carriage return that a Windows line ending leaves on the last field.
    text = Trim(text);
    // `std::from_chars` accepts a minus but no plus. "+7" becomes 7, while "+-7" keeps its plus
    // and so is read as 0.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    // The whole field must be a number: "12x" and "1.5" both give 0. An empty field, or a number
    // too large for an int, reaches the end without anything being written, so `field` keeps the
    // default of its row.
    if (std::from_chars(text.data(), end, field).ptr != end) field = 0;
}

void ReadField(std::string_view text, bool& field) {
    // Case does not matter, so "TRUE" is true; everything else, "1" and "yes" included, is false.
    field =
        std::ranges::equal(Trim(text), std::string_view("true"), {}, [](unsigned char c) { return std::tolower(c); });
}

/// Reads the lines under the header into rows, one named field for each column.
template <class Row, class... Fields>
std::vector<Row> ReadRows(std::string_view name, std::string_view csv, Log& log, Fields Row::*... columns) {
    std::vector<Row> rows;
    const std::vector<std::string_view> lines = Split(csv, '\n');
    // Starts at 1 to pass over the header, whose names are not checked: columns are matched by
    // position alone.
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string_view> fields = Split(lines[line], ',');
        // Skips the empty piece after the final line break, and any line whose first field is
        // empty.
        if (fields.front().empty()) continue;
        // Surplus fields are ignored, but a short line ends the reading; the rows before it are
        // kept.
        if (fields.size() < sizeof...(columns)) {
            log.Error(fmt::format("Table {}, line {}: {} fields where {} are needed; the rest is not read", name,
                                  line + 1, fields.size(), sizeof...(columns)));
            break;
        }
        Row& row = rows.emplace_back();
        // The fold over the comma runs from left to right, so the order in which the callers list
        // the members is the order of the columns in the file. The type of each member picks its
        // `ReadField`.
        auto field = fields.begin();
        (ReadField(*field++, row.*columns), ...);
    }
    return rows;
}

std::vector<DataMoveable> ReadMoveables(std::string_view csv, Log& log) {
    using Row = DataMoveable;
    return ReadRows("dataMoveables", csv, log, &Row::tag, &Row::name, &Row::type, &Row::level, &Row::score,
                    &Row::hitPoints, &Row::sellSC, &Row::isInRandomPull, &Row::sizeX, &Row::sizeY, &Row::description,
                    &Row::giveEventItem);
}

std::vector<DataCreature> ReadCreatures(std::string_view csv, Log& log) {
    using Row = DataCreature;
    return ReadRows("dataCreatures", csv, log, &Row::tag, &Row::name, &Row::type, &Row::level, &Row::score,
                    &Row::actionPoints, &Row::sellSC, &Row::isInRandomPull, &Row::description);
}

std::vector<DataLayoutMoveable> ReadLayout(std::string_view csv, Log& log) {
    using Row = DataLayoutMoveable;
    return ReadRows("dataLayoutMoveables", csv, log, &Row::tag, &Row::roomID, &Row::column, &Row::row, &Row::greyPoints,
                    &Row::isLeft);
}

std::vector<DataLayoutRoom> ReadRooms(std::string_view csv, Log& log) {
    using Row = DataLayoutRoom;
    auto rooms = ReadRows("dataLayoutRooms", csv, log, &Row::roomID, &Row::columnBegin, &Row::rowBegin, &Row::columnEnd,
                          &Row::rowEnd);
    for (Row& room : rooms) {  // what was read into the ends is a width and a height
        // The ends are inclusive: a room that begins at column 3 and is 4 wide ends at 3 + 4 - 1 =
        // 6.
        room.columnEnd += room.columnBegin - 1;
        room.rowEnd += room.rowBegin - 1;
    }
    return rooms;
}

// The two quest tables share their first six columns; `more` names those that follow. Members not
// named keep their defaults.
template <class... Fields>
std::vector<DataQuest> ReadQuests(std::string_view name, std::string_view csv, Log& log, Fields DataQuest::*... more) {
    using Row = DataQuest;
    return ReadRows(name, csv, log, &Row::tag, &Row::level, &Row::timesToDo, &Row::description, &Row::rewardSC,
                    &Row::rewardHC, more...);
}

std::vector<DataShopItem> ReadShop(std::string_view creaturesCsv, std::string_view itemsCsv, Log& log) {
    using Row = DataShopItem;
    const auto read = [&](std::string_view name, std::string_view csv) {
        return ReadRows(name, csv, log, &Row::tag, &Row::isCreature, &Row::priceSC, &Row::priceHC, &Row::isDefault);
    };
    // Creatures come first, so a tag that is in both files is looked up as the creature's row.
    std::vector<Row> rows = read("dataShopCreatures", creaturesCsv);
    std::ranges::move(read("dataShopItems", itemsCsv), std::back_inserter(rows));
    return rows;
}

std::string TableText(Assets& assets, Log& log, std::string_view name) {
    const std::string path = fmt::format("tables/{}.csv", name);
    auto text = assets.Read(path);
    if (!text) log.Error(fmt::format("The table {} is missing", path));
    // An empty text splits into a single line, taken for the header, and so yields no rows.
    return std::move(text).value_or("");
}

}  // namespace

template <class Row>
void TaggedTable::Index(const std::vector<Row>& rows) {
    // `try_emplace` keeps the first entry: for the tags A, B, A the index holds A at 0 and B at 1.
    for (std::size_t index = 0; index < rows.size(); ++index) firstRowOfTag.try_emplace(rows[index].tag, index);
}

// `rows` must be the list that was given to `Index`. The result refers into it, so it lives no
// longer than the table.
template <class Row>
const Row& TaggedTable::RowOf(const std::vector<Row>& rows, std::string_view tag) const {
    const auto found = firstRowOfTag.find(tag);
    return found == firstRowOfTag.end() ? Miss<Row>(tag) : rows[found->second];
}

template <class Row>
const Row& TaggedTable::Miss(std::string_view tag) const {
    // One neutral row for each row type, shared by all tables and alive until the program ends, so
    // the reference stays valid.
    static const Row neutral;
    log->Error(fmt::format("Trying to read for empty tag: {}", tag));
    return neutral;
}

LoadMoveables::LoadMoveables(std::string_view csv, Log& log)
    : TaggedTable(log), dataMoveables(ReadMoveables(csv, log)) {
    // The base is built before the rows exist, so indexing has to wait for the body.
    Index(dataMoveables);
}

const DataMoveable& LoadMoveables::Get(std::string_view tag) const { return RowOf(dataMoveables, tag); }

// The first row in table order that fits both wins.
std::string LoadMoveables::GetTagByTypeAndLevel(std::string_view type, int level) const {
    for (const DataMoveable& row : dataMoveables) {
        if (row.level == level && row.type == type) return row.tag;
    }
    // Called only for its log line, which names the type but not the level; the row it returns is
    // not used.
    Miss<DataMoveable>(type);
    return "Castle_Treasure_01";
}

LoadCreatures::LoadCreatures(std::string_view csv, Log& log)
    : TaggedTable(log), dataCreatures(ReadCreatures(csv, log)) {
    Index(dataCreatures);
}

const DataCreature& LoadCreatures::Get(std::string_view tag) const { return RowOf(dataCreatures, tag); }

LoadLayoutMoveables::LoadLayoutMoveables(std::string_view csv, Log& log) : dataLayoutMoveables(ReadLayout(csv, log)) {}

LoadLayoutRooms::LoadLayoutRooms(std::string_view csv, Log& log) : dataLayoutRooms(ReadRooms(csv, log)) {}

QuestTable::QuestTable(std::vector<DataQuest> rows, Log& log) : TaggedTable(log), dataQuests(std::move(rows)) {
    Index(dataQuests);
}

const DataQuest& QuestTable::Get(std::string_view tag, int level) const {
    // A tag has a row for each level and the index knows just the first of them, so this walks the
    // rows.
    for (const DataQuest& row : dataQuests) {
        if (row.level == level && row.tag == tag) return row;
    }
    return Miss<DataQuest>(tag);
}

int QuestTable::GetMaxLevel(std::string_view tag) const {
    int highest = 0;
    for (const DataQuest& row : dataQuests) {
        if (row.tag == tag) highest = std::max(highest, row.level);
    }
    // 0 means that no row with this tag has a level above 0. That is logged, and the neutral row's
    // level is the answer.
    return highest > 0 ? highest : Miss<DataQuest>(tag).level;
}

int QuestTable::GetStartingLevel(std::string_view tag) const {
    int level = 1;
    for (const DataQuest& row : dataQuests) {
        // There is no early return, so the last marked row wins. A tag without one starts at level
        // 1, and nothing is logged.
        if (row.startingLevel && row.tag == tag) level = row.level;
    }
    return level;
}

// The campaign file has two columns more than the daily one, whose rows keep the defaults for
// them.
LoadQuestsCampaign::LoadQuestsCampaign(std::string_view csv, Log& log)
    : QuestTable(ReadQuests("dataCampaignQuests", csv, log, &DataQuest::goButton, &DataQuest::startingLevel), log) {}

LoadQuestsDaily::LoadQuestsDaily(std::string_view csv, Log& log)
    : QuestTable(ReadQuests("dataDailyQuests", csv, log), log) {}

LoadShopItems::LoadShopItems(std::string_view creaturesCsv, std::string_view itemsCsv, Log& log)
    : TaggedTable(log), dataShopItems(ReadShop(creaturesCsv, itemsCsv, log)) {
    Index(dataShopItems);
}

// An unknown tag is logged and gets the neutral row's price, as it does for the other currency.
int LoadShopItems::GetPriceSC(std::string_view tag) const { return RowOf(dataShopItems, tag).priceSC; }
int LoadShopItems::GetPriceHC(std::string_view tag) const { return RowOf(dataShopItems, tag).priceHC; }

int LoadShopItems::CountCreatures() const {
    return static_cast<int>(std::ranges::count(dataShopItems, true, &DataShopItem::isCreature));
}

// Whatever is not a creature counts as an item, so the two counts add up to the number of rows.
int LoadShopItems::CountMoveables() const { return static_cast<int>(dataShopItems.size()) - CountCreatures(); }

// Each text is a temporary that lasts until its table is built. That is long enough, since the
// rows copy what they keep. The tagged tables hold on to `log` for later misses, so it must
// outlive them.
ContentTables::ContentTables(Assets& assets, Log& log)
    : moveables(TableText(assets, log, "dataMoveables"), log),
      creatures(TableText(assets, log, "dataCreatures"), log),
      layoutMoveables(TableText(assets, log, "dataLayoutMoveables"), log),
      layoutRooms(TableText(assets, log, "dataLayoutRooms"), log),
      campaignQuests(TableText(assets, log, "dataCampaignQuests"), log),
      dailyQuests(TableText(assets, log, "dataDailyQuests"), log),
      shopItems(TableText(assets, log, "dataShopCreatures"), TableText(assets, log, "dataShopItems"), log) {}

}  // namespace brisk
