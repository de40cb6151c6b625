#pragma once

#include <string>
#include <string_view>

namespace brisk {

/// The build's addresses, keys and tokens; `assets/settings.json` lists them all.
class Settings {
public:
    virtual ~Settings() = default;

    /// Empty when the setting is not set. Numbers and flags come as they are written ("3", "true").
    virtual std::string Get(std::string_view name) const = 0;
};

}  // namespace brisk
