#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/services/Assets.h"
#include "platform/services/Files.h"

namespace brisk {

/// What a finished write is sure to survive.
enum class Durability {
    powerCut,  ///< waits for the disk
    kill,      ///< does not, for simulated play
};

/// The data folder. A desktop has only the one, so it is also where earlier versions kept their files.
class DiskFiles : public Files {
public:
    DiskFiles(std::string directory, Durability durability) : directory(std::move(directory)), durability(durability) {}

    std::string FilesDirectory() const override { return directory; }
    std::string PersistentDirectory() const override { return directory; }
    bool Exists(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override;
    FileResult Write(const std::string& path, std::string_view bytes) override;
    FileResult Append(const std::string& path, std::string_view bytes) override;
    FileResult Rename(const std::string& from, const std::string& to) override;
    FileResult Remove(const std::string& path) override;

private:
    std::string directory;
    Durability durability;
};

/// The assets in a folder.
class DiskAssets final : public Assets {
public:
    explicit DiskAssets(std::string directory) : directory(std::move(directory)) {}

    std::optional<std::string> Read(std::string_view path) override;
    bool Exists(std::string_view path) override;

private:
    std::string directory;
};

/// Says, for the player to read, why the game cannot use its data folder.
struct DataFolderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps a second copy of the game out of the data folder. The system lets go of it however the game ends.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws `DataFolderError`.
    explicit DataFolderLock(const std::string& directory);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor;
};

}  // namespace brisk
