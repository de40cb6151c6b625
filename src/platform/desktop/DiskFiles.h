#pragma once

#include <cstdint>
#include <functional>
#include <set>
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

/// A change that a write makes to the disk, for trying what a kill or a refusal at that very moment would do.
enum class DiskStep {
    write,   ///< a file is made or cut and its bytes are written
    sync,    ///< a file, or the folder that names it, is waited for; asked even where it is not waited for, and
             ///< named by the file
    rename,  ///< a name is moved over another
    remove,  ///< a name is taken away
};

/// Asked before each step with the file that it changes. An error number in return makes the step fail with it, as the
/// disk would.
using StepWatch = std::function<int(DiskStep, const std::string& path)>;

/// The data folder. A desktop has only the one, so it is also where earlier versions kept their files.
///
/// A write goes beside its file and is renamed over it. A write of several files puts each beside its file, then
/// names them all in a journal, whose rename is the moment that they count as written; the journal goes once every
/// file has been renamed. A journal left by a kill is finished when the folder is next used, and until it can be,
/// reads see the files that it names as they were written.
class DiskFiles : public Files {
public:
    /// A name that no file of the player's is likely to have, in a folder that may be shared.
    static constexpr std::string_view journalName = "brisklowe.journal";

    /// Finishes what a kill left half written; `watch` sees that too.
    DiskFiles(std::string directory, Durability durability, StepWatch watch = {});

    std::string FilesDirectory() const override { return directory; }
    std::string PersistentDirectory() const override { return directory; }
    bool Exists(const std::string& path) const override;
    std::optional<std::uintmax_t> Size(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override;
    FileResult Write(const std::string& path, std::string_view bytes) override;
    FileResult WriteTogether(std::span<const FileChange> changes) override;
    FileResult Append(const std::string& path, std::string_view bytes) override;
    FileResult Rename(const std::string& from, const std::string& to) override;
    FileResult Remove(const std::string& path) override;

    StepWatch beforeStep;

private:
    FileResult WriteFile(const std::string& path, int flags, std::string_view bytes, Durability wanted);
    FileResult RenameFile(const std::string& from, const std::string& to);
    FileResult RemoveFile(const std::string& path);
    int Refusal(DiskStep step, const std::string& path) const { return beforeStep ? beforeStep(step, path) : 0; }
    /// Renames what a written journal names; nothing is written anew until that is done.
    FileResult FinishJournal();
    /// Where `path` is to be read: beside it while a journal that names it is unfinished.
    std::string Current(const std::string& path) const;
    std::string JournalPath() const { return directory + "/" + std::string(journalName); }

    std::string directory;
    Durability durability;
    std::set<std::string, std::less<>> journalled;  ///< files that a journal names and that still lie beside
};

/// The assets in a folder.
class DiskAssets final : public Assets {
public:
    /// Many times the largest of ours; a longer file is damaged, and is not read, as one that cannot be.
    static constexpr std::uintmax_t mostBytes = 64 << 20;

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
