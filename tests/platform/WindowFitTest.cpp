#include <gmock/gmock.h>

#include "platform/desktop/Window.h"

namespace brisk {
namespace {

TEST(WindowFit, AWindowTooLargeForTheDesktopShrinksInItsOwnShapeAndNoOtherGrows) {
    struct Case {
        glm::ivec2 asked, room, fitted;
    };
    for (const auto& [asked, room, fitted] : std::initializer_list<Case>{
             {{1080, 2520}, {1920, 1040}, {445, 1040}},  // a tall phone on a low monitor
             {{960, 1280}, {600, 1900}, {600, 800}},     // a squat one on a narrow monitor turned upright
             {{540, 960}, {1920, 1040}, {540, 960}},     // room to spare
         }) {
        EXPECT_EQ(FittedWindowSize(asked, room), fitted) << asked.x << "x" << asked.y;
    }
}

TEST(WindowFit, TheGameIsDrawnInTheScreensPixelsUnlessTheWindowHasMore) {
    struct Case {
        glm::ivec2 window, stage;
    };
    const glm::ivec2 asked{540, 1260};
    for (const auto& [window, stage] : std::initializer_list<Case>{
             {{257, 600}, {540, 1260}},     // as it opens on a low desktop
             {{180, 420}, {540, 1260}},     // made smaller still
             {{400, 500}, {945, 1260}},     // squatter than any layout, so only the middle of the window is used
             {{600, 1400}, {600, 1400}},    // larger than the screen
             {{1200, 1500}, {1125, 1500}},  // maximised, larger and squatter
         }) {
        EXPECT_EQ(StageFor(window, asked), stage) << window.x << "x" << window.y;
    }
}

}  // namespace
}  // namespace brisk
