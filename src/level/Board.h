#pragma once

#include <optional>

#include "level/rules/Matching.h"
#include "level/rules/Swapping.h"
#include "platform/engine/Component.h"

namespace brisk {

class BoardView;
class EndGameControler;
class FindMatches;
class HintControler;
class SoundManager;

enum class GameState {
    boardLocked,     ///< a turn is under way, or a spell waits for its target
    boardAvailable,  ///< the player may move
    castingSpell,
    win,
    lose,
    pause,  ///< play has not begun, or a panel holds it up
};

/// A match-three level's board: owns the grids, and decides when the rules act on them.
/// A turn runs from a swap, tap or cast through destruction, fall, refill and slide, again while matches come, to the
/// spreading of blockers and the check for a move.
class Board final : public Component {
public:
    static constexpr std::string_view objectTag = "Board";
    static constexpr int campaignLength = 200;  ///< after its last level the campaign starts over

    // The level (Board.cpp).
    int level = 101;  ///< index in the level list
    /// Set while the scene is built, this is played in place of the list's level.
    std::optional<LevelEntry> sceneLevel;
    const Level& LevelData() const { return entry.level; }
    /// Null for a level without a guided move.
    const TutorialLevel* Tutorial() const { return entry.tutorial ? &*entry.tutorial : nullptr; }
    BoardGrids& Grids() { return grids; }
    const BoardGrids& Grids() const { return grids; }
    /// The game's own chance, in the form that the rules take.
    Dice GameDice() const;

    /// Shows the goals, places the power-ups brought from the castle, and frees the board.
    void StartGameplay();
    bool isNewTutorial = true;  ///< cleared when the level is replayed, which leaves out a guided spell
    /// The guided move, while it is still to be made.
    std::optional<GuidedMove> tutorialMove;

    // The state (Board.cpp).
    /// The pause panel lies over the state without changing it, so a turn that runs on behind it loses nothing.
    GameState CurrentState() const;
    void SetState(GameState state) { currentState = state; }
    bool isPausePanelOpen = false;
    /// Available, and with moves or time left.
    bool AcceptsMove() const;
    bool IsShuffling() const { return isShuffling; }
    bool isRefillFinished = false;  ///< a turn has ended while the level is won

    // Moves (Moves.cpp).
    /// Swaps the piece with its neighbour, if nothing forbids it, and begins the turn.
    void MovePieces(Cell from, Cell direction);
    /// Sets off the power-up in the cell, if there is one that a tap can.
    void TapPiece(Cell cell);

    // The turn (Turn.cpp).
    /// Destroys what is marked, places the power-ups earned, and runs the cascade to the turn's end.
    void DestroyMatches();
    /// Puts a power-up in the place of the cell's piece, between the destruction and the fall.
    void ReplaceWithPowerUp(Piece kind, Cell cell);
    /// Deals the pieces anew until there is a move, and ends the turn. The board takes no input meanwhile.
    void ShuffleBoard(bool hasDelays);

    // Pace. The scene sets these.
    float refillWaitSeconds = 0.5f;
    float decreaseRowWaitSeconds = 0.25f;
    float crystalsMovementSpeed = 0.4f;  ///< times the cell size: the share of its way that a piece goes in a frame
    int offSet = 0;                      ///< rows above the board from which new crystals start
    float blinkDelay = 0;                ///< seconds between two glints on the crystals; 0 for none

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;

    void PickLevel();
    void SetUp();
    void MovePiece(Dot& dot);
    Routine StartGameplayCo();
    Routine PlaceBroughtPowerUps();
    Routine BlinkRandomCrystal();
    /// Makes the board available, unless the level has ended or is held up.
    void Release();

    Routine CheckMoveCo(Cell from, Cell to);

    Routine PlacePowerUp(Piece kind, Cell cell);
    Routine DecreaseRowCo();
    Routine CrystalSlideDiagonal();
    Routine ReFillBoardCo();
    Routine ShuffleBoardCo(bool hasDelays);
    bool FindAMoveWithFreshCrystals();
    bool HasMatchesOrSquares();
    void EndTurn();

    LevelEntry entry;
    BoardGrids grids;
    GameState currentState = GameState::boardAvailable;
    SwipedPieces swiped;
    bool isTurnRunning = false;
    bool isShuffling = false;

    Ref<BoardView> view;
    Ref<FindMatches> findMatches;
    Ref<HintControler> hintControler;
    Ref<EndGameControler> endGameControler;
    Ref<SoundManager> soundManager;
};

}  // namespace brisk
