/*
 * Plays the castle with random gestures for some minutes and looks after each one whether items,
 * counters and grid still agree. Watchman keeps a list of the items from one check to the next and
 * a hook that notes on every frame which item is selected; together they tell a fair loss from an
 * unexplained one. When the time is up the hook is taken off, and whatever is open is closed until
 * the castle answers a pinch again.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "app/Soak.h"
#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/rules/MergeRules.h"
#include "drive/CastleBot.h"
#include "drive/Monkey.h"
#include "drive/TutorialBot.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Camera.h"
#include "state/ContentTables.h"

namespace brisk {
namespace {

// Compared with the type that the moveables table gives for a tag, not with the tag itself.
const std::set<std::string> kUsedUp = {"Ruins", "Cages", "Baskets", "FestivalGifts", "Trophies"};

/// Watches what must hold after any gesture at all.
class Watchman {
public:
    explicit Watchman(Harness& game) : game(game), board(game.Get<BoardCastle>()) {
        // Runs on every frame because an item may be picked and gone again within one gesture,
        // between two checks.
        game.afterFrame = [this] {
            if (board.itemToMove) selected[board.itemToMove->Tag()] = this->game.engine().Time();
        };
    }
    // The hook holds a pointer to this object, so it must not outlive it.
    ~Watchman() { game.afterFrame = nullptr; }

    void Check() {
        const SaveData& save = game.save();
        EXPECT_GE(std::min({save.coins, save.hardCurrency, save.crowns, save.lives, save.levelKeys, save.scoreCastle,
                            save.powerUpRow, save.powerUpColumn, save.powerUpArea, save.spell01, save.spell02,
                            save.spell03, save.spell04, save.spell05}),
                  0);
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
        // Must come before CheckTheFloor, which replaces the list of items. The other way round,
        // the list would be fresh and nothing could be missing from it. At the first check it is
        // empty.
        CheckWhatHasGone();
        CheckTheFloor();
    }

private:
    /// An item goes only by merging, by being sold or opened, or because it is of a kind that is used up.
    void CheckWhatHasGone() {
        std::map<std::string, int> gone;
        // The reference turns null once its item is destroyed. The tag is kept beside it because a
        // destroyed item can no longer be asked for it.
        for (const auto& [item, tag] : items) {
            if (!item) ++gone[tag];
            EXPECT_TRUE(!item || board.allBoardItems[item->tile] == item) << tag << " is off the grid";
        }
        for (const auto& [tag, count] : gone) {
            const std::string& type = board.Tables().moveables.GetType(tag);
            const bool isUsedUp = kUsedUp.contains(type);
            // Losses are counted by tag since the last check. Fewer than a merge takes are fair
            // only for a used-up type or a tag that was selected shortly before.
            EXPECT_TRUE(count >= smallestMerge || isUsedUp || selected.contains(tag)) << tag << " has vanished";
        }
        // A chest is still opening for a moment after it was touched.
        std::erase_if(selected, [this](const auto& entry) { return entry.second < game.engine().Time() - 5; });
    }

    void CheckTheFloor() {
        items.clear();
        // Items may cover several tiles. A tile fails if another item has claimed it already, or
        // if the board has it as empty or blocked.
        CastleGrid<bool> covered({board.width, board.height});
        for (MoveableInCastle* item : board.AllItems()) {
            items.emplace_back(item, item->Tag());
            for (TileCastle tile : item->Block()) {
                if (covered[tile] || board.emptyTiles[tile] || board.blockedTiles[tile]) {
                    ADD_FAILURE() << item->object().Name() << " has no sound place";
                }
                covered[tile] = true;
            }
        }
    }

    Harness& game;
    const BoardCastle& board;
    std::vector<std::pair<Ref<MoveableInCastle>, std::string>> items;
    std::map<std::string, double> selected;  ///< when an item of the tag last was
};

/// Leaves whatever is open as a player would, and then proves that the castle answers a finger.
void ExpectAWayBackToAFreeCastle(Harness& game) {
    TutorialBot bot(game);
    // Taps one button and returns, since a tap may change which buttons there are. False means
    // that nothing was left to close.
    const auto leave = [&] {
        for (const std::string& name : game.Buttons()) {
            if (name == "PauseResume" || name == "CheckoutCancel" || name == "VideoClose" || name == "PayoutCoins" ||
                name.ends_with("OK") || name.ends_with("OfferClose")) {
                game.Tap(name);
                return true;
            }
        }
        return bot.castle.GetToTheCastle() || bot.castle.CloseSomething();
    };
    const auto settle = [&] {
        // Calm is eight looks in a row, half a second apart, with nothing to close; anything
        // closed starts the count again. After 600 tries it gives up quietly and leaves the
        // verdict to the assertions below.
        for (int tries = 0, calm = 0; calm < 8 && tries < 600; ++tries, game.Wait(0.5)) calm = leave() ? 0 : calm + 1;
    };
    settle();
    bot.PlayToTheEnd();
    // Playing the tutorial to its end may open something new, so the closing is done once more.
    settle();

    ASSERT_TRUE(game.CanTap("Play")) << bot.castle.Situation();
    ASSERT_FALSE(game.Get<GameStartManager>().isUIOpen) << bot.castle.Situation();
    const Camera& camera = *game.engine().MainCamera();
    const float before = camera.orthographicSize;
    // The direction depends on the present zoom, 200 when the size is 500 and -200 when it is 300,
    // so that a camera already at one end of its range is not pushed further that way.
    game.Pinch({200, 700}, before > 400 ? 200.0f : -200.0f);
    EXPECT_NE(camera.orthographicSize, before) << bot.castle.Situation();
}

class MonkeySoak : public testing::TestWithParam<int> {};

TEST_P(MonkeySoak, NothingIsLostAndThereIsAlwaysAWayBack) {
    const int round = GetParam();
    Harness game(OptionsOfRound(round));
    BeginRound(game, round);
    {
        // Lives in a block of its own, so that the hook is gone before the way back is tried.
        Watchman watchman(game);
        Monkey monkey(game, game.NewSeed());
        const double end = game.engine().UnscaledTime() + 60 * Rounds("SOAK_MINUTES", 10);
        // Stops at the first failure, as a broken castle would otherwise report the same fault
        // after each further gesture.
        while (game.engine().UnscaledTime() < end && !HasFailure()) {
            monkey.Fidget();
            watchman.Check();
        }
    }
    ExpectAWayBackToAFreeCastle(game);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

// The upper end is not included: with 6 the rounds are 0 to 5.
INSTANTIATE_TEST_SUITE_P(Soak, MonkeySoak, testing::Range(0, Rounds("SOAK_MONKEYS", 6)));

}  // namespace
}  // namespace brisk
