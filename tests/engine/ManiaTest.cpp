// The Mania period on the virtual clock: the thermometer, the end after 140 seconds, the menus
// and the topmost window, a restart by another jackpot; the lamp wheel and its prize.
#include <gtest/gtest.h>

#include "tests/engine/FontPattern.h"

namespace tumblor {
namespace {

using namespace testing;
using Op = RecordingSound::Op;

// All three menus must be in the asked state. A mix gives false for both values of `enabled`, so
// asking for false is stricter than negating the answer for true.
bool TopMenusEnabled(GameSeam g, bool enabled) {
    return g.menus.State({Menu::mnuGame}).enabled == enabled &&
           g.menus.State({Menu::mnuTheme}).enabled == enabled &&
           g.menus.State({Menu::mnuHelp}).enabled == enabled;
}

// The wheel's pictures lie side by side in ItemsDC, 53 pixels apart from x 144, so image 4 starts
// at 356. Images 0 to 3 have one ring lit, 4 has all of them lit, and 5 is the picture after the
// period and in the dark half of a blink.
bool LampWheelShows(GameSeam g, int image) {
    return SameRect(g.ScreenDC, 201, 7, 53, 53, g.ItemsDC, 144 + 53 * image, 0);
}

// The thermometer shows `lit` cells from the bottom, green for ticks 1..7, yellow 8..11, red
// 12 and 13, and the empty bar everywhere else.
::testing::AssertionResult ThermometerShows(GameSeam g, int lit) {
    // The expected bar is built on a copy of the screen: first the empty bar, then the lit cells
    // over it. Cell 1 lies at y 50 and cell 13 at y 14, three pixels apart going up.
    Surface expected = g.ScreenDC;
    BlockCopy(expected, 175, 13, 9, 40, g.ItemsDC, 274, 253, SRCCOPY);
    for (int k = 1; k <= lit; ++k) {
        const int sy = k < 8 ? 296 : k < 12 ? 298 : 300;
        if (!SameRect(g.ScreenDC, 176, 50 - 3 * (k - 1), 7, 2, g.ItemsDC, 274, sy))
            return ::testing::AssertionFailure() << "cell " << k << " at y " << 50 - 3 * (k - 1);
        BlockCopy(expected, 176, 50 - 3 * (k - 1), 7, 2, g.ItemsDC, 274, sy, SRCCOPY);
    }
    // The loop proves that the wanted cells are lit; this comparison of the whole bar also catches
    // a cell too many.
    if (!SameRect(g.ScreenDC, 175, 13, 9, 40, expected, 175, 13))
        return ::testing::AssertionFailure() << "more than " << lit << " cells, or a wrong bar";
    return ::testing::AssertionSuccess();
}

TEST(Mania, PeriodFillsThirteenCellsAndEndsAtTheFourteenthTick) {
    StartedGame t;
    // Taken before the start, so that the strip above the bar can be compared at the end.
    const Surface before = t.g().ScreenDC;
    t.g().maniaPeriod.StartMania();
    EXPECT_TRUE(t.m().ManiaActive);
    EXPECT_EQ(t.m().ManiaTicks, 0);
    EXPECT_TRUE(LampWheelShows(t.g(), 4));
    EXPECT_TRUE(ThermometerShows(t.g(), 0));
    EXPECT_TRUE(TopMenusEnabled(t.g(), false));
    EXPECT_EQ(t.h.windowing.topmost, std::vector<bool>{true});
    EXPECT_EQ(t.h.sound.Count(Mania), 1);

    // Stopping one millisecond short of each tick pins it to the exact moment: tick 3 comes at
    // 30,000 ms, not at 29,999.
    for (int k = 1; k <= 13; ++k) {
        t.h.RunFor(9999);
        EXPECT_EQ(t.m().ManiaTicks, k - 1);
        t.h.RunFor(1);
        ASSERT_EQ(t.m().ManiaTicks, k) << "a cell every ten seconds";
        EXPECT_TRUE(ThermometerShows(t.g(), k));
        EXPECT_TRUE(SameRect(t.g().BufferDC, 175, 13, 9, 40, t.g().ScreenDC, 175, 13))
            << "every tick saves the window";
        EXPECT_TRUE(t.m().ManiaActive);
    }
    // The loop ended at 130,000 ms. The fourteenth tick ends the period instead of lighting a
    // cell.
    t.h.RunFor(9999);
    EXPECT_TRUE(t.m().ManiaActive);
    t.h.RunFor(1);  // 140 seconds after the start
    EXPECT_FALSE(t.m().ManiaActive);
    EXPECT_EQ(t.m().ManiaTicks, 0);
    EXPECT_FALSE(t.g().scheduler.TimerEnabled(tmrMultiCheck));
    EXPECT_TRUE(ThermometerShows(t.g(), 0));
    // A fourteenth cell would lie at y 50 - 3 * 13 = 11, above the bar's top at 13, where
    // ThermometerShows does not look.
    EXPECT_TRUE(SameRect(t.g().ScreenDC, 176, 11, 7, 2, before, 176, 11)) << "no fourteenth cell";
    EXPECT_TRUE(LampWheelShows(t.g(), 5));
    EXPECT_TRUE(TopMenusEnabled(t.g(), true));
    // The list keeps the requests in order: on top at the start, released at the end.
    EXPECT_EQ(t.h.windowing.topmost, (std::vector<bool>{true, false}));
    EXPECT_EQ(t.g().BufferDC, t.g().ScreenDC);
}

// A window that cannot be kept on top must change neither the length of the period nor the return
// of the menus.
TEST(Mania, PeriodRunsWhenTheWindowCannotStayOnTop) {
    StartedGame t;
    t.h.windowing.topmostWorks = false;
    t.g().maniaPeriod.StartMania();
    t.h.RunFor(139'999);
    EXPECT_TRUE(t.m().ManiaActive);
    EXPECT_EQ(t.m().ManiaTicks, 13);
    t.h.RunFor(1);
    EXPECT_FALSE(t.m().ManiaActive);
    EXPECT_TRUE(TopMenusEnabled(t.g(), true));
}

TEST(Mania, AnotherJackpotGivesTheWholePeriodAgain) {
    StartedGame t;
    t.g().maniaPeriod.StartMania();
    // At 25 seconds the first period's next tick is 5 seconds away. If the restart kept that timer
    // running, a tick would come within the 9,999 ms below.
    t.h.RunFor(25'000);
    ASSERT_EQ(t.m().ManiaTicks, 2);
    t.g().maniaPeriod.StartMania();
    EXPECT_EQ(t.m().ManiaTicks, 0);
    EXPECT_TRUE(ThermometerShows(t.g(), 0));
    t.h.RunFor(9'999);
    EXPECT_EQ(t.m().ManiaTicks, 0) << "the ten seconds start again with the thermometer";
    t.h.RunFor(1);
    EXPECT_EQ(t.m().ManiaTicks, 1);
    EXPECT_TRUE(ThermometerShows(t.g(), 1));
    // 10,000 + 129,999 is one millisecond short of 140 seconds, counted from the second start.
    t.h.RunFor(129'999);
    EXPECT_TRUE(t.m().ManiaActive);
    t.h.RunFor(1);
    EXPECT_FALSE(t.m().ManiaActive);
}

TEST(Mania, LampWheelStopsOnTheRingItPays) {
    // One draw from each quarter of 0 to 1, so that each of the four rings is reached; 0.999 tests
    // the upper end.
    const std::pair<double, int> draws[] = {{0.0, 0}, {0.3, 1}, {0.6, 2}, {0.999, 3}};
    for (auto [fraction, ring] : draws) {
        StartedGame t;
        t.g().maniaPeriod.StartMania();
        // A win already standing shows that the prize is added and does not replace it: ring 0
        // gives 2 + 20 = 22, ring 3 gives 2 + 50 = 52.
        t.m().WinAmount = 2;
        t.h.random.script = {fraction};
        t.h.sound.calls.clear();
        const std::int64_t t0 = t.h.NowMs();
        // Read before the wheel starts, because the random seed is expected to be the clock's time
        // at that moment.
        const double seconds = t.h.clock.SecondsSinceMidnight();
        const int steps = 17 + ring;  // four passes, then round to the ring

        t.g().scheduler.Run(t.g().maniaPeriod.ManiaWheel());
        // For ring 0 the 17 steps take 2040 ms. A blink is 100 ms dark and then 100 ms lit, so 50
        // ms on falls in the dark half and 150 ms on in the lit one.
        t.h.RunFor(steps * 120 + 50);
        EXPECT_TRUE(LampWheelShows(t.g(), 5)) << ring;
        t.h.RunFor(100);
        EXPECT_TRUE(LampWheelShows(t.g(), ring)) << "the ring blinking is the ring paid";
        t.h.RunUntilIdle();

        EXPECT_EQ(t.m().WinAmount, 2 + (ring + 2) * 10);
        // Steps, eight blinks of 200 ms and a closing 400 ms: for ring 0 that is 2040 + 1600 + 400
        // = 4040 ms.
        EXPECT_EQ(t.h.NowMs() - t0, steps * 120 + 8 * 200 + 400);
        EXPECT_TRUE(LampWheelShows(t.g(), 4)) << "all rings lit again: the period goes on";
        ASSERT_FALSE(t.h.random.seeds.empty());
        EXPECT_DOUBLE_EQ(t.h.random.seeds.back(), seconds);
        std::vector<RecordingSound::Call> expected;
        for (int i = 0; i < steps; ++i) expected.push_back({t0 + 120 * i, Tick, Op::Play});
        for (int i = 0; i < 8; ++i) {
            expected.push_back({t0 + steps * 120 + 200 * i, CircLow, Op::Play});
            expected.push_back({t0 + steps * 120 + 200 * i + 100, CircHigh, Op::Play});
        }
        EXPECT_EQ(t.h.sound.calls, expected) << ring;
    }
}

}  // namespace
}  // namespace tumblor
