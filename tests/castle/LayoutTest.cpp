/*
 * Holds the shipped castle against the rules of its story and its campaign. The fixture loads the
 * content tables and the castle through an engine that starts no scene, and lays them out in two
 * maps: which room owns a tile, and what stands on it. Already there, rooms that overlap and
 * things that leave their room's floor or stand on each other fail the test. The tests then read
 * doors, prices, buildings and free tiles from these maps and tables. One builds the scenery in
 * the engine, and the last needs no shipped castle, as it feeds in a broken file.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "castle/views/Scenery.h"
#include "drive/Harness.h"
#include "platform/engine/Pictures.h"
#include "platform/services/Json.h"
#include "platform/services/Services.h"
#include "state/CastleData.h"
#include "state/ContentTables.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

using namespace testing;
using Tile = std::pair<int, int>;
using Kind = ClickableObjectType;

HarnessOptions WithoutScenes() {
    HarnessOptions options;
    options.start = [](Engine&) {};
    return options;
}

/// The shipped castle, with every floor tile's room and what stands on it.
struct Layout : Test {
    // The order matters: rooms first, then the blank tiles are cut out of them, and only then
    // items and buildings are stood up. So a thing on a blank tile is caught wherever the two come
    // in the table.
    void SetUp() override {
        for (const DataLayoutRoom& room : tables.layoutRooms.dataLayoutRooms) {
            for (int column = room.columnBegin; column <= room.columnEnd; ++column) {
                for (int row = room.rowBegin; row <= room.rowEnd; ++row) {
                    ASSERT_TRUE(roomAt.emplace(Tile{column, row}, room.roomID).second) << "room " << room.roomID;
                }
            }
        }
        for (const DataLayoutMoveable& item : tables.layoutMoveables.dataLayoutMoveables) {
            if (item.tag == "Blank") roomAt.erase(TileOf(item.roomID, item));
        }
        for (const DataLayoutMoveable& item : tables.layoutMoveables.dataLayoutMoveables) {
            if (item.tag == "Blank") continue;
            const DataMoveable& data = tables.moveables.Get(item.tag);
            // An item of sizeX 2 and sizeY 1 covers two columns when it faces left and two rows
            // otherwise.
            Stand(item.tag, item.roomID, TileOf(item.roomID, item),
                  item.isLeft ? Tile{data.sizeX, data.sizeY} : Tile{data.sizeY, data.sizeX});
        }
        for (int id = 0; id < std::ssize(rooms); ++id) {
            for (const ClickableInCastleTypeClass& building : rooms[id].clickableInCastleLayout) {
                const Kind kind = building.clickableObjectType;
                // Relies on the order of the enumeration: the kinds from treasury to treeMoney
                // take two by two tiles, the others one.
                const int size = kind >= Kind::treasury && kind <= Kind::treeMoney ? 2 : 1;
                Stand(NameOf(kind), id, TileOf(id, building), {size, size});
            }
        }
    }
    // Tables, castle and scenery all report to this log, so a fault in the shipped files also
    // fails a test that does not look for it.
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    static std::string NameOf(Kind kind) { return fmt::format("building {}", static_cast<int>(kind)); }
    // Records count from their room's first column and row: room 4 begins at (35, 9), so its door
    // on (35, 13) is stored as column 0 and row 4. Rooms are looked up by position, so the list
    // must be in the order of their ids.
    Tile TileOf(int roomID, const auto& record) const {
        const DataLayoutRoom& room = tables.layoutRooms.dataLayoutRooms.at(roomID);
        return {room.columnBegin + record.column, room.rowBegin + record.row};
    }
    int RoomAt(Tile tile) const { return roomAt.contains(tile) ? roomAt.at(tile) : -1; }
    bool IsFree(Tile tile) const { return roomAt.contains(tile) && !standing.contains(tile); }
    // Walks the footprint row by row from its anchor: with a size of 2 by 3, step 3 is the tile
    // one column and one row on. The first thing on a tile keeps it.
    void Stand(const std::string& what, int roomID, Tile anchor, Tile size) {
        for (int i = 0; i < size.first * size.second; ++i) {
            const Tile tile{anchor.first + i % size.first, anchor.second + i / size.first};
            EXPECT_EQ(RoomAt(tile), roomID) << what << " leaves its floor";
            EXPECT_TRUE(standing.emplace(tile, what).second) << what << " overlaps in room " << roomID;
        }
    }

    Harness game{WithoutScenes()};
    // Tables and rooms are built from assets and log, and assets from game, so the order of these
    // members must stay.
    Assets& assets = game.engine().services().assets;
    fixtures::RecordingLog log;
    ContentTables tables{assets, log};
    std::vector<RoomCastleTypeClass> rooms = LoadCastle(assets, log).castleRoomLayout;
    std::map<Tile, int> roomAt;
    std::map<Tile, std::string> standing;
};

TEST_F(Layout, DoorsLeadToEveryRoomOfTheCampaignWithTheKeysThatItPays) {
    // Only clearing a room wakes the doors behind it, so those that start open lead nowhere. A dragon opens room 1.
    std::set<int> cleared{45, 1};
    int keys = 0;
    for (int id = 2; id <= 32; ++id) {
        if (rooms[id].roomState > 0) continue;
        SCOPED_TRACE(fmt::format("room {}", id));
        ASSERT_THAT(rooms[id].doorCastleLayout, SizeIs(1));
        const DoorCastleTypeClass& door = rooms[id].doorCastleLayout[0];
        const auto [column, row] = TileOf(id, door);
        EXPECT_EQ(RoomAt({column, row}), id);
        // The tile in front of a door is one row back if it is a left one, or else one column
        // back; it must belong to a room that has been cleared by now.
        EXPECT_THAT(cleared, Contains(RoomAt(door.isLeft ? Tile{column, row - 1} : Tile{column - 1, row})));
        if (id > 4) {
            EXPECT_EQ(door.connectedRoom, id - 1) << "the story is told in order";
        }
        EXPECT_THAT(cleared, Contains(door.connectedRoom));
        // Compares a truth value with a count: a room with a price has exactly one crystal, one
        // without a price has none.
        EXPECT_EQ(rooms[id].scoreRequired > 0, std::ranges::count(rooms[id].clickableInCastleLayout, Kind::roomCrystal,
                                                                  &ClickableInCastleTypeClass::clickableObjectType));
        // Added only after its own checks, so that no room can vouch for itself.
        cleared.insert(id);
        keys += rooms[id].keysRequired;
    }
    // The divisor turns keys into levels, so the bounds allow a sum between about 385 and 440
    // keys.
    EXPECT_THAT(keys / 2.2, AllOf(Gt(175), Lt(200))) << "levels until the last door";
}

TEST_F(Layout, TheStoryFindsItsThingsAndHasRoomToStand) {
    const std::string generator = NameOf(Kind::furnitureGenerator);
    const std::map<Tile, std::string> fixed{{{33, 32}, generator},         {{33, 35}, generator},
                                            {{31, 32}, generator},         {{31, 35}, generator},
                                            {{33, 23}, "Castle_Chair_01"}, {{35, 24}, "Castle_Chair_01"},
                                            {{34, 25}, "Castle_Chair_01"}, {{32, 14}, NameOf(Kind::roomCrystal)}};
    EXPECT_THAT(standing, IsSupersetOf(fixed));
    // The camera is still on the first crystal when the player is asked to open the cage.
    const Tile cage = std::ranges::find(standing, "Prison_Yellow", &decltype(standing)::value_type::second)->first;
    EXPECT_LE(std::abs(cage.first - 32) + std::abs(cage.second - 14), 2);

    // Tiles that have to be bare floor. The loop adds those around each crystal and cage: the
    // crystal on (32, 14) brings (32, 16), (32, 13) and (31, 14).
    std::vector<Tile> stands{{35, 31}, {35, 32}, {35, 33}, {36, 32}, {34, 31}, {40, 33}, {29, 38}, {34, 24}, {31, 24},
                             {32, 24}, {32, 17}, {33, 16}, {33, 17}, {31, 15}, {31, 11}, {32, 10}, {38, 17}, {40, 40}};
    for (const auto& [tile, what] : standing) {
        const auto [c, r] = tile;
        if (what == NameOf(Kind::roomCrystal)) stands.insert(stands.end(), {{c, r + 2}, {c, r - 1}, {c - 1, r}});
        if (what.starts_with("Prison_")) stands.insert(stands.end(), {{c - 1, r}, {c, r - 1}, {c - 2, r - 2}});
    }
    for (const Tile& tile : stands) EXPECT_TRUE(IsFree(tile)) << PrintToString(tile);
}

TEST_F(Layout, TheCoreRoomsStandWhereTheStoryAndTheTutorialExpectThem) {
    struct Core {
        int room, firstColumn, lastColumn, firstRow, lastRow, state;
    };
    // The last number is the room's state at the start: 1 is open, 0 fogged, and a negative one
    // has a roof.
    for (const auto& [room, firstColumn, lastColumn, firstRow, lastRow, state] :
         {Core{0, 27, 40, 27, 41, 1}, Core{3, 30, 36, 20, 26, 1}, Core{45, 28, 34, 9, 19, 0},
          Core{4, 35, 41, 9, 19, -2}, Core{1, 41, 47, 29, 37, -2}}) {
        const DataLayoutRoom& box = tables.layoutRooms.dataLayoutRooms.at(room);
        EXPECT_EQ(std::tuple(box.columnBegin, box.columnEnd, box.rowBegin, box.rowEnd, rooms[room].roomState),
                  std::tuple(firstColumn, lastColumn, firstRow, lastRow, state))
            << "room " << room;
    }
    const auto doorOf = [&](int room) {
        const DoorCastleTypeClass& door = rooms[room].doorCastleLayout.at(0);
        return std::tuple(door.isLeft, TileOf(room, door), rooms[room].keysRequired);
    };
    // This door stands on the first column of room 4, against (34, 13) in the last column of room
    // 45.
    EXPECT_EQ(doorOf(4), std::tuple(false, Tile{35, 13}, 1));
    EXPECT_EQ(doorOf(1), std::tuple(false, Tile{41, 33}, 1));
    for (int room : {1, 2}) EXPECT_EQ(rooms[room].scoreRequired, 0) << room;
    const auto holds = [&](int room, const std::string& tag) {
        return std::ranges::count_if(tables.layoutMoveables.dataLayoutMoveables, [&](const DataLayoutMoveable& item) {
            return item.roomID == room && item.tag == tag;
        });
    };
    const auto builds = [&](int room, Kind kind) {
        return std::ranges::count(rooms[room].clickableInCastleLayout, kind,
                                  &ClickableInCastleTypeClass::clickableObjectType);
    };
    EXPECT_EQ(builds(1, Kind::goldGenerator), 1);
    EXPECT_EQ(builds(1, Kind::treasury), 1);
    EXPECT_EQ(builds(2, Kind::ballVideos), 1);
    for (Kind kind : {Kind::treeMoney, Kind::creatureHouse, Kind::reserveItems}) EXPECT_EQ(builds(0, kind), 1);
    EXPECT_EQ(holds(3, "Random_Egg"), 2);
    EXPECT_EQ(holds(45, "Prison_Yellow"), 1);
    EXPECT_EQ(holds(5, "Prison_Green"), 1);

    for (int room = 0; room < std::ssize(rooms); ++room) {
        EXPECT_NE(rooms[room].roomState, -1) << "creatures never work by themselves in room " << room;
        for (const DoorCastleTypeClass& door : rooms[room].doorCastleLayout) {
            EXPECT_THAT(door.connectedRoom, Not(AnyOf(33, 34, 35))) << "a paid room is only bought";
        }
    }
    for (const auto& [tile, what] : standing) {
        if (what.starts_with("Prison_")) {
            // Room 45, which has the yellow cage, passes because its id is above 4.
            EXPECT_GE(RoomAt(tile), 5) << "rooms 0 to 4 tell the tutorial's story";
        }
    }
    for (Tile sky : {Tile{0, 0}, Tile{0, 1}, Tile{0, 2}, Tile{0, 3}, Tile{22, 36}, Tile{5, 42}}) {
        EXPECT_EQ(RoomAt(sky), -1) << PrintToString(sky);
    }
}

TEST_F(Layout, TheFirstRoomPaysForTheFirstCrystalEvenIfMergedClumsily) {
    std::map<std::string, int> counts;
    for (const auto& [tile, tag] : standing) counts[tag] += RoomAt(tile) == 3;
    int score = 0;
    for (const auto& [tag, count] : counts) {
        // A kind with three or more counts as a single merge with a single result, however many
        // there are, so five alike add one score where a merge of all five would bring two.
        if (count < 3) continue;
        const DataMoveable& item = tables.moveables.Get(tag);
        score += tables.moveables.GetScore(tables.moveables.GetTagByTypeAndLevel(item.type, item.level + 1));
    }
    EXPECT_GE(score, rooms[45].scoreRequired);
}

TEST_F(Layout, EveryRoofDecorationFloorAndFittingHasItsPictures) {
    const Scenery scenery(assets, log);
    Object& board = game.engine().Create("board");
    scenery.BuildLandscape(board);
    for (const RoomCastleTypeClass& room : rooms) {
        if (room.roomState < 0) scenery.BuildRoof(board, room.roofCastleLayout.templateName, {});
        for (const auto& decoration : room.decorationCastleLayout) {
            scenery.BuildDecoration(board, decoration.templateName, {}, 0);
        }
    }
    Pictures& pictures = game.engine().pictures();
    for (const auto& [tile, id] : roomAt) {
        const auto [column, row] = tile;
        pictures.Find(scenery.FloorPicture(id, rooms[id].floorType, (column + row) % 2, column, row));
    }
    // Puts on each variant listed in the file, as the rooms above need not use them all. A picture
    // that is missing has to show up among the game's errors at the end.
    for (const auto& [name, variants] : Json::Load(assets, "castle/scenery.json")["pictures"].Members()) {
        for (const std::string& picture : variants.Texts()) scenery.Dress(board.AddChild(name), picture, 0);
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Scenery, ABrokenFileOrAnUnknownNameIsLoggedAndShowsNothing) {
    fixtures::MemoryAssets assets;
    fixtures::RecordingLog log;
    // The offset of the fog has a single number and is refused. The scenery can still be asked for
    // pictures, and the log gets exactly two lines in this order: the file's fault, then the
    // unknown name.
    assets.files["castle/scenery.json"] =
        R"({"cameraBox": {"left": 0, "bottom": 0, "right": 1, "top": 1}, "offsets": {"fog": [1]}})";
    const Scenery scenery(assets, log);
    EXPECT_EQ(scenery.Picture("moat", 1, 2), "");
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("scenery.json"), HasSubstr("fog")), HasSubstr("moat")));
}

}  // namespace
}  // namespace brisk
