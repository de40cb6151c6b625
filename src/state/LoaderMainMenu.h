#pragma once

#include "platform/engine/Component.h"

namespace brisk {

/// What the castle scene's starter needs of the castle's controller, which outlives the scene.
class CastleController {
public:
    virtual ~CastleController() = default;

    /// Takes up the castle again after a level. It does nothing on the first entry.
    virtual void LoadReferences() = 0;
};

/// Belongs to the castle scene, and so runs each time that scene starts.
class LoaderMainMenu final : public Component {
    void OnFirstRun() override {
        if (auto* controller = FindAny<CastleController>()) controller->LoadReferences();
    }
};

}  // namespace brisk
