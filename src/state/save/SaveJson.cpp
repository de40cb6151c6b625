/*
 * Turns a save record into JSON text and sets single fields of it from JSON. Both directions go
 * through `SaveField::Visit`, where the type of the member picks the `ToJson` or `FromJson`
 * overload. The readers throw `std::invalid_argument` with only a description of what was wanted,
 * and `SetSaveField` adds the name of the field and the text refused.
 */
#include "state/save/SaveJson.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/services/Json.h"
#include "state/save/SaveFields.h"

namespace brisk {
namespace {

using nlohmann::json;

// Takes the numbers, flags and vectors that the JSON library converts by itself; the overloads
// below win for their own types.
json ToJson(const auto& plain) { return plain; }
json ToJson(const SavedText& text) { return text ? json(*text) : json(); }
json ToJson(const DateTime& time) { return FormatDate(time, "yyyy-MM-dd'T'HH:mm:ss"); }

json ToJson(const std::vector<SavedText>& texts) {
    json array = json::array();
    for (const SavedText& text : texts) array.push_back(ToJson(text));
    return array;
}

void Expect(bool fits, const char* wanted) {
    if (!fits) throw std::invalid_argument(wanted);
}

/// What `read` gives, or `std::invalid_argument` saying what was wanted.
template <class Value>
Value Read(const Json& value, Value (Json::*read)() const, const char* wanted) {
    try {
        return (value.*read)();
    } catch (const DataError&) {
        throw std::invalid_argument(wanted);
    }
}

void FromJson(const Json& value, int& field) { field = Read(value, &Json::Int, "a whole number of 32 bits"); }
void FromJson(const Json& value, bool& field) { field = Read(value, &Json::Bool, "true or false"); }
void FromJson(const Json& value, std::string& field) { field = Read(value, &Json::Text, "a text in quotes"); }

// Null is accepted here but not for a `std::string`, so a list of plain texts refuses a null
// entry.
void FromJson(const Json& value, SavedText& field) {
    Expect(value.IsText() || value.IsNull(), "a text in quotes or null");
    field = value.IsNull() ? SavedText() : value.Text();
}

void FromJson(const Json& value, DateTime& field) {
    const auto time = value.IsText() ? ParseDate(value.Text(), Culture{}) : std::nullopt;
    Expect(time.has_value(), "a date such as \"2026-12-26T12:00:00\"");
    field = *time;
}

template <class T>
void FromJson(const Json& value, std::vector<T>& field, std::size_t longest) {
    Expect(value.IsArray(), "an array");
    const std::vector<Json> items = value.Items();
    if (items.size() > longest) {
        throw std::invalid_argument(
            fmt::format("an array of no more than the {} entries that the game keeps", longest));
    }
    // Entries are gathered apart and moved in at the end, so a bad one halfway leaves the field as
    // it was.
    std::vector<T> entries;
    for (const Json& entry : items) {
        T read{};
        FromJson(entry, read);
        entries.push_back(std::move(read));
    }
    field = std::move(entries);
}

// Single values have no length to check; for a vector the more specialized overload above is
// chosen.
void FromJson(const Json& value, auto& field, std::size_t /*longest*/) { FromJson(value, field); }

}  // namespace

std::string SaveToJson(const SaveData& save) {
    json object;
    for (const SaveField& field : saveFields) {
        object[std::string(field.name)] = field.Visit(save, [](const auto& value) { return ToJson(value); });
    }
    // Gives one line without indentation. Bytes that are not valid UTF-8 are replaced, where the
    // default handler would throw.
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

void SetSaveField(SaveData& save, std::string_view name, std::string_view text) {
    const SaveField* field = FindSaveField(name);
    if (!field) throw std::invalid_argument(fmt::format("the save has no field named {}", name));
    // The text is parsed before the field is touched, and a parse error keeps its own message.
    const Json value = [&] {
        try {
            return Json::Parse(text, std::string(name));
        } catch (const DataError& error) {
            throw std::invalid_argument(error.what());
        }
    }();
    try {
        field->Visit(save, [&](auto& member) { FromJson(value, member, field->longest); });
    } catch (const std::invalid_argument& wanted) {
        constexpr std::size_t shown = 80;
        throw std::invalid_argument(fmt::format("{} cannot be {:.{}}{}: expected {}", name, text, shown,
                                                text.size() > shown ? "..." : "", wanted.what()));
    }
    // Reached only once the field has been set, because a new array may be shorter than the one it
    // replaced.
    CompleteArrays(save);
}

}  // namespace brisk
