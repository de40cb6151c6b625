#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace brisk {

struct SaveData;

/// What is saved of an item.
struct SavedItem {
    std::string tag;
    int column = 0;
    int row = 0;
    int hitPoints = 0;
    int greyPoints = 0;
    int greyPointsOriginal = 0;
    bool isLeft = false;

    friend bool operator==(const SavedItem&, const SavedItem&) = default;
};

/// What is saved of a creature. The three numbers stay 0 for one without a body on the board.
struct SavedCreature {
    std::string tag;
    bool isSleeping = false;
    int column = 0;
    int row = 0;
    int actionPoints = 0;
};

/// The castle as `GameData` sees it. The board implements this.
class CastleSnapshotSource {
public:
    virtual ~CastleSnapshotSource() = default;

    /// Every item, column by column and within a column row by row. Nothing while the castle is not built yet,
    /// which leaves the saved items as they are.
    virtual std::optional<std::vector<SavedItem>> SnapshotItems() const = 0;
    /// Puts the same items as `SnapshotItems` straight into the record's slots, and says whether there were any to put.
    virtual bool StoreSnapshotOfItems(SaveData& save) const;
    /// The roster in order. Nothing while it has not been restored, which leaves the saved creatures as they are.
    virtual std::optional<std::vector<SavedCreature>> SnapshotCreatures() const = 0;
    virtual bool HasCreatureHouse() const = 0;
    /// The castle is about to be left: whatever is still on its way to the board arrives now.
    virtual void DeliverPending() {}

    struct Cell {
        int column = 0;
        int row = 0;
    };
    /// For the layout export: the blank tiles, in any order.
    virtual std::vector<Cell> BlankCells() const = 0;
    /// For the layout export: the room that a tile belongs to, or -1.
    virtual int RoomOfCell(int column, int row) const = 0;
};

/// Writes items into the record's slots one after another, over what the slots held, so that their texts keep the
/// memory that they had. `Finish` empties every slot after the last item.
class ItemSlots {
public:
    explicit ItemSlots(SaveData& save) : save(save) {}

    void Add(const std::string& tag, int column, int row, int hitPoints, int greyPoints, int greyPointsOriginal,
             bool isLeft);
    void Add(const SavedItem& item) {
        Add(item.tag, item.column, item.row, item.hitPoints, item.greyPoints, item.greyPointsOriginal, item.isLeft);
    }
    void Finish();

private:
    SaveData& save;
    std::size_t next = 0;
};

void StoreItems(SaveData& save, const std::vector<SavedItem>& items);
void StoreCreatures(SaveData& save, const std::vector<SavedCreature>& creatures);

}  // namespace brisk
