#pragma once

#include <string_view>

namespace brisk {

/// The debug log. The game raises no errors of its own: it says what is wrong here and goes on.
class Log {
public:
    virtual ~Log() = default;
    virtual void Info(std::string_view line) = 0;
    virtual void Warning(std::string_view line) = 0;
    virtual void Error(std::string_view line) = 0;
};

}  // namespace brisk
