/*
 * Marks pieces for destruction, both by scanning the board's grids for lines and by setting off
 * power-ups. The scans share one set of lists, which TakeLists empties. Blasts run as routines
 * that hit their cells only after a fuse, while a colour bomb takes its targets at once. The count
 * runningBlasts links the two sides: blasts raise and lower it, and WaitForBlasts watches it.
 */
#include "level/FindMatches.h"

#include "level/Board.h"
#include "level/CameraControler.h"
#include "level/rules/Damage.h"
#include "level/views/BoardView.h"
#include "level/views/LevelEffects.h"
#include "state/SoundManager.h"

namespace brisk {
namespace {

constexpr float fuseSeconds = 0.1f;
constexpr float rocketSeconds = 0.1f;

}  // namespace

void FindMatches::OnFirstRun() {
    board = Find<Board>();
    view = Find<BoardView>();
    cameraControler = Find<CameraControler>();
    soundManager = Find<SoundManager>();
}

void FindMatches::FindAllMatches() { brisk::FindAllMatches(board->Grids(), lists); }

bool FindMatches::MatchesOnBoard() { return brisk::MatchesOnBoard(board->Grids(), lists); }

void FindMatches::SetOff(Dot& powerUp, Piece color) {
    // Reading and clearing the flag in one step lets a power-up go off once, even if several
    // blasts reach it.
    if (!std::exchange(powerUp.isArmed, false)) return;
    view->Lift(powerUp.id);
    if (powerUp.kind == Piece::colorBomb)
        TakeColor(powerUp, color);
    else
        StartRoutine(Blast(powerUp.kind, powerUp.cell, powerUp.id));
}

void FindMatches::BlastArea(Cell cell) { StartRoutine(Blast(Piece::area, cell, BoardId::none)); }

Routine FindMatches::WaitForBlasts() {
    // With no blast under way the turn goes on without delay; otherwise one more fuse passes after
    // the last blast.
    if (runningBlasts == 0) co_return;
    while (runningBlasts > 0) co_await NextFrame();
    co_await Seconds(fuseSeconds);
}

// Works from copies of kind, cell and id, because the piece may be gone when the routine resumes.
// A row or column hits its cells after 0.1 + 0.1 = 0.2 s, an area or cross after 0.1 s.
Routine FindMatches::Blast(Piece kind, Cell cell, BoardId powerUp) {
    ++runningBlasts;
    PlayBlastSound(kind);
    co_await Seconds(fuseSeconds);

    const Vec2 centre = board->Grids().CentreOf(cell);
    if (kind == Piece::area) {
        levelfx::Explosion(view->Effects(), centre);
        cameraControler->CameraShake();
    } else if (kind == Piece::cross) {
        levelfx::CrossBlast(view->Effects(), centre);
        cameraControler->CameraStomp();
    } else {
        levelfx::ShootParticles(view->Effects(), centre, kind == Piece::row);
        co_await Seconds(rocketSeconds);
    }
    view->HidePicture(powerUp);
    // Must come before the count drops, or WaitForBlasts could end with these cells still unhit.
    HitBlastCells(kind, cell);
    --runningBlasts;
}

void FindMatches::HitBlastCells(Piece kind, Cell centre) {
    BoardGrids& grids = board->Grids();
    for (Cell cell : BlastCells(grids, kind, centre)) {
        HitTile(grids, cell);
        if (const Dot* dot = grids.DotAt(cell); dot && dot->isMatched && !IsPowerUp(dot->kind)) view->Crack(*dot);
    }
}

void FindMatches::TakeColor(Dot& bomb, Piece color) {
    soundManager->PowerUp6SoundPlay();
    BoardGrids& grids = board->Grids();
    std::vector<Vec2> targets;
    for (Cell cell : DestroyCrystalsOfColor(grids, bomb, color)) targets.push_back(grids.CentreOf(cell));
    levelfx::ColorRays(view->Effects(), grids.CentreOf(bomb.cell), targets, bomb.kind);
}

void FindMatches::PlayBlastSound(Piece kind) {
    if (kind == Piece::area)
        soundManager->FireballExpSoundPlay();
    else if (kind == Piece::cross)
        soundManager->PowerUp2x2SoundPlay();
    else
        soundManager->PowerUp4SoundPlay();
}

}  // namespace brisk
