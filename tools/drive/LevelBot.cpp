/*
 * Plays match levels through the harness, using touches on cells and buttons. A level is entered
 * from the castle or set up alone, and then the bot alternates between waiting for its turn and
 * making one move until the level is decided. The result is read while the level's scene still
 * exists, and after that the bot taps its way out. Waits and moves are bounded, and running out of
 * either ends in a `DriveError` that describes the board.
 */
#include "drive/LevelBot.h"

#include <fmt/format.h>

#include "level/Board.h"
#include "level/EndGameControler.h"
#include "level/GameplayFadeIn.h"
#include "level/GoalControler.h"
#include "level/LevelScene.h"
#include "level/Spells.h"
#include "meta/GameStartManager.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/GameData.h"

namespace brisk {
namespace {

constexpr double kPatienceSeconds = 240;
constexpr int kMostMoves = 2000;
constexpr double kGlanceSeconds = 0.5;  ///< between two looks for a button

bool IsInLevel(const Harness& game) { return game.engine().SceneName() == "Gameplay"; }

// Being `[[noreturn]]`, it lets `WaitForTurn` end in a call to it without returning a value.
[[noreturn]] void Stall(const Harness& game, std::string_view problem) {
    const Board& board = game.Get<Board>();
    throw DriveError(fmt::format("level {}: {}; the board's state is {}, and within reach are: {}", board.level,
                                 problem, static_cast<int>(board.CurrentState()), fmt::join(game.Buttons(), ", ")));
}

}  // namespace

std::function<void(Engine&)> LevelAlone(int index, std::optional<LevelEntry> draft) {
    // Index and draft are captured by value, since the harness calls this again at each launch,
    // long after `LevelAlone` has returned.
    return [index, draft](Engine& engine) {
        engine.services().preferences.SetInt("CurrentLevel", index);
        engine.Create("GameData").Add<GameData>();
        engine.DefineScene("Gameplay", [draft](Engine& building) {
            BuildLevelScene(building);
            // The draft is handed over once the scene is built and the board exists. An empty one
            // is assigned just the same.
            building.FindAny<Board>()->sceneLevel = draft;
        });
        engine.DefineScene("MainMenu", [](Engine&) {});
        engine.LoadScene("Gameplay");
    };
}

void EnterLevel(Harness& game, int index) {
    if (IsInLevel(game)) throw DriveError("a level is running already");
    if (game.engine().SceneName() != "MainMenu") game.EnterCastle();
    // The castle has a `GameStartManager`, which leads into the level by its own animation. The
    // empty menu of `LevelAlone` has none, so there the preference is set and the scene loaded
    // directly.
    if (auto* castle = game.engine().Find<GameStartManager>()) {
        castle->CloudsCloseAnimation(index);
    } else {
        game.engine().services().preferences.SetInt("CurrentLevel", index);
        game.engine().LoadScene("Gameplay");
    }
    if (!game.WaitUntil([&] { return IsInLevel(game); })) throw DriveError("the level did not load");
    game.Frame();
}

Vec2 CellPoint(const Harness& game, Cell cell) {
    if (!IsInLevel(game)) throw DriveError("cells are in levels, and none is running");
    const BoardGrids& grids = game.Get<Board>().Grids();
    if (!grids.Contains(cell)) throw DriveError(fmt::format("the board has no cell {} {}", cell.column, cell.row));
    return game.ToScreen(grids.CentreOf(cell));
}

LevelResult LevelBot::PlayLevel() {
    const LevelResult result = PlayUntilDecided();
    Leave();
    return result;
}

LevelResult LevelBot::PlayUntilDecided() {
    if (!IsInLevel(game)) throw DriveError("no level is running");
    LevelResult result;
    const Board& board = game.Get<Board>();
    while (WaitForTurn()) {
        // Outside levels that count moves, the bot first spends its thinking time. If the board
        // stops taking moves meanwhile, the turn is waited for afresh, as the level may have
        // ended.
        if (board.LevelData().endGameRequirements.gameType != GameType::Moves) {
            game.WaitUntil([&] { return !board.AcceptsMove(); }, thinkSeconds);
            if (!board.AcceptsMove()) continue;
        }
        if (beforeEachMove) beforeEachMove(board);
        MakeNextMove();
        // The 2001st move stalls, so a level whose counter never runs down cannot keep the bot
        // forever.
        if (++result.movesMade > kMostMoves) Stall(game, "the moves do not count");
    }

    // Read before `Leave`, as these objects belong to the level's scene. `front` needs the level
    // to have at least one goal.
    result.won = board.CurrentState() == GameState::win;
    result.counterLeft = game.Get<EndGameControler>().CurrentCounterValue();
    result.collected = game.Get<GoalControler>().LevelGoals().front().numberCollected;
    return result;
}

bool LevelBot::WaitForTurn() {
    if (!IsInLevel(game)) return false;
    if (game.engine().SceneIsNew()) game.Frame();
    const Board& board = game.Get<Board>();
    const GameplayFadeIn& flow = game.Get<GameplayFadeIn>();
    const EndGameControler& end = game.Get<EndGameControler>();
    const auto isDecided = [&] {
        return board.CurrentState() == GameState::win || board.CurrentState() == GameState::lose || end.HasEnded() ||
               flow.IsLeaving();
    };
    // Up to 480 looks of half a second each. A dialog is dealt with only after a look in which the
    // board neither came free nor was decided.
    for (double waited = 0; waited < kPatienceSeconds; waited += kGlanceSeconds) {
        // If both hold at once, the decision wins and no further move is made.
        if (game.WaitUntil([&] { return isDecided() || board.AcceptsMove(); }, kGlanceSeconds)) return !isDecided();
        CloseWhatHoldsPlayUp();
    }
    Stall(game, "the board never came free");
}

void LevelBot::CloseWhatHoldsPlayUp() {
    const Board& board = game.Get<Board>();
    if (game.Get<Spells>().IsWaitingForTarget()) {
        if (board.tutorialMove) return MakeGuidedMove();
        return game.Tap("Spell1");
    }
    if (board.CurrentState() != GameState::pause) return;
    for (const std::string& name : game.Buttons())
        if (name.find("Dialog") != name.npos || name.ends_with("Close") || name == "SavingFailsOK")
            return game.Tap(name);
}

void LevelBot::MakeNextMove() {
    const Board& board = game.Get<Board>();
    // A guided move comes before either style, so the bot's own choice is not tried while one is
    // set.
    if (board.tutorialMove) return MakeGuidedMove();

    std::optional<LevelMove> move;
    if (style == Style::goalSeeking)
        move = BestMove(board.Grids(), game.Get<GoalControler>().LevelGoals(),
                        board.LevelData().endGameRequirements.gameType);
    else if (std::vector<LevelMove> moves = LegalMoves(board.Grids()); !moves.empty())
        move = chance.Pick(moves);
    if (!move) Stall(game, "there is no move");
    Make(*move);
    // An accepted move makes the board busy by the time `Make` returns. One still open to moves
    // has therefore ignored the swipe.
    if (board.AcceptsMove()) Stall(game, "a move was refused");
}

void LevelBot::MakeGuidedMove() {
    const Board& board = game.Get<Board>();
    const GuidedMove guided = *board.tutorialMove;
    // Zero stands for no spell, and 2 would tap "Spell2". The tap is left out when a spell already
    // waits for its target, as it does when `CloseWhatHoldsPlayUp` calls this.
    if (guided.spell != 0) {
        if (!game.Get<Spells>().IsWaitingForTarget()) game.Tap(fmt::format("Spell{}", guided.spell));
        game.Wait(0.2);
    }
    // Without a passive item both ends are the same cell, which `Make` turns into a tap.
    Make({guided.item, guided.passiveItem.value_or(guided.item)});
    if (board.tutorialMove) Stall(game, "the guided move was refused");
}

void LevelBot::Make(LevelMove move) {
    game.Press(CellPoint(game, move.from));
    if (move.to != move.from) game.MoveTo(CellPoint(game, move.to));
    game.Release();
    game.Frame();
}

void LevelBot::Leave() {
    std::vector<std::string_view> waysOut{"LevelGemsClose", "WinContinue", "LoseOK", "CoinLevelOK"};
    if (skipsWinAnimation) waysOut.push_back("WinSkip");
    for (double waited = 0; waited < kPatienceSeconds; waited += kGlanceSeconds) {
        if (game.WaitUntil([this] { return !IsInLevel(game); }, kGlanceSeconds)) return;
        // At most one button is tapped a look, the first in the list that can be reached; several
        // screens may follow one another before the scene changes.
        const auto way = std::ranges::find_if(waysOut, [this](std::string_view name) { return game.CanTap(name); });
        if (way != waysOut.end()) game.Tap(*way);
    }
    Stall(game, "there is no way out");
}

}  // namespace brisk
