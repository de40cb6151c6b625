#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "drive/CastleTouches.h"
#include "state/SaveData.h"
#include "support/CheckedGame.h"

namespace brisk {

inline void PrintTo(TileCastle tile, std::ostream* out) { *out << "(" << tile.column << ", " << tile.row << ")"; }

/// The whole game, past its tutorial, with a castle that holds only what a test puts there.
/// Columns 34 to 40 of rows 27 to 31 are bare courtyard.
struct CastleGame : testing::Test {
    explicit CastleGame(HarnessOptions options = {}) : game(std::move(options)) {
        save().tutorialStep = 100;
        game.EnterCastle();
        game.Restart();
    }

    void Begin(const std::vector<SavedItem>& items) {
        StoreItems(save(), items);
        game.EnterCastle();
    }

    void Reopen() {
        game.Restart();
        game.EnterCastle();
    }

    /// Puts an item on every free tile but these, and starts anew from that.
    void Crowd(const std::vector<TileCastle>& leftFree = {}) {
        std::vector<SavedItem> items = board().SnapshotItems().value();
        for (TileCastle tile : board().AllTiles()) {
            if (board().HasSpaceFor({tile, {}}) && std::ranges::count(leftFree, tile) == 0) {
                items.push_back({"Castle_Box_01", tile.column, tile.row});
            }
        }
        game.Restart();
        Begin(items);
    }

    void Tap(TileCastle tile, double thenWait = 0.5) {
        TapTile(game, tile);
        game.Wait(thenWait);
    }

    void Drag(TileCastle from, TileCastle to, double thenWait = 1.2) {
        DragTile(game, from, to);
        game.Wait(thenWait);
    }

    SaveData& save() const { return game.save(); }
    BoardCastle& board() const { return game.board(); }
    MoveableInCastle& ItemAt(TileCastle tile) const { return *board().allBoardItems[tile]; }
    std::string TagAt(TileCastle tile) const { return board().allBoardItems[tile] ? ItemAt(tile).Tag() : ""; }
    bool Shows(std::string_view term) const { return game.ShowsTerm(term); }

    /// The items whose tags begin so.
    int Count(std::string_view prefix = "") const {
        const auto begins = [&](const MoveableInCastle* item) { return item->Tag().starts_with(prefix); };
        return static_cast<int>(std::ranges::count_if(board().AllItems(), begins));
    }

    /// No two footprints overlap, and in the courtyard no tile is marked as taken that is not.
    void ExpectSoundFloor() const {
        CastleGrid<int> covers({board().width, board().height});
        for (const MoveableInCastle* item : board().AllItems()) {
            EXPECT_EQ(board().allBoardItems[item->tile].Get(), item);
            for (TileCastle tile : item->Block()) {
                EXPECT_EQ(++covers[tile], 1) << item->object().Name();
                EXPECT_FALSE(board().emptyTiles[tile] || board().blockedTiles[tile]) << item->object().Name();
            }
        }
        // Creatures look for work among these alone, so none with work left may be missing.
        const BoardCastle::ItemGroup withWork = board().ItemsWithWork();
        EXPECT_TRUE(std::ranges::is_sorted(withWork, {}, &MoveableInCastle::tile));
        for (MoveableInCastle* item : board().AllItems()) {
            const bool hasWork = item->IsGrey() || item->hitPoints > 0;
            EXPECT_EQ(std::ranges::count(withWork, item), hasWork ? 1 : 0) << item->object().Name();
        }
        for (TileCastle tile : board().TilesOfRoom(0)) {
            if (board().IsTileLocked(tile) || !board().HasFloor(tile) || board().allBoardClickables[tile]) continue;
            EXPECT_EQ(board().emptyTiles[tile], covers[tile] == 0) << tile.column << ", " << tile.row;
        }
    }

    CheckedGame game;
};

}  // namespace brisk
