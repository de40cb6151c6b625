/*
 * Turns the rules' kinds of piece and blocker into pictures, colours, debris and sorting orders by
 * way of constant tables, and builds the animation sets of the board. Pieces find their row by
 * enum value, blockers by a search for their type, after coloured ones have been folded onto the
 * plain paper or box row. The functions that need the colour therefore go back to the tile's
 * template for it. Each animation set is made on first use and then shared by reference.
 */
#include "level/views/BoardLooks.h"

#include <fmt/format.h>

namespace brisk {
namespace {

constexpr Color gold = Color::Hex(0xffc52e), paleGold = Color::Hex(0xfff3a0);

// LookOf indexes this table with the numeric value of Piece, so the rows must keep the enum's
// order. A row put in the middle would shift the look of every piece after it.
constexpr PieceLook pieceLooks[]{
    {"Crystal", "board/crystal_red", Color::Hex(0xee2f4b), Color::Hex(0xff8a7a)},
    {"Crystal", "board/crystal_green", Color::Hex(0x5fcb2c), Color::Hex(0xc2f55e)},
    {"Crystal", "board/crystal_blue", Color::Hex(0x2cb0ff), Color::Hex(0x9be8ff)},
    {"Crystal", "board/crystal_yellow", gold, paleGold},
    {"Crystal", "board/crystal_violet", Color::Hex(0xa04df0), Color::Hex(0xdc9cff)},
    {"Crystal", "board/coin", gold, paleGold},
    {"Match4PowerUpRow", "board/powerup_row", gold, paleGold},
    {"Match4PowerUpColumn", "board/powerup_column", gold, paleGold},
    {"Match5PowerUp", "board/powerup_area", gold, paleGold},
    {"PowerUpDestroyColor", "board/powerup_colour", gold, paleGold},
    {"PowerUpCross", "board/powerup_cross", gold, paleGold},
};
// Indexed by a Piece value too, so it must keep the order of the first five rows above. The words
// become part of picture paths.
constexpr std::string_view colorNames[]{"red", "green", "blue", "yellow", "violet"};

constexpr DebrisLook metalSparks{"fx/spark", Color::Hex(0xffe9a8), Color::Hex(0xffffff), 7};
constexpr DebrisLook planks{"fx/splinter", Color::Hex(0xcf8340), Color::Hex(0xf2b56b), 10};
constexpr DebrisLook scraps{"fx/scrap", Color::Hex(0xf2cf96), Color::Hex(0xfffdf2), 7, true};
constexpr DebrisLook links{"fx/link", Color::Hex(0x9aa0c8), Color::Hex(0xdfe3ff), 7};
constexpr DebrisLook caps{"fx/chip", Color::Hex(0xee2f4b), Color::Hex(0xfff3d6), 9};
constexpr DebrisLook drips{"fx/drop", Color::Hex(0xf2cf96), Color::Hex(0xfff3d6), 9};

struct TileLook {
    TileType type;
    std::string_view picture;  ///< one that ends in '_' takes the blocker's points
    DebrisLook debris;
};

/// Coloured paper and boxes take the plain one's row.
constexpr TileLook tileLooks[]{
    {TileType::paper, "paper", scraps},
    {TileType::grassGreen, "grass_green", {"fx/leaf", Color::Hex(0x5fcb2c), Color::Hex(0xc2f55e), 8, true}},
    {TileType::grassViolet, "grass_violet", {"fx/leaf", Color::Hex(0xa04df0), Color::Hex(0xdc9cff), 8, true}},
    {TileType::chain01, "chain_", links},
    {TileType::chain02, "chain_", links},
    {TileType::fog, "fog", {"fx/puff", Color::Hex(0xb4b8e6), Color::Hex(0xf0eaff), 8, true}},
    {TileType::ivyTile, "ivy", {"fx/leaf", Color::Hex(0x279632), Color::Hex(0x5fcb2c), 10, true}},
    {TileType::ingredient01, "potion", {"fx/bubble", Color::Hex(0xff8ad8), Color::Hex(0x9af5d2), 14, true}},
    {TileType::box01, "box_", planks},
    {TileType::box02, "box_", planks},
    {TileType::box03, "box_", planks},
    {TileType::box99, "box_99", metalSparks},
    {TileType::mushroom01, "mushroom_", caps},
    {TileType::mushroom02, "mushroom_", caps},
    {TileType::mushroom03, "mushroom_", caps},
    {TileType::bell, "bell", {"fx/note", gold, paleGold, 3, true}},
    {TileType::crow, "crow", {"fx/feather", Color::Hex(0x4a58d8), Color::Hex(0x7f96ff), 5, true}},
    {TileType::ripStone, "rip_stone", {"fx/chip", Color::Hex(0x9a8fb8), Color::Hex(0xd8d0ea), 8}},
    {TileType::candle, "candle", drips},
    {TileType::amber, "amber", {"fx/shard", Color::Hex(0xff9422), Color::Hex(0xffd062), 10}},
    {TileType::amber2, "amber_2", {"fx/shard", Color::Hex(0x2fc4a8), Color::Hex(0x9af5d2), 10}},
    {TileType::wax, "wax", drips},
    {TileType::ice, "ice", {"fx/shard", Color::Hex(0x9be8ff), Color::Hex(0xffffff), 12}},
};

const TileLook& TileLookOf(TileType type) {
    const TileTemplate* kind = TemplateOf(type);
    // A coloured tile on the breakable layer becomes paper and on another layer box01, so the
    // table needs no row for each colour.
    if (kind && kind->color) type = kind->layer == Layer::breakable ? TileType::paper : TileType::box01;
    // The search result is dereferenced as it is, so a new type without a colour needs a row in
    // the table before it can be shown.
    return *std::ranges::find(tileLooks, type, &TileLook::type);
}

/// A squash against the cell's floor that springs back; `depth` is the share of the height that is lost.
Clip Squash(float seconds, float depth) {
    // The sideways bulge and the drop in Y go with the loss of height, so the piece is pressed
    // downward and not toward its middle. At depth 0.22 the height falls to 0.78, the width grows
    // to about 1.15 and the piece sinks 22 * 0.22 * 1.3, about 6.3 units, before all three return
    // to rest.
    constexpr float halfHeight = 22;
    return Clip(seconds)
        .ScaleY("", {{0, 1}, {0.2f, 1 - depth, Ease::out}, {0.55f, 1 + depth / 3}, {1, 1}})
        .ScaleX("", {{0, 1}, {0.2f, 1 + depth * 0.7f, Ease::out}, {0.55f, 1 - depth / 4}, {1, 1}})
        .Y("", {{0, 0}, {0.2f, -halfHeight * depth * 1.3f, Ease::out}, {0.55f, halfHeight * depth * 0.9f}, {1, 0}});
}

// BoardView plays these states and sets these flags by string, so a name changed here has to
// change there too. Where a flag has two clips, the second starts at the value on which the first
// ends, 24 for the bell's turn and 12 for the crow's height, so there is no jump between them.
Animations MakeBoardAnimations() {
    return Animations()
        .State("rest", Clip(0))
        .State("appear", Clip(0.4f).Scale("", {{0, 0.2f}, {0.45f, 1.5f, Ease::out}, {1, 1}}))
        .State("grow", Clip(0.4f).Scale("", {{0, 0.2f}, {1, 1, Ease::overshoot}}).Alpha("", {{0, 0}, {0.4f, 1}}))
        .State("settle", Squash(0.28f, 0.1f))
        .State("hit", Clip(0.32f)
                          .Turn("", {{0, 0}, {0.2f, 9}, {0.45f, -7}, {0.7f, 4}, {1, 0}})
                          .Scale("", {{0, 1}, {0.2f, 1.12f}, {1, 1}}))
        .State("lift", Clip(0.26f).Scale("", {{0, 1}, {0.3f, 1.25f, Ease::out}, {1, 1}}))
        .State("crack", Clip(0.5f)
                            .Scale("", {{0, 1}, {0.15f, 0.55f, Ease::out}, {0.6f, 0.8f}, {1, 1}})
                            .Turn("", {{0, 0}, {0.15f, -24, Ease::out}, {0.4f, 16}, {0.7f, -9}, {1, 0}}))
        .State("swirl", Clip(0.8f).Turn("", {{0, 0}, {1, -720}}).Scale("", {{0, 1}, {0.6f, 0.5f}, {1, 1}}).Then("rest"))
        .State("vanish", Clip(vanishSeconds).Scale("", {{0, 1}, {0.25f, 1.2f, Ease::out}, {1, 0, Ease::in}}))
        .Flag("isLanding", Squash(0.36f, 0.22f))
        .Flag("isPressed", Clip(0.1f).Scale("", {{0, 1}, {1, 1.1f, Ease::out}}))
        .Flag("isMatched", Clip(0.5f)
                               .Scale("", {{0, 1}, {0.6f, 1.12f}, {1, 1.16f}})
                               .Turn("", {{0.2f, 0}, {0.4f, 3}, {0.55f, -5}, {0.7f, 6}, {0.85f, -6}, {1, 0}}))
        .Flag("isHint", Clip(1.4f)
                            .Scale("", {{0, 1}, {0.15f, 1.16f}, {0.3f, 1}, {0.45f, 1.16f}, {0.6f, 1}, {1, 1}})
                            .Turn("", {{0, 0}, {0.15f, 6}, {0.45f, -6}, {0.6f, 0}, {1, 0}})
                            .Loop())
        .Flag("isArmed", Clip(1.2f).Scale("", Swing(1, 1.07f)).Loop())
        .Flag("isDrifting", Clip(3.5f).X("", Swing(-1.5f, 1.5f)).Scale("", Swing(1, 1.05f)).Loop())
        .Flag("BellTriggered", Clip(0.1f).Turn("", {{0, 0}, {1, 24}}),
              Clip(0.7f).Turn("", {{0, 24}, {0.25f, -20}, {0.5f, 13}, {0.75f, -7}, {1, 0}}))
        .Flag("CrowTriggered", Clip(0.1f).Y("", {{0, 0}, {1, 12, Ease::out}}),
              Clip(0.45f)
                  .Y("", {{0, 12}, {0.4f, 0, Ease::in}, {0.65f, 4}, {1, 0}})
                  .Turn("", {{0, 0}, {0.25f, -10}, {0.6f, 6}, {1, 0}}));
}

}  // namespace

const PieceLook& LookOf(Piece piece) { return pieceLooks[static_cast<std::size_t>(piece)]; }

std::string PictureOf(const Tile& tile) {
    const std::string_view picture = TileLookOf(tile.kind->type).picture;
    // Colour is asked for before the table's picture is used, because the folded row no longer
    // knows it. A violet tile on the breakable layer gives board/paper_violet, on another layer
    // board/box_violet.
    if (const auto color = tile.kind->color)
        return fmt::format("board/{}_{}", tile.kind->layer == Layer::breakable ? "paper" : "box",
                           colorNames[static_cast<std::size_t>(*color)]);
    // A box with 2 points left gives board/box_2. The name box_99 has no underscore at its end, so
    // it is used whole and does not change with the points.
    if (picture.ends_with('_')) return fmt::format("board/{}{}", picture, tile.hitPoints);
    return fmt::format("board/{}", picture);
}

// Layers without a case of their own, ingredients among them, are drawn at 21: over plain pieces
// at 20 and under power-ups at 22.
int OrderOf(Layer layer) {
    switch (layer) {
        case Layer::breakable: return levelOrder::breakable;
        case Layer::locked: return levelOrder::chain;
        case Layer::slime: return levelOrder::cover;
        default: return levelOrder::concrete;
    }
}

DebrisLook DebrisOf(TileType type, bool isBroken) {
    DebrisLook debris = TileLookOf(type).debris;
    // A box that is hit but holds throws sparks, and splinters come only when it breaks. The test
    // is on the picture, so it takes in coloured boxes, which share the box01 row. Returning here
    // also keeps the sparks in their metal colours.
    if (!isBroken && debris.picture == planks.picture) return metalSparks;
    // Only the local copy is recoloured, and the table keeps its values. Blue paper thus flies as
    // ordinary scraps in the colours of the blue crystal.
    if (const TileTemplate* kind = TemplateOf(type); kind && kind->color) {
        debris.base = LookOf(*kind->color).base;
        debris.light = LookOf(*kind->color).light;
    }
    return debris;
}

const Animations& BoardAnimations() {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference.
    static const Animations animations = MakeBoardAnimations();
    return animations;
}

const Animations& Flicker() {
    // The flame narrows as it stretches, and both tracks end at the 1 they begin with, so the loop
    // has no visible seam.
    static const Animations animations =
        Animations().State("burn", Clip(0.7f)
                                       .ScaleX("", {{0, 1}, {0.3f, 0.88f}, {0.6f, 1.08f}, {1, 1}})
                                       .ScaleY("", {{0, 1}, {0.3f, 1.05f}, {0.7f, 0.97f}, {1, 1}})
                                       .Loop());
    return animations;
}

}  // namespace brisk
