// Task: a procedure of the game that takes time. It waits with co_await and is awaited by its
// caller, so long actions read as the game's step-by-step rules while the window stays free.
//
// A Task starts when it is first awaited (or resumed by the scheduler) and hands control back to
// its one awaiting parent when it ends (symmetric transfer: no stack growth, however deep).
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tumblor {

class [[nodiscard]] Task {
  public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    // Awaiting a Task runs it; the awaiting coroutine continues when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

    // For the scheduler, which runs top-level tasks.
    bool Valid() const noexcept { return static_cast<bool>(handle_); }
    bool Done() const noexcept { return !handle_ || handle_.done(); }
    void Start() { handle_.resume(); }
    void RethrowIfFailed() const { await_resume(); }

  private:
    explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// The task of a command or an event that asks for nothing.
inline Task Nothing() {
    co_return;
}

}  // namespace tumblor
