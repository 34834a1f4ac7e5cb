// A random source that hands out scripted fractions first, then a fixed, repeatable sequence:
// the draws of a test or a benchmark that must come out as planned.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/Random.h"

namespace tumblor::headless {

class ScriptedRandom : public Random {
  public:
    std::deque<double> script;
    std::vector<double> seeds;
    std::uint64_t state = 12345;

    void Reseed(double seconds) override { seeds.push_back(seconds); }
    double Next() override {
        if (!script.empty()) {
            const double v = script.front();
            script.pop_front();
            return v;
        }
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }
    // The fraction that makes Int(r * 19 + 7) draw this step count (7 .. 25).
    static double ForSteps(int steps) { return (steps - 7 + 0.5) / 19.0; }
};

}  // namespace tumblor::headless
