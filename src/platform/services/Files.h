#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisk {

/// How a change to a file went. True when it worked.
struct [[nodiscard]] FileResult {
    std::string error;  ///< names the file and the reason; empty on success

    explicit operator bool() const { return error.empty(); }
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
    virtual std::optional<std::string> Read(const std::string& path) const = 0;

    /// Replaces the file whole or not at all, whenever the game is killed. Missing directories are made.
    virtual FileResult Write(const std::string& path, std::string_view bytes) = 0;
    virtual FileResult Append(const std::string& path, std::string_view bytes) = 0;
    virtual FileResult Rename(const std::string& from, const std::string& to) = 0;
    /// Removing a file that is not there succeeds.
    virtual FileResult Remove(const std::string& path) = 0;
};

}  // namespace brisk
