// The way from the window surface to the screen: at most one frame per display refresh, and in
// each only the rectangles the game drew on since the last one, converted and repainted.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QRegion>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "base/Surface.h"

namespace tumblor::qt {

class FramePresenter : public QObject {
    Q_OBJECT
  public:
    // repaint(region) asks the picture to repaint a region given in machine pixels.
    FramePresenter(int width, int height, double refreshHz, std::function<void(QRegion)> repaint);

    // The game's window surface has new pixels where window.changed says; true when any are
    // waiting to be shown.
    bool Changed(const Surface& window);
    // Brings the picture up to date now; returns where it changed, in machine pixels.
    QRegion Convert();
    // Where the picture changed since the last Take or Convert, leaving the conversion to
    // whoever needs the picture (a window that reads the game's surface itself needs none).
    QRegion Take();
    // The picture, brought up to date.
    const QImage& Image();
    QSize Size() const { return image_.size(); }
    // The game's surface the picture shows (null once the game is gone).
    const Surface* Source() const { return source_; }

    std::int64_t FrameIntervalNs() const { return intervalNs_; }
    // Called after every frame shown.
    void SetShown(std::function<void()> shown) { shown_ = std::move(shown); }
    // Called at every frame just before its picture is taken.
    void SetDue(std::function<void()> due) { due_ = std::move(due); }
    // The next refresh comes even with nothing new to show (the game waits for it).
    void WantFrame();
    // The game is gone: its surface is read no more.
    void Stop();

  private:
    void Present();
    // Converts what was taken and not yet converted.
    void Refresh();
    // The timer for the next frame: a refresh after the last one, or at once when that is past.
    void StartTimer();

    QImage image_;

    const Surface* source_ = nullptr;
    QRegion pending_;  // machine pixels drawn on since the last frame
    QRegion stale_;    // taken but not yet converted into image_
    std::function<void(QRegion)> repaint_;
    std::function<void()> shown_;
    std::function<void()> due_;
    bool wanted_ = false;      // a frame is wanted even with nothing new
    bool presenting_ = false;  // a frame is being made: what is drawn meanwhile goes in it
    std::int64_t intervalNs_;
    QTimer timer_;
    QElapsedTimer sinceFrame_;  // since the last frame shown
};

}  // namespace tumblor::qt
