/*
 * Works out what hits do to pieces and blockers. Blasts mark pieces through HitTile or
 * DestroyCrystalsOfColor, and DestroyMatchesAt later destroys what is marked, passing the hit on
 * to the floor and the neighbours. Tiles lose their points in TakeDamege alone, which also holds
 * back spreading and tells the listener.
 */
#include "level/rules/Damage.h"

namespace brisk {
namespace {

constexpr int areaReach = 2;

/// A kind that was hit does not grow in the same turn.
void StopSpreading(SpreadingFlags& flags, TileType hit) {
    switch (hit) {
        case TileType::fog:
        case TileType::ripStone: flags.makeFog = false; break;
        case TileType::ivyTile: flags.makeIvy = false; break;
        case TileType::amber: flags.makeAmber = false; break;
        case TileType::amber2: flags.makeAmber2 = false; break;
        default: break;
    }
}

void BreakCoat(BoardGrids& grids, Dot& dot) {
    // Wax goes before ice, so a piece with both needs two hits.
    const TileType coat = dot.isWaxed ? TileType::wax : TileType::ice;
    (dot.isWaxed ? dot.isWaxed : dot.isIced) = false;
    grids.Tell(&BoardListener::OnCoatBroken, dot, coat);
}

/// A coloured box answers only to its own colour.
void DamageConcreteColor(BoardGrids& grids, Cell cell, Piece color) {
    std::optional<Tile>& blocker = grids.concreteTiles[cell];
    // A box without a colour takes on the colour of the hit and so always matches; a red box
    // ignores a blue piece.
    if (blocker && blocker->kind->color.value_or(color) == color) TakeDamege(grids, *blocker, 1);
}

void DamageConcreteNearMe(BoardGrids& grids, const Dot& dot) {
    for (Cell step : {cellLeft, cellRight, cellBelow, cellAbove})
        if (grids.Contains(dot.cell + step)) DamageConcreteColor(grids, dot.cell + step, dot.kind);
}

/// Only a piece of the paper's own colour clears it, unless a blast forces the hit.
void HitColorPaper(BoardGrids& grids, Tile& paper, bool forceHitColorPaper) {
    if (forceHitColorPaper || grids.Holds(paper.cell, *paper.kind->color)) TakeDamege(grids, paper, 1);
}

void CheckChainPowerUp(BoardGrids& grids, Dot& dot) {
    if (dot.isArmed) grids.Tell(&BoardListener::OnPowerUpHit, dot);
}

}  // namespace

bool CountsEveryHit(const Tile& tile) { return tile.Is(TileType::bell) || tile.Is(TileType::crow); }

void TakeDamege(BoardGrids& grids, Tile& tile, int newDamage) {
    // A box with 2 points hit at 10.0 drops to 1 and is shielded until 10.6. A hit at 10.3 is told
    // but costs nothing; one at 10.6 destroys it. Two pieces bursting beside one box therefore
    // cost it a single point.
    if (!CountsEveryHit(tile) && grids.time >= tile.shieldedUntil) {
        tile.hitPoints -= newDamage;
        tile.shieldedUntil = grids.time + hitLockSeconds;
    }
    StopSpreading(grids.spreading, tile.kind->type);
    grids.Tell(&BoardListener::OnTileHit, tile);
    if (tile.hitPoints > 0) return;

    grids.Tell(&BoardListener::OnTileDestroyed, tile);
    // The tile parameter refers to this very slot, so neither this function nor its callers may
    // use it afterwards.
    grids.TilesOf(tile.kind->layer)[tile.cell].reset();
}

void DestroyMatchesAt(BoardGrids& grids, Cell cell) {
    Dot* dot = grids.DotAt(cell);
    if (!dot || !dot->isMatched) return;

    // Read before the damage, which may remove the last cover: asked later, the piece would look
    // free and fall to the same hit.
    const bool isProtected = !grids.IsMovable(cell);
    DamageLockedOrBreakableTile(grids, cell, false);
    if (isProtected) {
        // Unmarked, or the next round would destroy the piece that its cover has just saved.
        dot->isMatched = false;
        return;
    }
    DamageConcreteNearMe(grids, *dot);
    grids.Tell(&BoardListener::OnPieceDestroyed, *dot);
    grids.RemoveDot(cell);
}

void DamageLockedOrBreakableTile(BoardGrids& grids, Cell cell, bool forceHitColorPaper) {
    Dot* dot = grids.DotAt(cell);
    if (auto& cover = grids.slimeTiles[cell]) {
        TakeDamege(grids, *cover, 1);
    } else if (dot && dot->IsCoated()) {
        BreakCoat(grids, *dot);
    } else if (auto& chain = grids.lockedTiles[cell]) {
        TakeDamege(grids, *chain, 1);
    } else if (auto& floor = grids.breakableTiles[cell]) {
        if (floor->kind->color)
            HitColorPaper(grids, *floor, forceHitColorPaper);
        else
            TakeDamege(grids, *floor, 1);
    }
}

void HitTile(BoardGrids& grids, Cell cell) {
    if (!grids.Contains(cell)) return;
    Dot* dot = grids.DotAt(cell);
    if (!dot) {
        if (auto& blocker = grids.concreteTiles[cell])
            TakeDamege(grids, *blocker, 1);
        else
            DamageLockedOrBreakableTile(grids, cell, true);
        return;
    }
    if (grids.IsCovered(cell)) {
        DamageLockedOrBreakableTile(grids, cell, false);
        return;
    }

    dot->isMatched = true;
    // A coat takes the hit: it shields the paper under it, and a power-up inside it must stay whole, for spent it
    // would lie on the board as a dud.
    if (dot->IsCoated()) return;
    CheckChainPowerUp(grids, *dot);
    // Coloured paper is hit here by force, since DestroyMatchesAt hits it only for a piece of its
    // own colour. Grass is left to DestroyMatchesAt.
    if (auto& floor = grids.breakableTiles[cell]; floor && floor->kind->color) HitColorPaper(grids, *floor, true);
}

std::vector<Cell> BlastCells(const BoardGrids& grids, Piece powerUp, Cell centre) {
    std::vector<Cell> cells;
    switch (powerUp) {
        case Piece::row:
            for (int column = 0; column < grids.width; ++column) cells.push_back({column, centre.row});
            break;
        case Piece::column:
            for (int row = 0; row < grids.height; ++row) cells.push_back({centre.column, row});
            break;
        case Piece::cross:
            for (Cell step : {Cell{}, cellLeft, cellRight, cellBelow, cellAbove}) cells.push_back(centre + step);
            break;
        case Piece::area:
            // Five by five cells. Around (0, 0) they start at (-2, -2), and HitTile ignores those
            // off the board.
            for (int across = -areaReach; across <= areaReach; ++across)
                for (int up = -areaReach; up <= areaReach; ++up) cells.push_back(centre + Cell{across, up});
            break;
        default: break;
    }
    return cells;
}

std::vector<Cell> DestroyCrystalsOfColor(BoardGrids& grids, Dot& bomb, Piece color) {
    if (IsPowerUp(color)) color = Piece::red;
    std::vector<Cell> taken;
    for (Cell cell : grids.Cells()) {
        if (!grids.Holds(cell, color)) continue;
        // Covered and coated pieces are marked too; DestroyMatchesAt then spends the hit on what
        // protects them.
        grids.DotAt(cell)->isMatched = true;
        taken.push_back(cell);
    }
    // Changed after the walk, so the bomb's own cell is not among those returned. Disarmed and
    // recoloured, it bursts like a common piece and hits coloured boxes as one.
    bomb.isArmed = false;
    bomb.isMatched = true;
    bomb.kind = color;
    return taken;
}

}  // namespace brisk
