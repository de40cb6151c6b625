/*
 * Keeps one item selected in itemToMove and shows what letting it go at its tempTile would do.
 * UpdateSelection derives the marker, the merge preview and the mark on the item beneath from that
 * state, so it has to run after each change of selection, tile or rotation.
 */
#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/rules/MergeRules.h"
#include "castle/views/CastleEffects.h"
#include "platform/engine/Animator.h"

namespace brisk {

void BoardCastle::StartSelectAnimation(MoveableInCastle& item) {
    if (itemToMove) CancelSelectAnimation();
    itemToMove = item;
    item.view.animator->SetFlag("isSelected", true);
    itmeSelection->Show();
    UpdateSelection();
}

void BoardCastle::CancelSelectAnimation() {
    // The selection is emptied first, so the UpdateSelection below finds no item and clears the
    // preview and the mark beneath.
    if (MoveableInCastle* item = std::exchange(itemToMove, nullptr)) {
        item->isTappedOnce = false;
        item->view.animator->SetFlag("isSelected", false);
        if (item->isMoving) {
            item->LetGo();
            EndMovingObject();
        }
    }
    itmeSelection->Hide();
    UpdateSelection();
    panels->HideItemInfoPanel();
}

void BoardCastle::UpdateSelection() {
    MoveableInCastle* item = itemToMove;
    MoveableInCastle* beneath = item ? allBoardItems[item->tempTile].Get() : nullptr;
    if (itemNotAlone) itemNotAlone->SetNotAlone(false);
    // An item still over its own tile finds itself there, which does not count as company.
    itemNotAlone = beneath == item ? nullptr : beneath;
    if (itemNotAlone) itemNotAlone->SetNotAlone(true);
    if (!item) return PreviewMerge({});

    const bool canMerge = item->hitPoints == 0 && HasNextTag(item->Tag());
    ItemGroup group = canMerge ? CheckMatchesNear(*item, item->tempTile) : ItemGroup{};
    const bool wouldMerge = std::ssize(group) >= smallestMerge;
    PreviewMerge(wouldMerge ? group : ItemGroup{});

    // Without a merge the marker covers just the selected item's own tiles.
    if (!wouldMerge) group = {item};
    std::vector<Vec2> tiles;
    for (const MoveableInCastle* marked : group) {
        for (TileCastle tile : TileBlock{marked->tempTile, marked->size}) tiles.push_back(TilePosition(tile));
    }
    LaySelectionMarker(*itmeSelection, tiles, wouldMerge);
}

void BoardCastle::PreviewMerge(const ItemGroup& group) {
    for (MoveableInCastle* item : potentialMatches) {
        // An item that is in the new group as well is not stopped, and an entry whose item is gone
        // is skipped.
        if (!item || std::ranges::count(group, item) > 0) continue;
        item->isHighlightedPotentialMatch = false;
        item->StopRiseandShine();
    }
    potentialMatches.assign(group.begin(), group.end());
    for (MoveableInCastle* item : group) {
        item->isHighlightedPotentialMatch = true;
        item->RiseandShine();
    }
}

void BoardCastle::ShowItemInfoPanel(const MoveableInCastle& item) { panels->UpdateItemInfoPanel(item.Tag()); }

}  // namespace brisk
