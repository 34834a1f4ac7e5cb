// The money counter: taking a coin, counting coins in like an odometer, the tick's pace, the top.
#include <gtest/gtest.h>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;

// The virtual clock counts nanoseconds; this is one millisecond of them.
constexpr std::int64_t kMs = 1'000'000;
// The dark glyph follows the ten digits in the picture strip, so its index is 10.
constexpr int kDark = 10;

struct MoneyHarness : Harness {
    MoneyHarness() { StartGame(); }
    // Runs the action to its end on the virtual clock and returns the milliseconds it took. An
    // action that never waits gives 0.
    std::int64_t RunMs(Task action) {
        const std::int64_t start = clock.nowNs;
        seam().scheduler.Run(std::move(action));
        RunUntilIdle();
        return (clock.nowNs - start) / kMs;
    }
    // Give the player this much money and show it the way a taken coin redraws the counter.
    void SetMoney(int16 money) {
        // UpdateMoney(1) takes a coin away, whereas larger counts add coins. So one more is put in
        // first: SetMoney(8) stores 9 and ends at 8. The money must be below 32767, or the extra
        // coin would not fit in int16.
        m().Player[0].Score = static_cast<int16>(money + 1);
        RunMs(seam().money.UpdateMoney(1));
    }
    // The glyph (0 .. 9, or 10 dark) the counter shows at each position, thousands first.
    std::array<int, 4> Shown() {
        // -1 stays where no glyph matches, so a damaged or half-drawn digit cannot pass for a real
        // one.
        std::array<int, 4> out{-1, -1, -1, -1};
        for (int i = 0; i < 4; ++i)
            for (int d = 0; d <= 10; ++d)
                if (SameRect(seam().ScreenDC, 225 + 6 * i, 158, 5, 9, seam().ItemsDC, 274 + 5 * d,
                             229))
                    out[static_cast<size_t>(i)] = d;
        return out;
    }
};

TEST(MoneyCounter, StartUpCountsTwentyCoinsIn) {
    MoneyHarness h;
    EXPECT_EQ(h.m().Player[0].Score, 20);
    // MoneyDigits has the units first, the reverse of Shown(): 20 is {0, 2, 0, 0} here but ends in
    // 2, 0 on the counter.
    EXPECT_EQ(h.m().MoneyDigits, (std::array<int16, 4>{0, 2, 0, 0}));
    const auto shown = h.Shown();
    EXPECT_EQ(shown[2], 2);
    EXPECT_EQ(shown[3], 0);
}

struct TakeCase {
    int16 before;
    std::array<int, 4> shown;
    std::array<int16, 4> digits;
};

TEST(MoneyCounter, TakingACoinRedrawsFromTheMoneyWithDarkLeadingPlaces) {
    // The score drops by one before it is drawn: 38 shows 37 and 1001 shows 1000. Dark places
    // appear in Shown() alone; in MoneyDigits they are zeros.
    const TakeCase cases[] = {
        {1, {kDark, kDark, kDark, 0}, {0, 0, 0, 0}}, {38, {kDark, kDark, 3, 7}, {7, 3, 0, 0}},
        {1001, {1, 0, 0, 0}, {0, 0, 0, 1}},          {10000, {9, 9, 9, 9}, {9, 9, 9, 9}},
        {20000, {9, 9, 9, 9}, {9, 9, 9, 9}},  // a full counter from 10000 up
    };
    for (const TakeCase& c : cases) {
        MoneyHarness h;
        h.m().Player[0].Score = c.before;
        EXPECT_EQ(h.RunMs(h.seam().money.UpdateMoney(1)), 0);
        EXPECT_EQ(h.m().Player[0].Score, c.before - 1);
        EXPECT_EQ(h.Shown(), c.shown) << c.before;
        EXPECT_EQ(h.m().MoneyDigits, c.digits) << c.before;
        EXPECT_EQ(h.seam().BufferDC, h.seam().ScreenDC) << "saved";
    }
}

struct CountCase {
    int16 before;
    int coins;
    int16 after;
    std::array<int, 4> shown;
};

