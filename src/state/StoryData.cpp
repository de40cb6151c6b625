/*
 * Reads a story file into dialogs that are indexed by the number in their key. DialogNumber checks
 * each key before LoadStory uses it as an index. A DataError drops the dialogs read so far, so the
 * caller gets the whole story or none of it.
 */
#include "state/StoryData.h"

#include <algorithm>
#include <charconv>

#include "platform/services/Json.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

std::size_t DialogNumber(std::string_view key, const Json& dialog) {
    constexpr std::size_t highestNumber = 9999;
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // Parsing stops at the first character that is no digit, so for "12a" the end falls short of
    // the key's end.
    if (error != std::errc() || end != key.data() + key.size() || number > highestNumber) {
        dialog.Fail("a dialog's key must be a number from 0 to " + std::to_string(highestNumber));
    }
    return number;
}

}  // namespace

Story LoadStory(Assets& assets, Log& log, std::string_view name) {
    try {
        Story story;
        for (const auto& [key, lines] :
             Json::Load(assets, "story/" + std::string(name) + ".json")["dialogs"].Members()) {
            const std::size_t number = DialogNumber(key, lines);
            // Keys may come in any order: 5 makes six entries, and a later 2 keeps them all.
            story.dialogs.resize(std::max(story.dialogs.size(), number + 1));
            for (const Json& line : lines.Items()) {
                story.dialogs[number].characterName.push_back(line["characterName"].Text());
                story.dialogs[number].dialogText.push_back(line["dialogText"].Text());
            }
        }
        return story;
    } catch (const DataError& error) {
        log.Error(error.what());
        return {};
    }
}

}  // namespace brisk
