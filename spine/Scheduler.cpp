// One action at a time; events and timer ticks wait for it; waits add up to exact deadlines.
#include "spine/Scheduler.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace tumblor {

namespace {
constexpr std::int64_t kMs = 1'000'000;
// An action that has run this long without waiting yields once so the window can show a frame.
constexpr std::int64_t kLongestStretchNs = 20 * kMs;

// A key of the machine by what the player presses.
std::string KeyName(const Event& e) {
    switch (e.key) {
        case Key::Coin:
            return "C";
        case Key::FiveCoins:
            return "Shift+C";
        case Key::Go:
            return "Go (Space or Return)";
        case Key::Digit:
            return std::to_string(e.digit);
        case Key::HighScores:
            return "H";
        case Key::OwnStats:
            return "S";
        case Key::Back:
            return "Backspace";
        case Key::Escape:
            return "Escape";
        case Key::Door:
            return "Q";
        case Key::SoundFx:
            return "M";
        case Key::Manual:
            return "F1";
    }
    return "of the machine";
}

// What an event sets going, in the player's terms.
std::string ActionName(const Event& e) {
    const auto at = [&e] {
        return " at (" + std::to_string(e.x) + ", " + std::to_string(e.y) + ")";
    };
    switch (e.kind) {
        case Event::Kind::MouseDown:
            return std::string(e.button == 1   ? "the left"
                               : e.button == 2 ? "the right"
                                               : "the middle") +
                   " press" + at();
        case Event::Kind::DragEnd:
            return "the coins let go" + (e.inWindow ? at() : std::string(" outside the window"));
        case Event::Kind::Menu:
            return CommandName(Command::Item(e.menu));
        case Event::Kind::Close:
            return "the close box";
        case Event::Kind::Activate:
            return "the window's activation";
        case Event::Kind::Paint:
            return "the repaint";
        case Event::Kind::Key:
            return std::string("the key ") + KeyName(e);
        case Event::Kind::End:
            return "the end from outside";
        case Event::Kind::Do:
            return CommandName(e.command);
    }
    return "an event";
}

// The close box, Game > Quit and an end from outside: a quit does not wait behind presses.
bool IsQuit(const Event& e) {
    return e.kind == Event::Kind::Close || e.kind == Event::Kind::End ||
           (e.kind == Event::Kind::Menu && e.menu.menu == Menu::mnuQuit);
}

// What the player pressed: the presses a quit makes pointless.
bool IsPress(const Event& e) {
    return e.kind == Event::Kind::MouseDown || e.kind == Event::Kind::Key ||
           e.kind == Event::Kind::Menu || e.kind == Event::Kind::Do;
}

std::string Why(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}
}  // namespace

void Scheduler::Run(Task action, std::string name) {
    if (halted_) return;
    // Only the load sequence starts this way, before anything else runs (and tests start single
    // procedures on an idle game); an action already running is never interrupted.
    if (current_.Valid()) return;
    deadlineNs_ = clock_.NowNs();
    lastYieldNs_ = deadlineNs_;
    current_ = std::move(action);
    currentEvent_.reset();
    currentName_ = std::move(name);
    pumping_ = true;
    current_.Start();
    pumping_ = false;
    Pump();
}

void Scheduler::Post(const Event& event) {
    if (halted_) return;
    if (IsQuit(event)) {
        // The quit comes right after the running action; the presses queued before it go.
        std::erase_if(queue_, IsPress);
        queue_.push_front(event);
    } else if (event.kind == Event::Kind::Key &&
               std::any_of(queue_.begin(), queue_.end(), [&event](const Event& q) {
                   return q.kind == Event::Kind::Key && q.key == event.key &&
                          q.digit == event.digit;
               })) {
        // A key pressed again while its last press still waits: that press stands for both.
        return;
    } else {
        queue_.push_back(event);
    }
    Pump();
}

void Scheduler::OnWake() {
    if (halted_) return;
    lastYieldNs_ = clock_.NowNs();
    // A display that does not say when it shows a frame shows one at every whole multiple of
    // its interval that passed while the platform had control.
    if (!framesSignalled_ && lastYieldNs_ / frameNs_ > yieldedNs_ / frameNs_) ++framesShown_;
    yieldedNs_ = lastYieldNs_;
    Pump();
}

void Scheduler::SetFrames(std::int64_t intervalNs, bool signalled) {
    frameNs_ = std::max<std::int64_t>(intervalNs, kMs);
    framesSignalled_ = signalled;
}

void Scheduler::FrameShown() {
    if (halted_) return;
    ++framesShown_;
    if (!awaitingFrame_ || !sleeping_ || pumping_) return;
    // The action waiting for this frame goes on now, and its pacing from here.
    awaitingFrame_ = false;
    sleepUntilNs_ = clock_.NowNs();
    deadlineNs_ = sleepUntilNs_;
    lastYieldNs_ = sleepUntilNs_;
    Pump();
}

void Scheduler::FrameDue() {
    if (halted_ || pumping_ || !sleeping_ || !frameLocked_) return;
    const std::int64_t now = clock_.NowNs();
    if (now < sleepUntilNs_) {
        // This frame came before the wait is over: it ends on time after all.
        frameLocked_ = false;
        AskForWake();
        return;
    }
    lastYieldNs_ = now;
    Pump();
}

bool Scheduler::FrameReady() {
    if (!instantNow_) return false;
    // Virtual time without waiting: the next frame comes at once.
    deadlineNs_ = NextFrameBoundary(std::max(deadlineNs_, *instantNow_));
    *instantNow_ = deadlineNs_;
    return true;
}

