#pragma once

#include "platform/services/Log.h"

namespace brisk {

/// Writes to the standard error stream.
class ConsoleLog final : public Log {
public:
    void Info(std::string_view line) override;
    void Warning(std::string_view line) override;
    void Error(std::string_view line) override;
};

}  // namespace brisk
