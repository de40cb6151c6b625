#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisk {

class Assets;
class Files;

/// A data file that is missing or does not hold what it should. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only JSON value that knows where it came from. Asking for the wrong type throws `DataError`.
///
/// Every JSON text that the game reads comes in through `Parse`, which refuses a text longer than `kMaxBytes` or
/// nested deeper than `kMaxDepth` as it would a broken one. No file of ours comes near either (the largest is a few
/// hundred kilobytes, nested five deep), while past them a damaged file would take the memory, or the stack of
/// whatever walks the value.
class Json {
public:
    static constexpr std::size_t kMaxBytes = std::size_t{8} << 20;
    static constexpr int kMaxDepth = 64;  ///< arrays and objects, one inside the other

    /// Throws `DataError`, naming `source`.
    static Json Parse(std::string_view text, std::string source);
    static Json Load(Assets& assets, std::string_view path);

    /// A member of an object. A missing one is null, and so has no items, no members and only fallbacks.
    Json operator[](std::string_view key) const;
    bool Has(std::string_view key) const { return !(*this)[key].IsNull(); }
    bool IsNull() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    std::vector<Json> Items() const;
    /// In the order of their keys.
    std::vector<std::pair<std::string, Json>> Members() const;

    int Int() const;
    std::int64_t Int64() const;
    float Float() const;
    bool Bool() const;
    std::string Text() const;
    int Int(int fallback) const { return IsNull() ? fallback : Int(); }
    float Float(float fallback) const { return IsNull() ? fallback : Float(); }
    bool Bool(bool fallback) const { return IsNull() ? fallback : Bool(); }
    std::string Text(std::string_view fallback) const { return IsNull() ? std::string(fallback) : Text(); }
    std::vector<float> Floats() const;
    std::vector<std::string> Texts() const;
    /// The value written out again, on one line.
    std::string Dump() const;

    /// Throws `DataError` about this value.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Json(std::shared_ptr<const void> value, std::string where) : value(std::move(value)), where(std::move(where)) {}

    std::shared_ptr<const void> value;  ///< keeps the whole document alive
    std::string where;
};

/// The text of a JSON file in the data folder, or nothing when there is none. A file longer than any JSON may be is not
/// read, and throws `DataError` as a damaged one does once it is parsed; so does one that is there and cannot be read.
std::optional<std::string> ReadJsonText(const Files& files, const std::string& path);

}  // namespace brisk
