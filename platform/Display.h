// Where the window surface goes: the platform shows it whenever the engine marks it changed.
#pragma once

namespace tumblor {

struct Surface;

class Display {
  public:
    virtual ~Display() = default;
    // The window surface has new pixels; show it at the next display frame.
    virtual void SurfaceChanged(const Surface& window) = 0;
};

}  // namespace tumblor
