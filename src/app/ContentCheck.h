#pragma once

#include <string>

namespace brisk {

class Assets;

/// Throws `DataError`, naming the file, when data that the game cannot do without is missing or damaged. It is asked
/// before the save is opened, since half a game would go on to write half a record. Lost pictures and sounds are
/// only logged, where they are used.
void CheckContent(Assets& assets, const std::string& language);

}  // namespace brisk
