/*
 * Chooses moves for the level bot by trying each legal one on a copy of the board and adding up
 * what it destroys, earns and uses up. `Wishes` works out once what the goals still lack and how
 * near each cell lies to it. `Rehearsal` then plays a move with the game's own rules and, as the
 * board's listener, scores the events they report. `BestMove` compares the scores, while
 * `LegalMoves` also stands alone for random play.
 */
#include "drive/LevelStrategy.h"

#include <algorithm>
#include <cmath>

#include "level/rules/Damage.h"
#include "level/rules/Falling.h"
#include "level/rules/Matching.h"
#include "level/rules/SetUp.h"
#include "level/rules/Swapping.h"

namespace brisk {
namespace {

// What things are worth to the bot, measured against a wanted crystal.
constexpr double anyPieceWorth = 0.08;
constexpr double wantedPieceWorth = 1;
constexpr double anyBlockerWorth = 0.7;
constexpr double wantedBlockerWorth = 3;
constexpr double potionStepWorth = 2.5;
constexpr double nearnessWorth = 0.25;  ///< of a piece destroyed beside something wanted; less further off
constexpr double keepingShare = 0.3;    ///< of a power-up's worth: what setting it off must beat

double WorthOf(Piece powerUp) {
    switch (powerUp) {
        case Piece::cross: return 2;
        case Piece::area: return 7;
        case Piece::colorBomb: return 6;
        default: return 3.5;
    }
}

/// What the goals still ask for, and where on the board that lies.
class Wishes {
public:
    // In a `CoinsTime` level a goal stays wanted even when its number is reached; elsewhere a met
    // goal drops out. The tags are views, so the goals' text must outlive this object.
    Wishes(const BoardGrids& board, std::span<const BlankGoal> goals, GameType gameType)
        : nearness(board.width, board.height) {
        for (const BlankGoal& goal : goals)
            if (gameType == GameType::CoinsTime || goal.numberCollected < goal.numberNeeded)
                tags.push_back(goal.matchValue);
        for (Cell wanted : board.Cells()) {
            if (!HoldsWantedBlocker(board, wanted)) continue;
            for (Cell cell : board.Cells()) {
                // Distance is counted in steps along rows and columns. On the wanted cell or next
                // to it the nearness is 1, two steps off 0.5, four steps off 0.25. With several
                // wanted cells the nearest counts, not their sum.
                const int distance = std::abs(cell.column - wanted.column) + std::abs(cell.row - wanted.row);
                nearness[cell] = std::max(nearness[cell], 1.0 / std::max(1, distance));
            }
        }
    }

    bool Wants(std::string_view tag) const { return std::ranges::count(tags, tag) > 0; }
    double NearnessOf(Cell cell) const { return nearness[cell]; }

private:
    // A wanted blocker may be a coat on the piece itself or a tile in one of the layers.
    bool HoldsWantedBlocker(const BoardGrids& board, Cell cell) const {
        const Dot* dot = board.DotAt(cell);
        if (dot &&
            ((dot->isWaxed && Wants(TagOfCoat(TileType::wax))) || (dot->isIced && Wants(TagOfCoat(TileType::ice)))))
            return true;
        return std::ranges::any_of(allLayers, [&](Layer layer) {
            const std::optional<Tile>& tile = board.TilesOf(layer)[cell];
            return tile && Wants(tile->kind->tag);
        });
    }

    std::vector<std::string_view> tags;
    CellGrid<double> nearness;
};

/// One move played out on a copy of the board, as far as the first fall. The levels are tuned to this bot, so it must
/// not count on cascades, which few players foresee.
class Rehearsal : BoardListener {
public:
    // `grids` is a copy, so the real board stays as it was and its events are not mixed with
    // these. `wishes` is a reference and must outlive the rehearsal.
    Rehearsal(const BoardGrids& board, const Wishes& wishes) : grids(board), wishes(wishes) {
        grids.SetListener(this);
        grids.time += hitLockSeconds;
    }

    double WorthOfMove(LevelMove move) {
        // Rows are summed over all potions, and a smaller sum after the fall is a gain: one
        // sinking from row 5 to row 3 adds 2 * 2.5 = 5.
        const int potionRowsBefore = PotionRows();
        SwipedPieces swiped = Begin(move);
        if (Destroy(swiped)) Fall();
        if (wishes.Wants(TemplateOf(TileType::ingredient01)->tag))
            worth += potionStepWorth * (potionRowsBefore - PotionRows());
        return worth;
    }

private:
    SwipedPieces Begin(LevelMove move) {
        // After the swap the piece that was moved stands at `move.to`. For a tap both cells are
        // the same and `other` is null.
        grids.SwapDots(move.from, move.to);
        Dot& dot = *grids.DotAt(move.to);
        Dot* other = move.from == move.to ? nullptr : grids.DotAt(move.from);
        for (Dot* powerUp : PowerUpsSetOff(dot, other)) {
            powerUp->isMatched = true;
            // Each power-up gets the kind of the piece it was swapped with; a tapped one gets its
            // own.
            SetOff(*powerUp, powerUp == other || !other ? dot.kind : other->kind);
        }
        if (!other) return {};
        return {dot.id, other->id, move.from.column == move.to.column};
    }

