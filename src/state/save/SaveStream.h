#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/SaveData.h"

namespace brisk {

/// Replaces the contents of `stream` with the record's bytes. Handing in the same string each time spares allocating.
void EncodeSave(const SaveData& save, std::string& stream);

struct DecodedSave {
    std::optional<SaveData> save;
    std::string error;  ///< why there is no record
};

/// Reads a record exactly as it was written; members that the stream lacks are 0, false or absent. Any bytes are safe.
DecodedSave DecodeSave(std::string_view stream);

}  // namespace brisk
