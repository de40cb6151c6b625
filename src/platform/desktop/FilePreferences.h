/*
 * Declares a store in which a key holds either an int or a string, both in one map. The getters go
 * through `Get` and the setters through `Set`, so the rule for a missing key and the one for
 * noticing a change each stand in one place. A change is seen by readers at once, but reaches the
 * disk only with `Flush`.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/services/Preferences.h"

namespace brisk {

class Files;
class Json;
class Log;

/// Preferences kept as "preferences.json" in the data folder. Only `Flush` writes them.
class FilePreferences final : public Preferences {
public:
    FilePreferences(Files& files, Log& log);

    bool HasKey(std::string_view key) const override { return entries.contains(key); }
    int GetInt(std::string_view key) const override { return Get<int>(key); }
    std::string GetString(std::string_view key) const override { return Get<std::string>(key); }
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key) override;
    FileResult Flush(const FileChange* alongside = nullptr) override;

private:
    using Value = std::variant<int, std::string>;

    // A missing key and a value of the other type both give the default: `GetInt` on a key that
    // holds the text "7" returns 0.
    template <class T>
    T Get(std::string_view key) const {
        const auto found = entries.find(key);
        const T* value = found == entries.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T();
    }
    void Set(std::string_view key, Value value);
    void Take(const std::string& key, const Json& value);

    Files& files;
    Log& log;
    std::string path;
    // `std::less<>` lets a `string_view` be looked up without building a string first.
    std::map<std::string, Value, std::less<>> entries;
    bool hasChanged = false;
};

}  // namespace brisk
