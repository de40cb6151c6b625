#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brisk {

class Assets;
class Log;

// The row records. Their fields are the columns of the files in assets/tables, in order.

struct DataMoveable {
    std::string tag;
    std::string name;  ///< term
    std::string type;  ///< family
    int level = 0;
    int score = 0;
    int hitPoints = 0;
    int sellSC = 0;
    bool isInRandomPull = false;
    int sizeX = 0;
    int sizeY = 0;
    std::string description;  ///< term
    bool giveEventItem = false;
};

struct DataCreature {
    std::string tag;
    std::string name;  ///< term
    std::string type;  ///< family
    int level = 0;
    int score = 0;
    int actionPoints = 0;
    int sellSC = 0;
    bool isInRandomPull = false;
    std::string description;  ///< term
};

/// An item of a new game's castle, or with the tag "Blank" a hole in the floor.
struct DataLayoutMoveable {
    std::string tag;
    int roomID = 0;
    int column = 0;  ///< from the room's first column
    int row = 0;     ///< from the room's first row
    int greyPoints = 0;
    bool isLeft = false;
};

/// A room's rectangle, both ends included. The file gives a width and a height in place of the ends.
struct DataLayoutRoom {
    int roomID = 0;
    int columnBegin = 0;
    int rowBegin = 0;
    int columnEnd = 0;
    int rowEnd = 0;
};

struct DataQuest {
    std::string tag;
    int level = 0;
    int timesToDo = 0;
    std::string description;  ///< term
    int rewardSC = 0;
    int rewardHC = 0;
    bool goButton = false;       ///< campaign only
    bool startingLevel = false;  ///< campaign only
};

struct DataShopItem {
    std::string tag;
    bool isCreature = false;
    int priceSC = 0;         ///< coins; 0 when it is sold for gems
    int priceHC = 0;         ///< gems
    bool isDefault = false;  ///< for sale whatever the collection holds
};

/// What the tables with tags share. A look-up takes the first row that matches; a miss logs an error and gives an
/// empty text, 0 or false.
class TaggedTable {
public:
    /// Never logs.
    bool TagExists(std::string_view tag) const { return firstRowOfTag.contains(tag); }
    bool IsEmpty() const { return firstRowOfTag.empty(); }

protected:
    explicit TaggedTable(Log& log) : log(&log) {}

    template <class Row>
    void Index(const std::vector<Row>& rows);
    template <class Row>
    const Row& RowOf(const std::vector<Row>& rows, std::string_view tag) const;
    template <class Row>
    const Row& Miss(std::string_view tag) const;

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    Log* log;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> firstRowOfTag;
};

/// The items.
class LoadMoveables : public TaggedTable {
public:
    LoadMoveables(std::string_view csv, Log& log);

    /// The whole row, for a caller that needs several of its fields.
    const DataMoveable& Get(std::string_view tag) const;
    const std::string& GetName(std::string_view tag) const { return Get(tag).name; }
    const std::string& GetType(std::string_view tag) const { return Get(tag).type; }
    const std::string& GetDescription(std::string_view tag) const { return Get(tag).description; }
    int GetLevel(std::string_view tag) const { return Get(tag).level; }
    int GetScore(std::string_view tag) const { return Get(tag).score; }
    int GetHitPoints(std::string_view tag) const { return Get(tag).hitPoints; }
    int GetSellSC(std::string_view tag) const { return Get(tag).sellSC; }
    int GetSizeX(std::string_view tag) const { return Get(tag).sizeX; }
    int GetSizeY(std::string_view tag) const { return Get(tag).sizeY; }
    bool GivesEventItems(std::string_view tag) const { return Get(tag).giveEventItem; }
    /// A miss gives "Castle_Treasure_01".
    std::string GetTagByTypeAndLevel(std::string_view type, int level) const;

    const std::vector<DataMoveable> dataMoveables;
};

class LoadCreatures : public TaggedTable {
public:
    LoadCreatures(std::string_view csv, Log& log);

    const DataCreature& Get(std::string_view tag) const;
    const std::string& GetName(std::string_view tag) const { return Get(tag).name; }
    const std::string& GetType(std::string_view tag) const { return Get(tag).type; }
    const std::string& GetDescription(std::string_view tag) const { return Get(tag).description; }
    int GetLevel(std::string_view tag) const { return Get(tag).level; }
    int GetScore(std::string_view tag) const { return Get(tag).score; }
    int GetActionPoints(std::string_view tag) const { return Get(tag).actionPoints; }
    int GetSellSC(std::string_view tag) const { return Get(tag).sellSC; }

    const std::vector<DataCreature> dataCreatures;
};

struct LoadLayoutMoveables {
    LoadLayoutMoveables(std::string_view csv, Log& log);

    const std::vector<DataLayoutMoveable> dataLayoutMoveables;
};

struct LoadLayoutRooms {
    LoadLayoutRooms(std::string_view csv, Log& log);

    const std::vector<DataLayoutRoom> dataLayoutRooms;  ///< by room number
};

/// The look-ups that daily and campaign quests share.
class QuestTable : public TaggedTable {
public:
    const DataQuest& Get(std::string_view tag, int level) const;
    int GetTimesToDo(std::string_view tag, int level) const { return Get(tag, level).timesToDo; }
    int GetRewardSC(std::string_view tag, int level) const { return Get(tag, level).rewardSC; }
    int GetRewardHC(std::string_view tag, int level) const { return Get(tag, level).rewardHC; }
    const std::string& GetDescription(std::string_view tag, int level) const { return Get(tag, level).description; }
    int GetMaxLevel(std::string_view tag) const;
    /// The level of the tag's last starting row; 1, and no error, when it has none.
    int GetStartingLevel(std::string_view tag) const;

    const std::vector<DataQuest> dataQuests;

protected:
    QuestTable(std::vector<DataQuest> rows, Log& log);
};

class LoadQuestsCampaign : public QuestTable {
public:
    LoadQuestsCampaign(std::string_view csv, Log& log);

    bool GoButtonExists(std::string_view tag, int level) const { return Get(tag, level).goButton; }
};

class LoadQuestsDaily : public QuestTable {
public:
    LoadQuestsDaily(std::string_view csv, Log& log);
};

class LoadShopItems : public TaggedTable {
public:
    LoadShopItems(std::string_view creaturesCsv, std::string_view itemsCsv, Log& log);

    int GetPriceSC(std::string_view tag) const;
    int GetPriceHC(std::string_view tag) const;
    int CountCreatures() const;
    int CountMoveables() const;

    const std::vector<DataShopItem> dataShopItems;  ///< the creatures' file first
};

/// All of assets/tables. The running game's copy is `GameData::Tables()`.
struct ContentTables {
    ContentTables(Assets& assets, Log& log);

    LoadMoveables moveables;
    LoadCreatures creatures;
    LoadLayoutMoveables layoutMoveables;
    LoadLayoutRooms layoutRooms;
    LoadQuestsCampaign campaignQuests;
    LoadQuestsDaily dailyQuests;
    LoadShopItems shopItems;
};

}  // namespace brisk
