/*
 * Lists the player's creatures in a scrolling page and lights a badge when enough of them share a
 * tag to merge. Opening the page sorts the board's own roster, destroys the old rows and builds
 * one new row per creature. The badge is worked out separately from the roster, so it can be
 * updated while the page is closed.
 */
#include "meta/creatures/CreaturePanelManager.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "castle/BoardCastle.h"
#include "castle/creatures/rules/CreatureRules.h"
#include "castle/rules/MergeRules.h"
#include "meta/GameStartManager.h"
#include "meta/creatures/CreatureInstPanel.h"
#include "platform/engine/Engine.h"

namespace brisk {
namespace {

// The member pointer picks which button to look for, so the merge and wake searches share one
// loop. Empty references are skipped, and rows are tried from the top of the list down.
Object* FirstShown(const std::vector<Ref<CreatureInstPanel>>& rows, kit::TextButton CreatureRow::*button) {
    for (const CreatureInstPanel* row : rows) {
        if (row && (row->view.*button).root->IsActiveSelf()) return (row->view.*button).root;
    }
    return nullptr;
}

}  // namespace

CreaturePanelManager::CreaturePanelManager(const Hud& hud)
    : creaturePanel(
          kit::AddPage(*hud.panels, "CreaturePanel", hud.panels->engine().Tr("Creatures"), hud.pageTopMargin)),
      creatureButtonBadgeRed(hud.creatureButtonBadgeRed),
      creatureButtonBadgeYellow(hud.creatureButtonBadgeYellow),
      list(kit::AddBox(*creaturePanel.body, "CreatureList", kit::Fill(0, 8, 0, 8)).Add<ScrollList>()) {}

void CreaturePanelManager::OnFirstRun() { StartRoutine(ShowFirstBadge()); }

Routine CreaturePanelManager::ShowFirstBadge() {
    co_await Seconds(0.1);
    UpdateListOfItems();
}

void CreaturePanelManager::UpdateListOfItems() {
    const BoardCastle* board = FindAny<BoardCastle>();
    // Without a board both badges stay as they were.
    if (!board) return;
    // Counted by tag in one pass, since a crowded roster would otherwise be walked once for each of its creatures.
    std::map<std::string_view, int> alike;
    // The keys are views into the creatures' own tags, so the map must not outlive the roster or
    // see it change.
    for (const auto& creature : board->creatures) ++alike[creature->creatureTag];
    int most = 0;
    // The largest merge that a single tag allows decides the badge; creatures of different tags do
    // not add up.
    for (const auto& entry : alike) most = std::max(most, MergeCountOf(entry.second));
    creatureButtonBadgeYellow.root->SetActive(most == smallestMerge);
    creatureButtonBadgeRed.root->SetActive(most == bonusMerge);
}

void CreaturePanelManager::OpenCreaturePanel() {
    FindAny<GameStartManager>()->ShowPanel(*creaturePanel.root);
    // Reorders the board's roster itself, not a copy. Creatures of one tag end up side by side and
    // keep their order among themselves.
    std::ranges::stable_sort(FindAny<BoardCastle>()->creatures, {}, &Creature::creatureTag);
    RemoveCreatureInstances();
    PlaceCreatureInstances();
}

void CreaturePanelManager::RemoveCreatureInstances() {
    list->Content().DestroyChildren();
    // Emptied along with the rows, since its size numbers the next row: numbering starts again at
    // 0.
    creatureInstaces.clear();
}

void CreaturePanelManager::PlaceCreatureInstances() {
    BoardCastle& board = *FindAny<BoardCastle>();
    GameStartManager& controller = *FindAny<GameStartManager>();
    const float margin = IsTallScreen(engine().ScreenSize()) ? 100 : 0;
    // Four creatures need 4 * 155 = 620 units, or 720 on a tall screen. The pitch must be the one
    // BuildCreatureRow places rows by, or the last rows would not fit the content.
    list->Content().SetHeight(margin + creatureRowPitch * static_cast<float>(board.creatures.size()));
    list->ScrollTo(0);
    for (const auto& creature : board.creatures) {
        const CreatureRow row = BuildCreatureRow(list->Content(), static_cast<int>(creatureInstaces.size()),
                                                 board.CanMergeCreatures(creature->creatureTag));
        creatureInstaces.emplace_back(row.root->Add<CreatureInstPanel>(creature, row, board, controller));
    }
}

Object* CreaturePanelManager::FindMergeButton() const {
    return FirstShown(creatureInstaces, &CreatureRow::mergeButton);
}
Object* CreaturePanelManager::FindWakeButton() const { return FirstShown(creatureInstaces, &CreatureRow::wakeButton); }

}  // namespace brisk
