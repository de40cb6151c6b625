#pragma once

namespace brisk {

class Log;
class Preferences;
struct ContentTables;
struct SaveData;

/// Makes a record that was read from a file safe to play: arrays, lists and texts are cut to the most that the game
/// keeps, numbers are brought into their ranges, and tags that the tables do not know are left out. Each repair is
/// logged as a warning, and all else is kept. True if it changed.
/// The record's arrays must be complete.
bool RepairSave(SaveData& save, const ContentTables& tables, Log& log);

/// Forgets, with a warning each, the preferences whose numbers the game cannot have written.
void RepairPreferences(Preferences& preferences, Log& log);

}  // namespace brisk
