#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "state/save/Nrbf.h"

namespace brisk::nrbf {

/// Says what is wrong with a stream.
struct BadStream : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A member of a class or an entry of an array. A run of nulls stays one value, however long it claims to be.
struct Value {
    enum class Kind : std::uint8_t { Nulls, Reference, Primitive };

    Kind kind = Kind::Nulls;
    Primitive type = Primitive::None;
    std::int64_t number = 1;  ///< the run's length, the object's id or the primitive's bits

    std::int64_t Places() const { return kind == Kind::Nulls ? number : 1; }
};

struct ClassInfo {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<Primitive> memberTypes;  ///< `None` for a member that is a record of its own
};

struct Object {
    enum class Kind : std::uint8_t { String, Class, Array, PrimitiveArray };

    Kind kind = Kind::String;
    Primitive type = Primitive::None;  ///< of a primitive array
    std::int32_t length = 0;           ///< of an array
    const ClassInfo* info = nullptr;
    std::string_view bytes = {};  ///< of a string or a primitive array
    std::vector<Value> values = {};
};

/// The objects of one stream by id. It points into the stream, and its size follows the stream's real length,
/// never a length that the stream claims. References are not followed here, so cycles do no harm.
class Graph {
public:
    /// Throws `BadStream`.
    explicit Graph(std::string_view stream);

    const Object& Root() const { return Find(rootId); }
    /// Throws `BadStream` for a dangling reference.
    const Object& Find(std::int64_t id) const;

private:
    friend class GraphReader;

    std::int32_t rootId = 0;
    std::deque<ClassInfo> classes;
    std::map<std::int64_t, Object> objects;
};

}  // namespace brisk::nrbf
