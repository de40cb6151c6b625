/*
 * Names the power-ups that a tap or swap sets off, and turns a tutorial level's strings into its
 * guided move.
 */
#include "level/rules/Swapping.h"

namespace brisk {

bool CanTap(const BoardGrids& grids, Cell cell) {
    return grids.IsMovable(cell) && grids.DotAt(cell)->isArmed && grids.DotAt(cell)->kind != Piece::colorBomb;
}

std::vector<Dot*> PowerUpsSetOff(Dot& swiped, Dot* other) {
    std::vector<Dot*> powerUps;
    // The result follows this list and not the swipe: a row swiped onto a column gives column,
    // then row, and a colour bomb comes last.
    for (Piece kind : {Piece::column, Piece::row, Piece::area, Piece::cross, Piece::colorBomb}) {
        if (swiped.kind == kind)
            powerUps.push_back(&swiped);
        else if (other && other->kind == kind)
            powerUps.push_back(other);
    }
    return powerUps;
}

GuidedMove::GuidedMove(const TutorialLevel& tutorial) : item{tutorial.tutorialItemX, tutorial.tutorialItemY} {
    constexpr std::pair<std::string_view, Cell> swipes[]{
        {"left", cellLeft}, {"right", cellRight}, {"up", cellAbove}, {"down", cellBelow}};
    const std::string& direction = tutorial.tutorialItemDirection;
    for (const auto& [name, step] : swipes)
        if (direction == name) passiveItem = item + step;
    isTap = direction == "tap";
    // The last character is the number, so "spell03" gives 3.
    if (direction.starts_with("spell0")) spell = direction.back() - '0';
}

}  // namespace brisk
