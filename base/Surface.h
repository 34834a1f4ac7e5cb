// A drawing surface of 32-bit 0x00RRGGBB pixels and the one drawing primitive, the block copy.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Geometry.h"

namespace tumblor {

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row-major, width * height

    Surface() = default;
    Surface(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}
    Surface(int w, int h, const std::uint32_t* data)
        : width(w),
          height(h),
          pixels(data, data + static_cast<size_t>(w) * static_cast<size_t>(h)) {}

    // Where a surface that keeps track of its changes (the window surface does) has been drawn on
    // since the list was last taken: a few rectangles, clipped to the surface, together covering
    // every pixel the block copy wrote. Overlapping or touching ones are joined.
    bool tracksChanges = false;
    std::vector<Rect> changed;
    static constexpr size_t kMostChanged = 8;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    // Keep track of the changes from now on, the whole surface counting as changed.
    void TrackChanges() {
        tracksChanges = true;
        changed.assign(1, Rect{0, 0, width, height});
    }
    // r has been drawn on (only when the surface keeps track).
    void MarkChanged(Rect r);
    // Two surfaces are equal when they show the same pixels.
    bool operator==(const Surface& o) const {
        return width == o.width && height == o.height && pixels == o.pixels;
    }
};

// The raster operations of the block copy.
enum class RasterOp { SRCCOPY, SRCAND, SRCINVERT, BLACKNESS };
using enum RasterOp;

// Copy the w x h rectangle at (sx, sy) of src to (x, y) of dst, combining by op. Parts of either
// rectangle outside its surface are clipped away; pixels whose source lies outside src are left
// as they are. A copy of a surface onto itself reads the whole source before writing. BLACKNESS
// ignores src (it may be the destination itself).
void BlockCopy(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
               RasterOp op);

// Copy the cell of src to the point to of dst: a rectangle of the cell's size.
inline void Draw(Surface& dst, Point to, const Surface& src, Rect cell, RasterOp op = SRCCOPY) {
    if (dst.pixels.empty()) return;  // nothing to draw on: a machine nobody watches
    BlockCopy(dst, to.x, to.y, cell.w, cell.h, src, cell.x, cell.y, op);
}

// True when the w x h rectangle at (x, y) of a equals the one at (bx, by) of b.
bool SameRect(const Surface& a, int x, int y, int w, int h, const Surface& b, int bx, int by);

}  // namespace tumblor
