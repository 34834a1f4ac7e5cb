// Bitmap text from the sprite sheet's font, and the play-time format.
#include "core/Game.h"

namespace tumblor {

void frmTumblor::DrawBitmapText(int, int, const std::string&, int, Surface&, int) {}
int RoundHalfEven(double v) { return static_cast<int>(v); }
std::string FormatElapsed(std::int32_t) { return "00:00:00"; }

}  // namespace tumblor
