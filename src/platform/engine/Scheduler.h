#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include "platform/engine/Routine.h"

namespace brisk {

class Component;
class Log;
class Scheduler;

/// A started routine together with the routines that it is awaiting.
struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    RoutineTask(Scheduler& scheduler, Component& owner, Routine routine)
        : scheduler(scheduler), owner(owner), routine(std::make_unique<Routine>(std::move(routine))) {}

    Scheduler& scheduler;
    Component& owner;
    std::unique_ptr<Routine> routine;   ///< none once it has ended
    std::vector<Routine::Frame> calls;  ///< the innermost last
    bool isWaiting = false, isExecuting = false, isStopped = false;
};

/// Game time, and the routines that wait for it. Time is counted in whole microseconds so that waits add up exactly.
class Scheduler {
public:
    explicit Scheduler(Log& log) : log(log) {}

    double Now() const { return static_cast<double>(now) / kTicksPerSecond; }
    /// Moves the time on, for the frame's steps.
    void BeginFrame(double seconds);
    /// Resumes what has become due, each routine at its own moment.
    void RunDue();

    RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineTask& task);
    static void StopAll(Component& owner);
    void Wait(RoutineTask& task, double seconds);

private:
    static constexpr double kTicksPerSecond = 1e6;
    struct Sleeper {
        std::int64_t due;
        std::uint64_t turn;
        std::weak_ptr<RoutineTask> task;
        bool operator<(const Sleeper& o) const { return due != o.due ? due > o.due : turn > o.turn; }
    };
    void Resume(const std::shared_ptr<RoutineTask>& task);

    Log& log;
    std::int64_t now = 0, frameTime = 0;
    std::uint64_t turns = 0;
    std::priority_queue<Sleeper> sleepers;
    std::vector<std::weak_ptr<RoutineTask>> nextFrame, thisFrame;
};

/// Logs that a component's hook or routine ended in an exception.
void LogFailure(Log& log, const Component& component, const std::exception& error);

}  // namespace brisk
