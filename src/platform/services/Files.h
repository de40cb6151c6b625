#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brisk {

class Log;

/// How a change to a file went. True when it worked.
struct [[nodiscard]] FileResult {
    std::string error;  ///< names the file and the reason; empty on success

    explicit operator bool() const { return error.empty(); }
};

/// One file's new contents.
struct FileChange {
    std::string path;
    std::string_view bytes;
};

/// The device's writable storage. Directories are given without a closing separator.
class Files {
public:
    virtual ~Files() = default;

    /// The application's private directory, where everything is written.
    virtual std::string FilesDirectory() const = 0;
    /// Where earlier versions kept their files.
    virtual std::string PersistentDirectory() const = 0;

    virtual bool Exists(const std::string& path) const = 0;
    /// In bytes; nothing when there is no such file.
    virtual std::optional<std::uintmax_t> Size(const std::string& path) const = 0;
    virtual std::optional<std::string> Read(const std::string& path) const = 0;

    /// Replaces the file whole or not at all, whenever the game is killed. Missing directories are made.
    virtual FileResult Write(const std::string& path, std::string_view bytes) = 0;
    /// Replaces every file of the list whole, all of them or none, whenever the game is killed and whichever step the
    /// disk refuses: for a change that spans several files. The files lie in `FilesDirectory`.
    virtual FileResult WriteTogether(std::span<const FileChange> changes) = 0;
    virtual FileResult Append(const std::string& path, std::string_view bytes) = 0;
    virtual FileResult Rename(const std::string& from, const std::string& to) = 0;
    /// Removing a file that is not there succeeds.
    virtual FileResult Remove(const std::string& path) = 0;
};

/// `wanted` itself, or else the first of `wanted` with 2, 3 ... after it, that names no file yet.
std::string FreePath(const Files& files, const std::string& wanted);

/// Moves a file that cannot be read out of the way of the next write, under a name beside it that is still free, so
/// that it is kept as it was. True when it moved. `what` names its contents in the log and `is` agrees with it, as in
/// "The unreadable purchases are kept as ...".
bool KeepDamagedFile(Files& files, const std::string& path, std::string_view what, std::string_view is, Log& log);

}  // namespace brisk
