// Wakes the game at the moment it asked for.
#include "platform/qt/QtWake.h"

#include <algorithm>

namespace tumblor::qt {

QtWake::QtWake(Clock& clock, QObject* parent) : QObject(parent), clock_(clock) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!stopped_ && target_) target_();
    });
}

void QtWake::RequestWake(std::int64_t atNs) {
    if (stopped_) return;
    const std::int64_t aheadNs = atNs - clock_.NowNs();
    // Round up: a wake a fraction of a millisecond early would only ask again.
    const std::int64_t ms = aheadNs <= 0 ? 0 : (aheadNs + 999'999) / 1'000'000;
    timer_.start(static_cast<int>(std::min<std::int64_t>(ms, 24LL * 3600 * 1000)));
}

void QtWake::Stop() {
    stopped_ = true;
    timer_.stop();
}

}  // namespace tumblor::qt
