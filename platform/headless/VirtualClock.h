// A clock that moves only when its owner moves it: virtual time for tests and the simulator.
#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace tumblor::headless {

class VirtualClock : public Clock {
  public:
    static constexpr std::int64_t kDayNs = 86'400'000'000'000LL;
    std::int64_t nowNs = 0;
    std::uint32_t tickOffset = 0;         // the tick counter's reading at nowNs = 0
    double midnightOffset = 12 * 3600.0;  // seconds since midnight at nowNs = 0

    std::int64_t NowNs() override { return nowNs; }
    double SecondsSinceMidnight() override {
        // The time of day starts again after every whole day of virtual time.
        return midnightOffset + static_cast<double>(nowNs % kDayNs) / 1e9;
    }
    std::uint32_t Ticks() override {
        return tickOffset +
               static_cast<std::uint32_t>(static_cast<std::uint64_t>(nowNs / 1'000'000));
    }
    std::int64_t NowMs() const { return nowNs / 1'000'000; }
};

}  // namespace tumblor::headless
