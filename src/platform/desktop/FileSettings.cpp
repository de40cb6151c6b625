#include "platform/desktop/FileSettings.h"

#include <nlohmann/json.hpp>

#include "platform/services/Assets.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace brisk {

FileSettings::FileSettings(Assets& assets, Files& files, Log& log) {
    const std::string ownPath = files.FilesDirectory() + "/settings.json";
    Take(assets.Read("settings.json"), "assets/settings.json", log);
    Take(files.Read(ownPath), ownPath, log);
}

void FileSettings::Take(const std::optional<std::string>& text, const std::string& source, Log& log) {
    if (!text) return;
    const auto object = nlohmann::json::parse(*text, nullptr, false);
    if (!object.is_object()) return log.Error(source + " is not a JSON object, and is left out");
    for (const auto& [name, value] : object.items()) {
        values[name] = value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
    }
}

std::string FileSettings::Get(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

}  // namespace brisk
