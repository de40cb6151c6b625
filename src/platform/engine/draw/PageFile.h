#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/draw/Surface.h"

namespace brisk {

/// Reads an atlas page as the baker writes it, in the "Quite OK Image" format. Nothing when the bytes are not a whole
/// page: a file cut short, or one whose header is damaged.
std::optional<Bitmap> DecodePage(std::string_view bytes);

}  // namespace brisk
