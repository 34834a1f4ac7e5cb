// The drawing primitives every part of the machine uses: SaveScreen, the repaint, the wipes, Pause.
#include "core/Game.h"

namespace tumblor {

void frmTumblor::Copy(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                      RasterOp op) {
    BlockCopy(dst, x, y, w, h, src, sx, sy, op);
}

void frmTumblor::SaveScreen() {
    BlockCopy(BufferDC, 0, 0, 320, 256, ScreenDC, 0, 0, SRCCOPY);
}

void frmTumblor::Repaint() {
    BlockCopy(ScreenDC, 0, 0, 320, 256, BufferDC, 0, 0, SRCCOPY);
}

Task frmTumblor::BlindWipe(int mode) {
    // Eight interlaced passes, like a venetian blind.
    const RasterOp op = mode != 0 ? SRCCOPY : BLACKNESS;
    for (int p = 0; p < 8; ++p) {
        for (int y = p; y < 256; y += 8) BlockCopy(ScreenDC, 0, y, 320, 1, BufferDC, 0, y, op);
        co_await Pause(50);
    }
}

Scheduler::SleepAwaiter frmTumblor::Pause(int ms) {
    return scheduler.Wait(std::int64_t{ms < 0 ? 0 : ms} * 1'000'000);
}

Scheduler::SleepAwaiter frmTumblor::DelaySteps(std::int64_t steps) {
    return scheduler.Wait(steps * kDelayStep);
}

}  // namespace tumblor
