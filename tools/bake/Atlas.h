#pragma once

#include <string>
#include <vector>

#include "Drawing.h"

namespace bake {

/// Each page is also written at a half and at a quarter of its size.
constexpr int kMostHalvings = 2;

struct NamedPiece {
    std::string drawing;  ///< such as "icons/coin"
    Piece piece;
    int page = -1, x = 0, y = 0;
};

/// Packs the pieces onto pages, noting each one's place. A large piece gets a page of its own.
std::vector<Raster> Pack(std::vector<NamedPiece>& pieces);

/// The piece's lines of the index that the engine's `Pictures` reads.
std::string IndexLines(const NamedPiece& named);

}  // namespace bake
