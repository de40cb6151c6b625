/*
 * Judges an address by its prefix and its bytes alone, without parsing the rest.
 */
#include "platform/services/Web.h"

#include <algorithm>

namespace brisk {

bool IsWebAddress(std::string_view address) {
    // Taken as unsigned, since where char is signed the bytes of UTF-8 letters would be negative
    // and count as gaps.
    const bool hasGaps = std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; });
    return !hasGaps && (address.starts_with("http://") || address.starts_with("https://"));
}

}  // namespace brisk
