#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisk {

/// The read-only files that ship with the game. Paths are relative, such as "tables/dataMoveables.csv".
class Assets {
public:
    virtual ~Assets() = default;
    /// The file's bytes, or nothing when it is missing or unreadable.
    virtual std::optional<std::string> Read(std::string_view path) = 0;
    virtual bool Exists(std::string_view path) = 0;
};

}  // namespace brisk
