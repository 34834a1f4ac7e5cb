// The block copy: its four operations, clipping, and copies of a surface onto itself.
#include <gtest/gtest.h>

#include "base/Surface.h"

namespace tumblor {
namespace {

Surface Pattern(int w, int h, std::uint32_t salt) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.At(x, y) = (static_cast<std::uint32_t>(x * 73 + y * 151) ^ salt) & 0xffffff;
    return s;
}

TEST(BlockCopy, CombinesSourceAndDestinationByItsOperation) {
    const Surface src = Pattern(8, 8, 0x123456);
    const Surface base = Pattern(8, 8, 0xabcdef);
    struct Case {
        RasterOp op;
        std::uint32_t (*expect)(std::uint32_t d, std::uint32_t s);
    } cases[] = {
        {SRCCOPY, [](std::uint32_t, std::uint32_t s) { return s; }},
        {SRCAND, [](std::uint32_t d, std::uint32_t s) { return d & s; }},
        {SRCINVERT, [](std::uint32_t d, std::uint32_t s) { return d ^ s; }},
        {BLACKNESS, [](std::uint32_t, std::uint32_t) { return 0u; }},
    };
    for (const Case& c : cases) {
        Surface dst = base;
        BlockCopy(dst, 2, 3, 4, 2, src, 1, 5, c.op);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool inside = x >= 2 && x < 6 && y >= 3 && y < 5;
                const std::uint32_t want =
                    inside ? c.expect(base.At(x, y), src.At(x - 1, y + 2)) : base.At(x, y);
                ASSERT_EQ(dst.At(x, y), want)
                    << "op " << static_cast<int>(c.op) << " at " << x << "," << y;
            }
    }
}

TEST(BlockCopy, ClipsAtTheEdgesOfBothSurfaces) {
    const Surface src = Pattern(6, 6, 7);
    Surface dst(5, 5, 0x111111);
    BlockCopy(dst, -2, 3, 6, 6, src, 0, 0, SRCCOPY);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool copied = x < 4 && y >= 3;
            EXPECT_EQ(dst.At(x, y), copied ? src.At(x + 2, y - 3) : 0x111111u) << x << "," << y;
        }
    // A source rectangle that leaves its surface leaves those destination pixels alone.
    Surface dst2(5, 5, 0x222222);
    BlockCopy(dst2, 0, 0, 5, 5, src, 4, 4, SRCCOPY);
    EXPECT_EQ(dst2.At(1, 1), src.At(5, 5));
    EXPECT_EQ(dst2.At(2, 2), 0x222222u);
    EXPECT_EQ(dst2.At(2, 0), 0x222222u);
}

TEST(BlockCopy, ACopyOfASurfaceOntoItselfReadsTheWholeSourceFirst) {
    for (RasterOp op : {SRCCOPY, SRCAND, SRCINVERT})
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                Surface s = Pattern(12, 12, 0x5a5a5a);
                const Surface original = s;
                Surface expected = s;
                BlockCopy(expected, 3 + dx, 3 + dy, 6, 6, original, 3, 3, op);
                BlockCopy(s, 3 + dx, 3 + dy, 6, 6, s, 3, 3, op);
                ASSERT_EQ(s, expected)
                    << "op " << static_cast<int>(op) << " shift " << dx << "," << dy;
            }
}

TEST(BlockCopy, TheSpinsScrollMovesTheBandDownOnePixel) {
    Surface window = Pattern(320, 256, 99);
    const Surface before = window;
    BlockCopy(window, 93, 76, 117, 89, window, 93, 75, SRCCOPY);
    EXPECT_TRUE(SameRect(window, 93, 76, 117, 89, before, 93, 75));
    EXPECT_TRUE(SameRect(window, 93, 75, 117, 1, before, 93, 75));  // the top row stays
    EXPECT_TRUE(SameRect(window, 0, 0, 320, 75, before, 0, 0));
}

}  // namespace
}  // namespace tumblor
