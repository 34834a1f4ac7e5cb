// The steps that work on the whole machine: SaveScreen, the repaint, the wipes.
#include "spine/Canvas.h"

namespace tumblor {

void Canvas::SaveScreen() {
    Draw(BufferDC, place::kMachine.At(), ScreenDC, place::kMachine);
}

void Canvas::Repaint() {
    Draw(ScreenDC, place::kMachine.At(), BufferDC, place::kMachine);
}

Task Canvas::BlindWipe(Wipe mode) {
    const RasterOp op = mode == Wipe::ToBlack ? BLACKNESS : SRCCOPY;
    for (int p = 0; p < 8; ++p) {
        // Pass p draws every eighth row from p on: pass 0 takes rows 0, 8, 16, pass 7 rows 7, 15,
        // 23. Together the passes cover each row once.
        for (int y = p; y < place::kMachineHeight; y += 8) {
            const Rect line{0, y, place::kMachineWidth, 1};
            Draw(ScreenDC, line.At(), BufferDC, line, op);
        }
        co_await scheduler_.Pause(50);
    }
}

int CentredX(int cells, double offset) {
    // Dividing by 2.0 keeps the half pixel for the rounding: with offset 0, 5 spare pixels give
    // 2.5, so 2.
    return RoundHalfEven((place::kMachineWidth - sheet::kCellAdvance * cells) / 2.0 + offset);
}

}  // namespace tumblor
