#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/services/Settings.h"

namespace brisk {

class Assets;
class Files;
class Log;

/// The assets' "settings.json", and over it whatever a "settings.json" in the data folder names. A damaged one in the
/// data folder is logged and set aside.
class FileSettings final : public Settings {
public:
    FileSettings(Assets& assets, Files& files, Log& log);

    std::string Get(std::string_view name) const override;

private:
    /// Throws `DataError`.
    void Take(const std::string& text, const std::string& source);

    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace brisk
