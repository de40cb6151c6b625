#pragma once

namespace brisk {

class Log;
struct SaveData;

/// A `dailyBonusDate` that makes the first gift available at once.
inline constexpr const char* longPastBonusDate = "12:48 25 October, 2020";

/// Brings a record that was read from a file up to the latest version, step by step. True if it changed.
bool CheckGameVersion(SaveData& save, Log& log);

}  // namespace brisk
