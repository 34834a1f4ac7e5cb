// Time as the game sees it: a monotonic clock, 32-bit millisecond ticks that wrap, and the time of
// day.
#pragma once

#include <cstdint>

namespace tumblor {

class Clock {
  public:
    virtual ~Clock() = default;
    // Monotonic time in nanoseconds; the pacing of every wait is measured on it.
    virtual std::int64_t NowNs() = 0;
    // Seconds since local midnight, with the fraction; seeds the random generator.
    virtual double SecondsSinceMidnight() = 0;
    // The millisecond tick counter: wraps after 2^32 ms, like the machine's own counter.
    virtual std::uint32_t Ticks() = 0;
};

}  // namespace tumblor
