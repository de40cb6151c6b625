#pragma once

#include <string>
#include <string_view>

#include "platform/services/Files.h"

namespace brisk {

/// Integers and texts by key. They live in memory, cheap enough to set every frame, until they are flushed.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    /// 0 when the key is missing or holds a text.
    virtual int GetInt(std::string_view key) const = 0;
    /// Empty when the key is missing or holds an integer.
    virtual std::string GetString(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// Writes the entries to the device if any has changed, and with them the file `alongside` when there is one, whole
    /// or not at all: so a change that spans the entries and that file lands as one.
    virtual FileResult Flush(const FileChange* alongside = nullptr) = 0;
};

}  // namespace brisk
