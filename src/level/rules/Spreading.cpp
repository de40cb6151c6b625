/*
 * Lets fog, ivy, wax and amber spread to neighbouring cells. Fog with ivy and amber with amber2
 * run as rival pairs through GrowRivals, which adds at most one tile of each kind per call; wax
 * goes candle by candle. Every change is reported to the listener after the grids are updated.
 */
#include "level/rules/Spreading.h"

#include <algorithm>

namespace brisk {
namespace {

constexpr Cell neighbourSteps[]{cellRight, cellLeft, cellAbove, cellBelow};

using CellTest = bool (*)(const BoardGrids&, Cell);

bool IsPlainCrystal(const BoardGrids& grids, Cell cell) {
    return grids.IsMovable(cell) && !IsPowerUp(grids.DotAt(cell)->kind);
}

// Unlike IsPlainCrystal, this accepts power-ups.
bool CanBeOvergrown(const BoardGrids& grids, Cell cell) {
    const Dot* dot = grids.DotAt(cell);
    return dot && !grids.slimeTiles[cell] && !dot->IsCoated();
}

// `type` must be a blocker kind, because the template is used without a null check.
bool Has(const BoardGrids& grids, Cell cell, TileType type) {
    const std::optional<Tile>& tile = grids.TilesOf(TemplateOf(type)->layer)[cell];
    return tile && tile->Is(type);
}

bool IsSource(const BoardGrids& grids, Cell cell, TileType type) {
    // A ripStone feeds fog as well, so fog can appear on a board that has none yet.
    return Has(grids, cell, type) || (type == TileType::fog && Has(grids, cell, TileType::ripStone));
}

struct Growth {
    TileType type;
    bool isAllowed;
    std::vector<Cell> candidates = {};  ///< once for each source beside it, so a hemmed-in cell is likelier
};

void AddCandidates(const BoardGrids& grids, Cell source, Growth& growth, const Growth& rival, CellTest isEligible) {
    if (!growth.isAllowed || !IsSource(grids, source, growth.type)) return;
    // A crystal with fog on two sides is entered twice, so with one other candidate it fills two
    // of three entries. A cell that the rival already claimed is skipped, so the two kinds never
    // draw the same cell.
    for (Cell step : neighbourSteps)
        if (isEligible(grids, source + step) && std::ranges::count(rival.candidates, source + step) == 0)
            growth.candidates.push_back(source + step);
}

/// Two kinds compete for the cells beside them; a cell belongs to the kind that reaches it first.
void GrowRivals(BoardGrids& grids, const Dice& dice, Growth first, Growth second, CellTest isEligible) {
    for (Cell cell : grids.Cells()) {
        AddCandidates(grids, cell, first, second, isEligible);
        AddCandidates(grids, cell, second, first, isEligible);
    }
    for (const Growth* growth : {&first, &second}) {
        if (growth->candidates.empty()) continue;
        const Tile& grown = grids.AddTile(Draw(growth->candidates, dice), growth->type);
        // Amber lies in the concrete layer and takes the place of the piece, while fog and ivy
        // cover it and leave it there.
        if (grown.kind->layer == Layer::concrete) grids.RemoveDot(grown.cell);
        grids.Tell(&BoardListener::OnTileSpread, grown);
    }
}

}  // namespace

void MakeFogIvy(BoardGrids& grids, const Dice& dice) {
    GrowRivals(grids, dice, {TileType::fog, grids.spreading.makeFog}, {TileType::ivyTile, grids.spreading.makeIvy},
               CanBeOvergrown);
}

void MakeWax(BoardGrids& grids, const Dice& dice) {
    if (!grids.spreading.makeWax) return;
    for (Cell cell : grids.Cells()) {
        // A candle starts with 2 hit points and stops waxing once it is down to 1. Has comes
        // first, as it ensures that the concrete tile exists.
        if (!Has(grids, cell, TileType::candle) || grids.concreteTiles[cell]->hitPoints <= 1) continue;
        std::vector<Cell> candidates;
        for (Cell step : neighbourSteps)
            if (IsPlainCrystal(grids, cell + step)) candidates.push_back(cell + step);
        if (candidates.empty()) continue;

        Dot& dot = *grids.DotAt(Draw(candidates, dice));
        dot.isWaxed = true;
        grids.Tell(&BoardListener::OnPieceWaxed, dot);
    }
}

void MakeAmber(BoardGrids& grids, const Dice& dice) {
    GrowRivals(grids, dice, {TileType::amber, grids.spreading.makeAmber},
               {TileType::amber2, grids.spreading.makeAmber2}, IsPlainCrystal);
}

}  // namespace brisk
