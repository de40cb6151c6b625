#include <fmt/core.h>

#include <algorithm>
#include <cstring>

#include "state/save/NrbfGraph.h"
#include "state/save/SaveFields.h"
#include "state/save/SaveStream.h"

namespace brisk {
namespace {

using namespace nrbf;

/// A few bytes can repeat a long text without end, so the texts have a limit that no real save comes near.
constexpr std::size_t TextAllowance(std::size_t streamSize) { return 1'000'000 + 16 * streamSize; }
/// And a few bytes can stand for millions of nulls. Those that lie past the most that their array keeps are read only
/// as far as the stream could have spelt them out one by one, and a million more for good measure; the rest of such
/// an array is not read at all.
constexpr std::size_t NullAllowance(std::size_t streamSize) { return 1'000'000 + streamSize; }

void Require(bool holds, const char* otherwise) {
    if (!holds) throw BadStream(otherwise);
}

/// A null for a member that the object's class does not have.
Value MemberOf(const Object& object, std::string_view name) {
    const auto& names = object.info->memberNames;
    auto index = std::ranges::find(names, name) - names.begin();
    for (const Value& value : object.values) {
        index -= value.Places();
        if (index < 0) return value;
    }
    return {};
}

/// Fills the record's fields from a graph. A null leaves a field as it is.
class FieldDecoder {
public:
    FieldDecoder(const Graph& graph, std::size_t streamSize)
        : graph(graph), textBytesLeft(TextAllowance(streamSize)), nullsLeft(NullAllowance(streamSize)) {}

    template <class Field>
    void DecodeUnlessNull(Value value, Field& field) {
        if (value.kind != Value::Kind::Nulls) Decode(value, field);
    }

    /// The most entries that the field's array keeps.
    void KeepAtMost(std::size_t entries) { longest = static_cast<std::int64_t>(entries); }

private:
    static std::int64_t BitsOf(Value value, Primitive type) {
        Require(value.kind == Value::Kind::Primitive && value.type == type, "a value of the wrong type");
        return value.number;
    }

    const Object& Follow(Value value, Object::Kind kind, Primitive type = Primitive::None) const {
        Require(value.kind == Value::Kind::Reference, "a value of the wrong type");
        const Object& object = graph.Find(value.number);
        Require(object.kind == kind && object.type == type, "an object of the wrong type");
        return object;
    }

    void Decode(Value value, int& field) { field = static_cast<std::int32_t>(BitsOf(value, Primitive::Int32)); }
    void Decode(Value value, bool& field) { field = BitsOf(value, Primitive::Boolean) != 0; }

    void Decode(Value value, brisk::DateTime& field) {
        const auto bits = static_cast<std::uint64_t>(BitsOf(value, Primitive::DateTime));
        field.ticks = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << dateTimeKindShift) - 1));
        field.kind = static_cast<DateTimeKind>(bits >> dateTimeKindShift);
    }

    void Decode(Value value, SavedText& field) {
        const std::string_view text = Follow(value, Object::Kind::String).bytes;
        Require(text.size() <= textBytesLeft, "far more text than a save can hold");
        textBytesLeft -= text.size();
        field = text;
    }

    void Decode(Value value, std::vector<int>& field) {
        const Object& array = Follow(value, Object::Kind::PrimitiveArray, Primitive::Int32);
        field.resize(array.length);
        if (!field.empty()) std::memcpy(field.data(), array.bytes.data(), array.bytes.size());
    }

    void Decode(Value value, std::vector<bool>& field) {
        const std::string_view bytes = Follow(value, Object::Kind::PrimitiveArray, Primitive::Boolean).bytes;
        field.assign(bytes.begin(), bytes.end());
    }

    void Decode(Value value, std::vector<SavedText>& field) {
        const Object& array = Follow(value, Object::Kind::Array);
        field.clear();
        std::int64_t length = 0;
        for (const Value& entry : array.values) {
            const std::int64_t places = entry.kind == Value::Kind::Nulls ? PaidNulls(length, entry.number) : 1;
            field.resize(length + places);
            DecodeUnlessNull(entry, field[length]);
            length += places;
            if (places < entry.Places()) break;
        }
    }

    /// How many of a run of nulls that starts at `first` are read.
    std::int64_t PaidNulls(std::int64_t first, std::int64_t count) {
        const std::int64_t pastTheMost = std::min(count, first + count - longest);
        if (pastTheMost <= 0) return count;
        const auto paid = static_cast<std::int64_t>(std::min<std::size_t>(pastTheMost, nullsLeft));
        nullsLeft -= paid;
        return count - pastTheMost + paid;
    }

    /// The nulls of a list stand for nothing, and are passed over.
    void Decode(Value value, std::vector<std::string>& field) {
        const Object& list = Follow(value, Object::Kind::Class);
        int size = 0;
        Decode(MemberOf(list, "_size"), size);
        const Value items = MemberOf(list, "_items");
        const Object* array = items.kind == Value::Kind::Nulls ? nullptr : &Follow(items, Object::Kind::Array);
        Require(size >= 0 && size <= (array ? array->length : 0), "a list that is longer than its array");
        if (!array) return;
        std::int64_t index = 0;
        for (auto entry = array->values.begin(); index < size; index += (entry++)->Places()) {
            if (entry->kind == Value::Kind::Nulls) continue;
            SavedText item;
            Decode(*entry, item);
            field.push_back(std::move(*item));
        }
    }

    const Graph& graph;
    std::size_t textBytesLeft;
    std::size_t nullsLeft;
    std::int64_t longest = 0;
};

SaveData DecodeRecord(std::string_view stream) {
    const Graph graph(stream);
    const Object& root = graph.Root();
    Require(root.info && root.info->name == "SaveData", "it holds something other than a saved game");

    SaveData save;
    FieldDecoder decoder(graph, stream.size());
    for (const SaveField& field : saveFields) {
        try {
            decoder.KeepAtMost(field.longest);
            field.Visit(save, [&](auto& member) { decoder.DecodeUnlessNull(MemberOf(root, field.name), member); });
        } catch (const BadStream& fault) {
            throw BadStream(fmt::format("{} in {}", fault.what(), field.name));
        }
    }
    return save;
}

}  // namespace

DecodedSave DecodeSave(std::string_view stream) {
    try {
        return {DecodeRecord(stream), ""};
    } catch (const BadStream& fault) {
        return {std::nullopt, fault.what()};
    }
}

}  // namespace brisk
