/*
 * Reads the game's data once at the start, only to see whether it can be read, and turns the first
 * failure into one message for the player. `CheckContent` runs the tables, the castle, the rule
 * files and the texts through their loaders and drops the results. Loaders that throw `DataError`
 * and loaders that only log an error end in the same catch block, because `StrictLog` turns a
 * logged error into that exception.
 */
#include "app/ContentCheck.h"

#include <fmt/core.h>

#include "castle/creatures/rules/Templates.h"
#include "castle/rules/CastleScene.h"
#include "castle/rules/Families.h"
#include "meta/rules/BonusCodes.h"
#include "meta/rules/EconomyData.h"
#include "platform/services/Assets.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"
#include "state/CastleData.h"
#include "state/ContentTables.h"

namespace brisk {
namespace {

/// Files whose readers need a scene, so that all that can be asked here is whether they are whole.
constexpr const char* kSceneFiles[] = {"castle/scenery.json", "castle/compositions.json", "levels/scene.json",
                                       "meta/timers.json",    "meta/treasury.json",       "story/castle.json",
                                       "story/levels.json"};

/// Stops a loader that would say what is wrong and go on.
class StrictLog final : public Log {
public:
    void Info(std::string_view) override {}
    void Warning(std::string_view) override {}
    // The throw leaves the loader at its first error, so the message names one fault even when
    // there are several. Warnings do not stop the start.
    void Error(std::string_view line) override { throw DataError(std::string(line)); }
};

void RequireRows(std::string_view table, bool hasRows) {
    if (!hasRows) throw DataError(fmt::format("tables/{}.csv has no rows", table));
}

// The user is named in the message as well as the missing tag, so that a broken reference can be
// traced from both of its ends.
void RequireTag(const TaggedTable& rows, std::string_view table, std::string_view tag, std::string_view user) {
    if (rows.TagExists(tag)) return;
    throw DataError(fmt::format("tables/{}.csv has no row for \"{}\", which {} names", table, tag, user));
}

void CheckTables(const ContentTables& tables) {
    RequireRows("dataLayoutMoveables", !tables.layoutMoveables.dataLayoutMoveables.empty());
    RequireRows("dataCampaignQuests", !tables.campaignQuests.IsEmpty());
    RequireRows("dataDailyQuests", !tables.dailyQuests.IsEmpty());
    // Creatures and items of the shop are counted apart, so a full list of one cannot hide an
    // empty list of the other.
    RequireRows("dataShopCreatures", tables.shopItems.CountCreatures() > 0);
    RequireRows("dataShopItems", tables.shopItems.CountMoveables() > 0);
    RequireRows("dataCreatures", !tables.creatures.IsEmpty());
    for (const DataLayoutMoveable& item : tables.layoutMoveables.dataLayoutMoveables) {
        // A blank entry marks a tile and names no item, so it needs no row among the moveables.
        if (item.tag != itemTag::blank) RequireTag(tables.moveables, "dataMoveables", item.tag, "the layout");
    }
}

}  // namespace

void CheckContent(Assets& assets, const std::string& language) {
    try {
        StrictLog log;
        const ContentTables tables(assets, log);
        CheckTables(tables);
        // `BoardCastle::ReadCastleData` makes the same comparison, but can only log it and leave
        // the castle unbuilt. Here a mismatch still stops the start.
        if (LoadCastle(assets, log).castleRoomLayout.size() != tables.layoutRooms.dataLayoutRooms.size()) {
            throw DataError("castle/castle.json and tables/dataLayoutRooms.csv do not list the same number of rooms");
        }
        Families::Read(Json::Load(assets, "castle/families.json"));
        FigureTemplates::Read(Json::Load(assets, "castle/figures.json"));
        CastleScene::Read(Json::Load(assets, "castle/scene.json"));
        LoadEconomyData(assets);
        LoadBonusCodes(assets);
        for (const char* path : kSceneFiles) Json::Load(assets, path);
        // The services have read it already, and left it out if it was damaged; a build may go without one.
        if (assets.Exists("settings.json")) Json::Load(assets, "settings.json").Members();
        // The language becomes part of the file name, so English asks for text/English.json, and a
        // language without such a file fails here.
        Json::Load(assets, "text/" + language + ".json");
    } catch (const DataError& error) {
        // The new exception has the same type as the caught one, so a caller handles one kind of
        // error and still gets the detail inside the longer text.
        throw DataError(
            fmt::format("Brisklowe cannot start, because its assets are damaged: {}\n"
                        "The saved game has not been touched.",
                        error.what()));
    }
}

}  // namespace brisk
