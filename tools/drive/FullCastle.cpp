/*
 * Fills the castle by editing the save record of a freshly launched game, before the castle scene
 * is entered. It takes two rounds: the first empties the castle so that its free tiles can be
 * listed, and the second stores the new items and creatures.
 */
#include "drive/FullCastle.h"

#include "castle/BoardCastle.h"
#include "drive/Harness.h"
#include "platform/services/Random.h"
#include "state/ContentTables.h"
#include "state/SaveData.h"

namespace brisk {

void FillCastle(Harness& game, int itemCount, int creatureCount) {
    constexpr int kTutorialSkipped = 100;
    game.save().tutorialStep = kTutorialSkipped;
    game.EnterCastle();
    game.Restart();
    std::ranges::fill(game.save().roomStates, RoomState::open);
    StoreItems(game.save(), {});
    game.EnterCastle();

    const BoardCastle& board = game.Get<BoardCastle>();
    std::vector<TileCastle> free;
    for (TileCastle tile : board.AllTiles()) {
        if (board.HasSpaceFor({tile, {}})) free.push_back(tile);
    }
    if (std::ssize(free) < itemCount + creatureCount) {
        throw DriveError("the castle has only " + std::to_string(free.size()) + " free tiles");
    }
    Random random(1);
    // Items take the front of this one shuffled list and creatures the stretch after it, so no two
    // share a tile: 3 items and 2 creatures use entries 0 to 2 and 3 to 4. The fixed seed makes
    // the layout repeatable.
    random.Shuffle(free);

    std::vector<DataMoveable> kinds = board.Tables().moveables.dataMoveables;
    // A kind must cover one tile, since each entry in `free` stands for just one.
    std::erase_if(kinds, [](const DataMoveable& kind) { return !kind.isInRandomPull || kind.sizeX * kind.sizeY != 1; });
    std::vector<SavedItem> items;
    items.reserve(itemCount);
    for (int i = 0; i < itemCount; ++i) items.push_back({random.Pick(kinds).tag, free[i].column, free[i].row});
    std::vector<SavedCreature> creatures;
    for (int i = itemCount; i < itemCount + creatureCount; ++i) {
        const DataCreature& kind = random.Pick(board.Tables().creatures.dataCreatures);
        creatures.push_back({kind.tag, false, free[i].column, free[i].row, kind.actionPoints});
    }

    game.Restart();
    StoreItems(game.save(), items);
    StoreCreatures(game.save(), creatures);
    game.EnterCastle();
}

}  // namespace brisk
