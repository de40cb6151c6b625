#pragma once

#include <functional>

#include "drive/Harness.h"

namespace brisk {

/// A component whose hooks are whatever a test puts in.
class Probe : public Component {
public:
    std::function<void()> create, firstRun, frame, lateFrame, destroy;

private:
    static void Run(const std::function<void()>& hook) {
        if (hook) hook();
    }
    void OnCreate() override { Run(create); }
    void OnFirstRun() override { Run(firstRun); }
    void OnFrame() override { Run(frame); }
    void OnLateFrame() override { Run(lateFrame); }
    void OnDestroy() override { Run(destroy); }
};

/// An engine with nothing in it.
inline HarnessOptions EmptyStage(HarnessOptions options = {}) {
    options.start = [](Engine&) {};
    return options;
}

}  // namespace brisk
