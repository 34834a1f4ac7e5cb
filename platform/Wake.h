// The engine is a callee: it asks the platform to call OnWake() again at a moment of the clock.
#pragma once

#include <cstdint>

namespace tumblor {

class Wake {
  public:
    virtual ~Wake() = default;
    // Call the game's OnWake() at (or as soon as possible after) the given Clock::NowNs() moment.
    // A later request replaces an earlier one. A moment in the past means "as soon as possible".
    virtual void RequestWake(std::int64_t atNs) = 0;
};

}  // namespace tumblor
