#include "platform/services/Json.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/services/Assets.h"

namespace brisk {
namespace {

const nlohmann::json& Node(const std::shared_ptr<const void>& value) {
    static const nlohmann::json null;
    return value ? *static_cast<const nlohmann::json*>(value.get()) : null;
}

template <class Value>
std::vector<Value> Each(const Json& list, Value (Json::*read)() const) {
    std::vector<Value> values;
    for (const Json& item : list.Items()) values.push_back((item.*read)());
    return values;
}

}  // namespace

Json Json::Parse(std::string_view text, std::string source) {
    try {
        return {std::make_shared<nlohmann::json>(nlohmann::json::parse(text)), source + ": "};
    } catch (const nlohmann::json::exception& error) {
        throw DataError(fmt::format("{} is not valid JSON: {}", source, error.what()));
    }
}

Json Json::Load(Assets& assets, std::string_view path) {
    const auto text = assets.Read(path);
    if (!text) throw DataError(fmt::format("{} is missing or cannot be read", path));
    return Parse(*text, std::string(path));
}

Json Json::operator[](std::string_view key) const {
    if (!IsNull() && !IsObject()) Fail("should be an object");
    const auto& node = Node(value);
    const auto member = node.find(key);
    std::string place = fmt::format("{}/{}", where, key);
    if (member == node.end()) return {nullptr, std::move(place)};
    return {{value, &*member}, std::move(place)};
}

bool Json::IsNull() const { return Node(value).is_null(); }
bool Json::IsText() const { return Node(value).is_string(); }
bool Json::IsArray() const { return Node(value).is_array(); }
bool Json::IsObject() const { return Node(value).is_object(); }

std::vector<Json> Json::Items() const {
    if (!IsNull() && !IsArray()) Fail("should be a list");
    std::vector<Json> items;
    for (const auto& item : Node(value)) items.push_back({{value, &item}, fmt::format("{}/{}", where, items.size())});
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!IsNull() && !IsObject()) Fail("should be an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : Node(value).items()) {
        members.emplace_back(member.key(), Json({value, &member.value()}, where + "/" + member.key()));
    }
    return members;
}

int Json::Int() const {
    const auto& node = Node(value);
    if (!node.is_number_integer()) Fail("should be a whole number");
    if (std::abs(node.get<double>()) > std::numeric_limits<int>::max()) Fail("is too large");
    return node.get<int>();
}

float Json::Float() const {
    if (!Node(value).is_number()) Fail("should be a number");
    return Node(value).get<float>();
}

bool Json::Bool() const {
    if (!Node(value).is_boolean()) Fail("should be true or false");
    return Node(value).get<bool>();
}

std::string Json::Text() const {
    if (!IsText()) Fail("should be a text");
    return Node(value).get<std::string>();
}

std::vector<float> Json::Floats() const { return Each<float>(*this, &Json::Float); }
std::vector<std::string> Json::Texts() const { return Each<std::string>(*this, &Json::Text); }

void Json::Fail(std::string_view problem) const { throw DataError(fmt::format("{} {}", where, problem)); }

}  // namespace brisk
