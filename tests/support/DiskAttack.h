#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/desktop/DiskFiles.h"

namespace brisk::fixtures {

/// Goes with a data folder through every step that its writes take. Before each step it copies the folder aside, as a
/// kill at that moment would leave it, and it can refuse one step, as a full or failing disk would.
struct DiskAttack {
    DiskAttack(std::string folder, std::string copies) : folder(std::move(folder)), copies(std::move(copies)) {}

    StepWatch Watcher() {
        return [this](DiskStep step, const std::string& path) { return Before(step, path); };
    }
    void Watch(DiskFiles& files) { files.beforeStep = Watcher(); }

    int Before(DiskStep step, const std::string& path) {
        const int index = static_cast<int>(steps.size());
        steps.push_back(fmt::format("{} {}", Verb(step), std::filesystem::path(path).filename().string()));
        if (keepsKills) {
            const std::string copy = fmt::format("{}/{}", copies, index);
            std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
            kills.push_back(copy);
        }
        if (index != refused) return 0;
        return step == DiskStep::write ? ENOSPC : EIO;
    }

    static const char* Verb(DiskStep step) {
        switch (step) {
            case DiskStep::write: return "write";
            case DiskStep::sync: return "sync";
            case DiskStep::rename: return "rename";
            case DiskStep::remove: return "remove";
        }
        return "?";
    }

    std::string folder, copies;
    bool keepsKills = true;
    int refused = -1;                ///< the step to refuse, counted from 0
    std::vector<std::string> steps;  ///< each named by what it does and to which file
    std::vector<std::string> kills;  ///< the folder as it was before each step
};

}  // namespace brisk::fixtures
