#pragma once

#include "platform/engine/Animator.h"

namespace brisk {

/// There and back so many times in a clip.
inline Clip::Keys Beats(int count, float from, float to, Ease there = Ease::smooth, Ease back = Ease::smooth) {
    Clip::Keys keys{{0, from}};
    for (int beat = 0; beat < count; ++beat) {
        keys.push_back({(static_cast<float>(beat) + 0.5f) / static_cast<float>(count), to, there});
        keys.push_back({static_cast<float>(beat + 1) / static_cast<float>(count), from, back});
    }
    return keys;
}

}  // namespace brisk
