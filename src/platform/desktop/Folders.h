#pragma once

#include <string>

namespace brisk {

/// Beside the folder that holds the running program, wherever that was started from.
std::string AssetsFolder();
/// The user's own folder for the game's data.
std::string UserDataFolder(const std::string& game);

}  // namespace brisk
