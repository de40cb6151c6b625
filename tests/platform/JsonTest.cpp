/*
 * Checks the bounds of Json::Parse on both sides: text exactly at the greatest depth or length
 * comes back whole, and text past either is refused with a DataError whose message begins with the
 * given name.
 */
#include "platform/services/Json.h"

#include <gmock/gmock.h>

namespace brisk {
namespace {

using namespace testing;

// The innermost pair counts as a level, so depth 3 as lists gives "[[[]]]" and depth 2 as objects
// gives {"a":{}}.
std::string Nested(int depth, bool asObjects) {
    std::string text;
    for (int level = 1; level < depth; ++level) text += asObjects ? R"({"a":)" : "[";
    text += asObjects ? "{}" : "[]";
    for (int level = 1; level < depth; ++level) text += asObjects ? "}" : "]";
    return text;
}

TEST(Json, ATextDeeperOrLongerThanTheBoundIsRefusedAndOneThatFitsIsWhole) {
    for (const bool asObjects : {false, true}) {
        SCOPED_TRACE(asObjects ? "objects" : "lists");
        const std::string deepest = Nested(Json::kMaxDepth, asObjects);
        EXPECT_EQ(Json::Parse(deepest, "deepest").Dump(), deepest);
        for (const int depth : {Json::kMaxDepth + 1, 100'000}) {
            EXPECT_THAT([&] { Json::Parse(Nested(depth, asObjects), "deeper.json"); },
                        ThrowsMessage<DataError>(StartsWith("deeper.json nests lists and objects more than")));
        }
    }

    // The two quotes count towards the length, making exactly kMaxBytes. One space more, harmless
    // to the JSON itself, is enough for a refusal.
    const std::string longest = '"' + std::string(Json::kMaxBytes - 2, 'a') + '"';
    EXPECT_EQ(Json::Parse(longest, "longest").Text().size(), Json::kMaxBytes - 2);
    EXPECT_THAT([&] { Json::Parse(longest + ' ', "longer.json"); },
                ThrowsMessage<DataError>(StartsWith("longer.json is longer than")));
    // The parser would quote the whole unfinished text back.
    EXPECT_THAT([&] { Json::Parse(longest.substr(1), "open.json"); },
                ThrowsMessage<DataError>(AllOf(StartsWith("open.json is not valid JSON"), SizeIs(Lt(1000)))));
}

}  // namespace
}  // namespace brisk
