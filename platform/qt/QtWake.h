// Wakes the game at the moment it asked for, with one precise single-shot timer.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "platform/Clock.h"
#include "platform/Wake.h"

namespace tumblor::qt {

class QtWake : public QObject, public Wake {
    Q_OBJECT
  public:
    explicit QtWake(Clock& clock, QObject* parent = nullptr);
    // What a wake calls: the game's OnWake(). Nothing is called before it is set.
    void SetTarget(std::function<void()> target) { target_ = std::move(target); }
    // A later request replaces the one before; a moment in the past wakes at the next turn of
    // the event loop.
    void RequestWake(std::int64_t atNs) override;
    // No more wakes: the program is ending.
    void Stop();
    bool Pending() const { return timer_.isActive(); }

  private:
    Clock& clock_;
    QTimer timer_;
    std::function<void()> target_;
    bool stopped_ = false;
};

}  // namespace tumblor::qt
