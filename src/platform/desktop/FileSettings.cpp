/*
 * Builds one map of names to text from two JSON files, read once at construction, and answers
 * lookups from it. The assets' file is taken first and the data folder's second, so the second
 * wins where both have a name. Each has its own try block, so damage to one does not keep the
 * other from being read.
 */
#include "platform/desktop/FileSettings.h"

#include "platform/services/Assets.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"

namespace brisk {

FileSettings::FileSettings(Assets& assets, Files& files, Log& log) {
    // A damaged copy of the build's own is refused with the other assets, before anything is played.
    if (const auto text = assets.Read("settings.json")) {
        try {
            Take(*text, "assets/settings.json");
        } catch (const DataError& error) {
            log.Error(std::string(error.what()) + ", and is left out");
        }
    }
    const std::string ownPath = files.FilesDirectory() + "/settings.json";
    try {
        if (const auto text = ReadJsonText(files, ownPath)) Take(*text, ownPath);
    } catch (const DataError& error) {
        log.Error(std::string(error.what()) + ", and is left out");
        KeepDamagedFile(files, ownPath, "settings", "are", log);
    }
}

void FileSettings::Take(const std::string& text, const std::string& source) {
    const Json object = Json::Parse(text, source);
    if (!object.IsObject()) object.Fail("should be an object");
    for (const auto& [name, value] : object.Members()) {
        // A null becomes empty text, so in the data folder's file it blanks out the assets' value,
        // and `Get` then answers as for a missing name.
        values[name] = value.IsText() ? value.Text() : value.IsNull() ? "" : value.Dump();
    }
}

std::string FileSettings::Get(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

}  // namespace brisk
