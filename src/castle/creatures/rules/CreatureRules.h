#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "castle/creatures/rules/Templates.h"
#include "castle/rules/MergeRules.h"
#include "castle/rules/TileCastle.h"

namespace brisk {

class CastleFloor;
class Random;

enum class Pastime { nothing, roam, wait, work, fetch };

/// The band of the weights, laid end to end, that lies at a share (0 up to 1) of their sum.
Pastime PastimeAt(const Weights& weights, float share);

/// How many of so many alike creatures a merge would take; with too few, their number.
constexpr int MergeCountOf(int alike) { return alike >= bonusMerge ? bonusMerge : std::min(alike, smallestMerge); }

/// In gems.
constexpr int WakeUpPrice(int level) { return 3 * level + 7; }
/// These steps of the tutorial cannot go on until a creature is awake.
constexpr bool IsWakingFree(int tutorialStep) { return tutorialStep == 6 || tutorialStep == 13; }

/// How far the searches from one point have gone, when many are made in a row and each only takes a tile.
struct SearchProgress {
    std::size_t step = 0;  ///< outward from the point
    std::size_t tile = 0;  ///< down the whole board
};

/// An open tile for a creature at a point of the floor to go to, among those that `isFree` accepts. Close by, any will
/// do, so that a stroller wanders; failing that, it is the nearest, and at last the first on the board. With
/// `progress`, the far searches go on from where the last one from this point stopped, which holds only while no
/// tile that `isFree` turned down has become free since.
std::optional<TileCastle> FreeTileAround(const CastleFloor& floor, glm::vec2 point,
                                         const std::function<bool(TileCastle)>& isFree, Random& random,
                                         SearchProgress* progress = nullptr);

}  // namespace brisk
