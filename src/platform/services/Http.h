#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brisk {

/// Filled in between frames; look at it once a frame until it is done.
struct HttpReply {
    bool isDone = false;
    std::string error;  ///< empty on success
    std::string text;
};

/// Requests that never hold up a frame.
class Http {
public:
    virtual ~Http() = default;

    /// One try, which always ends within a few seconds. An address that is empty or not http(s) fails at once.
    virtual std::shared_ptr<const HttpReply> Get(std::string_view address) = 0;
};

}  // namespace brisk
