#pragma once

#include "platform/engine/Component.h"
#include "platform/kit/Kit.h"

namespace brisk {

struct Hud;

/// The list of the player's creatures, and the badge on its button.
class CreaturePanelManager final : public Component {
public:
    explicit CreaturePanelManager(const Hud& hud);

    void OpenCreaturePanel();
    void UpdateListOfItems();

private:
    kit::Page creaturePanel;
};

}  // namespace brisk
