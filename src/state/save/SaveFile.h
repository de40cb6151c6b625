#pragma once

#include <optional>
#include <string>

#include "state/SaveData.h"

namespace brisk {

class Files;
class Log;

/// The save file in its two places. A file that cannot be read is set aside, and is never written over.
class SaveFile {
public:
    SaveFile(Files& files, Log& log) : files(files), log(log) {}

    /// The primary place, where every write goes.
    std::string SaveFilePathAndroid() const;
    /// Read when there is no file at the primary place.
    std::string SaveFilePathUniversal() const;

    /// The record as it was written; nothing when there is no file, or none that can be read.
    std::optional<SaveData> Load();
    /// `Load` came upon a file that it could not read.
    bool WasDamaged() const { return wasDamaged; }

    /// True once the record is on the disk. After a failure the old file is still whole.
    bool Write(const SaveData& save);
    /// Keeps a record that is about to lose something in a file of its own beside the save.
    void KeepCopy(const SaveData& save);
    void Delete();

private:
    std::optional<SaveData> LoadDataFromPath(const std::string& path);
    bool SetAside(const std::string& path);

    Files& files;
    Log& log;
    std::string stream;  ///< kept between writes for its memory
    std::string onDisk;  ///< what was last read from or written to the primary place
    bool wasDamaged = false;
    bool damagedFileInTheWay = false;
};

}  // namespace brisk
