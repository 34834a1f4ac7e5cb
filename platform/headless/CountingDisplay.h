// Counts the frames the game hands the display and keeps the last one.
#pragma once

#include <functional>

#include "base/Surface.h"
#include "platform/Display.h"

namespace tumblor::headless {

class CountingDisplay : public Display {
  public:
    int frames = 0;
    Surface last;
    bool keepFrames = false;
    std::function<void(const Surface&)> watch;  // sees every picture handed over, when set
    void SurfaceChanged(const Surface& window) override {
        ++frames;
        if (keepFrames) last = window;
        if (watch) watch(window);
    }
};

}  // namespace tumblor::headless
