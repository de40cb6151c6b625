#pragma once

#include <string>
#include <vector>

#include "platform/services/Files.h"

namespace brisk {

class CastleSnapshotSource;
class Log;
struct DataLayoutRoom;

/// A designer's tool: writes the castle as it stands in the format of the table "dataLayoutMoveables".
class CastleCSVManager {
public:
    CastleCSVManager(Files& files, Log& log) : files(files), log(log) {}

    /// Stops at the first write that fails.
    FileResult Export(const CastleSnapshotSource& castle, const std::vector<DataLayoutRoom>& rooms);

    std::string GetDirectoryPath() const;
    std::string GetFilePath() const;

private:
    FileResult CreateFile();
    FileResult AppendToFile(const std::vector<std::string>& strings);

    Files& files;
    Log& log;
};

}  // namespace brisk
