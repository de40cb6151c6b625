#pragma once

#include <array>
#include <string>
#include <vector>

#include "Raster.h"

namespace bake {

/// A rendered drawing, or one moving part of it. Lengths are game units, y up.
struct Piece {
    std::string part = "-", parent = "-";  ///< a dash for none
    std::array<float, 2> pivot{};          ///< of a part, in the whole drawing
    std::array<float, 4> bounds{};         ///< left, bottom, right, top, around the pivot
    std::array<float, 4> border{};         ///< left, bottom, right, top
    Raster raster;
};

/// The whole drawing and then its parts; `assets/art/README.md` describes the attributes that are read.
/// Throws `std::runtime_error` for a drawing that cannot be rendered.
std::vector<Piece> Render(const std::string& svg);

std::string Serialize(const std::vector<Piece>& pieces);
std::vector<Piece> Deserialize(const std::string& bytes);

}  // namespace bake
