#include "state/save/SaveFile.h"

#include <fmt/core.h>

#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "state/save/SaveStream.h"

namespace brisk {
namespace {

constexpr const char* fileName = "/playerData.dat";

}  // namespace

std::string SaveFile::SaveFilePathAndroid() const { return files.FilesDirectory() + fileName; }
std::string SaveFile::SaveFilePathUniversal() const { return files.PersistentDirectory() + fileName; }

std::optional<SaveData> SaveFile::Load() {
    for (const std::string& path : {SaveFilePathAndroid(), SaveFilePathUniversal()}) {
        if (files.Exists(path)) return LoadDataFromPath(path);
    }
    return {};
}

std::optional<SaveData> SaveFile::LoadDataFromPath(const std::string& path) {
    const auto bytes = files.Read(path);
    DecodedSave decoded = bytes ? DecodeSave(*bytes) : DecodedSave{std::nullopt, "it cannot be opened"};
    if (decoded.save && path == SaveFilePathAndroid()) onDisk = *bytes;
    if (!decoded.save) {
        log.Error(fmt::format("The save {} cannot be read: {}", path, decoded.error));
        wasDamaged = true;
        damagedFileInTheWay = !SetAside(path) && path == SaveFilePathAndroid();
    }
    return std::move(decoded.save);
}

void SaveFile::KeepCopy(const SaveData& save) {
    const std::string keptPath = FreePath(files, SaveFilePathAndroid() + ".before-repair");
    EncodeSave(save, stream);
    if (const FileResult written = files.Write(keptPath, stream)) {
        log.Warning("The save as it was is kept as " + keptPath);
    } else {
        log.Error("The save as it was could not be kept: " + written.error);
    }
}

bool SaveFile::SetAside(const std::string& path) { return KeepDamagedFile(files, path, "save", "is", log); }

bool SaveFile::Write(const SaveData& save) {
    if (damagedFileInTheWay && files.Exists(SaveFilePathAndroid()) && !SetAside(SaveFilePathAndroid())) return false;
    damagedFileInTheWay = false;

    EncodeSave(save, stream);
    // A record that is already on the disk as it stands, as at most starts, costs no wait for the disk.
    if (stream == onDisk) return true;
    const FileResult written = files.Write(SaveFilePathAndroid(), stream);
    if (!written) {
        log.Error("The game could not be saved: " + written.error);
        return false;
    }
    std::swap(onDisk, stream);
    return true;
}

void SaveFile::Delete() {
    onDisk.clear();
    for (const std::string& path : {SaveFilePathUniversal(), SaveFilePathAndroid()}) {
        if (const FileResult removed = files.Remove(path); !removed) log.Error(removed.error);
    }
}

}  // namespace brisk
