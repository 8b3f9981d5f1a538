#pragma once

#include <coroutine>
#include <cstddef>
#include <utility>

namespace engine {

/// A coroutine of timed steps. It does nothing until `Component::run` is given it. Take its parameters
/// by value, and do not write one as a lambda with captures: it outlives the call that made it.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        /// Seconds of scaled time that the last `wait` asked for.
        float pause = 0;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }

        // Some rules start a sequence in every step, so the frames come from a pool.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    /// Runs up to the next wait. False once the sequence has ended.
    bool step() {
        handle_.resume();
        return !handle_.done();
    }
    float pause() const { return handle_.promise().pause; }

private:
    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct Wait {
    float seconds;

    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle handle) const { handle.promise().pause = seconds; }
    void await_resume() const {}
};

/// `co_await wait(0.4f)` goes on in the first frame that is 0.4 s of scaled time later.
[[nodiscard]] inline Wait wait(float seconds) {
    return {seconds};
}

/// `co_await nextFrame()` goes on in the following frame.
[[nodiscard]] inline Wait nextFrame() {
    return {1e-4f};
}

} // namespace engine
