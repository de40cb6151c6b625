/*
 * Tells taps from longer or sliding touches when the pointer is released, and reports them to the
 * listener subscribed for that touch.
 */
#include "castle/TapManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

namespace brisk {

void TapManager::UpdateTap() {
    const Input& input = engine().input();
    const double now = engine().Time();
    if (input.PointerDown()) {
        pressPoint = input.PointerPosition();
        pressTime = now;
    }
    if (!input.PointerUp()) return;

    const Ref<TapListener> tapped = std::exchange(listener, nullptr), before = std::exchange(lastTapped, nullptr);
    if (!tapped || now - pressTime >= quickSingleTapTime) return;
    if (Distance(pressPoint, input.PointerPosition()) <= tapReach) SingleOrDouble(*tapped, before);
}

void TapManager::SingleOrDouble(TapListener& tapped, const TapListener* before) {
    const double now = engine().Time();
    const bool isDoubleTap = before == &tapped && now - lastTapTime < doubleTapTime;
    // A double tap is not remembered, so a third quick tap counts as single again: taps ending at
    // 1.0, 1.2 and 1.4 seconds report single, double, single.
    if (!isDoubleTap) lastTapped = tapped;
    lastTapTime = now;
    tapped.OnTapDetected(isDoubleTap);
}

}  // namespace brisk
