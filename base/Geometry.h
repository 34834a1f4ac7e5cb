// Points and rectangles in pixels, top-left corner plus width x height. Plain constexpr values.
#pragma once

namespace tumblor {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr Point At() const { return {x, y}; }
    constexpr int Right() const { return x + w; }   // one past the last column
    constexpr int Bottom() const { return y + h; }  // one past the last row
    constexpr bool Contains(int px, int py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
    constexpr Point Centre() const { return {x + w / 2, y + h / 2}; }
    constexpr bool SameSize(const Rect& o) const { return w == o.w && h == o.h; }
    // The same size at another place.
    constexpr Rect MovedTo(int nx, int ny) const { return {nx, ny, w, h}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace tumblor
