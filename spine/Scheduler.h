// The scheduler: one action at a time, a queue of posted events, the two window timers, and the
// waits that pace every animation against one exact deadline.
#pragma once

#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/Event.h"
#include "platform/Clock.h"
#include "platform/Wake.h"
#include "spine/Task.h"

namespace tumblor {

// Pacing: one delay step of the spin's and the falling coin's counting loops, in nanoseconds.
inline constexpr std::int64_t kDelayStep = 10;

// The two window timers, named as the game names them.
enum class TimerId { tmrElapsedTime = 0, tmrMultiCheck = 1 };
using enum TimerId;
inline constexpr int kTimerCount = 2;

class Scheduler {
  public:
    Scheduler(Clock& clock, Wake& wake) : clock_(clock), wake_(wake) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void SetEventHandler(std::function<Task(const Event&)> handler) {
        onEvent_ = std::move(handler);
    }
    void SetTimerHandler(std::function<void(TimerId)> handler) { onTimer_ = std::move(handler); }
    // Runs before control goes back to the platform (the display is told about new pixels).
    void SetBeforeYield(std::function<void()> hook) { beforeYield_ = std::move(hook); }

    // Start a top-level action now (the load sequence); events wait until it ends. name says
    // what it is, should it fail.
    void Run(Task action, std::string name = "the load sequence");
    // Queue an event; it is handled when no action runs, in order, against the state then current.
    // A quit (the close box, Game > Quit, an end from outside) goes first, and the presses queued
    // before it are dropped; a key whose earlier press still waits is dropped.
    void Post(const Event& event);
    // The platform's call at (or after) the moment last asked for with Wake::RequestWake.
    void OnWake();

    // Window timers: a tick that falls due during an action runs after it.
    void EnableTimer(TimerId id, bool enabled, int intervalMs);
    bool TimerEnabled(TimerId id) const { return timers_[static_cast<int>(id)].enabled; }

    // Virtual time without waiting (the simulator plays this way): the clock is the virtual one
    // whose reading is virtualNowNs. A wait then ends without suspending the action: no other
    // action or timer tick can fall inside it (ticks wait for the action to end), so the clock
    // moves straight to the wait's deadline and the action goes on.
    void SetInstantTime(std::int64_t& virtualNowNs) { instantNow_ = &virtualNowNs; }
    bool InstantTime() const { return instantNow_ != nullptr; }

    // The moment on the game's clock that the running action has got to: the exact deadline its
    // last wait ended at (the action itself may run a little before or after it, at the frames
    // the screen shows). With no action running, or one waiting for a dialog, now. Every cue is
    // handed to the sound device with this moment.
    std::int64_t MomentNs() const;

    // --- Frames: the pictures the display shows ---

    // How long a frame of the display lasts, and whether the display says when it has shown one
    // (FrameShown); otherwise a frame is shown at every whole multiple of the interval at which
    // the platform has control.
    void SetFrames(std::int64_t intervalNs, bool signalled);
    // The display has just shown a frame.
    void FrameShown();
    // A display that comes at every refresh asked for (want asks for the next one) and calls
    // FrameDue just before it takes each picture: then a wait shorter than a frame ends at the
    // first frame at or after its deadline, where the action catches up with every step due by
    // then (the deadlines stay exact; only the moments the game runs at are those the screen
    // shows). Should no frame come, the wait ends two frames late all the same.
    void SetFrameTicks(std::function<void()> want) { wantFrame_ = std::move(want); }
    // The display is about to take the picture for a frame.
    void FrameDue();
    // How many frames the display has shown so far. On instant time the display shows one at
    // every whole multiple of its interval on the game's clock.
    std::uint64_t FramesShown() const {
        return instantNow_ ? static_cast<std::uint64_t>(*instantNow_ / frameNs_) : framesShown_;
    }
    // How long one frame of the display lasts.
    std::int64_t FrameIntervalNs() const { return frameNs_; }

    // Nothing more runs: the program has ended.
    void Halt() { halted_ = true; }
    bool Halted() const { return halted_; }

    // An action is running (or waiting) or events are queued.
    bool Busy() const { return current_.Valid() || !queue_.empty(); }
    // Waiting for a dialog or message box to be answered.
    bool WaitingExternally() const { return external_; }
    // The moment the scheduler next needs OnWake, if any.
    std::optional<std::int64_t> NextWakeNs() const;

    // --- Awaitables for the game's procedures ---

