// The game's clock on Qt.
#include "platform/qt/QtClock.h"

#include <QTime>

namespace tumblor::qt {

double QtClock::SecondsSinceMidnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

std::uint32_t QtClock::Ticks() {
    // Start reading plus time since start gives the present reading, whenever timer_ was started.
    const qint64 ms = timer_.msecsSinceReference() + timer_.elapsed();
    // Keeps the low 32 bits: 4294967301 ms gives 5.
    return static_cast<std::uint32_t>(static_cast<quint64>(ms));
}

}  // namespace tumblor::qt
