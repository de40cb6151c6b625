#pragma once

#include "castle/creatures/rules/Templates.h"

namespace brisk {

// What the story has a creature do with its time, as weights of roaming, waiting, clearing and fetching.

constexpr Weights onlyRoams{10, 0, 0, 0};
constexpr Weights onlyWaits{0, 10, 0, 0};
constexpr Weights onlyFetches{0, 0, 0, 10};
constexpr Weights freedPrisoner{3, 3, 3, 8};
constexpr Weights goldDigger{0, 0, 0, 8};

}  // namespace brisk
