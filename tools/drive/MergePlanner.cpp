/*
 * Plans a single move toward a merge of alike items. It lays small figures of waiting places round
 * a free gap, surveys each against the board as it stands, and keeps the one that needs the fewest
 * moves and then the fewest steps. Nothing is remembered between calls, so each call works the
 * plan out afresh from where the items are. The gap is filled last, because that is the move that
 * merges.
 */
#include "drive/MergePlanner.h"

#include <algorithm>
#include <tuple>

#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/rules/MergeRules.h"

namespace brisk {
namespace {

using Items = std::vector<MoveableInCastle*>;
/// Where items wait, in footprints from the gap.
using Figure = std::vector<TileCastle>;

// Offsets from the gap to its waiting places: four each for `bonusMerge`, otherwise two. With
// their turns there are sixteen figures.
std::vector<Figure> FiguresOf(int count) {
    std::vector<Figure> figures{{{1, 0}, {2, 0}}, {{1, 0}, {-1, 0}}, {{1, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
    if (count == bonusMerge) {
        figures = {{{1, 0}, {2, 0}, {-1, 0}, {-2, 0}},
                   {{1, 0}, {2, 0}, {0, 1}, {0, 2}},
                   {{1, 0}, {1, 1}, {-1, 0}, {-1, 1}},
                   {{1, 0}, {2, 0}, {0, 1}, {0, -1}}};
    }
    // Each in its four turns.
    for (std::size_t i = 0, turned = 3 * figures.size(); i < turned; ++i) {
        // `turned` was fixed before the list grew, so the loop also turns figures it has just
        // added: {2, 0} gives {0, 2}, then {-2, 0}, then {0, -2}. It works on a copy, as push_back
        // may move the elements.
        Figure next = figures[i];
        for (TileCastle& step : next) step = {-step.row, step.column};
        figures.push_back(std::move(next));
    }
    return figures;
}

int StepsBetween(TileCastle a, TileCastle b) { return std::abs(a.column - b.column) + std::abs(a.row - b.row); }

/// A figure laid on the floor.
struct Site {
    std::vector<TileCastle> vacancies;  ///< the gap is the last
    Items movers;                       ///< one for each, nearest first
    int steps = 0;

    // The tuple compares its first part first, so one vacancy at nine steps beats two vacancies at
    // three.
    auto Effort() const { return std::tuple(vacancies.size(), steps); }
};

TileCastle InTiles(TileCastle step, Footprint size) { return {step.column * size.sizeX, step.row * size.sizeY}; }

std::optional<Site> Survey(const BoardCastle& board, const Items& alike, const Figure& figure, TileCastle gap) {
    const Footprint size = alike.front()->size;
    if (!board.HasSpaceFor({gap, size})) return std::nullopt;

    Site site{.vacancies = {}, .movers = alike};
    for (const TileCastle step : figure) {
        const TileCastle place = gap + InTiles(step, size);
        // An alike item found at this place stays there: it is no longer a mover, and the place is
        // no vacancy.
        if (std::erase(site.movers, board.allBoardItems.At(place).Get()) > 0) continue;
        if (!board.HasSpaceFor({place, size})) return std::nullopt;
        site.vacancies.push_back(place);
    }
    site.vacancies.push_back(gap);

    // Grey items go only after the figure is checked, so one can serve where it stands but is
    // never sent anywhere.
    std::erase_if(site.movers, [](const MoveableInCastle* item) { return item->IsGrey(); });
    if (site.movers.size() < site.vacancies.size()) return std::nullopt;
    std::ranges::stable_sort(site.movers, {}, [&](const auto* item) { return StepsBetween(item->tile, gap); });
    site.movers.resize(site.vacancies.size());
    for (const MoveableInCastle* mover : site.movers) site.steps += StepsBetween(mover->tile, gap);

    // While other vacancies remain, the first move must not set off a merge by itself. With only
    // the gap left, merging is the aim.
    const bool mergesTooSoon =
        site.vacancies.size() > 1 && board.CheckMatchesNear(*site.movers[0], site.vacancies[0]).size() >= smallestMerge;
    return mergesTooSoon ? std::nullopt : std::optional(std::move(site));
}

}  // namespace

std::optional<MergeMove> PlanMergeMove(const BoardCastle& board, const Items& alike, int count) {
    if (std::ssize(alike) < count) return std::nullopt;
    std::optional<Site> best;
    const auto consider = [&](const Figure& figure, TileCastle gap) {
        auto site = Survey(board, alike, figure, gap);
        if (site && (!best || site->Effort() < best->Effort())) best = std::move(site);
        return best.has_value();
    };

    const std::vector<Figure> figures = FiguresOf(count);
    for (const Figure& figure : figures) {
        for (const MoveableInCastle* item : alike) {
            // Puts the gap where this item already stands on the step: an item at {10, 10} of 2 by
            // 1 tiles and the step {1, 0} give the gap {8, 10}.
            for (const TileCastle step : figure) consider(figure, item->tile - InTiles(step, item->size));
        }
    }
    // Where none of them has space beside it, they all move to the nearest clearing.
    if (!best) board.FindTileNear(alike.front()->tile, [&](TileCastle gap) { return consider(figures.front(), gap); });
    if (!best) return std::nullopt;
    return MergeMove{best->movers.front(), best->vacancies.front(), best->vacancies.size() == 1};
}

}  // namespace brisk
