// The game's clock on Qt: a monotonic nanosecond clock, the millisecond tick counter, the time of
// day.
#pragma once

#include <QElapsedTimer>

#include "platform/Clock.h"

namespace tumblor::qt {

class QtClock : public Clock {
  public:
    QtClock() { timer_.start(); }
    std::int64_t NowNs() override { return timer_.nsecsElapsed(); }
    double SecondsSinceMidnight() override;
    // Milliseconds since the monotonic clock's own origin (about the machine's start), wrapping
    // after 2^32 ms like the counter the game was made for.
    std::uint32_t Ticks() override;

  private:
    QElapsedTimer timer_;
};

}  // namespace tumblor::qt
