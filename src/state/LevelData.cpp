/*
 * Reads a level on its first request and keeps the result, even an empty one.
 */
#include "state/LevelData.h"

namespace brisk {

const LevelEntry* World::Find(int index) const {
    if (index < 0 || index >= count) return nullptr;
    auto [entry, isNew] = entries.try_emplace(index);
    if (isNew) entry->second = reader(index);
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace brisk
