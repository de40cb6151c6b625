#pragma once

#include <string>
#include <string_view>

namespace brisk {

constexpr char32_t kRightToLeftIsolate = 0x2067, kEndOfIsolate = 0x2069;

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace brisk
