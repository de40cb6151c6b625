/*
 * Declares the listener that the board attaches to its grids; the handlers are private because
 * calls reach them through the BoardListener interface.
 */
#pragma once

#include "level/rules/BoardGrids.h"
#include "platform/engine/Component.h"

namespace brisk {

class BoardView;
class FindMatches;
class GoalControler;
class SoundManager;

/// Turns what the rules do to the board into pictures, sounds and progress on the goals.
class BoardReporter final : public Component, public BoardListener {
    // Finds its partners here, not in OnFirstRun, because Board attaches it in its own first run
    // and may shuffle right afterwards.
    void OnCreate() override;

    void OnPieceAdded(const Dot& dot) override;
    void OnPieceRemoved(const Dot& dot) override;
    void OnPieceDestroyed(const Dot& dot) override;
    void OnCoatBroken(const Dot& dot, TileType coat) override;
    void OnPieceWaxed(const Dot& dot) override;
    void OnTileSpread(const Tile& tile) override;
    void OnTileHit(const Tile& tile) override;
    void OnTileDestroyed(const Tile& tile) override;
    // The only report with a dot that may be changed.
    void OnPowerUpHit(Dot& dot) override;

    void Count(std::string_view tag, Vec2 position);

    Ref<BoardView> view;
    Ref<FindMatches> findMatches;
    Ref<GoalControler> goalControler;
    Ref<SoundManager> soundManager;
};

}  // namespace brisk
