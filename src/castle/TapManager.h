#pragma once

#include "platform/engine/Component.h"

namespace brisk {

class TapListener {
public:
    virtual ~TapListener() = default;
    virtual void OnTapDetected(bool isDoubleTap) = 0;
};

/// Tells what was pressed whether the touch turned out to be a tap. The first of two taps is reported as a single
/// one, without waiting for the second.
class TapManager final : public Component {
public:
    /// Holds for the touch that is under way.
    void Subscribe(TapListener& pressed) { listener = pressed; }
    /// Once a frame, after the press or release has been handed out.
    void UpdateTap();

    float quickSingleTapTime = 0.2f;  ///< the longest touch that is a tap
    float doubleTapTime = 0.3f;       ///< from the end of one tap to the end of the next
    float tapReach = 40;              ///< screen units that the finger may slide

private:
    void SingleOrDouble(TapListener& tapped, const TapListener* before);

    Ref<TapListener> listener, lastTapped;
    Vec2 pressPoint{};
    double pressTime = 0, lastTapTime = 0;
};

}  // namespace brisk
