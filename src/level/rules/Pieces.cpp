/*
 * Holds the fixed tables that translate between layout kinds, pieces, goal tags and blocker
 * properties. Setting up a board asks TemplateOf first and PresetPieceOf next; a layout kind known
 * to neither, such as wax, ice or blank, gives null or no value and needs its own handling by the
 * caller.
 */
#include "level/rules/Pieces.h"

#include <algorithm>
#include <array>

namespace brisk {
namespace {

// Indexed by the value of Piece, so the order must follow the enum exactly. TagOf and PieceOfTag
// both rely on it: "CoinBoard" is at index 5, which is Piece::coin. A new piece needs its tag at
// the same position and a larger array size.
constexpr std::array<std::string_view, 11> pieceTags{
    "CrystalRed",       "CrystalGreen",        "CrystalBrightBlue", "CrystalYellow",       "CrystalSalmon", "CoinBoard",
    "Match4PowerUpRow", "Match4PowerUpColumn", "Match5PowerUpArea", "PowerUpDestroyColor", "PowerUpCross",
};

// One row per blocker kind, found by type, so the order of rows is free. Kinds may share a tag and
// differ in hit points: box01, box02 and box03 all count as "Box01" but start with 1, 2 and 3.
// Rows without a colour leave it unset.
constexpr TileTemplate tileTemplates[]{
    {TileType::paper, Layer::breakable, "PaperTile", 1},
    {TileType::paperRed, Layer::breakable, "PaperRedTile", 1, Piece::red},
    {TileType::paperGreen, Layer::breakable, "PaperGreenTile", 1, Piece::green},
    {TileType::paperBlue, Layer::breakable, "PaperBlueTile", 1, Piece::blue},
    {TileType::paperYellow, Layer::breakable, "PaperYellowTile", 1, Piece::yellow},
    {TileType::paperViolet, Layer::breakable, "PaperVioletTile", 1, Piece::violet},
    {TileType::grassGreen, Layer::breakable, "GrassGreenTile", 1},
    {TileType::grassViolet, Layer::breakable, "GrassVioletTile", 1},
    {TileType::chain01, Layer::locked, "Chain", 1},
    {TileType::chain02, Layer::locked, "Chain", 2},
    {TileType::fog, Layer::slime, "FogTile", 1},
    {TileType::ivyTile, Layer::slime, "IvyTile", 1},
    {TileType::ingredient01, Layer::ingredient, "Ingredient01", 1},
    {TileType::box01, Layer::concrete, "Box01", 1},
    {TileType::box02, Layer::concrete, "Box01", 2},
    {TileType::box03, Layer::concrete, "Box01", 3},
    {TileType::box99, Layer::concrete, "Box99", 99},
    {TileType::boxRed, Layer::concrete, "BoxRed", 1, Piece::red},
    {TileType::boxGreen, Layer::concrete, "BoxGreen", 1, Piece::green},
    {TileType::boxBlue, Layer::concrete, "BoxBlue", 1, Piece::blue},
    {TileType::boxYellow, Layer::concrete, "BoxYellow", 1, Piece::yellow},
    {TileType::boxViolet, Layer::concrete, "BoxViolet", 1, Piece::violet},
    {TileType::mushroom01, Layer::concrete, "Mushroom01_Tile", 1},
    {TileType::mushroom02, Layer::concrete, "Mushroom01_Tile", 2},
    {TileType::mushroom03, Layer::concrete, "Mushroom01_Tile", 3},
    {TileType::bell, Layer::concrete, "BellTile", 1},
    {TileType::crow, Layer::concrete, "CrowTile", 1},
    {TileType::ripStone, Layer::concrete, "RIP", 3},
    {TileType::candle, Layer::concrete, "Candle", 2},
    {TileType::amber, Layer::concrete, "Amber", 1},
    {TileType::amber2, Layer::concrete, "Amber2Tile", 1},
};

}  // namespace

std::string_view TagOf(Piece piece) { return pieceTags[static_cast<std::size_t>(piece)]; }

std::optional<Piece> PieceOfTag(std::string_view tag) {
    const auto found = std::ranges::find(pieceTags, tag);
    // An unknown tag gives no value, which lets SetUp skip it.
    if (found == pieceTags.end()) return {};
    return static_cast<Piece>(found - pieceTags.begin());
}

// The result points into the constant table, so it stays valid for the whole run and a Tile can
// keep it as its `kind`.
const TileTemplate* TemplateOf(TileType type) {
    const auto* found = std::ranges::find(tileTemplates, type, &TileTemplate::type);
    return found == std::end(tileTemplates) ? nullptr : found;
}

// Coins and coats have no case here and give no value.
std::optional<Piece> PresetPieceOf(TileType type) {
    switch (type) {
        case TileType::crystalRed: return Piece::red;
        case TileType::crystalGreen: return Piece::green;
        case TileType::crystalBlue: return Piece::blue;
        case TileType::crystalYellow: return Piece::yellow;
        case TileType::crystalViolet: return Piece::violet;
        case TileType::powerUpColumn: return Piece::column;
        case TileType::powerUpRow: return Piece::row;
        case TileType::powerUpArea: return Piece::area;
        case TileType::powerUpColor: return Piece::colorBomb;
        case TileType::powerUpCross: return Piece::cross;
        default: return {};
    }
}

}  // namespace brisk
