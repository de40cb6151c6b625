#pragma once

#include <memory>

#include "meta/creatures/CreatureRow.h"
#include "platform/engine/Component.h"

namespace brisk {

class BoardCastle;
class GameStartManager;
struct Creature;

/// One row of the creatures panel. It follows its creature's energy or sleep for as long as it is shown.
class CreatureInstPanel final : public Component {
public:
    CreatureInstPanel(std::shared_ptr<Creature> creature, CreatureRow view, BoardCastle& board,
                      GameStartManager& controller);

    const std::shared_ptr<Creature> creature;
    const CreatureRow view;

private:
    void OnCreate() override;
    void OnFrame() override { UpdateWakeStatus(); }
    bool CanMergeCreatures() const;
    bool IsCreatureAwake() const;
    void UpdateWakeStatus();
    void MergeCreatures();
    void WakeUpCreature();
    void OpenCollectionPanel();

    Ref<BoardCastle> boardCastle;
    Ref<GameStartManager> gameStartManager;
};

}  // namespace brisk
