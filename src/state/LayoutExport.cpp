/*
 * Writes the castle's items and blank floor cells as rows of a CSV file. `Export` merges both into
 * one map ordered by column and row, starts the file with its header and then appends a row for
 * each cell that lies in a known room. Positions are stored relative to the room. The first failed
 * write ends the export and is its result.
 */
#include "state/LayoutExport.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "platform/services/Log.h"
#include "state/CastleSnapshot.h"
#include "state/ContentTables.h"

namespace brisk {

std::string CastleCSVManager::GetDirectoryPath() const { return files.FilesDirectory() + "/Resources"; }

std::string CastleCSVManager::GetFilePath() const {
    std::string path = GetDirectoryPath() + "/dataLayoutMoveables.csv";
    log.Info(path);
    return path;
}

FileResult CastleCSVManager::CreateFile() {
    return files.Write(GetFilePath(), "tag,roomID,column,row,greyPoints,isLeft\n");
}

FileResult CastleCSVManager::AppendToFile(const std::vector<std::string>& strings) {
    // A file that has gone meanwhile starts again with its header, so that it can still be read as a table.
    const std::string path = GetFilePath();
    if (!files.Exists(path)) {
        if (FileResult created = CreateFile(); !created) return created;
    }
    const std::string line = fmt::format("{}", fmt::join(strings, ","));
    log.Info("adding string: " + line);
    return files.Append(path, line + "\n");
}

FileResult CastleCSVManager::Export(const CastleSnapshotSource& castle, const std::vector<DataLayoutRoom>& rooms) {
    // A castle that has no snapshot to give counts as one without items, and then just the blank
    // cells are written.
    const std::vector<SavedItem> items = castle.SnapshotItems().value_or(std::vector<SavedItem>());
    std::map<std::pair<int, int>, const SavedItem*> cells;  // by column, then row; no item means a blank tile
    for (const auto [column, row] : castle.BlankCells()) cells[{column, row}] = nullptr;
    // Items come after the blanks, so an item wins a cell that is in both lists. The map points
    // into `items`, which must stay unchanged until the rows are written.
    for (const SavedItem& item : items) cells[{item.column, item.row}] = &item;

    FileResult result = CreateFile();
    for (const auto& [cell, item] : cells) {
        if (!result) break;
        const int room = castle.RoomOfCell(cell.first, cell.second);
        // The room number is also the index into `rooms`. Cells outside that range are left out.
        if (room < 0 || room >= std::ssize(rooms)) continue;
        log.Info(item ? "adding object to CSV" + item->tag : "adding BLANK to CSV");
        // Column 12 in a room that begins at column 10 is written as 2.
        result = AppendToFile({
            item ? item->tag : "Blank",
            std::to_string(room),
            std::to_string(cell.first - rooms[room].columnBegin),
            std::to_string(cell.second - rooms[room].rowBegin),
            std::to_string(item ? item->greyPointsOriginal : 0),
            item ? (item->isLeft ? "True" : "False") : "FALSE",
        });
    }
    return result;
}

}  // namespace brisk
