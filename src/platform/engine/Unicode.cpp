/*
 * Converts text between UTF-8 and single code points, keeping no state between calls.
 */
#include "platform/engine/Unicode.h"

#include <bit>

namespace brisk {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xfffd;
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence's length: none for a single byte, 1 for a stray
        // continuation byte.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int missing = length >= 2 ? length - 1 : 0;
        // A byte that breaks a sequence is left unread, so it starts the next character.
        for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing) {
            character = character << 6 | (text[at++] & 0x3f);
        }
        decoded += missing > 0 || length == 1 || length > 4 ? kReplacement : character;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast to char keeps the low byte: for 0x20ac, 0xff80 >> 2 leaves 0xe0, and the result
        // is 0xe2 0x82 0xac.
        const char32_t marker = following == 0 ? 0 : 0xff80 >> following;
        encoded += static_cast<char>(marker | character >> (6 * following));
        for (int byte = following - 1; byte >= 0; --byte) {
            encoded += static_cast<char>(0x80 | ((character >> (6 * byte)) & 0x3f));
        }
    }
    return encoded;
}

}  // namespace brisk
