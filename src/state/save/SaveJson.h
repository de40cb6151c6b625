#pragma once

#include <string>
#include <string_view>

namespace brisk {

struct SaveData;

/// The record as one JSON object with every field by name. Absent texts are null; `saveTime` is an ISO text.
std::string SaveToJson(const SaveData& save);

/// Sets one field from JSON of the same shape; a short array is filled up as in a new game.
/// Throws `std::invalid_argument`, naming the field and what it takes, and then changes nothing.
void SetSaveField(SaveData& save, std::string_view name, std::string_view json);

}  // namespace brisk
