// At most one frame per display refresh, each converting and repainting only what changed.
#include "platform/qt/FramePresenter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tumblor::qt {

namespace {
constexpr double kLowestRefreshHz = 24;
constexpr double kHighestRefreshHz = 240;
constexpr double kUsualRefreshHz = 60;
}  // namespace

FramePresenter::FramePresenter(int width, int height, double refreshHz,
                               std::function<void(QRegion)> repaint)
    : image_(width, height, QImage::Format_RGB32), repaint_(std::move(repaint)) {
    image_.fill(Qt::black);
    // The negated test also turns away NaN and the 0 that PictureWidget passes when it has no
    // screen, so the division below is always by 24 to 240. At 60 Hz the interval is 16,666,667
    // ns.
    if (!(refreshHz >= kLowestRefreshHz && refreshHz <= kHighestRefreshHz))
        refreshHz = kUsualRefreshHz;
    intervalNs_ = static_cast<std::int64_t>(std::llround(1e9 / refreshHz));
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Present(); });
}

bool FramePresenter::Changed(const Surface& window) {
    // Surfaces are told apart by address: the same one at the same size adds just its changed
    // rectangles.
    if (&window != source_ || window.width != image_.width() || window.height != image_.height()) {
        // Another surface, or one of another size: all of it is new.
        if (window.width != image_.width() || window.height != image_.height()) {
            image_ = QImage(window.width, window.height, QImage::Format_RGB32);
            image_.fill(Qt::black);
            // Rectangles of the old size could lie outside the new image, and Refresh does not
            // clip.
            stale_ = QRegion();
        }
        source_ = &window;
        pending_ = QRegion(0, 0, window.width, window.height);
    } else {
        for (const Rect& r : window.changed) pending_ += QRect(r.x, r.y, r.w, r.h);
    }
    if (pending_.isEmpty()) return false;
    // During Present no timer is started here; Present looks at pending_ itself when it ends.
    if (!presenting_ && !timer_.isActive()) StartTimer();
    return true;
}

void FramePresenter::WantFrame() {
    wanted_ = true;
    if (!presenting_ && !timer_.isActive()) StartTimer();
}

void FramePresenter::StartTimer() {
    const std::int64_t wait =
        sinceFrame_.isValid() ? std::max<std::int64_t>(0, intervalNs_ - sinceFrame_.nsecsElapsed())
                              : 0;
    // Rounded up to whole milliseconds so that a frame does not come early: 16,666,667 ns becomes
    // 17 ms, while 0 stays 0 and fires from the event loop.
    timer_.start(static_cast<int>((wait + 999'999) / 1'000'000));
}

QRegion FramePresenter::Take() {
    QRegion fresh;
    if (!source_ || pending_.isEmpty()) return fresh;
    // Clipping here keeps the row writes in Refresh inside image_.
    fresh = pending_ & QRect(0, 0, image_.width(), image_.height());
    pending_ = QRegion();
    stale_ += fresh;
    return fresh;
}

QRegion FramePresenter::Convert() {
    QRegion fresh = Take();
    Refresh();
    return fresh;
}

const QImage& FramePresenter::Image() {
    Refresh();
    return image_;
}

void FramePresenter::Refresh() {
    // With no surface to read, what is stale is dropped and image_ keeps its pixels.
    if (!source_) stale_ = QRegion();
    const QRegion stale = std::exchange(stale_, QRegion());
    for (const QRect& r : stale) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y)) + r.left();
            const std::uint32_t* src =
                source_->pixels.data() + static_cast<size_t>(y) * source_->width + r.left();
            for (int x = 0; x < r.width(); ++x) row[x] = src[x] | 0xFF000000u;
        }
    }
}

void FramePresenter::Present() {
    // Set before due_ runs, so what the game draws there joins pending_ and Convert takes it into
    // this same frame. wanted_ is cleared first too, so a WantFrame from a callback asks for the
    // next one.
    presenting_ = true;
    wanted_ = false;
    // The game brings its picture up to this moment first.
    if (due_) due_();
    const QRegion fresh = Convert();
    if (!fresh.isEmpty()) repaint_(fresh);
    sinceFrame_.start();
    presenting_ = false;
    if (shown_) shown_();
    // Catches requests made while presenting_ held the timer back.
    if ((wanted_ || !pending_.isEmpty()) && !timer_.isActive()) StartTimer();
}

void FramePresenter::Stop() {
    timer_.stop();
    // Must come before source_ is cleared, or Refresh would discard the taken rectangles
    // unconverted.
    Refresh();  // the last picture stays
    source_ = nullptr;
    pending_ = QRegion();
    shown_ = nullptr;
    due_ = nullptr;
    wanted_ = false;
}

}  // namespace tumblor::qt
