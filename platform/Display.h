// Where the window surface goes: the platform shows it whenever the engine marks it changed.
#pragma once

#include <cstdint>
#include <functional>

namespace tumblor {

struct Surface;

// A display that says nothing of its own refreshes is taken to show sixty frames a second.
inline constexpr std::int64_t kDefaultFrameIntervalNs = 16'666'667;

class Display {
  public:
    virtual ~Display() = default;
    // The window surface has new pixels, where window.changed says; show them at the display's
    // next frame. The surface is the game's own and lives as long as the game.
    virtual void SurfaceChanged(const Surface& window) = 0;
    // How long one frame of the display lasts.
    virtual std::int64_t FrameIntervalNs() const { return kDefaultFrameIntervalNs; }
    // shown is to be called after every frame the display shows; true when the display will.
    // A display that will not is taken to show the latest picture at every whole multiple of its
    // frame interval on the game's clock.
    virtual bool SetFrameShown(const std::function<void()>& shown) {
        (void)shown;
        return false;
    }
    // due is to be called at every frame just before the display takes the picture for it;
    // true when the display will, and will come at the next refresh whenever WantFrame asks
    // (even with nothing new to show).
    virtual bool SetFrameDue(const std::function<void()>& due) {
        (void)due;
        return false;
    }
    virtual void WantFrame() {}
};

}  // namespace tumblor
