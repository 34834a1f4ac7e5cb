// Waking the game: the last request counts, and nothing wakes once the program ends.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/qt/QtClock.h"
#include "platform/qt/QtWake.h"

namespace tumblor::qt {
namespace {

// So far ahead that such a request cannot come due while a test runs.
constexpr std::int64_t kHourNs = 3600LL * 1'000'000'000;

// Runs the event loop until the condition holds or a generous limit passes.
template <class F>
bool RunUntil(F done, int limitMs = 2000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    // Asked once more after the loop, so a wake in the last turn still counts; false means the
    // time ran out.
    return done();
}

TEST(QtWake, ALaterRequestReplacesTheEarlierOne) {
    QtClock clock;
    QtWake wake(clock);
    int wakes = 0;
    std::int64_t wokeAt = 0;
    wake.SetTarget([&] {
        ++wakes;
        wokeAt = clock.NowNs();
    });

    // The request for an hour ahead is made first and the one for 5 ms second, so only a replaced
    // target can wake within the limit.
    const std::int64_t soon = clock.NowNs() + 5'000'000;
    wake.RequestWake(clock.NowNs() + kHourNs);
    wake.RequestWake(soon);
    ASSERT_TRUE(RunUntil([&] { return wakes > 0; }));
    EXPECT_EQ(wakes, 1);
    EXPECT_GE(wokeAt, soon) << "a wake never comes before the moment asked for";

    // The reverse order: a request already due is replaced before the event loop turns, so it must
    // not fire, and the one an hour ahead stays pending.
    wake.RequestWake(clock.NowNs());
    wake.RequestWake(clock.NowNs() + kHourNs);
    // A condition that never holds turns this into a plain 50 ms run of the event loop.
    RunUntil([] { return false; }, 50);
    EXPECT_EQ(wakes, 1);
    EXPECT_TRUE(wake.Pending());
}

TEST(QtWake, NothingWakesAfterStop) {
    QtClock clock;
    QtWake wake(clock);
    int wakes = 0;
    wake.SetTarget([&] { ++wakes; });
    wake.RequestWake(clock.NowNs());
    // Stop comes between two requests that are due at once: it must drop the first and make the
    // second have no effect.
    wake.Stop();
    wake.RequestWake(clock.NowNs());
    RunUntil([] { return false; }, 50);
    EXPECT_EQ(wakes, 0);
    EXPECT_FALSE(wake.Pending());
}

}  // namespace
}  // namespace tumblor::qt
