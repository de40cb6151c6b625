/*
 * Finds an unused file name and moves an unreadable file to it, with the outcome written to the
 * log.
 */
#include "platform/services/Files.h"

#include <fmt/core.h>

#include "platform/services/Log.h"

namespace brisk {

std::string FreePath(const Files& files, const std::string& wanted) {
    std::string path = wanted;
    // Numbering starts at 2: when "save.damaged" is taken, "save.damaged2" is tried next, then
    // "save.damaged3".
    for (int copy = 2; files.Exists(path); ++copy) path = fmt::format("{}{}", wanted, copy);
    return path;
}

bool KeepDamagedFile(Files& files, const std::string& path, std::string_view what, std::string_view is, Log& log) {
    const std::string keptPath = FreePath(files, path + ".damaged");
    const FileResult moved = files.Rename(path, keptPath);
    if (moved) {
        log.Warning(fmt::format("The unreadable {} {} kept as {}", what, is, keptPath));
    } else {
        log.Error(fmt::format("The unreadable {} could not be set aside: {}", what, moved.error));
    }
    return static_cast<bool>(moved);
}

}  // namespace brisk
