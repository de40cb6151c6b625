/*
 * Loads a JSON object into a map at construction, changes the map in memory and writes it back
 * whole on `Flush`. `hasChanged` links the two: `Set` and `DeleteKey` raise it only when the map
 * really changes, and only a successful write lowers it, so after a failure the next `Flush` tries
 * again. Loading does not raise it.
 */
#include "platform/desktop/FilePreferences.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/services/Files.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"

namespace brisk {

FilePreferences::FilePreferences(Files& files, Log& log)
    : files(files), log(log), path(files.FilesDirectory() + "/preferences.json") {
    try {
        const auto text = ReadJsonText(files, path);
        if (!text) return;
        for (const auto& [key, value] : Json::Parse(*text, path).Members()) Take(key, value);
    } catch (const DataError& error) {
        // The next flush would write over it, and with it the timers and the level that the player had reached.
        log.Warning(error.what());
        KeepDamagedFile(files, path, "preferences", "are", log);
    }
}

// Errors are caught for one value at a time, so an entry that is neither text nor an int is
// skipped and the rest still load.
void FilePreferences::Take(const std::string& key, const Json& value) {
    try {
        entries.emplace(key, value.IsText() ? Value(value.Text()) : Value(value.Int()));
    } catch (const DataError& error) {
        log.Warning(std::string(error.what()) + ", and is skipped");
    }
}

void FilePreferences::Set(std::string_view key, Value value) {
    const auto found = entries.find(key);
    if (found == entries.end()) {
        entries.emplace(key, std::move(value));
    } else if (found->second != value) {
        // Values of different types are unequal too, so the int 1 set over the text "1" is a
        // change.
        found->second = std::move(value);
    } else {
        return;
    }
    hasChanged = true;
}

void FilePreferences::DeleteKey(std::string_view key) { hasChanged |= entries.erase(std::string(key)) > 0; }

// Writes the preferences, if they changed, and the caller's own change in a single
// `WriteTogether`, the caller's first. One result covers both, so a failure leaves the preferences
// marked as changed.
FileResult FilePreferences::Flush(const FileChange* alongside) {
    std::vector<FileChange> changes;
    if (alongside) changes.push_back(*alongside);
    std::string text;
    if (hasChanged) {
        auto object = nlohmann::json::object();
        for (const auto& entry : entries) {
            // An int becomes a JSON number and a string becomes JSON text, which is how `Take`
            // tells them apart at the next load.
            std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
        }
        text = object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        changes.push_back({path, text});
    }
    FileResult written = files.WriteTogether(changes);
    // The caller of a write together says what it could not save.
    if (!written && !alongside) log.Error("The preferences could not be saved: " + written.error);
    if (written) hasChanged = false;
    return written;
}

}  // namespace brisk
