/*
 * Files entries by their world boxes in the cells of a grid and finds those that overlap a given
 * box. Touch only queues an entry; the next Query refiles the queue before it searches. Entries
 * are held as plain pointers, so each must be removed before it is destroyed.
 */
#include "platform/engine/SpatialIndex.h"

namespace brisk {
namespace {

/// What spans more cells than this is kept in one list that every query reads.
constexpr std::int64_t kMostCells = 64;

}  // namespace

struct SpatialIndex::Cells {
    int left, bottom, right, top;

    std::int64_t Count() const { return std::int64_t{right - left + 1} * (top - bottom + 1); }
    bool operator==(const Cells&) const = default;
    template <class Visit>
    void ForEach(Visit visit) const {
        for (int x = left; x <= right; ++x) {
            // The unsigned casts keep a negative y out of the upper half, which belongs to x.
            for (int y = bottom; y <= top; ++y) visit(std::uint64_t{std::uint32_t(x)} << 32 | std::uint32_t(y));
        }
    }
};

SpatialIndex::Cells SpatialIndex::CellsOf(const Rect& box) const {
    const auto cell = [this](float coordinate) {
        // Rounds down, so with cells of 4 a coordinate of -2 falls in cell -1. The clamp keeps
        // huge values within what an int can hold; whatever lies beyond shares the outermost
        // cells.
        return std::isnan(coordinate) ? 0
                                      : static_cast<int>(std::floor(std::clamp(coordinate / cellSize, -1e3f, 1e3f)));
    };
    return {cell(box.min.x), cell(box.min.y), cell(box.max.x), cell(box.max.y)};
}

template <class Visit>
void SpatialIndex::ForEachList(const Rect& box, Visit visit) {
    const Cells range = CellsOf(box);
    // A box of 8 by 8 cells still goes into the grid, one of 8 by 9 does not.
    if (range.Count() > kMostCells) return visit(oversized);
    range.ForEach([&](std::uint64_t key) { visit(cells[key]); });
}

void SpatialIndex::Touch(Located& entry) {
    if (entry.staleSlot >= 0) return;
    entry.staleSlot = static_cast<int>(stale.size());
    stale.push_back(&entry);
}

void SpatialIndex::Remove(Located& entry) {
    if (entry.staleSlot >= 0) {
        // The last entry fills the gap. It may be this very entry, so its slot is cleared only
        // afterwards.
        stale[entry.staleSlot] = stale.back();
        stale.back()->staleSlot = entry.staleSlot;
        stale.pop_back();
        entry.staleSlot = -1;
    }
    Unfile(entry);
}

void SpatialIndex::Unfile(Located& entry) {
    // The lists follow from the box it was filed under, not from where it is now.
    if (entry.filedBounds) ForEachList(*entry.filedBounds, [&](auto& list) { std::erase(list, &entry); });
    entry.filedBounds.reset();
}

const std::vector<Located*>& SpatialIndex::Query(const Rect& box) {
    for (Located* entry : stale) {
        entry->staleSlot = -1;
        const std::optional<Rect> bounds = entry->WorldBounds();
        // A move within the same cells leaves the lists alone and only renews the box.
        if (!bounds || !entry->filedBounds || CellsOf(*bounds) != CellsOf(*entry->filedBounds)) {
            Unfile(*entry);
            if (bounds) ForEachList(*bounds, [&](auto& list) { list.push_back(entry); });
        }
        entry->filedBounds = bounds;
    }
    stale.clear();

    ++queries;
    found.clear();
    const auto gather = [&](const std::vector<Located*>& list) {
        for (Located* entry : list) {
            // An entry can lie in several of the cells; the query's number lets it through once.
            if (entry->lastQuery != queries && entry->filedBounds->Overlaps(box)) found.push_back(entry);
            entry->lastQuery = queries;
        }
    };
    gather(oversized);
    CellsOf(box).ForEach([&](std::uint64_t key) {
        // Looks up without inserting, so searching empty space adds no cells.
        if (const auto cell = cells.find(key); cell != cells.end()) gather(cell->second);
    });
    return found;
}

}  // namespace brisk
