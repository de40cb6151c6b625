/*
 * Works out two folders on Linux, the assets' from the path of the running program and the user's
 * from environment variables.
 */
#include "platform/desktop/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace brisk {

std::string AssetsFolder() {
    // The first `parent_path` drops the program's name and the second its folder:
    // "/opt/game/bin/run" gives "/opt/game/assets".
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::string UserDataFolder(const std::string& game) {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const std::filesystem::path chosen = variable("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME is passed over for the folder under HOME.
    return (chosen.is_absolute() ? chosen : variable("HOME") / ".local/share") / game;
}

}  // namespace brisk
