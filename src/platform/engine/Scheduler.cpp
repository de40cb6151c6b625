/*
 * Runs coroutines in game time. Start runs a routine at once up to its first wait; Wait then files
 * its task by due time or for the next frame, and RunDue resumes it through Resume. BeginFrame has
 * to come before RunDue, as it moves the time and brings up the list for this frame. The waiting
 * lists hold tasks weakly while the owner's list keeps them alive, so a stopped task simply drops
 * out.
 */
#include "platform/engine/Scheduler.h"

#include <fmt/core.h>

#include "platform/engine/Component.h"
#include "platform/services/Log.h"

namespace brisk {

void LogFailure(Log& log, const Component& component, const std::exception& error) {
    log.Error(fmt::format("{}: {}", component.object().Name(), error.what()));
}

void Routine::await_suspend(Frame caller) {
    // The awaited routine joins the caller's task as its innermost call. No wait is noted, so the
    // loop in Resume runs it next.
    frame.promise().task = caller.promise().task;
    frame.promise().task->calls.push_back(frame);
}

void Seconds::await_suspend(Routine::Frame frame) const {
    RoutineTask& task = *frame.promise().task;
    task.scheduler.Wait(task, seconds);
}

bool RoutineHandle::IsRunning() const {
    const auto held = task.lock();
    return held && !held->isStopped;
}

void RoutineHandle::Stop() {
    if (const auto held = task.lock()) Scheduler::Stop(*held);
}

void Scheduler::BeginFrame(double seconds) {
    now = frameTime += std::llround(seconds * kTicksPerSecond);
    // RunDue left the other list empty. Routines that wait for no time while it runs land there,
    // and so do not run twice in a frame.
    thisFrame.swap(nextFrame);
}

void Scheduler::RunDue() {
    while (!sleepers.empty() && sleepers.top().due <= frameTime) {
        const auto task = sleepers.top().task.lock();
        // The clock shows the sleeper's own moment, so lateness does not add up: due at 1.0 s but
        // resumed in the frame at 1.016 s, a wait of 0.5 s ends at 1.5 s.
        now = sleepers.top().due;
        sleepers.pop();
        if (task) Resume(task);
    }
    now = frameTime;
    for (const auto& waiting : thisFrame) {
        if (const auto task = waiting.lock()) Resume(task);
    }
    thisFrame.clear();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.IsAlive() || !owner.object().IsActive()) return {};
    // Taken before the move below, which empties the routine.
    const Routine::Frame frame = routine.frame;
    const auto task = std::make_shared<RoutineTask>(*this, owner, std::move(routine));
    frame.promise().task = task.get();
    task->calls.push_back(frame);
    owner.routines.push_back(task);
    Resume(task);
    return RoutineHandle(task);
}

void Scheduler::Wait(RoutineTask& task, double seconds) {
    task.isWaiting = true;
    // The cap keeps the ticks within 64 bits. What rounds to no tick waits for the next frame.
    const std::int64_t ticks = seconds > 0 ? std::llround(std::min(seconds, 1e9) * kTicksPerSecond) : 0;
    if (ticks > 0) {
        sleepers.push({now + ticks, ++turns, task.weak_from_this()});
    } else {
        nextFrame.push_back(task.weak_from_this());
    }
}

void Scheduler::Resume(const std::shared_ptr<RoutineTask>& task) {
    if (task->isStopped) return;
    task->isWaiting = false;
    task->isExecuting = true;
    try {
        while (!task->isWaiting && !task->calls.empty()) {
            const Routine::Frame frame = task->calls.back();
            frame.resume();
            if (frame.done()) task->calls.pop_back();
        }
    } catch (const std::exception& error) {
        // An exception in an awaited routine arrives here directly, past the routines awaiting it,
        // and ends the whole task.
        LogFailure(log, task->owner, error);
        task->calls.clear();
    }
    task->isExecuting = false;
    if (task->isStopped || task->calls.empty()) Stop(*task);
}

void Scheduler::Stop(RoutineTask& task) {
    // The owner's list may hold the last other reference, so this one keeps the task alive to the
    // end.
    const auto held = task.shared_from_this();
    if (!std::exchange(task.isStopped, true)) std::erase(task.owner.routines, held);
    // A coroutine cannot be taken apart from inside; Resume comes back to it.
    if (!task.isExecuting) task.routine.reset();
}

void Scheduler::StopAll(Component& owner) {
    while (!owner.routines.empty()) Stop(*owner.routines.back());
}

}  // namespace brisk
