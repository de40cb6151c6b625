#include <gmock/gmock.h>

#include "castle/CastleGame.h"
#include "drive/LevelBot.h"
#include "level/PlayedLevel.h"
#include "platform/desktop/Window.h"

namespace brisk {
namespace {

/// How many pixels of a square around the point change from one drawn frame to the next, with `act` in between.
int ChangedAround(Harness& game, Vec2 point, const std::function<void()>& act) {
    constexpr int kHalf = 24;
    const Bitmap before = game.Draw().Capture();
    act();
    const Bitmap after = game.Draw().Capture();
    const glm::ivec2 centre(point / game.engine().ScreenSize() * game.engine().PixelSize());
    int changed = 0;
    for (int y = centre.y - kHalf; y < centre.y + kHalf; ++y) {
        for (int x = centre.x - kHalf; x < centre.x + kHalf; ++x) {
            const auto at = static_cast<std::size_t>((before.height - 1 - y) * before.width + x);
            changed += before.pixels[at] != after.pixels[at];
        }
    }
    return changed;
}

/// Whatever a finger comes down on looks different in the very next picture, while what rests did not change before.
void ExpectAnswerToAPress(Harness& game, Vec2 point, const std::string& what) {
    EXPECT_EQ(ChangedAround(game, point, [&] { game.Frame(); }), 0) << what << " moves by itself";
    EXPECT_GT(ChangedAround(game, point, [&] { game.Press(point); }), 100) << what;
    game.MoveTo(point + Vec2(300, 300));
    game.Release();
}

struct Touches : CastleGame {};

TEST_F(Touches, AButtonAndAnItemAnswerInTheFrameThatTheFingerLands) {
    const TileCastle tile{36, 29};
    Begin({{"Castle_Chair_01", tile.column, tile.row}});
    BringTilesIntoView(game, {tile});
    game.Wait(2);
    ExpectAnswerToAPress(game, TilePoint(game, tile), "a chair");
    game.Wait(1);
    ExpectAnswerToAPress(game, game.FindTouchable("Settings")->Position(), "the settings button");
}

TEST(TouchesInALevel, APieceAnswersInTheFrameThatTheFingerLands) {
    PlayedLevel game("limit moves 10/goal red 30", oneMove);
    ASSERT_TRUE(game.bot.WaitForTurn());
    ExpectAnswerToAPress(game, CellPoint(game, {0, 0}), "a piece");
}

}  // namespace
}  // namespace brisk
