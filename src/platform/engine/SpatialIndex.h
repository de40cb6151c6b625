#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"

namespace brisk {

/// Something with a place in a `SpatialIndex`.
class Located {
public:
    virtual ~Located() = default;
    /// Its box in the world; none keeps it out of the index.
    virtual std::optional<Rect> WorldBounds() = 0;

private:
    friend class SpatialIndex;
    std::optional<Rect> filedBounds;
    int staleSlot = -1;
    std::uint32_t lastQuery = 0;
};

/// Finds what lies in a box, through a grid of cells. What has moved is filed anew only when somebody asks.
class SpatialIndex {
public:
    explicit SpatialIndex(float cellSize) : cellSize(cellSize) {}
    /// Adds the entry, or notes that its bounds have changed.
    void Touch(Located& entry);
    void Remove(Located& entry);
    /// In no particular order; valid until the next query.
    const std::vector<Located*>& Query(const Rect& box);

private:
    struct Cells;
    Cells CellsOf(const Rect& box) const;
    template <class Visit>
    void ForEachList(const Rect& box, Visit visit);
    void Unfile(Located& entry);

    float cellSize;
    std::unordered_map<std::uint64_t, std::vector<Located*>> cells;
    std::vector<Located*> oversized, stale, found;
    std::uint32_t queries = 0;
};

}  // namespace brisk
