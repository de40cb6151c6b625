#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisk {

class Assets;
class Log;

/// A conversation: entry i of both arrays is one line.
struct Dialog {
    std::vector<std::string> characterName;
    std::vector<std::string> dialogText;  ///< terms
};

struct Story {
    std::vector<Dialog> dialogs;  ///< by level index or castle dialog number; unused numbers have no lines
};

/// Reads assets/story/<name>.json ("castle" or "levels"). A fault in it is logged, and the story is then empty.
Story LoadStory(Assets& assets, Log& log, std::string_view name);

}  // namespace brisk
