// Task: a procedure of the game that takes time. It waits with co_await and is awaited by its
// caller, so long actions read as the game's step-by-step rules while the window stays free.
//
// A Task starts when it is first awaited (or resumed by the scheduler) and hands control back to
// its one awaiting parent when it ends (symmetric transfer: no stack growth, however deep).
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <new>
#include <utility>

namespace tumblor {

// The frames of finished procedures are kept, a few of each size, for the next ones: a spin starts
// and ends several procedures, and taking a kept frame is much quicker than the heap. Each thread
// keeps its own; what is still kept when a thread ends goes back to the heap then. (Under the
// address sanitizer every frame comes from the heap, so that its checks see each one.)
class FramePool {
  public:
    static void* Take(std::size_t size) {
#if !defined(__SANITIZE_ADDRESS__)
        const std::size_t c = ClassOf(size);
        Lists& l = lists_;
        if (c < kClasses && l.kept[c] != nullptr) {
            Block* b = l.kept[c];
            l.kept[c] = b->next;
            --l.count[c];
            return b;
        }
        if (c < kClasses) return ::operator new((c + 1) * kGrain);
#endif
        return ::operator new(size);
    }
    static void Give(void* frame, std::size_t size) noexcept {
#if !defined(__SANITIZE_ADDRESS__)
        const std::size_t c = ClassOf(size);
        Lists& l = lists_;
        if (c < kClasses && l.count[c] < kKeep && !l.closed) {
            if (!l.armed) {
                l.armed = true;
                reaper_.on = true;  // from now on the thread's end gives the kept frames back
            }
            auto* b = static_cast<Block*>(frame);
            b->next = l.kept[c];
            l.kept[c] = b;
            ++l.count[c];
            return;
        }
#else
        (void)size;
#endif
        ::operator delete(frame);
    }

  private:
    static constexpr std::size_t kGrain = 64;    // frame sizes are kept in steps of this
    static constexpr std::size_t kClasses = 16;  // up to 1 KiB; larger frames use the heap
    static constexpr int kKeep = 16;             // frames kept of each size
    struct Block {
        Block* next;
    };
    // Plain data, so that it can still be asked after the thread's objects are gone (a frame
    // freed by a static object's destructor at the program's end then goes to the heap).
    struct Lists {
        Block* kept[kClasses];
        int count[kClasses];
        bool armed;
        bool closed;
    };
    struct Reaper {
        bool on = false;
        Reaper() = default;
        Reaper(const Reaper&) = delete;
        Reaper& operator=(const Reaper&) = delete;
        ~Reaper() {
            Lists& l = lists_;
            l.closed = true;
            for (std::size_t c = 0; c < kClasses; ++c)
                while (Block* b = l.kept[c]) {
                    l.kept[c] = b->next;
                    ::operator delete(b);
                }
        }
    };
    static std::size_t ClassOf(std::size_t size) {
        return size == 0 ? 0 : (size - 1) / kGrain;
    }
    static thread_local Lists lists_;
    static thread_local Reaper reaper_;
};
inline thread_local FramePool::Lists FramePool::lists_{};
inline thread_local FramePool::Reaper FramePool::reaper_{};

class [[nodiscard]] Task {
  public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return FramePool::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            FramePool::Give(frame, size);
        }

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

}  // namespace tumblor
