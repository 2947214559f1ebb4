// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/services.h"

namespace platform {

// A timed sequence of steps written as a coroutine:
//
//     StepRoutine Foo::Solve() {
//         label->setText("1");
//         co_await wait(0.1f);
//         label->setText("2");
//     }
//
// Its locals live in the coroutine frame, which its owning component destroys with itself.
// Start it with Component::startRoutine, which runs the first step inside the call.
class StepRoutine {
public:
    enum class WaitKind { None, Seconds, Operation };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        float seconds = 0;
        double waitBegan = 0;
        std::shared_ptr<const PendingOperation> operation;
        std::exception_ptr error;
        // Set by Component::startRoutine; routines of one group can be ended together.
        int group = 0;
        // Ended while its own step was running: destroyed once that step returns.
        bool ended = false;

        // When the next step may run, in the clock's seconds: an operation's wait may end at any
        // frame, so its next step is due now.
        double dueAt(double now) const {
            return waitKind == WaitKind::Seconds ? waitBegan + static_cast<double>(seconds) : now;
        }
        bool isDue(double now) const {
            if (waitKind == WaitKind::Operation) return !operation || operation->isDone();
            return waitKind == WaitKind::Seconds && now >= dueAt(now);
        }

        StepRoutine get_return_object() {
            return StepRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    StepRoutine() = default;
    StepRoutine(StepRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    StepRoutine& operator=(StepRoutine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    StepRoutine(const StepRoutine&) = delete;
    StepRoutine& operator=(const StepRoutine&) = delete;
    ~StepRoutine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool finished() const { return !handle_ || handle_.done(); }
    promise_type& promise() const { return handle_.promise(); }

    // Runs one step: until the next wait or the end. An exception thrown by the step is
    // captured in the promise (the routine is then finished) and returned.
    std::exception_ptr resume() {
        auto& p = handle_.promise();
        p.waitKind = WaitKind::None;
        p.operation.reset();
        handle_.resume();
        return std::exchange(p.error, nullptr);
    }

private:
    explicit StepRoutine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(StepRoutine::Handle h) const noexcept {
        h.promise().waitKind = StepRoutine::WaitKind::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::shared_ptr<const PendingOperation> operation;
    bool await_ready() const noexcept { return false; }
    void await_suspend(StepRoutine::Handle h) const noexcept {
        h.promise().waitKind = StepRoutine::WaitKind::Operation;
        h.promise().operation = operation;
    }
    void await_resume() const noexcept {}
};

// Ends the step; the next one runs in the first frame at least `seconds` after now.
inline WaitSeconds wait(float seconds) { return {seconds}; }
// Ends the step; the next one runs in the first frame in which the operation is done.
inline WaitUntil until(std::shared_ptr<const PendingOperation> operation) { return {std::move(operation)}; }

}  // namespace platform
