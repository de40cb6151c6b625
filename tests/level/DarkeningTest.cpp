/*
 * Checks how textures are scaled in slices by several threads, and how a white shape is cut out of
 * the black screen of a guided move. The tests count threads and clear pixels and compare single
 * rows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "level/TextureScale.h"
#include "level/TutorialScreenDarkenning.h"

namespace brisk {
namespace {

using namespace TutorialScreenDarkenning;

int ClearPixels(const Texture& texture) {
    return static_cast<int>(std::ranges::count(texture.GetPixels(), 0.0f, &Color::a));
}

TEST(TextureScale, TheCallerTakesTheRemainderAndNoSliceIsEmpty) {
    // 100 / 8 gives slices of 12 rows, and the last one takes the 4 left over, 84 to 100. With
    // fewer rows than threads, or no threads, one slice remains.
    const auto slices = TextureScale::Slices(100, 8);
    ASSERT_EQ(slices.size(), 8u);
    EXPECT_EQ(slices[6], (TextureScale::ThreadData{72, 84}));
    EXPECT_EQ(slices[7], (TextureScale::ThreadData{84, 100}));
    EXPECT_EQ(TextureScale::Slices(1, 8).size(), 1u);
    EXPECT_EQ(TextureScale::Slices(5, 0).size(), 1u);
}

/// The threads of this process, as the system counts them.
int RunningThreads() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    return 0;
}

TEST(TextureScale, EveryRowIsBlendedOrCopiedAndNoThreadOutlivesTheCall) {
    Texture ramp(1, 2, {0, 0, 0, 1});
    ramp.SetPixel(0, 1, {1, 0, 0, 1});
    Texture blended = ramp, copied = ramp;
    TextureScale::Bilinear(blended, 3, 100);
    // Counted after one call, since a sanitizer may start a thread of its own at the first.
    const int threadsBefore = RunningThreads();
    TextureScale::Point(copied, 3, 100);
    EXPECT_EQ(RunningThreads(), threadsBefore);
    for (int y = 0; y < 100; ++y) {
        EXPECT_NEAR(blended.GetPixel(2, y).r, y / 100.0, 0.005) << y;
        EXPECT_EQ(copied.GetPixel(2, y), ramp.GetPixel(0, y / 50)) << y;
    }
}

TEST(GuidedMoveDarkening, OnlyPureWhiteCutsAndOnlyInsideTheScreen) {
    Texture hole = CreateHighlightingShapeSize(Texture(1, 1, Color{}), 4, 4);
    Texture screen = MakeBlackFullScreenTexture({10, 10});
    CutShapeFromBackgorund(screen, hole, -2, -1);
    // At (-2, -1) only columns 0 to 1 and rows 0 to 2 of the 4 by 4 shape lie on the screen.
    EXPECT_EQ(ClearPixels(screen), 2 * 3);

    hole.SetPixel(0, 0, Color{}.WithAlpha(0.99f));
    CutShapeFromBackgorund(screen, hole, 8, 8);
    // At (8, 8) four pixels overlap, but the one with alpha 0.99 does not cut, which adds three.
    EXPECT_EQ(ClearPixels(screen), 2 * 3 + 3);
}

}  // namespace
}  // namespace brisk