    void SetOff(Dot& powerUp, Piece partner) {
        if (!powerUp.isArmed) return;
        // Disarmed before its blast: two power-ups within each other's reach would otherwise set
        // each other off without end through `OnPowerUpHit`.
        powerUp.isArmed = false;
        // Using one up has a price unless a goal asks for that kind: an `area` costs 7 * 0.3 =
        // 2.1, which its blast has to earn back.
        if (!wishes.Wants(TagOf(powerUp.kind))) worth -= WorthOf(powerUp.kind) * keepingShare;
        if (powerUp.kind == Piece::colorBomb) DestroyCrystalsOfColor(grids, powerUp, partner);
        for (Cell cell : BlastCells(grids, powerUp.kind, powerUp.cell)) HitTile(grids, cell);
    }

    bool Destroy(const SwipedPieces& swiped) {
        MatchLists lists;
        if (!MatchesOnBoard(grids, lists) && !CrossPowerUpOnBoard(grids)) return false;
        // What the matches earn is worked out while the matched pieces are still there, and the
        // new power-ups are placed after those are destroyed. A wanted kind counts double, so a
        // `cross` gives 4 in place of 2.
        const std::vector<EarnedPowerUp> earned = EarnPowerUps(grids, lists, swiped);
        for (Cell cell : grids.Cells()) DestroyMatchesAt(grids, cell);
        for (const auto& [kind, cell] : earned) {
            grids.AddDot(cell, kind);
            worth += WorthOf(kind) * (wishes.Wants(TagOf(kind)) ? 2 : 1);
        }
        return true;
    }

    void Fall() {
        for (Cell cell : grids.Cells())
            if (Dot* dot = grids.DotAt(cell)) dot->currentPosition = grids.CentreOf(cell);
        CrystallsFallDown(grids);
    }

    int PotionRows() const {
        int rows = 0;
        for (Cell cell : grids.Cells())
            if (grids.ingredientTiles[cell]) rows += cell.row;
        return rows;
    }

    // A power-up hit by a blast has no swap partner, so red stands in. The partner matters only to
    // a `colorBomb`, which then goes for that colour.
    void OnPowerUpHit(Dot& powerUp) override { SetOff(powerUp, Piece::red); }

    void OnPieceDestroyed(const Dot& dot) override {
        worth += wishes.Wants(TagOf(dot.kind)) ? wantedPieceWorth : anyPieceWorth;
        worth += nearnessWorth * wishes.NearnessOf(dot.cell);
    }

    void OnCoatBroken(const Dot&, TileType coat) override { CountBlocker(TagOfCoat(coat)); }

    void OnTileHit(const Tile& tile) override {
        // A tile hit again with the same hit points left counts once, so overlapping blasts do not
        // inflate the score. Fewer points left make it a new hit.
        const bool isNewHit = std::ranges::count(hits, std::pair(tile.id, tile.hitPoints)) == 0;
        hits.emplace_back(tile.id, tile.hitPoints);
        // For these tiles each hit scores, repeated or not, but only if a goal wants them.
        const bool stays = CountsEveryHit(tile) || tile.Is(TileType::box99);
        if (stays ? wishes.Wants(tile.kind->tag) : isNewHit) CountBlocker(tile.kind->tag);
    }

    void CountBlocker(std::string_view tag) { worth += wishes.Wants(tag) ? wantedBlockerWorth : anyBlockerWorth; }

    BoardGrids grids;
    const Wishes& wishes;
    std::vector<std::pair<BoardId, int>> hits;
    double worth = 0;
};

// Swaps, looks and swaps back, so the grid ends as it began. `LegalMoves` relies on that, as it
// tries all pairs on one copy.
bool MakesMatch(BoardGrids& grids, Cell first, Cell second) {
    grids.SwapDots(first, second);
    const bool matches = MatchesAt(grids, first, grids.DotAt(first)->kind) ||
                         MatchesAt(grids, second, grids.DotAt(second)->kind) || CrossPowerUpOnBoard(grids);
    grids.SwapDots(first, second);
    return matches;
}

}  // namespace

std::vector<LevelMove> LegalMoves(const BoardGrids& board) {
    BoardGrids grids = board;
    std::vector<LevelMove> moves;
    for (Cell cell : grids.Cells()) {
        if (CanTap(grids, cell)) moves.push_back({cell, cell});
        // Looking right and above covers each neighbouring pair once, so no swap is listed a
        // second time in reverse.
        for (Cell step : {cellRight, cellAbove}) {
            const Cell next = cell + step;
            if (!CanSwap(grids, cell, next)) continue;
            // An armed power-up makes the swap legal without a match. Its test comes first and
            // saves the trial swap.
            if (grids.DotAt(cell)->isArmed || grids.DotAt(next)->isArmed || MakesMatch(grids, cell, next))
                moves.push_back({cell, next});
        }
    }
    return moves;
}

std::optional<LevelMove> BestMove(const BoardGrids& board, std::span<const BlankGoal> goals, GameType gameType) {
    const Wishes wishes(board, goals, gameType);
    std::optional<LevelMove> best;
    double bestWorth = 0;
    for (LevelMove move : LegalMoves(board)) {
        // Each move gets a fresh rehearsal, since playing one alters its copy of the board.
        const double worth = Rehearsal(board, wishes).WorthOfMove(move);
        // The first move is taken whatever its worth, even below zero, so the result is empty only
        // when no move is legal. Ties keep the earlier one: of -2.1, 0.24 and 0.24 the second
        // wins.
        if (best && worth <= bestWorth) continue;
        best = move;
        bestWorth = worth;
    }
    return best;
}

}  // namespace brisk
