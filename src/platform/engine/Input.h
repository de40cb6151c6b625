#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace brisk {

enum class TouchPhase { began, moved, stationary, ended };

/// A finger, in screen units. It is still listed in the frame in which it is lifted.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::began;
    Vec2 position{}, delta{};
};

/// What the player does in this frame. The mouse is a finger, and the first finger down is also the pointer.
class Input {
public:
    const std::vector<Touch>& Touches() const { return touches; }
    bool PointerDown() const { return pointerDown; }
    bool PointerHeld() const { return pointerFinger != kNoFinger; }
    bool PointerUp() const { return pointerUp; }
    Vec2 PointerPosition() const { return pointer; }
    bool BackPressed() const { return back; }
    /// How far the wheel pinched, at `PointerPosition`; a list under it scrolls by as much.
    float Wheel() const { return wheel; }
    /// What was typed, in UTF-8, with '\b' for a backspace and '\n' for the enter key.
    const std::string& Typed() const { return typed; }

    // The device's side. Events wait for the next frame; a finger never lands and lifts in the same one.
    void Press(int finger, Vec2 position) { events.push_back({finger, TouchPhase::began, position, true}); }
    void Move(int finger, Vec2 position) { events.push_back({finger, TouchPhase::moved, position, true}); }
    void Release(int finger, Vec2 position) { events.push_back({finger, TouchPhase::ended, position, true}); }
    /// Two fingers spread by `distance` around the point and lift again, leaving the pointer unpressed.
    void TurnWheel(Vec2 point, float distance);
    void PressBack() { nextBack = true; }
    void Type(const std::string& text) { nextTyped += text; }
    void ReleaseAll();
    void BeginFrame();

private:
    static constexpr int kNoFinger = -1;
    struct Event {
        int finger;
        TouchPhase phase;
        Vec2 position;
        bool drivesPointer;
    };
    bool Apply(const Event& event);
    void PlayPinch();

    std::deque<Event> events;
    std::vector<Touch> touches;
    Vec2 pointer{}, pinchCentre{};
    float pinchDistance = 0, wheel = 0;
    int pointerFinger = kNoFinger;
    bool pointerDown = false, pointerUp = false, back = false, nextBack = false;
    std::string typed, nextTyped;
};

}  // namespace brisk
