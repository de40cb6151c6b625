#include "state/save/SaveFile.h"

#include <fmt/core.h>

#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "state/save/SaveStream.h"

namespace brisk {
namespace {

constexpr const char* fileName = "/playerData.dat";

}  // namespace

std::string SaveFile::SaveFilePathAndroid() const { return files.FilesDirectory() + fileName; }
std::string SaveFile::SaveFilePathUniversal() const { return files.PersistentDirectory() + fileName; }

std::optional<SaveData> SaveFile::Load(const std::function<void(SaveData&)>& complete) {
    for (const std::string& path : {SaveFilePathAndroid(), SaveFilePathUniversal()}) {
        if (files.Exists(path)) return LoadDataFromPath(path, complete);
    }
    return {};
}

std::optional<SaveData> SaveFile::LoadDataFromPath(const std::string& path,
                                                   const std::function<void(SaveData&)>& complete) {
    std::optional<SaveData> save;
    std::string problem;
    try {
        problem = ReadInto(path, complete, save);
    } catch (const std::exception& error) {
        // Running out of memory, say: the file is no more use than a damaged one, and must be kept as one.
        problem = fmt::format("reading it stopped with {}", error.what());
    }
    if (problem.empty()) return save;

    onDisk.clear();
    log.Error(fmt::format("The save {} cannot be read: {}", path, problem));
    wasDamaged = true;
    damagedFileInTheWay = !SetAside(path) && path == SaveFilePathAndroid();
    return {};
}

std::string SaveFile::ReadInto(const std::string& path, const std::function<void(SaveData&)>& complete,
                               std::optional<SaveData>& save) {
    if (const auto size = files.Size(path); size && *size > mostBytes) {
        return fmt::format("it holds {} bytes, far more than any save", *size);
    }
    const auto bytes = files.Read(path);
    if (!bytes) return "it cannot be opened";
    DecodedSave decoded = DecodeSave(*bytes);
    if (!decoded.save) return decoded.error;
    if (complete) complete(*decoded.save);
    if (path == SaveFilePathAndroid()) onDisk = *bytes;
    save = std::move(decoded.save);
    return {};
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

bool SaveFile::Write(const SaveData& save, Preferences& preferences) {
    if (damagedFileInTheWay && files.Exists(SaveFilePathAndroid()) && !SetAside(SaveFilePathAndroid())) return false;
    damagedFileInTheWay = false;

    EncodeSave(save, stream);
    // A record that is already on the disk as it stands, as at most starts, costs no wait for the disk: then the
    // preferences, if they have changed, go alone, and agree with it.
    const bool isOnDisk = stream == onDisk;
    const FileChange record{SaveFilePathAndroid(), stream};
    const FileResult written = preferences.Flush(isOnDisk ? nullptr : &record);
    if (!written) {
        if (!isOnDisk) log.Error("The game could not be saved: " + written.error);
        // What the disk holds after a refused step is not known for sure, so the next write is made whatever it holds.
        onDisk.clear();
        return false;
    }
    if (!isOnDisk) std::swap(onDisk, stream);
    return true;
}

void SaveFile::Delete() {
    onDisk.clear();
    for (const std::string& path : {SaveFilePathUniversal(), SaveFilePathAndroid()}) {
        if (const FileResult removed = files.Remove(path); !removed) log.Error(removed.error);
    }
}

}  // namespace brisk
