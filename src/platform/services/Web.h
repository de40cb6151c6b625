#pragma once

#include <string_view>

namespace brisk {

/// An http or https address without spaces or control characters.
bool IsWebAddress(std::string_view address);

/// The device's web browser.
class Web {
public:
    virtual ~Web() = default;

    /// Shows an http or https page. Any other address, and an empty one, opens nothing and logs a warning.
    virtual void OpenPage(std::string_view address) = 0;
};

}  // namespace brisk
