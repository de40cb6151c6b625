#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace brisk::fixtures {

/// The box around the pictures and texts a sign shows, each part's world box first passed through `placed` (to
/// put it on the screen, say).
inline Rect ShownBox(const Object& sign, const std::function<Rect(const Rect&)>& placed = {}) {
    Rect box{Vec2(1e9f), Vec2(-1e9f)};
    const std::function<void(const Object&)> join = [&](const Object& part) {
        if (!part.IsActive()) return;
        if (part.Get<Image>() || part.Get<Text>()) {
            box = box.Joined(placed ? placed(part.WorldBox()) : part.WorldBox());
        }
        for (const Object* child : part.Children()) join(*child);
    };
    join(sign);
    return box;
}

}  // namespace brisk::fixtures
