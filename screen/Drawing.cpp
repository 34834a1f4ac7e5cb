// The drawing primitives every part of the machine uses: SaveScreen, the repaint, the wipes, Pause.
#include "base/Map.h"
#include "core/Game.h"

namespace tumblor {

void frmTumblor::Copy(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                      RasterOp op) {
    BlockCopy(dst, x, y, w, h, src, sx, sy, op);
}

void frmTumblor::SaveScreen() {
    Draw(BufferDC, place::kMachine.At(), ScreenDC, place::kMachine);
}

void frmTumblor::Repaint() {
    Draw(ScreenDC, place::kMachine.At(), BufferDC, place::kMachine);
}

Task frmTumblor::BlindWipe(Wipe mode) {
    // Eight interlaced passes, like a venetian blind.
    const RasterOp op = mode == Wipe::ToBlack ? BLACKNESS : SRCCOPY;
    for (int p = 0; p < 8; ++p) {
        for (int y = p; y < place::kMachineHeight; y += 8) {
            const Rect line{0, y, place::kMachineWidth, 1};
            Draw(ScreenDC, line.At(), BufferDC, line, op);
        }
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
