#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/kit/Kit.h"

namespace brisk {

class CreatureInstPanel;
struct Hud;

/// The list of the player's creatures, and the badge on its button.
class CreaturePanelManager final : public Component {
public:
    explicit CreaturePanelManager(const Hud& hud);

    /// Sorts the roster by tag and shows a row for each creature.
    void OpenCreaturePanel();
    bool IsOpen() const { return creaturePanel.root->IsActiveSelf(); }
    /// Brings the badge up to date.
    void UpdateListOfItems();
    /// The first such button that a row shows, or none.
    Object* FindMergeButton() const;
    Object* FindWakeButton() const;

    const kit::Page creaturePanel;

private:
    void OnFirstRun() override;
    Routine ShowFirstBadge();
    void RemoveCreatureInstances();
    void PlaceCreatureInstances();

    const kit::Badge creatureButtonBadgeRed, creatureButtonBadgeYellow;
    const Ref<ScrollList> list;
    std::vector<Ref<CreatureInstPanel>> creatureInstaces;
};

}  // namespace brisk
