#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "castle/rules/TileCastle.h"

namespace brisk {

struct DataLayoutRoom;

/// The values of `SaveData::roomStates`. Anything below `locked` is out of reach.
namespace RoomState {
constexpr int outOfReach = -2;
constexpr int locked = -1;  ///< roofed, and its door takes keys
constexpr int fogged = 0;   ///< its crystal takes castle score
constexpr int open = 1;
}  // namespace RoomState

/// Where searches for free places have got to, so that many made in a row, which only take places and give none back
/// meanwhile, look at each tile about once between them.
struct PlaceSearches {
    std::map<std::array<int, 4>, std::size_t> near;   ///< by centre and footprint: the steps outward
    std::map<std::array<int, 2>, std::size_t> board;  ///< by footprint: the cells down the board
};

/// The castle's ground: where each tile lies in the world, whose room it is, and where there is space.
class CastleFloor {
public:
    static constexpr int noRoom = -1;

    /// Lays out a floor with every tile of every room empty. `roomStates` is read anew at each query.
    void LayFloor(Footprint size, const std::vector<DataLayoutRoom>& rooms, const std::vector<int>& roomStates);
    /// Takes the floor away from a tile.
    void MakeBlank(TileCastle tile);

    TileBlock AllTiles() const { return {{}, {width, height}}; }
    /// The rectangle of a room; an empty one for an unknown room.
    TileBlock RoomBlock(int roomID) const;
    /// The tiles of a room's rectangle that no earlier room has claimed, blank ones included.
    std::vector<TileCastle> TilesOfRoom(int roomID) const;
    /// The first room whose rectangle holds the tile, or `noRoom`.
    int GetRoomNumber(TileCastle tile) const { return roomOfTile.At(tile, noRoom); }
    /// An unknown room is out of reach.
    int StateOfRoom(int roomID) const;
    int StateAt(TileCastle tile) const { return StateOfRoom(GetRoomNumber(tile)); }

    /// The world position of a tile's centre.
    glm::vec2 TilePosition(TileCastle tile) const;
    /// The opposite of `TilePosition`: a world point in columns and rows, fractions kept.
    glm::vec2 ToLattice(glm::vec2 point) const;
    /// The tile under a world point, which may be off the board.
    TileCastle TileAt(glm::vec2 point) const;
    /// What stands nearer the bottom of the screen draws later.
    int OrderAt(TileCastle tile) const { return height + width - tile.column - tile.row; }
    /// Something large sorts a step behind its anchor, or it would cover what stands along its two front sides.
    int OrderOf(TileBlock block) const { return OrderAt(block.anchor) - (block.size.IsSingle() ? 0 : 1); }

    bool HasFloor(TileCastle tile) const { return !blankTiles.At(tile, true); }
    /// Under a building, outside the rooms, or in a room that is not open.
    bool IsTileLocked(TileCastle tile) const;
    bool IsTileInFog(TileCastle tile) const;
    /// All empty and all in one room.
    bool TilesEmpty(TileBlock block) const;
    bool TilesLocked(TileBlock block) const;
    bool HasSpaceFor(TileBlock block) const { return TilesEmpty(block) && !TilesLocked(block); }
    /// Where something new may be put: space, and not the first tile of the board.
    bool IsFreePlace(TileBlock block) const;
    void SetEmpty(TileBlock block, bool empty);

    /// The first free place, column by column. Tile (0, 0) is never one. With `resume`, as `FindTileNear`.
    std::optional<TileCastle> FindEmptyPlaceOnAllBoard(Footprint size = {}, std::size_t* resume = nullptr) const;
    /// The free place nearest a tile, or else the first on the board.
    std::optional<TileCastle> FindEmptyPlaceNear(TileCastle centre, Footprint size = {},
                                                 PlaceSearches* searches = nullptr) const;

    /// The nearest floor tile within 1,000 world units that `accept` says yes to. With `resume`, the search begins
    /// where the last one from the same centre ended, and leaves its own end there: for many searches in a row whose
    /// `accept` never takes back a no.
    template <class Accept>
    std::optional<TileCastle> FindTileNear(TileCastle centre, Accept accept, std::size_t* resume = nullptr) const {
        std::size_t step = resume ? *resume : 0;
        while (step < stepsOutward.size() &&
               !(HasFloor(centre + stepsOutward[step]) && accept(centre + stepsOutward[step]))) {
            ++step;
        }
        if (resume) *resume = step;
        if (step == stepsOutward.size()) return std::nullopt;
        return centre + stepsOutward[step];
    }

    int width = 0;
    int height = 0;
    // The castle's scene sets these; the two steps below lie on one line, and a floor on them would be flat.
    glm::vec2 boardOffset{};
    glm::vec2 tileHorDelta{35.2f, 16.6f};  ///< one column
    glm::vec2 tileVerDelta{35.2f, 16.6f};  ///< one row

    CastleGrid<int> tileRoomNumber;  ///< `noRoom` for a blank tile
    CastleGrid<bool> blankTiles;
    CastleGrid<bool> emptyTiles;    ///< an item may stand here
    CastleGrid<bool> blockedTiles;  ///< under a building

private:
    void SortStepsOutward();

    std::vector<TileBlock> roomBlocks;
    CastleGrid<int> roomOfTile;
    const std::vector<int>* roomStates = nullptr;
    std::vector<TileCastle> stepsOutward;
};

}  // namespace brisk
