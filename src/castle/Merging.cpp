/*
 * Finds groups of alike items and exchanges them for what they merge into. CheckMatchesNear
 * gathers the group without changing anything; ConvertMatches then decides whether it is large
 * enough and has a successor, clears the old items and hands out new items or creatures. Surplus
 * items come back a little later through RestoreOldMoveables.
 */
#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/rules/Buildings.h"
#include "castle/rules/MergeRules.h"
#include "castle/views/CastleEffects.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "state/ContentTables.h"
#include "state/GameData.h"
#include "state/UISoundManager.h"

namespace brisk {

BoardCastle::ItemGroup BoardCastle::CheckMatchesNear(MoveableInCastle& item, TileCastle tile) const {
    ItemGroup group{&item};
    // The group is its own queue: items found are appended and searched in turn. An index is used
    // because appending may move the vector's storage.
    for (std::size_t next = 0; next < group.size(); ++next) {
        // The first item is searched from the given tile, not its own, so a drop can be tried
        // before the item lands.
        const TileCastle from = next == 0 ? tile : group[next]->tile;
        const auto [sizeX, sizeY] = group[next]->size;
        // Steps are as long as the item's sides, so they reach the anchors of alike items lying
        // flush with it. An item of 2 by 1 at (4, 4) looks at (4, 5), (6, 4), (4, 3) and (2, 4).
        for (TileCastle step : {TileCastle{0, sizeY}, {sizeX, 0}, {0, -sizeY}, {-sizeX, 0}}) {
            MoveableInCastle* neighbour = allBoardItems.At(from + step);
            // Curses and ruins aren't asked about, so a cursed neighbour with the same tag joins
            // the group.
            if (!neighbour || neighbour->Tag() != item.Tag() || IsTileLocked(neighbour->tile)) continue;
            if (std::ranges::count(group, neighbour) == 0) group.push_back(neighbour);
        }
    }
    return group;
}

bool BoardCastle::ConvertMatches(TileCastle centre, const ItemGroup& group) {
    const int count = static_cast<int>(group.size());
    if (count < smallestMerge || !HasNextTag(group.front()->Tag())) return false;
    // A copy, because the items that own the tag are destroyed below.
    const std::string tag = group.front()->Tag();
    // Picked once, as the pick is random and all the upgraded items should be alike.
    const std::string next = GetNextTag(tag);

    if (Save().tutorialStep == 1) {
        tutorial->StopPointing();
        Save().tutorialStep = 2;
        gameData->SaveData();
        tutorial->UpdateTutorialSteps();
    }
    uiSoundManager->MergeSound();
    // The tiles are released before anything new is created, which makes room for the results.
    for (MoveableInCastle* item : group) DestroyMatchesAt(*item, centre);
    PlayMergeFX(object(), TilePosition(centre), count >= bonusMerge);
    quests->IncrementDailyQuest(QuestType::MergeDaily);
    if (count >= bonusMerge) ShowMatchFiveText();

    const MergeYield yield = YieldOf(count);
    RestoreOldMoveables(centre, yield.returned, tag);
    const auto event = events->CurrentEvent();
    if (event && event->isMergePhase && tag != itemTag::superEgg) {
        if (IsEggMatch(tag)) log().Info("Event is ON, give box");
        if (Tables().moveables.GivesEventItems(tag)) {
            // Event items come on top of the usual result, which still follows below.
            CreateNewMoveables(centre, yield.upgraded, families.eventMergeTags.front());
        }
    }
    if (IsEggMatch(tag)) {
        HatchEggs(centre, tag, next, yield.upgraded);
    } else {
        CreateNewMoveables(centre, yield.upgraded, next);
    }
    return true;
}

void BoardCastle::HatchEggs(TileCastle centre, const std::string& tag, std::string creatureTag, int count) {
    if (tag == itemTag::superEgg) {
        constexpr int broods = 14;
        // Each round picks its own tag, so the broods can differ. This branch returns before the
        // event bonus.
        for (int i = 0; i < broods; ++i) CreateNewCreatures(centre, count, RandomCreatureTagOfLevel(1), false);
        return;
    }
    if (tag == itemTag::randomEgg) {
        const bool isEarly = StateOfRoom(milestoneRoom::firstCampaign) < RoomState::open;
        creatureTag = isEarly ? itemTag::firstMage : random().Pick(families.luckyEggDropTags);
    }
    const auto event = events->CurrentEvent();
    if (event && event->isHatchPhase && event->giveExtraCreature && event->eventEggTag == tag) {
        ShowBonusCreatureText();
        // One more for the whole merge, not for each egg: 2 creatures become 3.
        ++count;
    }
    CreateNewCreatures(centre, count, creatureTag, false);
}

void BoardCastle::RestoreOldMoveables(TileCastle tile, int oldItems, const std::string& tag) {
    // The tag is copied into the callback, which runs after the caller's string is gone. The save
    // is made even when no item comes back, so the merge itself is recorded.
    DeliverAfter(0.5f, [=, this] {
        for (int i = 0; i < oldItems; ++i) CreateNewMoveableNear(tile, tag);
        gameData->SaveMoveables();
    });
}

void BoardCastle::DestroyMatchesAt(MoveableInCastle& item, TileCastle centre) {
    if (itemToMove == &item) CancelSelectAnimation();
    PlayRemovalFX(object(), item.view, TilePosition(centre));
    // Without this the board would go on treating the tiles as taken after the object is
    // destroyed.
    item.ReleaseOccupiedTiles();
    item.object().Destroy();
}

bool BoardCastle::HasNextTag(const std::string& tag) const {
    const auto results = MergeResultsOf(tag, families, Tables().moveables.dataMoveables, events->CurrentEvent());
    return results && !results->empty();
}

std::string BoardCastle::GetNextTag(const std::string& tag) {
    const auto results = MergeResultsOf(tag, families, Tables().moveables.dataMoveables, events->CurrentEvent());
    // No result list means an unknown tag, an empty one means the end of a chain. Only the first
    // is logged; both give the tag back unchanged.
    if (!results) log().Error("Tag not found = " + tag);
    return results && !results->empty() ? random().Pick(*results) : tag;
}

std::string BoardCastle::RandomMoveableTagOfLevel(int level) {
    const Tags pool = RandomPool(Tables().moveables.dataMoveables, level, itemTag::plainChair);
    return random().Pick(pool);
}

std::string BoardCastle::TreasureTagOfLevel(int level) const {
    return Tables().moveables.GetTagByTypeAndLevel("Treasures", level);
}

std::string BoardCastle::RandomCreatureTagOfLevel(int level) {
    const Tags pool = RandomPool(Tables().creatures.dataCreatures, level, itemTag::firstMage);
    return random().Pick(pool);
}

}  // namespace brisk
