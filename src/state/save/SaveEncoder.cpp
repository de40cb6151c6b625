/*
 * Writes a save record in the .NET binary serialization format, into a string whose memory the
 * caller can reuse. The root class comes first: its member names, their types, then the values in
 * the order of `saveFields`. Numbers, dates and texts stand in place, while an array or a list
 * leaves only a reference there and joins a queue that is worked off after the root. One counter
 * gives ids to texts and queued objects alike, so no two share one.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>
#include <variant>

#include "state/save/Nrbf.h"
#include "state/save/SaveFields.h"
#include "state/save/SaveStream.h"

namespace brisk {
namespace {

using nrbf::BinaryType;
using nrbf::Primitive;
using nrbf::Record;
using TextList = std::vector<std::string>;

constexpr std::int32_t rootId = 1;
constexpr std::int32_t libraryId = 2;
constexpr std::string_view libraryName = "Brisklowe, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view listClassName =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

struct MemberType {
    BinaryType binary;
    Primitive primitive = Primitive::None;
};

// These overloads look only at the type of a value. They must agree with what `PutMember` writes
// for it, since a reader learns from them how to take the values apart.
constexpr MemberType TypeOf(int) { return {BinaryType::Primitive, Primitive::Int32}; }
constexpr MemberType TypeOf(bool) { return {BinaryType::Primitive, Primitive::Boolean}; }
constexpr MemberType TypeOf(DateTime) { return {BinaryType::Primitive, Primitive::DateTime}; }
constexpr MemberType TypeOf(const SavedText&) { return {BinaryType::String}; }
constexpr MemberType TypeOf(const std::vector<int>&) { return {BinaryType::PrimitiveArray, Primitive::Int32}; }
constexpr MemberType TypeOf(const std::vector<bool>&) { return {BinaryType::PrimitiveArray, Primitive::Boolean}; }
constexpr MemberType TypeOf(const std::vector<SavedText>&) { return {BinaryType::StringArray}; }
constexpr MemberType TypeOf(const TextList&) { return {BinaryType::SystemClass}; }

/// The id of each text written so far. Open addressing over a power of two of places, which a save fills to a few
/// hundred: a look-up of one of its thousands of tags costs a hash and, mostly, one comparison.
class TextIds {
public:
    /// 0 for a text not seen before, which the caller then sets.
    std::int32_t& operator[](std::string_view text) {
        // Growing first keeps at least half of the places free, so that a probe ends, and gives an
        // empty table its first places. With 512 places it happens at the look-up that finds 256
        // texts held, even if the text is known. The reference returned is good only until the
        // next look-up.
        if (2 * (count + 1) > places.size()) Grow();
        Place& place = PlaceOf(text, std::hash<std::string_view>{}(text));
        if (!place.isUsed) {
            place = {text, 0, true};
            ++count;
        }
        return place.id;
    }

private:
    struct Place {
        // Only a view: the text itself must stay in place for as long as the table is used.
        std::string_view text;
        std::int32_t id = 0;
        bool isUsed = false;
    };

    // Gives the place that holds the text, or the free one where it belongs. The mask works as a
    // remainder only for a power of two, and leads a probe past the last place back to the first.
    Place& PlaceOf(std::string_view text, std::size_t hash) {
        const std::size_t mask = places.size() - 1;
        std::size_t at = hash & mask;
        while (places[at].isUsed && places[at].text != text) at = (at + 1) & mask;
        return places[at];
    }

    void Grow() {
        std::vector<Place> old(places.empty() ? 512 : 2 * places.size());
        old.swap(places);
        // The mask has changed with the size, so each text has to find its place anew.
        for (const Place& place : old) {
            if (place.isUsed) PlaceOf(place.text, std::hash<std::string_view>{}(place.text)) = place;
        }
    }

    std::vector<Place> places;
    std::size_t count = 0;
};

/// Writes the root object first, then its arrays and lists in the order in which they were referred to.
class Encoder {
public:
    explicit Encoder(std::string& stream) : stream(stream) {}

    void Encode(const SaveData& save) {
        Put(Record::SerializationHeader, rootId, -1, 1, 0);
        Put(Record::BinaryLibrary, libraryId);
        PutText(libraryName);
        PutRootClass(save);
        for (const SaveField& field : saveFields) field.Visit(save, [&](const auto& value) { PutMember(value); });
        // By index, because the queue can grow and move while the loop runs; what a list adds is
        // reached by the same loop.
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            const auto [id, object] = waiting[i];  // a copy, since a list adds its array to the queue
            std::visit([this, id = id](auto contents) { PutObject(id, contents); }, object);
        }
        Put(Record::MessageEnd);
        // Cuts off the room that `Claim` made ahead and whatever a longer, earlier stream left
        // behind.
        stream.resize(used);
    }

private:
    struct ListItems {
        const TextList* list;
    };
    struct Waiting {
        std::int32_t id;
        std::variant<const std::vector<int>*, const std::vector<bool>*, const std::vector<SavedText>*, const TextList*,
                     ListItems>
            object;
    };

    /// Room for the next bytes, overwriting what the string held before.
    char* Claim(std::size_t count) {
        // This can move the string, so a pointer from an earlier call is no longer good after it.
        if (stream.size() < used + count) stream.resize(2 * (used + count));
        used += count;
        return stream.data() + used - count;
    }

    template <class... Numbers>
    void Put(Numbers... numbers) {
        // The argument types set the widths: an int takes four bytes, a bool one. All are claimed
        // at once, so `next` stays good throughout.
        char* next = Claim((sizeof numbers + ...));
        ((std::memcpy(next, &numbers, sizeof numbers), next += sizeof numbers), ...);
    }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // Seven bits go into each byte, lowest first, with the top bit set on all but the last: a
        // length of 300 becomes 0xAC, 0x02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        std::ranges::copy(text, Claim(text.size()));
    }

    static std::int32_t LengthOf(const auto& array) { return static_cast<std::int32_t>(array.size()); }

    void PutRootClass(const SaveData& save) {
        const auto typeOf = [&](const SaveField& field) {
            return field.Visit(save, [](const auto& value) { return TypeOf(value); });
        };
        Put(Record::ClassWithMembersAndTypes, rootId);
        PutText("SaveData");
        Put(LengthOf(saveFields));
        for (const SaveField& field : saveFields) PutText(field.name);
        for (const SaveField& field : saveFields) Put(typeOf(field).binary);
        // Plain texts and arrays of texts add nothing here, so a reader needs the complete row of
        // types above to tell whose details these are.
        for (const SaveField& field : saveFields) {
            const MemberType type = typeOf(field);
            if (type.primitive != Primitive::None) Put(type.primitive);
            if (type.binary == BinaryType::SystemClass) PutText(listClassName);
        }
        Put(libraryId);
    }

    /// Each text is written once and referred to from then on.
    void PutString(std::string_view text) {
        // Most entries of a save are the empty text; they skip the look-up.
        std::int32_t& id = text.empty() ? emptyTextId : textIds[text];
        // `id` refers to the stored id itself, so setting it below is what turns later uses of the
        // text into references.
        if (id != 0) return Put(Record::MemberReference, id);
        id = nextId++;
        Put(Record::BinaryObjectString, id);
        PutText(text);
    }

    void PutNulls(std::int32_t count) {
        // Picks the shortest record for the run: 300 nulls need the full count, 255 fit a single
        // byte, one needs no count, and none writes nothing.
        if (count > 255) {
            Put(Record::ObjectNullMultiple, count);
        } else if (count > 1) {
            Put(Record::ObjectNullMultiple256, static_cast<std::uint8_t>(count));
        } else if (count == 1) {
            Put(Record::ObjectNull);
        }
    }

    void PutReference(auto object) {
        // The id is settled now, though the object is written later. The queue holds pointers, so
        // the record must stay unchanged until `Encode` is done.
        waiting.push_back({nextId++, object});
        Put(Record::MemberReference, waiting.back().id);
    }

    void PutMember(int value) { Put(value); }
    void PutMember(bool value) { Put(value); }
    void PutMember(DateTime time) {
        Put(static_cast<std::uint64_t>(time.ticks) | static_cast<std::uint64_t>(time.kind) << nrbf::dateTimeKindShift);
    }
    // A missing text becomes a null and an empty one a text, so the two stay distinct.
    void PutMember(const SavedText& text) { text ? PutString(*text) : PutNulls(1); }
    template <class T>
    void PutMember(const std::vector<T>& array) {
        PutReference(&array);
    }

    void PutObject(std::int32_t id, const std::vector<int>* numbers) {
        Put(Record::ArraySinglePrimitive, id, LengthOf(*numbers), Primitive::Int32);
        const std::size_t size = numbers->size() * sizeof(int);
        std::copy_n(reinterpret_cast<const char*>(numbers->data()), size, Claim(size));
    }

    void PutObject(std::int32_t id, const std::vector<bool>* flags) {
        Put(Record::ArraySinglePrimitive, id, LengthOf(*flags), Primitive::Boolean);
        // A `std::vector<bool>` has no array of bools to copy from, so each flag is turned into a
        // byte of its own.
        std::copy(flags->begin(), flags->end(), Claim(flags->size()));
    }

    /// So many references to the empty text, which has been written already.
    void PutBlanks(std::int32_t count) {
        constexpr std::size_t size = sizeof(Record) + sizeof(std::int32_t);
        char* next = Claim(size * count);
        for (std::int32_t i = 0; i < count; ++i, next += size) {
            *next = static_cast<char>(Record::MemberReference);
            // The id starts one byte in, which relies on `Record` being one byte wide.
            std::memcpy(next + 1, &emptyTextId, sizeof emptyTextId);
        }
    }

    void PutObject(std::int32_t id, const std::vector<SavedText>* texts) {
        Put(Record::ArraySingleString, id, LengthOf(*texts));
        // Most of the record's slots are empty texts, whose references are written a run at a time.
        std::int32_t nulls = 0, blanks = 0;
        for (const SavedText& text : *texts) {
            // The first empty text of the whole save must go through `PutString`, which gives it
            // its id. With none written yet, the slots null, null, "", "", "" become a run of two
            // nulls, one text record and a run of two references.
            if (text && text->empty() && emptyTextId != 0) {
                if (nulls > 0) PutNulls(std::exchange(nulls, 0));
                ++blanks;
                continue;
            }
            if (blanks > 0) PutBlanks(std::exchange(blanks, 0));
            if (!text) {
                ++nulls;
                continue;
            }
            if (nulls > 0) PutNulls(std::exchange(nulls, 0));
            PutString(*text);
        }
        // At most one of the two runs is still open here, as each is closed before the other
        // starts; a count of zero adds nothing.
        PutBlanks(blanks);
        PutNulls(nulls);
    }

    void PutObject(std::int32_t id, const TextList* list) {
        // Only the first list spells out the class; later ones name the id of that list and go
        // straight to their values.
        if (firstListId != 0) {
            Put(Record::ClassWithId, id, firstListId);
        } else {
            firstListId = id;
            Put(Record::SystemClassWithMembersAndTypes, id);
            PutText(listClassName);
            Put(3);
            for (const std::string_view name : {"_items", "_size", "_version"}) PutText(name);
            Put(BinaryType::StringArray, BinaryType::Primitive, BinaryType::Primitive);
            Put(Primitive::Int32, Primitive::Int32);
        }
        // The values follow in the order of the names above: the reference to the items, then two
        // numbers that both equal the length.
        PutReference(ListItems{list});
        const std::int32_t changeCount = LengthOf(*list);
        Put(LengthOf(*list), changeCount);
    }

    void PutObject(std::int32_t id, ListItems items) {
        Put(Record::ArraySingleString, id, LengthOf(*items.list));
        for (const std::string& text : *items.list) PutString(text);
    }

    std::string& stream;
    std::size_t used = 0;
    // Ids start at 3, after the root and the library, which leaves 0 free to mean "not written
    // yet" in the fields below and in `textIds`.
    std::int32_t nextId = libraryId + 1;
    std::int32_t emptyTextId = 0;
    std::int32_t firstListId = 0;
    TextIds textIds;
    std::vector<Waiting> waiting;
};

}  // namespace

// A new encoder for each save, since ids have a meaning only within one stream.
void EncodeSave(const SaveData& save, std::string& stream) { Encoder(stream).Encode(save); }

}  // namespace brisk
