/*
 * Opens, breaks, curses and removes the items that turn into something else: ruins, chests,
 * baskets, cages and event items. Most methods follow one pattern: copy the tile, tag or level,
 * destroy the item with DestroyMatchesAt, then create what comes out on the same tile. Chests and
 * baskets work on itemToMove, so an item must be selected before they are called. The tag lists in
 * families decide what each thing yields.
 */
#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/views/CastleEffects.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "state/ContentTables.h"
#include "state/GameData.h"
#include "state/UISoundManager.h"

namespace brisk {

// The smallest ruin and an unknown tag both come back unchanged, which ConvertRuins reads as the
// end of the chain. With ruinTags A, B, C, the tag C gives B, and A gives A.
std::string BoardCastle::GetPreviousTag(const std::string& ruinTag) const {
    const auto found = std::ranges::find(families.ruinTags, ruinTag);
    if (found == families.ruinTags.end()) log().Error("Tag not found");
    return found == families.ruinTags.end() || found == families.ruinTags.begin() ? ruinTag : found[-1];
}

std::string BoardCastle::GetRandomGarbageTag() { return random().Pick(families.garbageTags); }
std::string BoardCastle::GetRandomShellTag() { return random().Pick(families.eggShellTags); }

void BoardCastle::ConvertRuins(MoveableInCastle& ruin) {
    const TileCastle tile = ruin.tile;
    const std::string tag = ruin.Tag(), smaller = GetPreviousTag(tag);
    DestroyMatchesAt(ruin, tile);
    PlayRubbleFX(object(), TilePosition(tile));
    // A larger ruin falls into three of the next smaller kind and leaves nothing else; only the
    // smallest goes on to the garbage below.
    if (smaller != tag) return CreateNewMoveables(tile, 3, smaller);

    if (random().Range(0, 10) == 1) CreateNewMoveables(tile, 1, GetRandomShellTag());
    for (const Tags* garbage : {&families.garbBoxTags, &families.garbPlankTags, &families.garbPotTags}) {
        CreateNewMoveables(tile, 1, garbage->front());
    }
}

void BoardCastle::CreateGarbageFromDamagedRuins(TileCastle tile, int damage) {
    PlayRubbleFX(object(), TilePosition(tile));
    // Even a damage of 0 leaves one piece; a damage of 3 leaves three, each with a tag of its own.
    for (int i = 0; i < std::max(damage, 1); ++i) CreateNewMoveables(tile, 1, GetRandomGarbageTag());
}

void BoardCastle::CreateCursedEssenceFromGreyMoveable(TileCastle tile) {
    CreateNewMoveables(tile, 1, families.essenceDarkTags.front());
}

void BoardCastle::CreateBoxFromMerlin(TileCastle tile) { CreateNewMoveables(tile, 1, families.garbBoxTags.front()); }

void BoardCastle::CurseMoveableItem(MoveableInCastle* item, int cursePoints) {
    if (!item) return;
    if (itemToMove == item) CancelSelectAnimation();
    if (!item->IsGrey()) {
        // The total starts afresh only when the item first turns grey. A curse of 3 followed by
        // one of 2 leaves greyPointsOriginal at 5.
        item->greyPointsOriginal = 0;
        item->MakeGrey();
        PlayCurseFX(object(), item->object().Position());
    }
    item->greyPoints += cursePoints;
    item->greyPointsOriginal += cursePoints;
    NoteWork(*item);
}

void BoardCastle::OpenMoveableChest() {
    if (!itemToMove) return;
    const TileCastle tile = itemToMove->tile;
    const int level = itemToMove->levelFurniture;
    DestroyMatchesAt(*itemToMove, tile);
    PlayChestFX(object(), TilePosition(tile));

    constexpr int treasures = 3, randomItems = 20, firstTallLevel = 3;
    const bool isSpread = level >= firstTallLevel;
    CreateNewMoveables(tile, treasures, TreasureTagOfLevel(level), 0, isSpread);
    CreateNewMoveables(tile, 1, GetRandomShellTag(), 0.1f, isSpread);
    // The fourth argument climbs from 0.3 for the first item to 2.2 for the twentieth.
    for (int i = 0; i < randomItems; ++i) {
        CreateNewMoveables(tile, 1, RandomMoveableTagOfLevel(level), 0.3f + 0.1f * static_cast<float>(i), isSpread);
    }
}

void BoardCastle::OpenRoyaleChest() {
    if (!itemToMove) return;
    // The extras come first, because OpenMoveableChest destroys the selected chest whose tile they
    // need.
    for (int i = 0; i < 3; ++i) CreateNewMoveables(itemToMove->tile, 1, RandomMoveableEgg());
    for (int i = 0; i < 2; ++i) CreateNewMoveables(itemToMove->tile, 1, std::string(itemTag::firstChest));
    OpenMoveableChest();
}

std::string BoardCastle::RandomMoveableEgg(std::string_view basketTag) {
    if (basketTag == itemTag::firstBasket) return random().Pick(families.basket01DropTags);
    if (basketTag == itemTag::secondBasket) return random().Pick(families.basket02DropTags);
    return std::string(itemTag::randomEgg);
}

void BoardCastle::OpenMoveableBasket() {
    if (itemToMove) StartRoutine(EmptyBasket(itemToMove));
}

// Takes a Ref because the basket may vanish while the camera is moving; it is tested again after
// the wait, and the tile and position are copied before it.
Routine BoardCastle::EmptyBasket(Ref<MoveableInCastle> basket) {
    const TileCastle tile = basket->tile;
    const Vec2 position = TilePosition(tile);
    cinematics->PlayEpicEffect(2, position, 400);
    while (cinematics->IsWaitingForCamera()) co_await NextFrame();
    if (!basket) co_return;

    constexpr int eggs = 29;
    constexpr float showTime = 0.1f * eggs + 0.5f;
    for (int number = 1; number <= eggs; ++number) {
        // The egg is chosen now, while the basket still exists to give its tag. The deliveries run
        // from 0.1 to 2.9 seconds, after the basket has been destroyed, so they capture values
        // only.
        DeliverAfter(0.1f * static_cast<float>(number), [this, tile, egg = RandomMoveableEgg(basket->Tag())] {
            CreateNewMoveableNear(tile, egg, {.isSpread = true});
            TryAddTagInCollection(egg);
        });
    }
    // At 3.4 seconds, half a second after the last egg, so that the save includes all 29.
    DeliverAfter(showTime, [this, position, score = basket->score] {
        AddScore(score, position);
        gameData->SaveMoveables();
    });
    DestroyMatchesAt(*basket, tile);

    uiSoundManager->CreatureAppearLoop();
    const Ref<Object> glow = AddEpicSpawnFX(object(), position);
    co_await Seconds(showTime);
    FadeAway(*glow);
    uiSoundManager->CreatureAppearLoop();
}

void BoardCastle::OpenMoveableCage(MoveableInCastle* prison) {
    if (!prison) return;
    const TileCastle tile = prison->tile;
    // Looked up before the cage is destroyed, since its tag is the key. A cage without an entry
    // opens empty.
    const auto prisoner = families.prisoners.find(prison->Tag());
    DestroyMatchesAt(*prison, tile);
    CancelSelectAnimation();
    PlayChestFX(object(), TilePosition(tile));
    if (prisoner != families.prisoners.end()) {
        CreateNewCreatures(tile, 1, prisoner->second.creatureTag, prisoner->second.noDelay);
    }
    gameData->SaveMoveables();
}

// Never ends by itself. Every 3.3 seconds one egg in an open room shakes, and a round without eggs
// just waits.
Routine BoardCastle::ShakeEggs() {
    while (true) {
        ItemGroup eggs = AllItems();
        std::erase_if(eggs, [this](const MoveableInCastle* item) {
            return StateAt(item->tile) < RoomState::open || !families.IsEgg(item->Tag());
        });
        if (!eggs.empty()) engine().effectsRandom().Pick(eggs)->ShakeEgg();
        co_await Seconds(3.3);
    }
}

void BoardCastle::ShakeCages() {
    for (MoveableInCastle* item : AllItems()) item->ShakePrison();
}

// Returns the sale value of what was removed, not the count: four items worth 25 give 100. Paying
// it out is left to the caller.
int BoardCastle::CleanUpEventMoveables(const std::string& tag) {
    int removed = 0;
    for (MoveableInCastle* item : AllItems()) {
        if (item->Tag() != tag) continue;
        DestroyMatchesAt(*item, item->tile);
        ++removed;
    }
    if (removed == 0) return 0;
    gameData->SaveMoveables();
    return removed * Tables().moveables.GetSellSC(tag);
}

}  // namespace brisk
