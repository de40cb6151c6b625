#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "state/SaveData.h"

namespace brisk {

class Files;
class Log;
class Preferences;

/// The save file in its two places. A file that cannot be read is set aside, and is never written over.
class SaveFile {
public:
    SaveFile(Files& files, Log& log) : files(files), log(log) {}

    /// The primary place, where every write goes.
    std::string SaveFilePathAndroid() const;
    /// Read when there is no file at the primary place.
    std::string SaveFilePathUniversal() const;

    /// Far more than any record can take, however it is filled; a larger file is refused before it is read.
    static constexpr std::uintmax_t mostBytes = 64 << 20;

    /// The record as it was written, once `complete` has made it ready for play; nothing when there is no file, or
    /// none that can be read. Whatever stops the reading or `complete`, even running out of memory, makes the file
    /// unreadable: it is set aside as it is, and nothing of it is kept.
    std::optional<SaveData> Load(const std::function<void(SaveData&)>& complete = {});
    /// `Load` came upon a file that it could not read.
    bool WasDamaged() const { return wasDamaged; }

    /// Writes the record together with the preferences, so that a change to both lands whole or not at all. True once
    /// both are on the disk; after a failure the old files are still whole, and both.
    bool Write(const SaveData& save, Preferences& preferences);
    /// Keeps a record that is about to lose something in a file of its own beside the save.
    void KeepCopy(const SaveData& save);
    void Delete();

private:
    std::optional<SaveData> LoadDataFromPath(const std::string& path, const std::function<void(SaveData&)>& complete);
    /// Why the file cannot be used, or empty when `save` holds it.
    std::string ReadInto(const std::string& path, const std::function<void(SaveData&)>& complete,
                         std::optional<SaveData>& save);
    bool SetAside(const std::string& path);

    Files& files;
    Log& log;
    std::string stream;  ///< kept between writes for its memory
    std::string onDisk;  ///< what was last read from or written to the primary place
    bool wasDamaged = false;
    bool damagedFileInTheWay = false;
};

}  // namespace brisk
