/*
 * Picks the level, fills the grids and shows them, then glides the drawn pieces in each frame
 * towards the cells that the rules have given them. OnCreate settles the level and the board's
 * geometry, which other components read in their OnFirstRun. The board's own OnFirstRun looks
 * those components up and deals the pieces while play is paused. StartGameplay lifts that pause
 * once the goals panel, any running turn and the brought power-ups are done with.
 */
#include "level/Board.h"

#include <fmt/format.h>

#include "level/BoardReporter.h"
#include "level/CameraControler.h"
#include "level/EndGameControler.h"
#include "level/FindMatches.h"
#include "level/GameplayFadeIn.h"
#include "level/HintControler.h"
#include "level/LevelTutorial.h"
#include "level/rules/DeadLock.h"
#include "level/rules/Falling.h"
#include "level/rules/SetUp.h"
#include "level/views/BoardView.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"
#include "state/GameData.h"
#include "state/SoundManager.h"

namespace brisk {
namespace {

constexpr float goalsPanelSeconds = 3;
// In world units, tested on each axis by itself.
constexpr float restingDistance = 0.1f;
constexpr float pieceBrakingCells = 1.1f;
constexpr float ingredientBrakingCells = 1.5f;
constexpr float heavyFallCells = 1.5f;

// A preference of 1 under the key means that the power-up was brought along; PlaceBroughtPowerUps
// sets it back to 0 once it is placed.
constexpr std::pair<std::string_view, Piece> broughtPowerUps[]{
    {"RowPowerUp", Piece::row}, {"ColumnPowerUp", Piece::column}, {"BombPowerUp", Piece::area}};

/// What is played when the level asked for is absent or broken, so that the player is never stranded.
Level PlainLevel() {
    Level plain;
    plain.width = plain.height = 7;
    for (Piece color : {Piece::red, Piece::green, Piece::blue, Piece::yellow})
        plain.crystals.emplace_back(TagOf(color));
    plain.endGameRequirements = {GameType::Moves, 25};
    // Asks for 20 of the first crystal's tag, so red must stay first in the list above to match
    // the picture.
    plain.levelGoals.push_back({20, 0, "board/crystal_red", plain.crystals.front()});
    return plain;
}

}  // namespace

void Board::OnCreate() {
    PickLevel();
    grids = BoardGrids(entry.level.width, entry.level.height);
    // The span between the centres of the outer cells, not their edges: 7 columns make 6 steps.
    // Half of it, taken from the board's centre, gives the offset.
    const Vec2 extent = grids.boardSizeCoef * Vec2(grids.width - 1, grids.height - 1);
    grids.boardOffset = CameraControler::BoardCentre(grids.width) - extent / 2.0f;
    if (entry.tutorial) tutorialMove.emplace(*entry.tutorial);
}

void Board::PickLevel() {
    const Preferences& preferences = services().preferences;
    if (preferences.HasKey("CurrentLevel")) level = preferences.GetInt("CurrentLevel");

    // A level set by the scene wins over the list, and its number is then not wrapped either.
    const LevelEntry* found = sceneLevel ? &*sceneLevel : nullptr;
    if (auto* gameData = Find<GameData>(); gameData && !found) {
        const World& world = gameData->Levels();
        const bool isPastTheEnd = level >= world.Count();
        // Steps back by whole campaigns until the number falls within the last 200 levels. In a
        // list of 1000, level 1000 becomes 800, and 1399 goes back by (399 / 200 + 1) * 200 = 400
        // to 999.
        if (isPastTheEnd) level -= ((level - world.Count()) / campaignLength + 1) * campaignLength;
        found = world.Find(level);
        if (found && isPastTheEnd) log().Info("Level was over maximum, decreased by 200 x something");
    }
    if (!found) log().Error(fmt::format("There is no level {}; a plain board is played instead", level));
    entry = found ? *found : LevelEntry{PlainLevel(), {}};
}

void Board::OnFirstRun() {
    view = Find<BoardView>();
    findMatches = Find<FindMatches>();
    hintControler = Find<HintControler>();
    endGameControler = Find<EndGameControler>();
    soundManager = Find<SoundManager>();

    // Keeps input out until StartGameplayCo, which frees the board only if it still finds this
    // state.
    currentState = GameState::pause;
    SetUp();
    if (blinkDelay > 0) StartRoutine(BlinkRandomCrystal());
}

void Board::SetUp() {
    // The qualified name reaches the rules' free function, which the method of the same name would
    // otherwise hide.
    for (Cell cell : brisk::SetUp(grids, entry.level, GameDice()))
        log().Warning(
            fmt::format("Level {}: every colour makes a match in cell ({}, {})", level, cell.column, cell.row));
    view->ShowBackdrop(level, entry.level.endGameRequirements.gameType);
    view->Show(grids);
    // Attached after the view has been given the whole grid, so the reporter passes on only the
    // changes that follow.
    grids.SetListener(Find<BoardReporter>());

    // A board without a move is left as it is when it holds a power-up, and shuffled only when it
    // has neither.
    if (!IsBoardDeadLocked(grids)) return;
    log().Info("Looking for power ups...");
    if (!NoPowerupsOnBoard(grids)) return;
    log().Info("DEAD LOCK TURN 1");
    ShuffleBoard(false);
}

Dice Board::GameDice() const {
    // Holds the generator by reference, so all dice made here draw from one sequence.
    return [&chance = random()](int sides) { return chance.Range(0, sides); };
}

void Board::OnFrame() {
    grids.time = engine().Time();
    for (Cell cell : grids.Cells()) {
        // The rules change a piece's cell at once; only the drawn position lags behind and catches
        // up here. An ingredient is looked at only where there is no dot.
        if (auto& dot = grids.allDots[cell])
            MovePiece(*dot);
        else if (auto& ingredient = grids.ingredientTiles[cell])
            ingredient->currentPosition = Glide(ingredient->currentPosition, grids.CentreOf(cell),
                                                crystalsMovementSpeed, grids.boardSizeCoef, ingredientBrakingCells);
    }
}

void Board::MovePiece(Dot& dot) {
    const Vec2 target = grids.CentreOf(dot.cell);
    const Vec2 away = dot.currentPosition - target;
    if (std::abs(away.x) <= restingDistance && std::abs(away.y) <= restingDistance) return;

    // Marks a long fall at its start, since the distance is gone by the time the piece lands.
    if (away.y > heavyFallCells * grids.boardSizeCoef) dot.isMoving = true;
    dot.currentPosition =
        Glide(dot.currentPosition, target, crystalsMovementSpeed, grids.boardSizeCoef, pieceBrakingCells);

    constexpr float touchDown = 5;
    // True only in the frame that crosses the touch-down height: going from 6 to 4 above the
    // target lands, and the next frame starts at 4 and does not. The exchange clears the mark, so
    // a short fall afterwards is not taken for a long one.
    if (away.y >= touchDown && dot.currentPosition.y - target.y < touchDown)
        view->PlayLandingAnimation(dot.id, std::exchange(dot.isMoving, false));
}

GameState Board::CurrentState() const {
    // A win shows through the pause panel, so code that waits for the level's end still sees it.
    return isPausePanelOpen && currentState != GameState::win ? GameState::pause : currentState;
}

bool Board::AcceptsMove() const {
    return CurrentState() == GameState::boardAvailable && !endGameControler->HasRunOut();
}

void Board::Release() {
    // Win, lose and pause are left alone, so a turn that ends late cannot reopen the board.
    if (currentState == GameState::boardLocked || currentState == GameState::castingSpell)
        currentState = GameState::boardAvailable;
}

void Board::StartGameplay() { StartRoutine(StartGameplayCo()); }

Routine Board::StartGameplayCo() {
    if (level >= SaveData::firstCampaignLevel) {
        Find<GameplayFadeIn>()->ShowGoalsPanel();
        co_await Seconds(goalsPanelSeconds);
    }
    co_await Seconds(decreaseRowWaitSeconds);
    while (isTurnRunning) co_await NextFrame();
    co_await PlaceBroughtPowerUps();

    // Asked again because the level may have ended or changed state during the waits above.
    if (currentState != GameState::pause || endGameControler->HasEnded()) co_return;
    currentState = GameState::boardAvailable;
    Find<LevelTutorial>()->CheckTutorialHint();
}

Routine Board::PlaceBroughtPowerUps() {
    std::vector<Cell> guidedCells;
    if (tutorialMove) {
        // Cells of the guided move and its highlight are kept free of power-ups, which would spoil
        // the lesson. Without a passive item the first cell is merely listed twice.
        guidedCells = {tutorialMove->item, tutorialMove->passiveItem.value_or(tutorialMove->item)};
        for (const auto& [column, row] : entry.tutorial->tutorialHighlight) guidedCells.push_back({column, row});
    }
    Preferences& preferences = services().preferences;
    for (const auto& [key, kind] : broughtPowerUps) {
        if (preferences.GetInt(key) != 1) continue;
        // With no crystal to stand in for, the power-up is kept for the next level.
        const std::optional<Cell> cell = FindRandomCrystal(grids, GameDice(), guidedCells);
        if (!cell) continue;
        preferences.SetInt(key, 0);
        ReplaceWithPowerUp(kind, *cell);
        co_await Seconds(decreaseRowWaitSeconds);
    }
}

Routine Board::BlinkRandomCrystal() {
    // Glints draw from the effects' generator, so they do not use up the game's own chance.
    const Dice forShow = [this](int sides) { return engine().effectsRandom().Range(0, sides); };
    while (true) {
        co_await Seconds(blinkDelay);
        const std::optional<Cell> cell = FindRandomCrystal(grids, forShow);
        if (cell && currentState == GameState::boardAvailable) view->BlinkCrystal(*cell);
    }
}

}  // namespace brisk
