#pragma once

namespace brisk {

/// The ways in which the screen may turn with the device, besides upright portrait.
struct AutoRotation {
    bool landscape = false;
    bool portraitUpsideDown = false;
};

/// The running application and the device under it.
class Application {
public:
    virtual ~Application() = default;

    virtual void SendToBackground() = 0;
    virtual void SetAutoRotation(AutoRotation allowed) = 0;
    virtual int ProcessorCount() const = 0;
    virtual int MemoryMegabytes() const = 0;
};

}  // namespace brisk
