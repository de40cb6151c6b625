#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/LevelData.h"

// Level files, as assets/levels/README.md describes them.

namespace brisk {

class Assets;
class Log;

struct ParsedLevel {
    std::optional<LevelEntry> entry;
    std::string error;  ///< without an entry: the line and what is wrong with it
};

ParsedLevel ParseLevelFile(std::string_view text);

/// Where a level lies among the assets.
std::string LevelFilePath(int index);

/// The game's level list. A broken file is logged when it is first asked for, and counts as absent.
World LoadWorld(Assets& assets, Log& log);

}  // namespace brisk
