#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace brisk {

/// A repeatable stream of chance: one seed gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    /// From 0 up to but not including 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    /// From `low` up to but not including `high`; `low` when there is nothing between them.
    int Range(int low, int high) {
        if (high <= low) return low;
        return static_cast<int>(low + static_cast<std::int64_t>(Next() % (std::int64_t{high} - low)));
    }
    float Range(float low, float high) { return low + (high - low) * Value(); }

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    std::uint64_t state;
};

}  // namespace brisk
