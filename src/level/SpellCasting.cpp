/*
 * Casts the spell that the player has chosen. ApplySpell takes the charge and starts ShuffleSpell
 * or Cast, and Cast runs the routine of the aimed spell, waits for its blasts and has the board
 * destroy the matches. Both ways end in ReturnToDefaultState, which still needs
 * spellSelectedNumber to find the button, so the number must stay set during the cast.
 */
#include "level/Board.h"
#include "level/CameraControler.h"
#include "level/FindMatches.h"
#include "level/Spells.h"
#include "level/rules/Damage.h"
#include "level/rules/SpellBook.h"
#include "level/views/BoardView.h"
#include "level/views/LevelEffects.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "state/GameData.h"
#include "state/SoundManager.h"

namespace brisk {
namespace {

constexpr float windUpSeconds = 0.3f;
constexpr float aftermathSeconds = 0.5f;
constexpr float flightStepSeconds = 0.01f;
// Bounds a flight to 100 waits of 0.01 seconds, so a missile that does not get near its goal still
// ends.
constexpr int mostFlightSteps = 100;

}  // namespace

// Call it only while a spell is ready, because spellSelectedNumber is used unchecked.
void Spells::ApplySpell(Cell target) {
    // SpellSpamBlocker holds this flag up for 0.1 seconds. A tap in that time spends no charge and
    // leaves the spell ready.
    if (isSpellDelayEnabled) return;
    isReady = false;
    board->tutorialMove.reset();
    board->SetState(GameState::castingSpell);
    // No test for zero is needed here: SpellClicked asks CanCast first, and BuySpellButton adds
    // charges before it readies the spell. The charge is taken and saved before the effect starts,
    // not after it.
    --(gameData->saveData.*SpellOf(spellSelectedNumber).charges);
    UpdateSpellNumbers();
    gameData->SaveData();
    StartRoutine(spellSelectedNumber == shuffleSpell ? ShuffleSpell() : Cast(spellSelectedNumber, target));
}

Routine Spells::ShuffleSpell() {
    board->ShuffleBoard(true);
    co_await Seconds(0.7f);
    ReturnToDefaultState();
}

/// One of the spells that are aimed at a cell.
Routine Spells::Cast(int number, Cell target) {
    levelfx::Target(view->Effects(), board->Grids().CentreOf(target));
    if (number == lightningSpell) co_await LightningSpell(target);
    if (number == dragonBreathSpell) co_await DragonBreathSpell(target);
    if (number == shootingStarSpell) co_await ShootingStarSpell(target);
    if (number == fireballSpell) co_await FireballSpell(target);
    // The spell's own routine ends after a fixed time, when blasts may still be running. The
    // matches are destroyed only once those are done.
    co_await Find<FindMatches>()->WaitForBlasts();

    board->Grids().spreading = SpreadingFlags::None();
    board->DestroyMatches();
    ReturnToDefaultState();
}

void Spells::PlayShuffleFX() {
    soundManager->ShuffleSoundPlay();
    levelfx::Whirlwind(view->Effects(), engine().MainCamera()->View().Centre());
}

Routine Spells::LightningSpell(Cell target) {
    co_await Seconds(windUpSeconds);
    soundManager->LightningSoundPlay();
    levelfx::Lightning(view->Effects(), board->Grids().CentreOf(target));
    Find<CameraControler>()->CameraStomp();
    HitTile(board->Grids(), target);
    co_await Seconds(aftermathSeconds);
}

Routine Spells::DragonBreathSpell(Cell target) {
    co_await Seconds(windUpSeconds);
    soundManager->DragonSoundPlay();
    const Rect seen = engine().MainCamera()->View();
    // The breath starts at the left edge of the view, level with the target, and spans the whole
    // view, as the hits go along the row.
    const Vec2 leftEdge(seen.min.x, board->Grids().CentreOf(target).y);
    levelfx::DragonBreath(view->Effects(), leftEdge, seen.Size().x, aftermathSeconds);
    Find<FindMatches>()->HitBlastCells(Piece::row, target);
    co_await Seconds(aftermathSeconds);
}

Routine Spells::ShootingStarSpell(Cell target) {
    constexpr float skyHeight = 1000;
    soundManager->StarSoundPlay();
    // Row 0 of the target's column, so the shower comes down in the same place whichever cell of
    // the column was tapped.
    const Vec2 ground = board->Grids().CentreOf({target.column, 0});
    // The head of the shower is past the board in half the time; its last star comes down with the hits.
    StartRoutine(MoveParticleDown(levelfx::AddStarShower(view->Effects(), ground + Vec2(0, skyHeight), skyHeight)));
    co_await Seconds(0.5f);
    levelfx::StarImpact(view->Effects(), ground);
    Find<FindMatches>()->HitBlastCells(Piece::column, target);
    co_await Seconds(0.4f);
}

Routine Spells::FireballSpell(Cell target) {
    co_await Seconds(windUpSeconds);
    soundManager->FireballCastSoundPlay();
    // The button's position is in screen coordinates and the board's in world coordinates, so it
    // is converted to let the fireball start at the button.
    const Vec2 start = engine().MainCamera()->ScreenToWorld(ButtonOf(fireballSpell).button->object().Position());
    const Vec2 destination = board->Grids().CentreOf(target);
    // This flight is awaited, unlike the star shower's, so the blast follows the arrival.
    co_await MoveParticleToCrystal(levelfx::AddFireball(view->Effects(), start, destination), destination);
    levelfx::FireballGathers(view->Effects(), destination);
    Find<FindMatches>()->BlastArea(target);
    co_await Seconds(aftermathSeconds);
}

Routine Spells::MoveParticleDown(Ref<Object> missile) {
    // From a skyHeight of 1000, 25 steps of 40 reach the ground point, and the other 75 carry the
    // shower on below it.
    constexpr Vec2 stride{0, -40};
    for (int step = 0; step < mostFlightSteps; ++step) {
        missile->SetPosition(missile->Position() + stride);
        co_await Seconds(flightStepSeconds);
    }
    levelfx::EndFlight(*missile);
}

Routine Spells::MoveParticleToCrystal(Ref<Object> missile, Vec2 destination) {
    constexpr float nearEnough = 20.5f;
    for (int step = 0; step < mostFlightSteps && Distance(missile->Position(), destination) > nearEnough; ++step) {
        // Each step covers a tenth of the distance that is left, so the missile slows down and
        // would not quite arrive; hence nearEnough. From 1000 units away, 37 steps bring it to
        // about 20.3 and end the loop.
        missile->SetPosition(Lerp(missile->Position(), destination, 0.1f));
        co_await Seconds(flightStepSeconds);
    }
    levelfx::EndFlight(*missile);
}

}  // namespace brisk
