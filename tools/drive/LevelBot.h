#pragma once

#include <functional>

#include "drive/Harness.h"
#include "drive/LevelStrategy.h"
#include "platform/services/Random.h"

namespace brisk {

class Board;

/// For `HarnessOptions::start`: the level with that index and nothing else, which is the quickest way to play many.
/// Leaving it leads to an empty "MainMenu". A draft is played in place of the level's file.
std::function<void(Engine&)> LevelAlone(int index, std::optional<LevelEntry> draft = {});

/// Goes from the castle, or from the first scene, straight into the level with that index, without the pre-level
/// panel and without spending a life, and waits until it has been built.
void EnterLevel(Harness& game, int index);

/// The middle of a cell on the screen.
Vec2 CellPoint(const Harness& game, Cell cell);

struct LevelResult {
    bool won = false;
    int movesMade = 0;
    int counterLeft = 0;  ///< moves or seconds, when the last move had played out
    int collected = 0;    ///< toward the first goal
};

/// Plays a level as a player would who pays for nothing: no spell but a guided one, no continue, no video.
class LevelBot {
public:
    enum class Style { goalSeeking, random };

    explicit LevelBot(Harness& game, Style style = Style::goalSeeking, std::uint64_t seed = 1)
        : game(game), style(style), chance(seed) {}

    /// From wherever the level stands to its end and out of its scene. Throws `DriveError` when it cannot go on.
    LevelResult PlayLevel();
    /// The same, but it stops as soon as the level is won or lost.
    LevelResult PlayUntilDecided();

    /// Lets time pass and closes dialogs until the board takes a move (true) or the level is decided (false).
    bool WaitForTurn();
    void Make(LevelMove move);
    void MakeNextMove();

    double thinkSeconds = 1.5;  ///< before each move against the clock
    bool skipsWinAnimation = true;
    std::function<void(const Board&)> beforeEachMove;

private:
    void MakeGuidedMove();
    void CloseWhatHoldsPlayUp();
    void Leave();

    Harness& game;
    Style style;
    Random chance;
};

}  // namespace brisk
