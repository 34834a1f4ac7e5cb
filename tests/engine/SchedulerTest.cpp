// The scheduler and Task: nested awaits, queued events, timers deferred by an action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/FakeWake.h"
#include "platform/headless/VirtualClock.h"
#include "spine/Scheduler.h"

namespace tumblor {
namespace {

using headless::FakeWake;
using headless::VirtualClock;

// Drives a Scheduler on a virtual clock and compares a log of time-stamped entries with the order
// expected. A test hands it a coroutine through Run, or sets handlers and posts events; Rig then
// reads the next deadline, moves the clock there and calls OnWake, so no real time passes.
// Handlers have to be set before the first Post, because a post made while nothing runs is handled
// at once.
constexpr std::int64_t kMs = 1'000'000;

// The clock and the wake are declared before the scheduler that is built on them, so they also
// outlive it.
struct Rig {
    VirtualClock clock;
    FakeWake wake;
    Scheduler s{clock, wake};
    std::vector<std::string> log;

    // Jumps from deadline to deadline until no work is left, an outside answer is needed or no
    // deadline exists. The max keeps the clock from running backwards when a deadline has already
    // passed.
    void RunUntilIdle() {
        while (s.Busy() && !s.WaitingExternally()) {
            auto next = s.NextWakeNs();
            if (!next) break;
            clock.nowNs = std::max(clock.nowNs, *next);
            s.OnWake();
        }
    }
    // Serves each deadline up to and including the end of the span, asking again after every wake
    // because a wake can set new ones. The clock then lands exactly on the end: 3500 ms with a
    // 1000 ms timer stops at 1000, 2000, 3000 and 3500.
    void RunFor(std::int64_t ms) {
        const std::int64_t until = clock.nowNs + ms * kMs;
        for (;;) {
            auto next = s.NextWakeNs();
            if (!next || *next > until) break;
            clock.nowNs = std::max(clock.nowNs, *next);
            s.OnWake();
        }
        clock.nowNs = until;
        s.OnWake();
    }
    std::string At(const std::string& what) { return what + "@" + std::to_string(clock.NowMs()); }
};

// The wait comes before the nested await, so depths 2, 1 and 0 enter at 0, 10 and 20 ms. Nothing
// waits on the way out, so all three leave at 30.
Task Inner(Rig& r, int depth) {
    r.log.push_back(r.At("in" + std::to_string(depth)));
    co_await r.s.Wait(10 * kMs);
    if (depth > 0) co_await Inner(r, depth - 1);
    r.log.push_back(r.At("out" + std::to_string(depth)));
}

TEST(Task, NestedAwaitsRunInOrderAndAddTheirWaits) {
    Rig r;
    r.s.Run(Inner(r, 2));
    r.RunUntilIdle();
    EXPECT_EQ(r.log, (std::vector<std::string>{"in2@0", "in1@10", "in0@20", "out0@30", "out1@30",
                                               "out2@30"}));
}

Task Deep(int depth) {
    if (depth > 0) co_await Deep(depth - 1);
}

TEST(Task, AChainOfAwaitsThatNeverWaitsEndsAtOnce) {
    Rig r;
    // Nothing moves the clock or wakes the scheduler here, so Run itself has to carry all the
    // nested tasks to their end.
    r.s.Run(Deep(1000));
    EXPECT_FALSE(r.s.Busy());
}

TEST(Scheduler, SmallWaitsAddUpToOneDeadline) {
    // 2,000 waits of half a millisecond make one second, with far fewer wake-ups than waits.
    Rig r;
    // The coroutine takes the rig as a parameter and captures nothing: the lambda object is gone
    // after this statement, while parameters live on in the coroutine's frame.
    r.s.Run([](Rig& r) -> Task {
        for (int i = 0; i < 2000; ++i) co_await r.s.Wait(kMs / 2);
        r.log.push_back(r.At("done"));
    }(r));
    r.RunUntilIdle();
    EXPECT_EQ(r.log, std::vector<std::string>{"done@1000"});
    // A request for each wait would make 2,000; the bound leaves room for about one per
    // millisecond.
    EXPECT_LE(r.wake.requests, 1001);
}

TEST(Scheduler, EventsPostedDuringAnActionRunAfterItInOrder) {
    Rig r;
    r.s.SetEventHandler([&r](const Event& e) -> Task {
        // Only the inner lambda is a coroutine. It gets x by value, so nothing refers to the event
        // after the handler has returned.
        return [](Rig& r, int x) -> Task {
            r.log.push_back(r.At("start" + std::to_string(x)));
            co_await r.s.Wait(100 * kMs);
            r.log.push_back(r.At("end" + std::to_string(x)));
        }(r, e.x);
    });
    r.s.Post(Event::MouseDown(1, 1, 0));
    // Stops halfway through the first action, so the next two presses have to queue.
    r.RunFor(50);
    r.s.Post(Event::MouseDown(1, 2, 0));
    r.s.Post(Event::MouseDown(1, 3, 0));
    r.RunUntilIdle();
    EXPECT_EQ(r.log, (std::vector<std::string>{"start1@0", "end1@100", "start2@100", "end2@200",
                                               "start3@200", "end3@300"}));
}

TEST(Scheduler, AQueuedPressSeesTheStateLeftByTheActionBeforeIt) {
    Rig r;
    int credits = 1;
    r.s.SetEventHandler([&](const Event&) -> Task {
        // The credits come by reference and are read when the action starts, not when the press is
        // posted. At 10 ms there is still one credit; by 2000 the spin has used it.
        return [](Rig& r, int& credits) -> Task {
            if (credits == 0) {
                r.log.push_back(r.At("refused"));
                co_return;
            }
            co_await r.s.Wait(2000 * kMs);  // a long spin
            --credits;
            r.log.push_back(r.At("spun"));
        }(r, credits);
    });
    r.s.Post(Event::MouseDown(1, 0, 0));
    r.RunFor(10);
    r.s.Post(Event::MouseDown(1, 0, 0));  // pressed again during the spin
    r.RunUntilIdle();
    EXPECT_EQ(r.log, (std::vector<std::string>{"spun@2000", "refused@2000"}));
}

TEST(Scheduler, ATimerTickDueDuringAnActionRunsAfterItAndKeepsItsPhase) {
    Rig r;
    r.s.SetTimerHandler([&r](TimerId) { r.log.push_back(r.At("tick")); });
    r.s.SetEventHandler([&r](const Event&) -> Task {
        return [](Rig& r) -> Task {
            co_await r.s.Wait(1500 * kMs);
            r.log.push_back(r.At("action end"));
        }(r);
    });
    r.s.EnableTimer(tmrElapsedTime, true, 1000);
    r.RunFor(500);
    r.s.Post(Event::MouseDown(1, 0, 0));  // runs from 500 to 2000, over the tick due at 1000
    // Runs from 500 to 3100 ms. Two periods have passed when the action ends at 2000, yet one tick
    // is logged there, and the next comes at 3000.
    r.RunFor(2600);
    EXPECT_EQ(r.log, (std::vector<std::string>{"action end@2000", "tick@2000", "tick@3000"}));
}

TEST(Scheduler, ADisabledTimerDoesNotTick) {
    Rig r;
    int ticks = 0;
    r.s.SetTimerHandler([&](TimerId) { ++ticks; });
    r.s.EnableTimer(tmrMultiCheck, true, 10000);
    r.RunFor(25000);
    r.s.EnableTimer(tmrMultiCheck, false, 10000);
    // Ticks came at 10000 and 20000. Left enabled, the timer would add five more by 75000.
    r.RunFor(50000);
    EXPECT_EQ(ticks, 2);
}

TEST(Scheduler, AnActionWaitingForADialogLetsTimersTickAndResumesWithTheAnswer) {
    Rig r;
    std::function<void(int)> answer;
    int ticks = 0;
    int got = 0;
    r.s.SetTimerHandler([&](TimerId) { ++ticks; });
    r.s.EnableTimer(tmrElapsedTime, true, 1000);
    r.s.Run([](Rig& r, std::function<void(int)>& answer, int& got) -> Task {
        // The callback is stored outside the coroutine, which stays suspended here until the test
        // calls it with a number; that number becomes the result of the await.
        got =
            co_await r.s.External<int>([&answer](std::function<void(int)> done) { answer = done; });
        co_await r.s.Wait(100 * kMs);
        r.log.push_back(r.At("after dialog"));
    }(r, answer, got));
    EXPECT_TRUE(r.s.WaitingExternally());
    r.RunFor(3500);
    EXPECT_EQ(ticks, 3);
    answer(42);
    // The answer arrives at 3500 ms, where RunFor left the clock, and the 100 ms wait after it
    // gives 3600.
    r.RunUntilIdle();
    EXPECT_EQ(got, 42);
    EXPECT_EQ(r.log, std::vector<std::string>{"after dialog@3600"});
}

TEST(Scheduler, NothingRunsAfterTheProgramHasEnded) {
    Rig r;
    int handled = 0;
    r.s.SetEventHandler([&](const Event&) -> Task {
        ++handled;
        return [](Rig& r) -> Task {
            r.s.Halt();
            // Keeps the action from ever completing, so the event behind it gets no turn.
            co_await Scheduler::Never();
        }(r);
    });
    r.s.Post(Event::Close());
    r.s.Post(Event::MouseDown(1, 0, 0));
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(r.s.NextWakeNs().has_value());
}

// What each event of the log stands for: "press 3", "key Go", "quit", ...
std::string Name(const Event& e) {
    switch (e.kind) {
        case Event::Kind::MouseDown:
            return "press " + std::to_string(e.x);
        case Event::Kind::Key:
            return "key " + std::to_string(static_cast<int>(e.key)) + "." + std::to_string(e.digit);
        case Event::Kind::Menu:
            return e.menu.menu == Menu::mnuQuit ? "quit" : "menu";
        case Event::Kind::Close:
            return "close";
        case Event::Kind::End:
            return "end " + std::to_string(e.status);
        case Event::Kind::DragEnd:
            return "drag end";
        default:
            return "other";
    }
}

// Every event takes 100 ms, and is logged when it starts.
void HandleSlowly(Rig& r) {
    // The name is made before the coroutine starts and is passed by value, so it can be logged
    // without the event.
    r.s.SetEventHandler([&r](const Event& e) -> Task {
        return [](Rig& r, std::string name) -> Task {
            r.log.push_back(r.At(name));
            co_await r.s.Wait(100 * kMs);
        }(r, Name(e));
    });
}

TEST(Scheduler, AQuitComesRightAfterTheRunningActionAndThePressesBeforeItGo) {
    for (const Event& quit :
         {Event::Close(), Event::MenuCommand({Menu::mnuQuit}), Event::End(143)}) {
        Rig r;
        HandleSlowly(r);
        r.s.Post(Event::MouseDown(1, 1, 0));  // runs
        // These 39 presses, the key and the config command after them all leave the queue when the
        // quit is posted; none is logged.
        for (int x = 2; x <= 40; ++x) r.s.Post(Event::MouseDown(1, x, 0));
        r.s.Post(Event::KeyPress(Key::Go));
        r.s.Post(Event::MenuCommand({Menu::mnuConfig}));
        r.s.Post(Event::DragEnd(5, 5));
        r.s.Post(quit);
        r.RunUntilIdle();
        // The drag's end is no press: it stays, behind the quit (which would have ended it all).
        EXPECT_EQ(r.log,
                  (std::vector<std::string>{"press 1@0", Name(quit) + "@100", "drag end@200"}));
    }
}

TEST(Scheduler, AKeyPressedAgainWhileItsPressStillWaitsIsDroppedAPressIsNot) {
    Rig r;
    HandleSlowly(r);
    const Event coin = Event::KeyPress(Key::Coin);
    const Event go = Event::KeyPress(Key::Go);
    r.s.Post(go);  // runs
    for (int i = 0; i < 30; ++i) {
        r.s.Post(coin);
        r.s.Post(go);
        // Digits 1 and 2 alternate and count as different keys. Of these 90 posts four stay
        // queued: one coin, one go and one of each digit. The go already running does not block
        // the first one queued.
        r.s.Post(Event::KeyPress(Key::Digit, 1 + i % 2));
    }
    r.s.Post(Event::MouseDown(1, 7, 0));
    r.s.Post(Event::MouseDown(1, 7, 0));
    r.RunUntilIdle();
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"key 2.0@0", "key 0.0@100", "key 2.0@200", "key 3.1@300",
                                        "key 3.2@400", "press 7@500", "press 7@600"}));
    // A key pressed again once its earlier press has been handled counts again.
    r.s.Post(go);
    r.RunFor(50);
    // The go before it started at 700 ms and is running at 750, no longer waiting, so this one is
    // kept: 7 + 2 entries.
    r.s.Post(go);
    r.RunUntilIdle();
    EXPECT_EQ(r.log.size(), 9u);
}

}  // namespace
}  // namespace tumblor
