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
    const QImage& Image() const { return image_; }

    std::int64_t FrameIntervalNs() const { return intervalNs_; }
    // Called after every frame shown.
    void SetShown(std::function<void()> shown) { shown_ = std::move(shown); }
    // The game is gone: its surface is read no more.
    void Stop();

  private:
    void Present();

    QImage image_;
    const Surface* source_ = nullptr;
    QRegion pending_;  // machine pixels drawn on since the last frame
    std::function<void(QRegion)> repaint_;
    std::function<void()> shown_;
    std::int64_t intervalNs_;
    QTimer timer_;
    QElapsedTimer sinceFrame_;  // since the last frame shown
};

}  // namespace tumblor::qt
