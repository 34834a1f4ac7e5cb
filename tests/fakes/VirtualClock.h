// A clock that moves only when the test (or the harness) moves it.
#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace tumblor::testing {

class VirtualClock : public Clock {
  public:
    std::int64_t nowNs = 0;
    std::uint32_t tickOffset = 0;         // the tick counter's reading at nowNs = 0
    double midnightOffset = 12 * 3600.0;  // seconds since midnight at nowNs = 0

    std::int64_t NowNs() override { return nowNs; }
    double SecondsSinceMidnight() override {
        return midnightOffset + static_cast<double>(nowNs) / 1e9;
    }
    std::uint32_t Ticks() override {
        return tickOffset +
               static_cast<std::uint32_t>(static_cast<std::uint64_t>(nowNs / 1'000'000));
    }
    std::int64_t NowMs() const { return nowNs / 1'000'000; }
};

}  // namespace tumblor::testing