std::int64_t Scheduler::MomentNs() const {
    if (current_.Valid() && !external_) return deadlineNs_;
    return clock_.NowNs();
}

void Scheduler::AwaitFrame(std::coroutine_handle<> h) {
    sleeping_ = h;
    awaitingFrame_ = true;
    frameLocked_ = false;
    if (wantFrame_ && framesSignalled_) wantFrame_();
    const std::int64_t now = clock_.NowNs();
    // A display that says when it shows a frame resumes the action then; should it not come
    // (the window hidden), the action goes on two frames later all the same.
    sleepUntilNs_ = framesSignalled_ ? now + 2 * frameNs_ : NextFrameBoundary(now);
    deadlineNs_ = sleepUntilNs_;
}

void Scheduler::EnableTimer(TimerId id, bool enabled, int intervalMs) {
    Timer& t = timers_[static_cast<int>(id)];
    if (enabled && (!t.enabled || t.intervalNs != intervalMs * kMs)) {
        t.intervalNs = std::int64_t{intervalMs} * kMs;
        t.dueNs = clock_.NowNs() + t.intervalNs;
    }
    t.enabled = enabled;
}

std::optional<std::int64_t> Scheduler::NextWakeNs() const {
    if (halted_) return std::nullopt;
    // A wait that ends at a frame: should none come, it ends two frames late all the same.
    if (sleeping_) return frameLocked_ ? sleepUntilNs_ + 2 * frameNs_ : sleepUntilNs_;
    if (current_.Valid() && !external_) return std::nullopt;
    std::optional<std::int64_t> next;
    for (const Timer& t : timers_)
        if (t.enabled && (!next || t.dueNs < *next)) next = t.dueNs;
    return next;
}

bool Scheduler::AddToDeadline(std::int64_t ns) {
    const std::int64_t now = clock_.NowNs();
    if (now - deadlineNs_ > kGreatestLagNs) deadlineNs_ = now;
    lastWaitNs_ = std::max<std::int64_t>(ns, 0);
    deadlineNs_ += lastWaitNs_;
    if (deadlineNs_ - now >= kMs) return false;                 // far enough ahead: suspend
    if (now - lastYieldNs_ >= kLongestStretchNs) return false;  // let a frame be shown
    return true;
}

void Scheduler::Sleep(std::coroutine_handle<> h) {
    sleeping_ = h;
    sleepUntilNs_ = std::max(deadlineNs_, clock_.NowNs());
    // A step quicker than a frame is seen only at the next frame: it may as well end there.
    frameLocked_ = wantFrame_ && framesSignalled_ && lastWaitNs_ < frameNs_;
    if (frameLocked_) wantFrame_();
}

void Scheduler::ResumeExternal(std::coroutine_handle<> h) {
    if (halted_) return;
    // The time spent in a dialog is not owed to the animation that follows it.
    deadlineNs_ = clock_.NowNs();
    const bool outer = !pumping_;
    pumping_ = true;
    h.resume();
    pumping_ = false;
    if (outer) Pump();
}

bool Scheduler::RunDueTimers() {
    const std::int64_t now = clock_.NowNs();
    bool ran = false;
    for (int i = 0; i < kTimerCount && !halted_; ++i) {
        Timer& t = timers_[i];
        if (!t.enabled || t.dueNs > now) continue;
        // A late tick keeps the timer's phase; ticks missed meanwhile are one tick.
        t.dueNs += t.intervalNs;
        if (t.dueNs <= now) t.dueNs += ((now - t.dueNs) / t.intervalNs + 1) * t.intervalNs;
        ran = true;
        if (!onTimer_) continue;
        try {
            onTimer_(static_cast<TimerId>(i));
        } catch (...) {
            currentEvent_.reset();
            currentName_ = i == 0 ? "the tmrElapsedTime tick" : "the tmrMultiCheck tick";
            ReportFailure(Why(std::current_exception()));
        }
    }
    return ran;
}

void Scheduler::Pump() {
    if (pumping_) return;
    pumping_ = true;
    while (!halted_) {
        if (current_.Valid()) {
            if (current_.Done()) {
                Finish(std::move(current_));
                continue;
            }
            if (sleeping_) {
                if (clock_.NowNs() < sleepUntilNs_) break;
                awaitingFrame_ = false;
                frameLocked_ = false;
                auto h = std::exchange(sleeping_, {});
                h.resume();
                continue;
            }
            if (external_) RunDueTimers();  // a dialog is open: the clocks on the machine go on
            break;
        }
        if (!queue_.empty()) {
            Event event = queue_.front();
            queue_.pop_front();
            deadlineNs_ = clock_.NowNs();
            currentEvent_ = event;
            try {
                current_ = onEvent_(event);
                current_.Start();
            } catch (...) {
                current_ = Task();
                ReportFailure(Why(std::current_exception()));
            }
            continue;
        }
        if (!RunDueTimers()) break;
    }
    pumping_ = false;
    if (beforeYield_ && !halted_) beforeYield_();
    yieldedNs_ = clock_.NowNs();
    AskForWake();
}

void Scheduler::Finish(Task finished) {
    try {
        finished.RethrowIfFailed();
    } catch (...) {
        ReportFailure(Why(std::current_exception()));
    }
    // Whatever it waited for is no longer awaited.
    external_ = false;
}

void Scheduler::ReportFailure(const std::string& what) const {
    std::string line = "Tumblor: " + (currentEvent_ ? ActionName(*currentEvent_) : currentName_) +
                       " failed and was left unfinished: " + what;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

void Scheduler::AskForWake() {
    if (auto next = NextWakeNs()) wake_.RequestWake(*next);
}

}  // namespace tumblor
