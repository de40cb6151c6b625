/*
 * Receives each change that the rules make to the grids and passes it on to the view, the sounds
 * and the goals. Sounds are chosen as pointers to SoundManager methods by the small functions at
 * the top, while Count carries destroyed pieces, coats and tiles to the goals. A power-up that is
 * hit goes back into the game through FindMatches.
 */
#include "level/BoardReporter.h"

#include "level/FindMatches.h"
#include "level/GoalControler.h"
#include "level/rules/Damage.h"
#include "level/views/BoardView.h"
#include "state/SoundManager.h"

namespace brisk {
namespace {

using Sound = void (SoundManager::*)();

// Goes by the hit points that remain: 0 is the destruction, 1 and 2 have sounds of their own, and
// with 3 or more the hit is silent.
Sound SoundOfBox(int hitPointsLeft) {
    if (hitPointsLeft <= 0) return &SoundManager::BoxDestroy;
    if (hitPointsLeft == 1) return &SoundManager::BoxHit;
    return hitPointsLeft == 2 ? &SoundManager::BoxMetal : nullptr;
}

/// Null for a hit that makes no sound.
Sound SoundOfHit(const Tile& tile) {
    using enum TileType;
    switch (tile.kind->type) {
        case fog: return &SoundManager::Fog;
        case ivyTile: return &SoundManager::IvyHit;
        case chain01:
        case chain02: return &SoundManager::Chain;
        case grassGreen:
        case grassViolet: return &SoundManager::Grass;
        case amber: return &SoundManager::AmberHit;
        case amber2: return &SoundManager::Amber2Hit;
        case bell: return &SoundManager::Bell;
        case crow: return &SoundManager::Crow;
        case candle: return &SoundManager::WaxHit;
        case ingredient01: return &SoundManager::Potion;
        case mushroom01:
        case mushroom02:
        case mushroom03: return &SoundManager::MushroomHit;
        case ripStone: return nullptr;
        // Kinds not named above: those on the breakable layer sound like paper, the rest like a
        // box by their hit points.
        default: return tile.kind->layer == Layer::breakable ? &SoundManager::Paper : SoundOfBox(tile.hitPoints);
    }
}

Sound SoundOfSpreading(TileType type) {
    switch (type) {
        case TileType::ivyTile: return &SoundManager::IvySpawn;
        case TileType::amber: return &SoundManager::AmberSpawn;
        case TileType::amber2: return &SoundManager::Amber2Spawn;
        default: return &SoundManager::Fog;
    }
}

}  // namespace

void BoardReporter::OnCreate() {
    view = Find<BoardView>();
    findMatches = Find<FindMatches>();
    goalControler = Find<GoalControler>();
    soundManager = Find<SoundManager>();
}

void BoardReporter::OnPieceAdded(const Dot& dot) { view->AddPiece(dot); }

// Takes the picture away without a burst and without counting it; only OnPieceDestroyed adds to
// the goals.
void BoardReporter::OnPieceRemoved(const Dot& dot) { view->Remove(dot.id); }

void BoardReporter::OnPieceDestroyed(const Dot& dot) {
    view->BurstPiece(dot);
    // Passes the place where the piece is drawn now, which in mid-fall is not the centre of its
    // cell.
    Count(TagOf(dot.kind), dot.currentPosition);
}

// Coats count under tags of their own, apart from the piece beneath. Any coat other than wax
// sounds like ice.
void BoardReporter::OnCoatBroken(const Dot& dot, TileType coat) {
    if (coat == TileType::wax)
        soundManager->WaxHit();
    else
        soundManager->IceHit();
    view->BreakCoat(dot, coat);
    Count(TagOfCoat(coat), dot.currentPosition);
}

void BoardReporter::OnPieceWaxed(const Dot& dot) {
    soundManager->WaxSpawn();
    view->AddCoat(dot, TileType::wax);
}

void BoardReporter::OnTileSpread(const Tile& tile) {
    (*soundManager.*SoundOfSpreading(tile.kind->type))();
    view->GrowTile(tile);
}

void BoardReporter::OnTileHit(const Tile& tile) {
    // The pointer must be tested before the call, since some hits are silent.
    if (const Sound sound = SoundOfHit(tile)) (*soundManager.*sound)();
    view->HitTile(tile);
    // A tile that does not count every hit is counted only in OnTileDestroyed.
    if (CountsEveryHit(tile)) Count(tile.kind->tag, tile.currentPosition);
}

void BoardReporter::OnTileDestroyed(const Tile& tile) {
    view->Remove(tile.id);
    Count(tile.kind->tag, tile.currentPosition);
}

void BoardReporter::OnPowerUpHit(Dot& dot) { findMatches->SetOff(dot, Piece::red); }

void BoardReporter::Count(std::string_view tag, Vec2 position) {
    goalControler->GoalCompare(tag, position);
    goalControler->UpdateGoals();
}

}  // namespace brisk
