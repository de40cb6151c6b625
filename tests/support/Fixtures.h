/*
 * Gives tests a scratch folder, reading and writing of whole files, and versions of Log and Assets
 * that live in memory, so that a test can supply files and look at the logged lines afterwards.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/services/Assets.h"
#include "platform/services/Log.h"

namespace brisk::fixtures {

/// An empty folder that is gone again with this object.
struct TemporaryFolder {
    TemporaryFolder() { path = mkdtemp(path.data()); }
    // A copy would remove the same folder a second time, and while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    // mkdtemp needs the six X at the end and replaces them in place with a unique ending.
    std::string path = std::filesystem::temp_directory_path() / "brisklowe-test-XXXXXX";
};

inline std::string BytesOf(const std::string& path) {
    // A missing file gives an empty string, just like an empty file.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void PutBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct RecordingLog final : Log {
    void Info(std::string_view line) override { lines.emplace_back(line); }
    void Warning(std::string_view line) override { warnings.emplace_back(line); }
    void Error(std::string_view line) override { errors.emplace_back(line); }

    std::vector<std::string> lines, warnings, errors;
};

struct MemoryAssets final : Assets {
    std::optional<std::string> Read(std::string_view path) override {
        return Exists(path) ? std::optional(files.find(path)->second) : std::nullopt;
    }
    bool Exists(std::string_view path) override { return files.contains(path); }

    // The transparent comparison lets a string_view be looked up directly.
    std::map<std::string, std::string, std::less<>> files;
};

}  // namespace brisk::fixtures
