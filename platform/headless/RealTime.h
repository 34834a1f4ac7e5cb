// A game on the real clock without a window: the tools that time or record real play use it.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <thread>

#include "platform/Clock.h"
#include "platform/Wake.h"

namespace tumblor::headless {

// The monotonic clock from the moment it was made, and the local time of day.
class RealClock : public Clock {
  public:
    using Steady = std::chrono::steady_clock;
    std::int64_t NowNs() override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::now() - start_).count();
    }
    double SecondsSinceMidnight() override {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        std::tm local{};
        localtime_r(&ts.tv_sec, &local);
        return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ts.tv_nsec / 1e9;
    }
    std::uint32_t Ticks() override { return static_cast<std::uint32_t>(NowNs() / 1'000'000); }
    Steady::time_point At(std::int64_t ns) const { return start_ + std::chrono::nanoseconds(ns); }

  private:
    Steady::time_point start_ = Steady::now();
};

// Remembers the moment asked for; RunOnRealTime sleeps until it.
class SleepingWake : public Wake {
  public:
    std::optional<std::int64_t> next;
    void RequestWake(std::int64_t atNs) override { next = atNs; }
};

// Lets the game run on real time until it has nothing left to do. (A template so that the
// services' layer does not include the game.)
template <class Game>
void RunOnRealTime(Game& game, const RealClock& clock, SleepingWake& wake) {
    while (!game.Ended() && game.Busy()) {
        if (!wake.next) break;
        const std::int64_t at = *wake.next;
        wake.next.reset();
        std::this_thread::sleep_until(clock.At(at));
        game.OnWake();
    }
}

}  // namespace tumblor::headless
