#include "state/save/SaveJson.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "state/save/SaveFields.h"

namespace brisk {
namespace {

using nlohmann::json;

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

void FromJson(const json& value, int& field) {
    using Limits = std::numeric_limits<int>;
    Expect(value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max(),
           "a whole number of 32 bits");
    field = value.get<int>();
}

void FromJson(const json& value, bool& field) {
    Expect(value.is_boolean(), "true or false");
    field = value.get<bool>();
}

void FromJson(const json& value, std::string& field) {
    Expect(value.is_string(), "a text in quotes");
    field = value.get<std::string>();
}

void FromJson(const json& value, SavedText& field) {
    Expect(value.is_string() || value.is_null(), "a text in quotes or null");
    field = value.is_null() ? SavedText() : value.get<std::string>();
}

void FromJson(const json& value, DateTime& field) {
    const auto time = value.is_string() ? ParseDate(value.get<std::string>(), Culture{}) : std::nullopt;
    Expect(time.has_value(), "a date such as \"2026-12-26T12:00:00\"");
    field = *time;
}

template <class T>
void FromJson(const json& value, std::vector<T>& field, std::size_t longest) {
    Expect(value.is_array(), "an array");
    if (value.size() > longest) {
        throw std::invalid_argument(
            fmt::format("an array of no more than the {} entries that the game keeps", longest));
    }
    std::vector<T> entries;
    for (const json& entry : value) {
        T read{};
        FromJson(entry, read);
        entries.push_back(std::move(read));
    }
    field = std::move(entries);
}

void FromJson(const json& value, auto& field, std::size_t /*longest*/) { FromJson(value, field); }

}  // namespace

std::string SaveToJson(const SaveData& save) {
    json object;
    for (const SaveField& field : saveFields) {
        object[std::string(field.name)] = field.Visit(save, [](const auto& value) { return ToJson(value); });
    }
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

void SetSaveField(SaveData& save, std::string_view name, std::string_view text) {
    const SaveField* field = FindSaveField(name);
    if (!field) throw std::invalid_argument(fmt::format("the save has no field named {}", name));
    try {
        const json value = json::parse(text, nullptr, false);
        field->Visit(save, [&](auto& member) { FromJson(value, member, field->longest); });
    } catch (const std::invalid_argument& wanted) {
        constexpr std::size_t shown = 80;
        throw std::invalid_argument(fmt::format("{} cannot be {:.{}}{}: expected {}", name, text, shown,
                                                text.size() > shown ? "..." : "", wanted.what()));
    }
    CompleteArrays(save);
}

}  // namespace brisk
