#pragma once
// Work that waits across frames, written as a C++20 coroutine and owned by a component:
//
//     Routine Blink(Handle<Object> eye) {
//         co_await wait::seconds(2.0f);
//         eye->setActive(false);
//         co_await wait::frames(3);
//         eye->setActive(true);
//     }
//     startRoutine(Blink(eye));
//
// A routine runs at once up to its first wait and then once a frame, after every update, until it ends. It
// dies with its owner: when the component is destroyed or disabled, or its object deactivated.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace qm {

class Routine {
  public:
    struct promise_type {
        std::function<bool()> ready;  // the current wait; resume when it returns true
        std::exception_ptr error;
        std::shared_ptr<bool> finished = std::make_shared<bool>(false);

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            *finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine inside another runs it and resumes the outer one when it has ended.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<promise_type> outer);
    void await_resume() const noexcept {}

    Handle release() {
        Handle taken = handle_;
        handle_ = {};
        return taken;
    }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace wait {

// Suspends the routine until `ready` returns true, checked once a frame.
struct Until {
    std::function<bool()> ready;
    bool await_ready() const { return ready(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
        routine.promise().ready = ready;
    }
    void await_resume() const noexcept {}
};

Until seconds(float seconds);          // scaled time
Until unscaledSeconds(float seconds);  // real time, also while the game is paused
Until frames(int count);               // 1 is the next frame
Until until(std::function<bool()> condition);
inline Until nextFrame() {
    return frames(1);
}

}  // namespace wait
}  // namespace qm
