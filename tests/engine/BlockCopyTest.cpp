// The block copy: its four operations, clipping, and copies of a surface onto itself.
#include <gtest/gtest.h>

#include <vector>

#include "base/Surface.h"

namespace tumblor {
namespace {

// Checks BlockCopy pixel by pixel against results worked out independently, on surfaces filled by
// a position-dependent pattern so that a copy from the wrong place shows up as a wrong value. The
// salt makes two patterns of the same size differ. The tests go from the plain operations to
// clipping and overlapping copies, and end with the list of changed rectangles a surface keeps
// once TrackChanges has been called.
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
    // Each operation is paired with a function giving the expected pixel from the old destination
    // d and the source s. The lambdas capture nothing, which is what lets them convert to plain
    // function pointers.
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
        // Every operation starts from an untouched base, since the expected values are computed
        // from base.
        Surface dst = base;
        BlockCopy(dst, 2, 3, 4, 2, src, 1, 5, c.op);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool inside = x >= 2 && x < 6 && y >= 3 && y < 5;
                // Destination (2, 3) takes source (1, 5), so the source lies at x - 1, y + 2.
                // Pixels outside the 4 by 2 rectangle must keep their old value.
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
            // The rectangle spans x = -2 to 3 and y = 3 to 8, of which x = 0 to 3 and y = 3 to 4
            // are on the surface. Clipping on the left must also move the source start:
            // destination x = 0 reads source x = 2.
            const bool copied = x < 4 && y >= 3;
            EXPECT_EQ(dst.At(x, y), copied ? src.At(x + 2, y - 3) : 0x111111u) << x << "," << y;
        }
    // A source rectangle that leaves its surface leaves those destination pixels alone.
    Surface dst2(5, 5, 0x222222);
    // Only source pixels 4 and 5 exist in each direction, so just the 2 by 2 corner at the
    // destination's origin is written.
    BlockCopy(dst2, 0, 0, 5, 5, src, 4, 4, SRCCOPY);
    EXPECT_EQ(dst2.At(1, 1), src.At(5, 5));
    EXPECT_EQ(dst2.At(2, 2), 0x222222u);
    EXPECT_EQ(dst2.At(2, 0), 0x222222u);
}

TEST(BlockCopy, ACopyOfASurfaceOntoItselfReadsTheWholeSourceFirst) {
    // Shifts of both signs are needed because a copying order that works for an overlap in one
    // direction reads already overwritten pixels in the other.
    for (RasterOp op : {SRCCOPY, SRCAND, SRCINVERT})
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                Surface s = Pattern(12, 12, 0x5a5a5a);
                const Surface original = s;
                Surface expected = s;
                // The reference result reads from a separate surface, so its own writes cannot
                // disturb the source; the copy of s onto itself below must give the same.
                BlockCopy(expected, 3 + dx, 3 + dy, 6, 6, original, 3, 3, op);
                BlockCopy(s, 3 + dx, 3 + dy, 6, 6, s, 3, 3, op);
                ASSERT_EQ(s, expected)
                    << "op " << static_cast<int>(op) << " shift " << dx << "," << dy;
            }
}

TEST(BlockCopy, TheSpinsScrollMovesTheBandDownOnePixel) {
    Surface window = Pattern(320, 256, 99);
    const Surface before = window;
    // Source rows 75 to 163 land on rows 76 to 164. Row 75 is outside the destination and
    // therefore keeps its content.
    BlockCopy(window, 93, 76, 117, 89, window, 93, 75, SRCCOPY);
    EXPECT_TRUE(SameRect(window, 93, 76, 117, 89, before, 93, 75));
    EXPECT_TRUE(SameRect(window, 93, 75, 117, 1, before, 93, 75));  // the top row stays
    EXPECT_TRUE(SameRect(window, 0, 0, 320, 75, before, 0, 0));
}

