#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drive/BoardReport.h"
#include "level/rules/SetUp.h"
#include "state/LevelFile.h"

namespace brisk {

inline void PrintTo(Cell cell, std::ostream* out) { *out << "(" << cell.column << ", " << cell.row << ")"; }

inline int AlwaysFirst(int) { return 0; }

/// The layers of a level file on one line: '/' ends a row and ';' a layer. The first is the board.
inline std::string SketchedLayers(std::string sketch) {
    std::ranges::replace(sketch, '/', '\n');
    for (std::size_t at = 0; (at = sketch.find(';')) != std::string::npos;) sketch.replace(at, 1, "\n\n");
    return "board\n" + sketch + "\n";
}

/// A board from its sketch, in which '0' is a cell without a piece.
inline BoardGrids Sketch(const std::string& sketch, const Dice& dice = AlwaysFirst) {
    const ParsedLevel parsed =
        ParseLevelFile("limit moves 9\ncolours red green blue yellow violet\ngoal red 9\n" + SketchedLayers(sketch));
    if (!parsed.entry) throw std::invalid_argument(parsed.error);
    BoardGrids grids(parsed.entry->level.width, parsed.entry->level.height);
    SetUp(grids, parsed.entry->level, dice);
    return grids;
}

}  // namespace brisk
