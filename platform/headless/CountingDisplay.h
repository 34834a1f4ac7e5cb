// Counts the frames the game hands the display and keeps the last one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/Surface.h"
#include "platform/Display.h"

namespace tumblor::headless {

class CountingDisplay : public Display {
  public:
    int frames = 0;
    Surface last;
    bool keepFrames = false;
    std::function<void(const Surface&)> watch;  // sees every picture handed over, when set

    // A display with a refresh of its own, as a window has, when refreshNs is set before the
    // game is made: it shows a frame at the first whole multiple of refreshNs after the last
    // one whenever there are new pixels or the game wants a frame, and tells the game just
    // before (FrameDue) and after (FrameShown). shownWatch sees each picture it shows.
    std::int64_t refreshNs = 0;
    bool hidden = false;  // no frame comes (a window shown nowhere)
    int framesShown = 0;
    std::function<void(const Surface&)> shownWatch;

    void SurfaceChanged(const Surface& window) override {
        ++frames;
        if (keepFrames) last = window;
        if (watch) watch(window);
        source_ = &window;
        if (!window.changed.empty()) pending_ = true;
    }
    std::int64_t FrameIntervalNs() const override {
        return refreshNs > 0 ? refreshNs : kDefaultFrameIntervalNs;
    }
    bool SetFrameShown(const std::function<void()>& shown) override {
        shown_ = shown;
        return refreshNs > 0;
    }
    bool SetFrameDue(const std::function<void()>& due) override {
        due_ = due;
        return refreshNs > 0;
    }
    void WantFrame() override { wanted_ = true; }

    // When the next frame comes, if one is coming.
    std::optional<std::int64_t> NextFrameNs() const {
        if (refreshNs <= 0 || hidden || !(pending_ || wanted_)) return std::nullopt;
        return (lastFrameNs_ / refreshNs + 1) * refreshNs;
    }
    // The frame at nowNs (a moment NextFrameNs gave).
    void ShowFrame(std::int64_t nowNs) {
        lastFrameNs_ = nowNs;
        wanted_ = false;
        if (due_) due_();  // what it draws is in this frame
        ++framesShown;
        if (shownWatch && source_) shownWatch(*source_);
        pending_ = false;
        if (shown_) shown_();
    }

  private:
    const Surface* source_ = nullptr;
    bool pending_ = false;
    bool wanted_ = false;
    std::int64_t lastFrameNs_ = 0;
    std::function<void()> due_;
    std::function<void()> shown_;
};

}  // namespace tumblor::headless
