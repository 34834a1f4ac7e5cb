// Remembers the moment the game asked to be woken at.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Wake.h"

namespace tumblor::headless {

class FakeWake : public Wake {
  public:
    std::optional<std::int64_t> requested;
    int requests = 0;
    void RequestWake(std::int64_t atNs) override {
        requested = atNs;
        ++requests;
    }
};

}  // namespace tumblor::headless
