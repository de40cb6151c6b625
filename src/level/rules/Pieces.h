#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

#include "state/LevelData.h"

namespace brisk {

/// A place on a level's board: column 0 is at the left, row 0 at the bottom.
struct Cell {
    int column = 0;
    int row = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.column - b.column, a.row - b.row}; }
    friend constexpr Cell operator*(Cell step, int times) { return {step.column * times, step.row * times}; }
};

inline constexpr Cell cellLeft{-1, 0};
inline constexpr Cell cellRight{1, 0};
inline constexpr Cell cellBelow{0, -1};
inline constexpr Cell cellAbove{0, 1};

/// What a piece is. Pieces match when their kinds are equal.
enum class Piece : std::uint8_t { red, green, blue, yellow, violet, coin, row, column, area, colorBomb, cross };

constexpr bool IsPowerUp(Piece piece) { return piece >= Piece::row; }

/// The tag under which goals count a piece.
std::string_view TagOf(Piece piece);
std::optional<Piece> PieceOfTag(std::string_view tag);
/// The tag under which goals count a broken coat of wax or ice.
constexpr std::string_view TagOfCoat(TileType coat) { return coat == TileType::wax ? "Wax" : "IceTile"; }

/// Names one piece, ingredient or blocker for as long as it exists and is never used again.
enum class BoardId : std::uint32_t { none };

/// A piece on the board: a crystal, a coin or a power-up.
struct Dot {
    BoardId id = BoardId::none;
    Piece kind = Piece::red;
    Cell cell;
    glm::vec2 currentPosition{};  ///< world units; glides toward the centre of `cell`
    bool isArmed = false;         ///< a power-up that has not gone off yet
    bool isMatched = false;       ///< marked for destruction this turn
    bool isWaxed = false;
    bool isIced = false;
    bool isMoving = false;  ///< falling from high enough to land heavily

    bool IsCoated() const { return isWaxed || isIced; }
};

/// The grid that a blocker lies in. A cell holds at most one blocker of each layer.
enum class Layer : std::uint8_t { breakable, concrete, ingredient, locked, slime };

/// What all blockers of one layout kind have in common.
struct TileTemplate {
    TileType type;
    Layer layer;
    std::string_view tag;  ///< under which goals count it
    int hitPoints;
    std::optional<Piece> color = {};  ///< the only colour it answers to, if it is choosy
};

/// Null for the layout kinds that are no blockers.
const TileTemplate* TemplateOf(TileType type);
/// The piece that a layout kind presets, if it does.
std::optional<Piece> PresetPieceOf(TileType type);

/// A blocker or an ingredient on the board.
struct Tile {
    BoardId id = BoardId::none;
    const TileTemplate* kind = nullptr;
    Cell cell;
    glm::vec2 currentPosition{};  ///< only ingredients ever move
    int hitPoints = 0;
    double shieldedUntil = 0;  ///< board time before which further hits are ignored

    bool Is(TileType type) const { return kind->type == type; }
};

}  // namespace brisk
