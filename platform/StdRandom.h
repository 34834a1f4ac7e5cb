// The game's random source on the standard library: reseeded from the time of day at every spin,
// so that two spins never share a seed even within one tick of the clock.
#pragma once

#include <bit>
#include <cstdint>
#include <random>

#include "platform/Random.h"

namespace tumblor {

class StdRandom : public Random {
  public:
    void Reseed(double secondsSinceMidnight) override {
        // The seconds' full bits, mixed with a count of reseeds: equal times still differ.
        const auto bits = std::bit_cast<std::uint64_t>(secondsSinceMidnight);
        std::seed_seq seq{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32),
                          static_cast<std::uint32_t>(++reseeds_), 0x7u};
        engine_.seed(seq);
    }
    double Next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

  private:
    std::mt19937_64 engine_{0x5eed};
    std::uint64_t reseeds_ = 0;
};

// A source that ignores the reseeds: one repeatable sequence from a seed (for the simulator).
class SeededRandom : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void Reseed(double) override {}
    bool Reseeds() const override { return false; }
    double Next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

  private:
    std::mt19937_64 engine_;
};

}  // namespace tumblor
