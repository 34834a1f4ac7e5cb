// Counts the frames the game hands the display and keeps the last one.
#pragma once

#include "platform/Display.h"
#include "base/Surface.h"

namespace tumblor::headless {

class CountingDisplay : public Display {
  public:
    int frames = 0;
    Surface last;
    bool keepFrames = false;
    void SurfaceChanged(const Surface& window) override {
        ++frames;
        if (keepFrames) last = window;
    }
};

}  // namespace tumblor::headless
