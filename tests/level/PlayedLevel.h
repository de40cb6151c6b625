#pragma once

#include "BoardSketch.h"
#include "drive/LevelBot.h"
#include "level/Board.h"
#include "level/EndGameControler.h"
#include "level/GoalControler.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/SaveData.h"

namespace brisk {

/// A board with one move, (2, 4) down, in its top left corner and room for chance below.
inline const std::string oneMove = "gbr../rrg../...../...../.....";

/// A level from a sketch, in the real scene by itself.
class PlayedLevel : public Harness {
public:
    /// `heading` holds the limit and goal lines, with '/' between them.
    PlayedLevel(std::string heading, const std::string& sketch, std::uint64_t seed = 1)
        : Harness({.seed = seed, .start = LevelAlone(101, Parse(std::move(heading), sketch))}) {}

    LevelBot bot{*this};

    Board& board() const { return Get<Board>(); }
    int Counter() const { return Get<EndGameControler>().CurrentCounterValue(); }
    int Collected() const { return Get<GoalControler>().LevelGoals().front().numberCollected; }
    Preferences& preferences() const { return engine().services().preferences; }
    bool HasLeft() const { return engine().SceneName() == "MainMenu"; }

    /// Waits for the board, and moves.
    void Move(Cell from, Cell to) {
        ASSERT_TRUE(bot.WaitForTurn());
        bot.Make({from, to});
    }
    void MakeTheOneMove() { Move({2, 4}, {2, 3}); }
    void TapCell(Cell cell) { bot.Make({cell, cell}); }
    void TapWhenShown(std::string_view button) {
        WaitUntil([&] { return CanTap(button); }, 120);
        Tap(button);
    }

private:
    static LevelEntry Parse(std::string heading, const std::string& sketch) {
        std::ranges::replace(heading, '/', '\n');
        const ParsedLevel parsed =
            ParseLevelFile(heading + "\ncolours red green blue yellow violet\n" + SketchedLayers(sketch));
        if (!parsed.entry) throw std::invalid_argument(parsed.error);
        return *parsed.entry;
    }
};

}  // namespace brisk
