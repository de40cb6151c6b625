#pragma once

#include "level/rules/BoardGrids.h"

namespace brisk {

/// Two pieces that nothing holds in place.
inline bool CanSwap(const BoardGrids& grids, Cell first, Cell second) {
    return grids.IsMovable(first) && grids.IsMovable(second);
}

/// A free power-up that goes off when tapped. A colour bomb needs a partner to take its colour from.
bool CanTap(const BoardGrids& grids, Cell cell);

/// The power-ups that go off when `swiped` is swapped with `other`, or tapped if that is null. Of two of one kind only
/// the swiped one goes off by itself.
std::vector<Dot*> PowerUpsSetOff(Dot& swiped, Dot* other);

/// The first move of a level that teaches something.
struct GuidedMove {
    Cell item;
    std::optional<Cell> passiveItem;  ///< the other piece of a swap
    bool isTap = false;
    int spell = 0;  ///< 1 to 5 when the move is a cast

    explicit GuidedMove(const TutorialLevel& tutorial);

    bool TakesInput(Cell cell) const { return cell == item || cell == passiveItem; }
    bool AllowsSwap(Cell from, Cell to) const { return passiveItem && TakesInput(from) && TakesInput(to); }
};

}  // namespace brisk
