// The machine's cabinet and its surroundings, without any of the parts that change in play.
#pragma once

#include <QImage>

namespace tumblor::art {

// 320 x 256, Format_RGB32: cabinet, glass surround, deck, tray, coin pile and the room.
QImage PaintCabinet();

}  // namespace tumblor::art
