// The block copy: the only way anything is drawn on the machine.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "base/Surface.h"

namespace tumblor {

void BlockCopy(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
               RasterOp op) {
    if (w <= 0 || h <= 0 || dst.pixels.empty() || (op != BLACKNESS && src.pixels.empty())) return;
    // Clip against the destination.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, dst.width), y1 = std::min(y + h, dst.height);
    if (op != BLACKNESS) {
        // ...and against the source, seen from the destination.
        x0 = std::max(x0, x - sx);
        y0 = std::max(y0, y - sy);
        x1 = std::min(x1, x - sx + src.width);
        y1 = std::min(y1, y - sy + src.height);
    }
    if (x0 >= x1 || y0 >= y1) return;
    const int cw = x1 - x0;
    const int ch = y1 - y0;
    if (dst.tracksChanges) dst.MarkChanged({x0, y0, cw, ch});
    if (op == BLACKNESS) {
        for (int row = y0; row < y1; ++row) std::fill_n(&dst.At(x0, row), cw, 0u);
        return;
    }
    const int srcX = x0 - x + sx;
    const int srcY = y0 - y + sy;
    // A copy of a surface onto itself behaves as if the whole source were read first: rows are
    // taken in the order that never overwrites a row still to be read, and each row is moved as
    // a whole, which is what the spin's one-pixel scroll of the wheels relies on.
    const bool self = &src == &dst;
    const bool upwards = self && srcY < y0;
    for (int i = 0; i < ch; ++i) {
        const int row = upwards ? ch - 1 - i : i;
        const std::uint32_t* s =
            src.pixels.data() + static_cast<size_t>(srcY + row) * src.width + srcX;
        std::uint32_t* d = dst.pixels.data() + static_cast<size_t>(y0 + row) * dst.width + x0;
        switch (op) {
            case SRCCOPY:
                if (self)
                    std::memmove(d, s, static_cast<size_t>(cw) * sizeof *d);
                else
                    std::copy_n(s, cw, d);
                break;
            case SRCAND:
                if (self && d > s && d < s + cw) {
                    for (int k = cw - 1; k >= 0; --k) d[k] &= s[k];
                } else {
                    for (int k = 0; k < cw; ++k) d[k] &= s[k];
                }
                break;
            case SRCINVERT:
                if (self && d > s && d < s + cw) {
                    for (int k = cw - 1; k >= 0; --k) d[k] ^= s[k];
                } else {
                    for (int k = 0; k < cw; ++k) d[k] ^= s[k];
                }
                break;
            case BLACKNESS:
                break;
        }
    }
}

namespace {
Rect Union(const Rect& a, const Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.Right(), b.Right()) - x0, std::max(a.Bottom(), b.Bottom()) - y0};
}
bool Touch(const Rect& a, const Rect& b) {
    return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Bottom() && b.y <= a.Bottom();
}
long long Area(const Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}
}  // namespace

void Surface::MarkChanged(Rect r) {
    if (!tracksChanges || r.w <= 0 || r.h <= 0) return;
    // Join r with every rectangle it overlaps or touches, until it touches none.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < changed.size(); ++i) {
            if (!Touch(changed[i], r)) continue;
            r = Union(changed[i], r);
            changed[i] = changed.back();
            changed.pop_back();
            joined = true;
            break;
        }
    }
    if (changed.size() < kMostChanged) {
        changed.push_back(r);
        return;
    }
    // Too many apart: r joins the one it grows least.
    size_t best = 0;
    long long growth = -1;
    for (size_t i = 0; i < changed.size(); ++i) {
        const long long g = Area(Union(changed[i], r)) - Area(changed[i]);
        if (growth < 0 || g < growth) {
            growth = g;
            best = i;
        }
    }
    const Rect joined = Union(changed[best], r);
    changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(best));
    MarkChanged(joined);
}

bool SameRect(const Surface& a, int x, int y, int w, int h, const Surface& b, int bx, int by) {
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (a.At(x + col, y + row) != b.At(bx + col, by + row)) return false;
    return true;
}

}  // namespace tumblor
