#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace brisk {

struct RoutineTask;

/// Behaviour that takes time, written as a coroutine. It does nothing until it is handed to
/// `Component::StartRoutine` or awaited by another routine, which then goes on when this one has ended.
/// Pass it its arguments by value: a reference or a lambda's capture is gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// `co_await Seconds(0.5f)` waits in game time, counted from the moment that the routine was due.
/// A wait of no time lasts until the next frame.
class Seconds {
public:
    explicit Seconds(double seconds) : seconds(seconds) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    double seconds;
};

/// `co_await NextFrame()`
inline Seconds NextFrame() { return Seconds(0); }

/// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}
    bool IsRunning() const;
    /// A routine that stops itself still runs up to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> task;
};

}  // namespace brisk
