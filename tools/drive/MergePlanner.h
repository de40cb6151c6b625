#pragma once

#include <optional>
#include <vector>

#include "castle/rules/TileCastle.h"

namespace brisk {

class BoardCastle;
class MoveableInCastle;

struct MergeMove {
    MoveableInCastle* item = nullptr;
    TileCastle goal;
    bool merges = false;  ///< it is the last move
};

/// The next move toward a merge of three or five of these alike items, which must all face one way. They are laid out
/// round a gap, never three touching, and the last one fills it. None when there is no space for that.
std::optional<MergeMove> PlanMergeMove(const BoardCastle& board, const std::vector<MoveableInCastle*>& alike,
                                       int count);

}  // namespace brisk