    // Wait ns nanoseconds after the previous wait's deadline (waits add up to one exact deadline;
    // only a deadline at least a millisecond ahead suspends the action).
    struct SleepAwaiter {
        Scheduler& s;
        std::int64_t ns;
        bool await_ready() noexcept {
            return s.instantNow_ ? s.PassInstantly(ns) : s.AddToDeadline(ns);
        }
        void await_suspend(std::coroutine_handle<> h) noexcept { s.Sleep(h); }
        void await_resume() noexcept {}
    };
    SleepAwaiter Wait(std::int64_t ns) { return SleepAwaiter{*this, ns}; }
    // The game's Pause(ms): a wait of whole milliseconds (a negative one is none).
    SleepAwaiter Pause(int ms) { return Wait(std::int64_t{ms < 0 ? 0 : ms} * 1'000'000); }
    // The counting loops of the spin and the falling coin: steps of kDelayStep.
    SleepAwaiter DelaySteps(std::int64_t steps) { return Wait(steps * kDelayStep); }

    // Wait until the display has shown the window surface as it is now (the pacing then goes on
    // from that moment).
    struct FrameAwaiter {
        Scheduler& s;
        bool await_ready() noexcept { return s.FrameReady(); }
        void await_suspend(std::coroutine_handle<> h) noexcept { s.AwaitFrame(h); }
        void await_resume() noexcept {}
    };
    FrameAwaiter NextShownFrame() { return FrameAwaiter{*this}; }

    // Suspend forever: the program is ending and the awaiting procedure does not return.
    struct NeverAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept {}
        void await_resume() noexcept {}
    };
    static NeverAwaiter Never() { return {}; }

    // Wait for the platform to answer: start(done) opens a dialog; done(value) resumes the action.
    template <class T>
    struct ExternalAwaiter {
        Scheduler& s;
        std::function<void(std::function<void(T)>)> start;
        std::optional<T> value{};
        std::coroutine_handle<> handle{};
        bool inSuspend = false;
        bool await_ready() noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> h) {
            handle = h;
            inSuspend = true;
            s.external_ = true;
            start([this](T v) {
                value = std::move(v);
                s.external_ = false;
                if (!inSuspend) s.ResumeExternal(handle);
            });
            inSuspend = false;
            return !value.has_value();  // answered at once: go straight on
        }
        T await_resume() { return std::move(*value); }
    };
    template <class T>
    ExternalAwaiter<T> External(std::function<void(std::function<void(T)>)> start) {
        return ExternalAwaiter<T>{*this, std::move(start)};
    }

  private:
    struct Timer {
        bool enabled = false;
        std::int64_t intervalNs = 0;
        std::int64_t dueNs = 0;
    };

    // Running further behind than this (the machine stalled) restarts the pacing from now.
    static constexpr std::int64_t kGreatestLagNs = 250'000'000;

    bool AddToDeadline(std::int64_t ns);
    // A wait on instant time: over at once, the clock at its deadline. (Nothing else moves the
    // clock while an action runs, and each action starts its pacing from the clock, so the
    // deadline is never behind it.)
    bool PassInstantly(std::int64_t ns) noexcept {
        deadlineNs_ += ns > 0 ? ns : 0;
        *instantNow_ = deadlineNs_;
        return true;
    }
    bool FrameReady();
    void AwaitFrame(std::coroutine_handle<> h);
    std::int64_t NextFrameBoundary(std::int64_t ns) const { return (ns / frameNs_ + 1) * frameNs_; }
    void Sleep(std::coroutine_handle<> h);
    void ResumeExternal(std::coroutine_handle<> h);
    void Pump();
    bool RunDueTimers();
    void AskForWake();
    // An action ended by an exception: one line on standard error says which and why, and the
    // game goes on from the state the action left.
    void Finish(Task finished);
    void ReportFailure(const std::string& what) const;

    Clock& clock_;
    Wake& wake_;
    std::function<Task(const Event&)> onEvent_;
    std::function<void(TimerId)> onTimer_;
    std::function<void()> beforeYield_;
    std::int64_t* instantNow_ = nullptr;  // the virtual clock's reading, on instant time

    Task current_;
    // What the running action is, for the line its failure writes: the event that started it,
    // or a name.
    std::optional<Event> currentEvent_;
    std::string currentName_;
    std::deque<Event> queue_;
    std::coroutine_handle<> sleeping_{};
    std::int64_t sleepUntilNs_ = 0;
    std::int64_t deadlineNs_ = 0;   // where the current action's waits have got to
    std::int64_t lastYieldNs_ = 0;  // when control last went back to the platform
    std::int64_t yieldedNs_ = 0;    // when the platform last got control
    std::int64_t frameNs_ = 16'666'667;
    bool framesSignalled_ = false;
    bool awaitingFrame_ = false;   // the sleeping action waits for a shown frame
    bool frameLocked_ = false;     // the sleeping action's short wait ends at a frame
    std::int64_t lastWaitNs_ = 0;  // the length of the wait that last added to the deadline
    std::function<void()> wantFrame_;
    std::uint64_t framesShown_ = 0;
    bool external_ = false;
    bool pumping_ = false;
    bool halted_ = false;
    Timer timers_[kTimerCount];
};

}  // namespace tumblor
