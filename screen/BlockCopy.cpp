// The block copy: the only way anything is drawn on the machine.
#include <algorithm>

#include "screen/Surface.h"

namespace tumblor {

// Clips the block to both surfaces before any pixel is touched, so a position hanging over an edge
// draws just the part that fits, and a block wholly outside draws nothing.
void BlockCopy(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
               RasterOp op) {
    if (w <= 0 || h <= 0) return;
    // Clip against the destination.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, dst.width), y1 = std::min(y + h, dst.height);
    // BLACKNESS reads no source, so the source's size must not limit it.
    if (op != BLACKNESS) {
        // ...and against the source, seen from the destination.
        x0 = std::max(x0, x - sx);
        // With y = 10 and sy = -3, source row 0 lands on destination row 13, so y0 becomes 13.
        y0 = std::max(y0, y - sy);
        x1 = std::min(x1, x - sx + src.width);
        y1 = std::min(y1, y - sy + src.height);
    }
    if (x0 >= x1 || y0 >= y1) return;
    const int cw = x1 - x0;
    const int ch = y1 - y0;
    if (op == BLACKNESS) {
        for (int row = y0; row < y1; ++row)
            std::fill_n(&dst.At(x0, row), cw, 0u);
        return;
    }
    // The source start moves as far as clipping moved the destination: x = -5 and sx = 20 give x0
    // = 0 and srcX = 25.
    const int srcX = x0 - x + sx;
    const int srcY = y0 - y + sy;
    // A copy of a surface onto itself behaves as if the whole source were read first.
    std::vector<std::uint32_t> scratch;
    const std::uint32_t* base = src.pixels.data();
    int stride = src.width;
    int bx = srcX, by = srcY;
    // Without the scratch copy, overlapping rows would be read after they had been overwritten.
    if (&src == &dst) {
        scratch.resize(static_cast<size_t>(cw) * ch);
        for (int row = 0; row < ch; ++row)
            std::copy_n(src.pixels.data() + static_cast<size_t>(srcY + row) * src.width + srcX, cw,
                        &scratch[static_cast<size_t>(row) * cw]);
        base = scratch.data();
        // The scratch holds the clipped block alone, packed without gaps.
        stride = cw;
        bx = 0;
        by = 0;
    }
    for (int row = 0; row < ch; ++row) {
        const std::uint32_t* s = base + static_cast<size_t>(by + row) * stride + bx;
        std::uint32_t* d = &dst.At(x0, y0 + row);
        switch (op) {
            case SRCCOPY: std::copy_n(s, cw, d); break;
            case SRCAND:
                for (int i = 0; i < cw; ++i) d[i] &= s[i];
                break;
            case SRCINVERT:
                for (int i = 0; i < cw; ++i) d[i] ^= s[i];
                break;
            case BLACKNESS: break;
        }
    }
}

// Does no clipping, so both rectangles must lie inside their surfaces; an empty one counts as
// equal.
bool SameRect(const Surface& a, int x, int y, int w, int h, const Surface& b, int bx, int by) {
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (a.At(x + col, y + row) != b.At(bx + col, by + row)) return false;
    return true;
}

}  // namespace tumblor
