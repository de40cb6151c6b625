/*
 * Turns the device's queued events into what the game sees in one frame. Calls from outside only
 * store what happened; `BeginFrame` clears the last frame's news and feeds events to `Apply` until
 * one has to wait. That one and all behind it stay queued, so order is kept across fingers.
 */
#include "platform/engine/Input.h"

#include <utility>

namespace brisk {
namespace {

constexpr int kPinchFingers[] = {1001, 1002};

}  // namespace

void Input::TurnWheel(Vec2 point, float distance) {
    // Kept for later, it would zoom by surprise when the drag ends.
    if (PointerHeld()) return;
    pinchCentre = point;
    pinchDistance += distance;
}

void Input::PlayPinch() {
    // The gap between the fingers stays at 200 or more: a turn of 50 goes from 200 to 250, one of
    // -50 from 250 to 200.
    const float startGap = 200 + std::max(-pinchDistance, 0.0f);
    wheel = std::exchange(pinchDistance, 0);
    pointer = pinchCentre;
    const float endGap = startGap + wheel;
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::moved, TouchPhase::ended}) {
        const Vec2 half{(phase == TouchPhase::began ? startGap : endGap) / 2, 0};
        events.push_back({kPinchFingers[0], phase, pinchCentre - half, false});
        events.push_back({kPinchFingers[1], phase, pinchCentre + half, false});
    }
}

void Input::ReleaseAll() {
    // What still waits is dropped; the lifts queued in its place reach the game with the next
    // `BeginFrame`.
    events.clear();
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::ended) Release(touch.finger, touch.position);
    }
}

void Input::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::stationary;
        touch.delta = {};
    }
    pointerDown = pointerUp = false;
    wheel = 0;
    back = std::exchange(nextBack, false);
    typed = std::exchange(nextTyped, {});

    // A mouse that only hovers must not keep the wheel waiting.
    while (touches.empty() && !events.empty() && events.front().phase != TouchPhase::began) events.pop_front();
    if (pinchDistance != 0 && touches.empty() && events.empty()) PlayPinch();
    while (!events.empty() && Apply(events.front())) events.pop_front();
}

// False keeps the event for the next frame, so that the game sees each landing and each lifting by itself.
bool Input::Apply(const Event& event) {
    const auto touch =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& known) { return known.finger == event.finger; });
    const bool isKnown = touch != touches.end();

    if (event.phase == TouchPhase::began) {
        const auto isLifted = [](const Touch& known) { return known.phase == TouchPhase::ended; };
        if (std::any_of(touches.begin(), touches.end(), isLifted)) return false;
        if (isKnown) return true;
        // Only a finger that lands alone becomes the pointer, so a second finger, or the pair of a
        // pinch, does not take it.
        if (event.drivesPointer && touches.empty()) {
            pointerFinger = event.finger;
            pointerDown = true;
            pointer = event.position;
        }
        touches.push_back({event.finger, TouchPhase::began, event.position, {}});
        return true;
    }

    if (!isKnown || touch->phase == TouchPhase::ended) return true;
    if (touch->phase == TouchPhase::began) return false;
    // A lift waits a frame after a move, so that the game sees the move as well.
    if (event.phase == TouchPhase::ended && touch->phase == TouchPhase::moved) return false;
    // Several moves in one frame add up: from 10 to 14 and then 20 makes a delta of 10.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase;
    if (event.finger == pointerFinger) {
        pointer = event.position;
        pointerUp = event.phase == TouchPhase::ended;
        if (pointerUp) pointerFinger = kNoFinger;
    }
    return true;
}

}  // namespace brisk
