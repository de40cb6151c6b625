#include "meta/creatures/CreaturePanelManager.h"

#include "meta/GameStartManager.h"
#include "platform/engine/Engine.h"

namespace brisk {

CreaturePanelManager::CreaturePanelManager(const Hud& hud)
    : creaturePanel(
          kit::AddPage(*hud.panels, "CreaturePanel", hud.panels->engine().Tr("Creatures"), hud.pageTopMargin)) {}

void CreaturePanelManager::OpenCreaturePanel() { Find<GameStartManager>()->ShowPanel(*creaturePanel.root); }

void CreaturePanelManager::UpdateListOfItems() {}

}  // namespace brisk
