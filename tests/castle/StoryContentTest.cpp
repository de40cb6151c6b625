#include <gmock/gmock.h>

#include "drive/Harness.h"
#include "platform/engine/Pictures.h"
#include "platform/services/Json.h"
#include "platform/services/Services.h"
#include "state/StoryData.h"

namespace brisk {
namespace {

// A dialog whose first line has no text is skipped without a word, so nothing else would notice a lost term.
TEST(StoryContent, EveryLineHasItsSpeakerAndBothLanguages) {
    HarnessOptions options;
    options.start = [](Engine&) {};
    Harness game(options);
    Services& services = game.engine().services();
    for (const char* language : {"text/English.json", "text/Persian.json"}) {
        const Json terms = Json::Load(services.assets, language);
        for (const char* name : {"castle", "levels"}) {
            for (const Dialog& dialog : LoadStory(services.assets, services.log, name).dialogs) {
                for (const std::string& line : dialog.dialogText) EXPECT_NE(terms[line].Text(""), "") << line;
                for (const std::string& speaker : dialog.characterName) {
                    EXPECT_NE(terms["speaker_" + speaker].Text(""), "") << speaker;
                    game.engine().pictures().Find("portraits/" + speaker);
                }
            }
        }
    }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace brisk
