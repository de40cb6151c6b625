/*
 * Parses a binary object stream into a graph of objects by id. GraphReader walks the stream once
 * from front to back, with position as its only cursor, so the order of the reads is the format
 * itself. ReadObject files each object under its id and reads its contents; an object nested in
 * them is filed the same way and leaves just a reference behind. Texts and primitive arrays are
 * views into the stream, which must therefore outlive the graph. Any fault throws BadStream with
 * the byte position or the missing id.
 */
#include "state/save/NrbfGraph.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace brisk::nrbf {

/// Reads the records of a stream into a graph.
class GraphReader {
public:
    GraphReader(std::string_view stream, Graph& graph) : stream(stream), graph(graph) {}

    void ReadStream() {
        if (Read<Record>() != Record::SerializationHeader) Fail("it does not begin like a save");
        graph.rootId = Read<std::int32_t>();
        Read<std::int32_t>();  // the header array of a remote call
        if (Read<std::int32_t>() != 1 || Read<std::int32_t>() != 0) Fail("unknown version of the format");
        // Objects at the top level start at depth 0. Bytes after the end record are not looked at.
        for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) ReadObject(record, 0);
    }

private:
    /// The game's own files nest two deep.
    static constexpr int deepestNesting = 32;

    [[noreturn]] void Fail(std::string_view reason) const {
        throw BadStream(fmt::format("{} (at byte {})", reason, position));
    }

    std::string_view Take(std::size_t count) {
        // Position never passes the stream's size, so the subtraction cannot wrap, whereas
        // position + count could for a huge count.
        if (count > stream.size() - position) Fail("it ends too early");
        position += count;
        return stream.substr(position - count, count);
    }

    template <class T>
    T Read() {
        T value;
        // Copied because a number may lie at any byte, aligned or not.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::int32_t ReadLength() {
        const auto length = Read<std::int32_t>();
        if (length < 0) Fail("a negative length");
        return length;
    }

    std::string_view ReadText() {
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Read<std::uint8_t>();
            // Each byte carries seven bits, lowest first, and its top bit says that more follow:
            // 0xAC 0x02 gives 44 + (2 << 7) = 300. Five bytes make up to 35 bits, which is why the
            // length has 64.
            length |= std::uint64_t{byte & 0x7fu} << shift;
            if (byte < 0x80) return Take(length);
        }
        Fail("a text length that does not end");
    }

    /// 0 for the two types whose values differ in length.
    std::size_t SizeOf(Primitive type) const {
        switch (type) {
            using enum Primitive;
            case Char:
            case Decimal: return 0;
            case Boolean:
            case Byte:
            case SByte: return 1;
            case Int16:
            case UInt16: return 2;
            case Int32:
            case UInt32:
            case Single: return 4;
            case Int64:
            case UInt64:
            case Double:
            case TimeSpan:
            case DateTime: return 8;
            default: Fail("an unknown primitive type");
        }
    }

    Primitive ReadPrimitiveType() {
        const auto type = Read<Primitive>();
        // Called for its check alone: an unknown type fails here, before any value of it is read.
        SizeOf(type);
        return type;
    }

    Value ReadPrimitive(Primitive type) {
        Value value{Value::Kind::Primitive, type, 0};
        // Decimals and characters are read past only to keep the position right; their value stays
        // 0.
        if (type == Primitive::Decimal) {
            ReadText();
        } else if (type == Primitive::Char) {
            // The leading ones of the first byte give the character's length: 0xE2 has three, so
            // two more bytes follow. A plain ASCII byte has none, and max turns the -1 into 0.
            Take(std::max(std::countl_one(Read<std::uint8_t>()) - 1, 0));  // the rest of one UTF-8 character
        } else {
            const std::string_view bytes = Take(SizeOf(type));
            // Fills the low bytes and leaves the rest 0, so an Int32 of -1 is kept as 4294967295.
            // Whoever uses the number must narrow it to its type first.
            std::memcpy(&value.number, bytes.data(), bytes.size());
        }
        return value;
    }

    /// Library records may stand before any other; the game has no use for them.
    Record NextRecord() {
        for (;;) {
            const auto record = Read<Record>();
            if (record != Record::BinaryLibrary) return record;
            Read<std::int32_t>();
            ReadText();
        }
    }

    /// Reads the details of a member's type, and gives the primitive if its values stand bare in the stream.
    Primitive ReadTypeDetails(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return ReadPrimitiveType();
            case BinaryType::PrimitiveArray: ReadPrimitiveType(); break;
            case BinaryType::SystemClass: ReadText(); break;
            case BinaryType::Class:
                ReadText();
                Read<std::int32_t>();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: Fail("an unknown member type");
        }
        return Primitive::None;
    }

    const ClassInfo& ReadClassInfo(bool hasLibrary) {
        // Objects keep pointers to their class, and a deque does not move its elements when it
        // grows at the end.
        ClassInfo& info = graph.classes.emplace_back();
        info.name = ReadText();
        const std::int32_t count = ReadLength();
        for (std::int32_t i = 0; i < count; ++i) info.memberNames.push_back(ReadText());
        // The type bytes of all members come first as one block, then the details in the same
        // order. Take has passed the whole block before the first details are read.
        for (const char type : Take(count)) info.memberTypes.push_back(ReadTypeDetails(static_cast<BinaryType>(type)));
        if (hasLibrary) Read<std::int32_t>();
        return info;
    }

    Value ReadValue(std::int64_t placesLeft, int depth) {
        const auto nulls = [&](std::int64_t count) {
            // The run must fit the places left in its object or array, as the callers' loops count
            // on never overshooting. A run of 0 would keep them from moving on.
            if (count < 1 || count > placesLeft) Fail("a run of nulls that does not fit");
            return Value{Value::Kind::Nulls, Primitive::None, count};
        };
        switch (const Record record = NextRecord()) {
            case Record::ObjectNull: return nulls(1);
            case Record::ObjectNullMultiple256: return nulls(Read<std::uint8_t>());
            case Record::ObjectNullMultiple: return nulls(Read<std::int32_t>());
            case Record::MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
            case Record::MemberReference: return {Value::Kind::Reference, Primitive::None, Read<std::int32_t>()};
            // Any other record is an object written in place. It is stored in the graph like the
            // rest, and the value just refers to its id.
            default: return {Value::Kind::Reference, Primitive::None, ReadObject(record, depth + 1)};
        }
    }

    void ReadMembers(Object& object, const ClassInfo& info, int depth) {
        object.kind = Object::Kind::Class;
        // Set before the members are read, so that an object nested in them can already name this
        // one as the pattern for its class.
        object.info = &info;
        const auto count = std::ssize(info.memberTypes);
        // A run of nulls covers several members at once: with five members, one value and then a
        // run of three, the index goes 0, 1, 4.
        for (std::int64_t member = 0; member < count; member += object.values.back().Places()) {
            const Primitive type = info.memberTypes[member];
            object.values.push_back(type == Primitive::None ? ReadValue(count - member, depth) : ReadPrimitive(type));
        }
    }

    void ReadEntries(Object& array, std::int32_t length, Primitive type, int depth) {
        array.kind = type == Primitive::None ? Object::Kind::Array : Object::Kind::PrimitiveArray;
        array.type = type;
        array.length = length;
        if (type == Primitive::None) {
            for (std::int64_t left = length; left > 0; left -= array.values.back().Places()) {
                array.values.push_back(ReadValue(left, depth));
            }
        } else if (const std::size_t size = SizeOf(type)) {
            // Take checks the claimed size against the stream, and nothing is allocated for it.
            array.bytes = Take(size * length);
        } else {
            // Values of varying length have to be walked one by one to find the end of the array;
            // none is kept.
            for (std::int32_t i = 0; i < length; ++i) ReadPrimitive(type);
        }
    }

    /// The general form of an array, read as one flat row.
    void ReadBinaryArray(Object& array, int depth) {
        constexpr int firstShapeWithBounds = 3;
        const bool hasLowerBounds = Read<std::uint8_t>() >= firstShapeWithBounds;
        const std::int32_t rank = ReadLength();
        std::int64_t length = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            length *= ReadLength();
            // Checked after every factor: both sides of the next product are then below 2^31, so
            // it fits into 64 bits.
            if (length > std::numeric_limits<std::int32_t>::max()) Fail("an array that is too long");
        }
        if (hasLowerBounds) Take(sizeof(std::int32_t) * rank);
        ReadEntries(array, static_cast<std::int32_t>(length), ReadTypeDetails(Read<BinaryType>()), depth);
    }

    std::int32_t ReadObject(Record record, int depth) {
        // Nested objects come back here through ReadValue, so the limit also bounds the use of the
        // stack.
        if (depth > deepestNesting) Fail("objects nested too deeply");
        const auto id = Read<std::int32_t>();
        // The entry is made before its contents are read, so a nested object with the same id is
        // caught too. The reference stays good while nested objects are added, because a map does
        // not move its entries.
        const auto [entry, isNew] = graph.objects.try_emplace(id);
        if (!isNew) Fail("two objects with one id");
        Object& object = entry->second;

        switch (record) {
            case Record::BinaryObjectString: object.bytes = ReadText(); break;
            case Record::ClassWithMembersAndTypes: ReadMembers(object, ReadClassInfo(true), depth); break;
            case Record::SystemClassWithMembersAndTypes: ReadMembers(object, ReadClassInfo(false), depth); break;
            case Record::ClassWithId: {
                // The record names an earlier object and shares its class description. A string or
                // an array has none, hence the check.
                const ClassInfo* info = graph.Find(Read<std::int32_t>()).info;
                if (!info) Fail("an object of an unknown class");
                ReadMembers(object, *info, depth);
                break;
            }
            case Record::ArraySinglePrimitive: {
                // Read in a statement of its own, since the order in which a call's arguments are
                // evaluated is not fixed and the length stands before the type.
                const std::int32_t length = ReadLength();
                ReadEntries(object, length, ReadPrimitiveType(), depth);
                break;
            }
            case Record::ArraySingleObject:
            case Record::ArraySingleString: ReadEntries(object, ReadLength(), Primitive::None, depth); break;
            case Record::BinaryArray: ReadBinaryArray(object, depth); break;
            default: Fail(fmt::format("an unexpected record of type {}", static_cast<int>(record)));
        }
        return id;
    }

    std::string_view stream;
    std::size_t position = 0;
    Graph& graph;
};

Graph::Graph(std::string_view stream) { GraphReader(stream, *this).ReadStream(); }

// Ids come from the stream, so a missing one is a fault of the data and is reported as BadStream.
const Object& Graph::Find(std::int64_t id) const {
    const auto found = objects.find(id);
    if (found == objects.end()) throw BadStream(fmt::format("a reference to the missing object {}", id));
    return found->second;
}

}  // namespace brisk::nrbf
