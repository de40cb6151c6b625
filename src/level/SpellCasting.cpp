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
constexpr float offScreen = 90;  ///< how far outside the view a flying spell starts and ends

}  // namespace

void Spells::ApplySpell(Cell target) {
    if (isSpellDelayEnabled) return;
    isReady = false;
    board->tutorialMove.reset();
    board->SetState(GameState::castingSpell);
    --(gameData->saveData.*SpellOf(spellSelectedNumber).charges);
    UpdateSpellNumbers();
    gameData->SaveData();
    StartRoutine(Cast(spellSelectedNumber, target));
}

Routine Spells::Cast(int number, Cell target) {
    if (number == shuffleSpell) {
        board->ShuffleBoard(true);
        co_await Seconds(0.7f);
        ReturnToDefaultState();
        co_return;
    }

    levelfx::Target(view->Effects(), board->Grids().CentreOf(target));
    if (number == lightningSpell) co_await LightningSpell(target);
    if (number == dragonBreathSpell) co_await DragonBreathSpell(target);
    if (number == shootingStarSpell) co_await ShootingStarSpell(target);
    if (number == fireballSpell) co_await FireballSpell(target);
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
    const Rect seen = engine().MainCamera()->View().Grown(offScreen);
    const float height = board->Grids().CentreOf(target).y;
    const Vec2 exit(seen.max.x + offScreen, height);
    StartRoutine(Fly(levelfx::AddDragon(view->Effects(), {seen.min.x, height}), exit, 1));
    co_await Seconds(windUpSeconds);
    soundManager->DragonSoundPlay();
    HitLine(Piece::row, target);
    co_await Seconds(aftermathSeconds);
}

Routine Spells::ShootingStarSpell(Cell target) {
    constexpr float fallSeconds = 0.5f;
    soundManager->StarSoundPlay();
    const Vec2 ground = board->Grids().CentreOf({target.column, 0});
    const Vec2 sky(ground.x, engine().MainCamera()->View().max.y + offScreen);
    co_await Fly(levelfx::AddShootingStar(view->Effects(), sky), ground, fallSeconds);
    levelfx::StarImpact(view->Effects(), ground);
    HitLine(Piece::column, target);
    co_await Seconds(0.4f);
}

Routine Spells::FireballSpell(Cell target) {
    constexpr float nearEnough = 20.5f;
    constexpr int mostSteps = 100;
    co_await Seconds(windUpSeconds);
    soundManager->FireballCastSoundPlay();
    const Vec2 start = engine().MainCamera()->ScreenToWorld(ButtonOf(fireballSpell).button->object().Position());
    const Vec2 destination = board->Grids().CentreOf(target);
    const Ref<Object> fireball = levelfx::AddFireball(view->Effects(), start, destination);
    for (int step = 0; step < mostSteps && Distance(fireball->Position(), destination) > nearEnough; ++step) {
        fireball->SetPosition(Lerp(fireball->Position(), destination, 0.1f));
        co_await Seconds(flightStepSeconds);
    }
    levelfx::EndFlight(*fireball);
    Find<FindMatches>()->BlastArea(target);
    co_await Seconds(aftermathSeconds);
}

Routine Spells::Fly(Ref<Object> missile, Vec2 destination, float seconds) {
    const Vec2 start = missile->Position();
    const float steps = std::round(seconds / flightStepSeconds);
    for (float step = 1; step <= steps; ++step) {
        co_await Seconds(flightStepSeconds);
        missile->SetPosition(Lerp(start, destination, step / steps));
    }
    levelfx::EndFlight(*missile);
}

void Spells::HitLine(Piece line, Cell through) {
    BoardGrids& grids = board->Grids();
    for (Cell cell : BlastCells(grids, line, through)) HitTile(grids, cell);
}

}  // namespace brisk