TEST(MoneyCounter, CountingInCarriesLikeAnOdometer) {
    // The money itself goes past the four places: 9990 + 20 is kept as 10010 while the counter
    // stays at 9999.
    const CountCase cases[] = {
        {8, 2, 10, {kDark, kDark, 1, 0}},
        {99, 20, 119, {kDark, 1, 1, 9}},
        {999, 5, 1004, {1, 0, 0, 4}},
        {9990, 20, 10010, {9, 9, 9, 9}},  // the counter stands full from 9999 on
    };
    for (const CountCase& c : cases) {
        MoneyHarness h;
        // The counter has to show the starting money first, because counting in turns the digits
        // on from where they stand.
        h.SetMoney(c.before);
        h.RunMs(h.seam().money.UpdateMoney(c.coins));
        EXPECT_EQ(h.m().Player[0].Score, c.after);
        EXPECT_EQ(h.Shown(), c.shown) << c.before << " + " << c.coins;
        EXPECT_EQ(h.seam().BufferDC, h.seam().ScreenDC) << "saved";
    }
}

TEST(MoneyCounter, EachCoinTicksOnTheUnitsBeforeTheCarry) {
    MoneyHarness h;
    h.SetMoney(8);
    // Run comes back at the first pause, with one coin drawn: 8 has become 9. The second coin, 50
    // ms later, turns the 9 to 0 and carries into the tens.
    h.seam().scheduler.Run(
        h.seam().money.UpdateMoney(2));  // the first coin is drawn, then the pause
    EXPECT_EQ(h.Shown(), (std::array<int, 4>{kDark, kDark, kDark, 9}));
    h.RunFor(50);
    EXPECT_EQ(h.Shown(), (std::array<int, 4>{kDark, kDark, 1, 0}));
    h.RunUntilIdle();
    EXPECT_EQ(h.m().Player[0].Score, 10);
}

TEST(MoneyCounter, TickQuickensEveryFifthCoin) {
    // The pause is 50 ms for coins 1 to 4 and drops by 5 ms at coin 5 and each fifth one after it.
    // Five coins take 4 * 50 + 45 = 245. The pause stops shrinking at 5 ms: 100 coins take 1325
    // for the first 49 and 51 * 5 = 255 for the rest.
    const std::pair<int, std::int64_t> cases[] = {{2, 100}, {5, 245}, {20, 830}, {100, 1580}};
    for (auto [coins, ms] : cases) {
        MoneyHarness h;
        EXPECT_EQ(h.RunMs(h.seam().money.UpdateMoney(coins)), ms) << coins << " coins";
    }
}

TEST(MoneyCounter, MoneyStopsAt32767AndCountsOnlyTheCoinsThatFit) {
    MoneyHarness h;
    h.SetMoney(32760);
    // The time shows that the coins beyond the limit are not ticked through: 335 ms for the 7 that
    // fit, where 20 coins would take 830.
    EXPECT_EQ(h.RunMs(h.seam().money.UpdateMoney(20)), 4 * 50 + 3 * 45);  // 7 coins
    EXPECT_EQ(h.m().Player[0].Score, 32767);
    EXPECT_EQ(h.RunMs(h.seam().money.UpdateMoney(100)), 0);
    EXPECT_EQ(h.m().Player[0].Score, 32767);
    EXPECT_EQ(h.Shown(), (std::array<int, 4>{9, 9, 9, 9}));
}

TEST(MoneyCounter, NothingOrLessCountsNothingAndNeverMakesMoneyNegative) {
    MoneyHarness h;
    const Surface before = h.seam().ScreenDC;
    EXPECT_EQ(h.RunMs(h.seam().money.UpdateMoney(0)), 0);
    EXPECT_EQ(h.m().Player[0].Score, 20);
    // 20 - 50 would be -30, so the money stops at 0. This path takes no time and draws nothing, as
    // the unchanged screen shows.
    EXPECT_EQ(h.RunMs(h.seam().money.UpdateMoney(-50)), 0);
    EXPECT_EQ(h.m().Player[0].Score, 0);
    EXPECT_EQ(h.seam().ScreenDC, before);
}

}  // namespace
}  // namespace tumblor
