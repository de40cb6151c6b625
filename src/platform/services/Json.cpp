/*
 * Parses JSON into one shared tree and hands out `Json` values that each point at a node and carry
 * its place for error messages. A lookup or list item shares ownership of the whole tree, so it
 * stays valid after the parent value is gone. Absent members behave as null, and null reads as an
 * empty list or object, while the typed reads throw a `DataError` through `Fail` when the node has
 * another type.
 */
#include "platform/services/Json.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/services/Assets.h"
#include "platform/services/Files.h"

namespace brisk {
namespace {

// An empty pointer stands for an absent member and reads as one static null, so callers always get
// a valid reference.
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

DataError TooLong(std::string_view source) {
    return DataError(
        fmt::format("{} is longer than the {} MiB that any JSON file may be", source, Json::kMaxBytes >> 20));
}

}  // namespace

Json Json::Parse(std::string_view text, std::string source) {
    if (text.size() > kMaxBytes) throw TooLong(source);
    // The parser itself keeps its place on the heap, and so does the value's destruction, but writing the value out
    // or copying it goes down one call a level.
    struct TooDeep {};
    const auto bounded = [](int depth, nlohmann::json::parse_event_t event, const nlohmann::json&) {
        using Event = nlohmann::json::parse_event_t;
        // The outermost list or object reports depth 0, so `kMaxDepth` levels pass and the next
        // one throws.
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxDepth) throw TooDeep{};
        return true;
    };
    try {
        // The source and a colon begin every place, and lookups append to it, as in "a.json:
        // /levels/2/name".
        return {std::make_shared<nlohmann::json>(nlohmann::json::parse(text, bounded)), source + ": "};
    } catch (const TooDeep&) {
        throw DataError(fmt::format("{} nests lists and objects more than {} deep", source, kMaxDepth));
    } catch (const nlohmann::json::exception& error) {
        // The parser quotes the token it stopped at, which in a damaged file may be megabytes long.
        constexpr std::size_t kLongestReason = 300;
        std::string reason = error.what();
        if (reason.size() > kLongestReason) reason = reason.substr(0, kLongestReason) + "...";
        throw DataError(fmt::format("{} is not valid JSON: {}", source, reason));
    }
}

Json Json::Load(Assets& assets, std::string_view path) {
    const auto text = assets.Read(path);
    if (!text) throw DataError(fmt::format("{} is missing or cannot be read", path));
    return Parse(*text, std::string(path));
}

// Null is let through so that lookups can be chained: with "a" absent, `json["a"]["b"]` is null as
// well, and its place still names the full path.
Json Json::operator[](std::string_view key) const {
    if (!IsNull() && !IsObject()) Fail("should be an object");
    const auto& node = Node(value);
    const auto member = node.find(key);
    std::string place = fmt::format("{}/{}", where, key);
    if (member == node.end()) return {nullptr, std::move(place)};
    // Owns the whole tree but points at the member, so no node is copied.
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

// Members come sorted by key, not in the order of the text, since `nlohmann::json` keeps objects
// in a sorted map.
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
    using Limits = std::numeric_limits<int>;
    // Compared as double because the node may hold a signed or an unsigned 64-bit number. A double
    // holds each int exactly, so 2147483647 passes and 2147483648 fails. Values below the minimum
    // get the same message.
    if (node.get<double>() < Limits::min() || node.get<double>() > Limits::max()) Fail("is too large");
    return node.get<int>();
}

std::int64_t Json::Int64() const {
    const auto& node = Node(value);
    if (!node.is_number_integer()) Fail("should be a whole number");
    // Only a number stored as unsigned can exceed the limit, such as 9223372036854775808; without
    // this test it would turn negative.
    if (node.is_number_unsigned() && node.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        Fail("is too large");
    }
    return node.get<std::int64_t>();
}

// Whole numbers are accepted too, so 3 reads as 3.0.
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

// Writes everything on one line. Bytes that are not valid UTF-8 are replaced, where the default
// handler would throw.
std::string Json::Dump() const { return Node(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

void Json::Fail(std::string_view problem) const {
    // The whole document's place is the source and a colon already.
    throw DataError(fmt::format("{}{}{}", where, where.ends_with(' ') ? "" : " ", problem));
}

std::optional<std::string> ReadJsonText(const Files& files, const std::string& path) {
    // The size is asked first, so that an oversized file is refused before it is read into memory.
    // Nothing is returned only for a file that is not there.
    if (const auto size = files.Size(path); size && *size > Json::kMaxBytes) throw TooLong(path);
    auto text = files.Read(path);
    // One that is there and cannot be read is no more missing than a damaged one, and must not be written over either.
    if (!text && files.Exists(path)) throw DataError(path + " is there but cannot be read");
    return text;
}

}  // namespace brisk