// Every pixel that differs from before lies in one of the rectangles the surface kept, the
// rectangles lie on the surface, and there are never more than a few.
::testing::AssertionResult ChangesCovered(const Surface& before, const Surface& after) {
    if (after.changed.size() > Surface::kMostChanged)
        return ::testing::AssertionFailure() << after.changed.size() << " rectangles";
    // A rectangle clipped away to nothing must not be kept either, hence the check that width and
    // height are positive.
    for (const Rect& r : after.changed)
        if (r.x < 0 || r.y < 0 || r.Right() > after.width || r.Bottom() > after.height ||
            r.w <= 0 || r.h <= 0)
            return ::testing::AssertionFailure()
                   << "rectangle " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x) {
            // Only real differences need cover. The rectangles may take in unchanged pixels as
            // well, which is what allows several of them to be joined into one.
            if (before.At(x, y) == after.At(x, y)) continue;
            bool covered = false;
            for (const Rect& r : after.changed) covered = covered || r.Contains(x, y);
            if (!covered) return ::testing::AssertionFailure() << "pixel " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

TEST(BlockCopy, ASurfaceThatKeepsTrackNamesWhereItWasDrawnOn) {
    // A negative sx marks a copy of the surface onto itself one row down, from (x, y) to (x, y +
    // 1); otherwise sx and sy are the place in src.
    struct Draw {
        int x, y, w, h, sx, sy;
        RasterOp op;
    };
    const std::vector<std::vector<Draw>> cases = {
        {},
        {{3, 4, 5, 6, 0, 0, SRCCOPY}},
        {{-3, -4, 10, 10, 0, 0, SRCCOPY}, {60, 50, 10, 10, 0, 0, BLACKNESS}},  // clipped
        {{10, 10, 4, 4, 0, 0, SRCINVERT}, {14, 10, 4, 4, 0, 0, SRCAND}},       // touching
        // More apart than it keeps: some are joined.
        {{0, 0, 2, 2, 0, 0, SRCCOPY},
         {5, 0, 2, 2, 0, 0, SRCCOPY},
         {10, 0, 2, 2, 0, 0, SRCCOPY},
         {15, 0, 2, 2, 0, 0, SRCCOPY},
         {20, 0, 2, 2, 0, 0, SRCCOPY},
         {25, 0, 2, 2, 0, 0, SRCCOPY},
         {30, 0, 2, 2, 0, 0, SRCCOPY},
         {35, 0, 2, 2, 0, 0, SRCCOPY},
         {40, 0, 2, 2, 0, 0, SRCCOPY},
         {0, 40, 2, 2, 0, 0, SRCCOPY},
         {50, 50, 2, 2, 0, 0, SRCCOPY}},
        // The spin's scroll: a copy onto itself.
        {{5, 6, 20, 30, -1, -1, SRCCOPY}},
    };
    const Surface src = Pattern(64, 64, 0x5a5a5a);
    for (size_t i = 0; i < cases.size(); ++i) {
        Surface s = Pattern(64, 64, 0x123456);
        s.TrackChanges();
        ASSERT_EQ(s.changed, (std::vector<Rect>{{0, 0, 64, 64}})) << "all of it is new at first";
        // Tracking starts with the whole surface marked as changed. Unless that is cleared, the
        // one rectangle would cover every later draw and the check would prove nothing.
        s.changed.clear();
        const Surface before = s;
        for (const Draw& d : cases[i]) {
            if (d.sx < 0)
                BlockCopy(s, d.x, d.y + 1, d.w, d.h, s, d.x, d.y, d.op);
            else
                BlockCopy(s, d.x, d.y, d.w, d.h, src, d.sx, d.sy, d.op);
        }
        EXPECT_TRUE(ChangesCovered(before, s)) << "case " << i;
        EXPECT_EQ(s.changed.empty(), cases[i].empty()) << "case " << i;
        // Only the second case passes this condition; the scroll is also a single draw but has a
        // negative sx. With one unclipped draw the rectangle kept must be exact, not merely large
        // enough.
        if (cases[i].size() == 1 && cases[i][0].sx >= 0) {
            EXPECT_EQ(s.changed, (std::vector<Rect>{{3, 4, 5, 6}})) << "one draw, its rectangle";
        }
    }
    // A surface that does not keep track keeps nothing.
    Surface plain(8, 8);
    BlockCopy(plain, 0, 0, 4, 4, src, 0, 0, SRCCOPY);
    EXPECT_TRUE(plain.changed.empty());
}

}  // namespace
}  // namespace tumblor
