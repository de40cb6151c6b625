#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace brisk {

class Log;
class Painter;
class Random;
struct Services;

/// One piece of an object's behaviour. The engine calls the hooks; the constructor runs before there is an object.
class Component : public Referable {
public:
    Object& object() const { return *host; }
    Engine& engine() const { return host->engine(); }
    Services& services() const;
    Log& log() const;
    /// The chance that decides the game. What is only for show uses `Engine::effectsRandom`.
    Random& random() const;
    /// A term in the player's language.
    const std::string& Tr(std::string_view term) const;
    /// Game seconds since the last frame, 0.1 at most.
    float DeltaTime() const;

    /// The oldest component of that type or interface on an object that is switched on, or none.
    template <class T>
    T* Find() const {
        return FindComponent<T>(engine(), false);
    }
    /// The same, also on objects that are switched off.
    template <class T>
    T* FindAny() const {
        return FindComponent<T>(engine(), true);
    }

    /// Runs the routine up to its first wait. It ends when this object is destroyed or switched off, and does not
    /// start on one that is off.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Switches `OnFrame` off and on, so that something at rest costs nothing.
    void SetStepping(bool on);

protected:
    /// Between `OnEnable` and `OnDisable`.
    bool IsSwitchedOn() const { return enabled; }

    virtual void OnCreate() {}
    /// Once, at the start of the first frame in which the object is switched on, in the order of creation.
    virtual void OnFirstRun() {}
    virtual void OnFrame() { SetStepping(false); }
    /// After every `OnFrame` and the routines that were due.
    virtual void OnLateFrame() { wantsLateFrames = false; }
    /// The object was switched on, or created so.
    virtual void OnEnable() {}
    /// The object was switched off, or is about to be destroyed while on.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// These three reach objects that are switched on.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// The object's place, size or parent changed. Said once, and again only after the place has been read.
    virtual void OnMoved() {}
    /// Just before the object is drawn, and only then: the time to add to `Object::DrawnPose`.
    virtual void OnPose() { posesNothing = true; }
    virtual void OnDraw(Painter& /*painter*/) {}

private:
    friend class Engine;
    friend class Object;
    friend class Renderer;
    friend class Scheduler;

    using Matcher = bool (*)(Component*);
    static Component* FindMatch(Engine& engine, const std::type_info& type, Matcher matches, bool evenIfOff);
    template <class T>
    static T* FindComponent(Engine& engine, bool evenIfOff) {
        const Matcher matches = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
        return dynamic_cast<T*>(FindMatch(engine, typeid(T), matches, evenIfOff));
    }

    Object* host = nullptr;
    std::uint64_t serial = 0;
    std::vector<std::shared_ptr<RoutineTask>> routines;
    bool created = false, enabled = false, awaitsFirstRun = false, hasRun = false;
    bool wantsFrames = true, wantsLateFrames = true, inFrameList = false, inLateList = false;
    bool posesNothing = false;  ///< learnt from the first `OnPose`
};

}  // namespace brisk
