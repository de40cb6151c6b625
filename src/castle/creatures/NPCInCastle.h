#pragma once

#include "platform/engine/Component.h"

namespace brisk {

/// A story character. Its object carries the collider that a finger finds.
class NPCInCastle final : public Component {
public:
    void OnNPCMouseDown() {}
    void OnNPCMouseUp() {}
};

}  // namespace brisk
