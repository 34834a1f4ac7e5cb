// The statistics panel: which record a row opens, the counts and their colours, the play time
// and its running clock, the blink of the pressed row.
#include <gtest/gtest.h>

#include "tests/engine/FontPattern.h"

namespace tumblor {
namespace {

using namespace testing;

// Eleven records with known names and scores, so that a test can tell from the name drawn on the
// panel which record was opened.
struct PanelGame : StartedGame {
    PanelGame() {
        m().Player[0].Name = "ME";
        for (int i = 1; i <= 10; ++i) {
            // The tenth record becomes "P0", which keeps each name two cells wide, so one x
            // position suits them all.
            m().Player[i].Name = "P" + std::to_string(i % 10);
            m().Player[i].Score = static_cast<int16>(1100 - 100 * i);
        }
    }
    const Surface& Buffer() { return g().BufferDC; }
};

// Row playerRank of the list stands for the current game, record 0, and pushes the records below
// it down by one row.
struct Choice {
    int16 playerRank;
    int row;
    int16 record;
};

TEST(StatsPanel, PressedRowOpensTheRecordShownThere) {
    // With rank 3, row 2 is still record 2, row 3 is the player's own record 0, and rows 4 and 10
    // give records 3 and 9. Row 0 asks for the current game whatever the rank.
    std::vector<Choice> cases = {{3, 2, 2},  {3, 3, 0}, {3, 4, 3},
                                 {3, 10, 9}, {0, 0, 0}, {11, 0, 0}};
    // Rank 11 lies below the ten rows, so nothing shifts and row k is record k.
    for (int16 k = 1; k <= 10; ++k) cases.push_back({11, k, k});
    for (const Choice& c : cases) {
        PanelGame t;
        t.m().ScreenMode = Glass::HighScores;
        t.m().PlayerRank = c.playerRank;
        RunToEnd(t.h, t.g().stats.ShowStatsPanel(c.row));
        EXPECT_EQ(t.m().InfoRecord, c.record) << "rank " << c.playerRank << " row " << c.row;
        EXPECT_EQ(t.m().PlayerRank, 0);
        EXPECT_EQ(t.m().ScreenMode, Glass::Stats);
        // The name of the record, centred over the panel (two cells: x = 145), in yellow.
        EXPECT_TRUE(ShowsInk(t.Buffer(), 145, 75, t.m().Player[c.record].Name, 1)) << c.row;
        EXPECT_EQ(t.g().scheduler.TimerEnabled(tmrElapsedTime), c.record == 0)
            << "only the current game's panel has a running clock";
        // This holds only until the clock first ticks, because a tick draws on ScreenDC alone.
        EXPECT_EQ(t.g().ScreenDC, t.g().BufferDC);
    }
}

TEST(StatsPanel, CountsAreCentredWithZeroAndLessInYellow) {
    PanelGame t;
    PlayerRecord& me = t.m().Player[0];
    // The first six counts fill column 0 from the top and the last six column 1, at y = 86 + 10 *
    // i. So index 6 is the 12 at y 86, and index 11 the -2 at y 136.
    me.Stat = {0, 3, 0, 0, 0, 0, 12, 0, 0, 0, 0, -2};
    me.Played = 0;
    me.Wun = 7;
    RunToEnd(t.h, t.g().stats.ShowStatsPanel(0));
    const Surface& b = t.Buffer();

    // Halves go to the even neighbour: 131.5 becomes 132, 134.5 becomes 134 and 197.5 becomes 198.
    EXPECT_TRUE(ShowsText(b, 132, 86, "0", 1));  // (320 - 7) / 2 - 25 = 131.5
    EXPECT_TRUE(ShowsText(b, 132, 96, "3", 0));
    EXPECT_TRUE(ShowsText(b, 197, 86, "12", 0));  // column 1, two digits
    EXPECT_TRUE(ShowsText(b, 200, 96, "0", 1));   // 200.5 goes down to the even 200
    EXPECT_TRUE(ShowsText(b, 204, 136, "2", 1));  // -2: the minus sign leaves its cell empty
    EXPECT_TRUE(ShowsText(b, 134, 158, "0", 1));  // spins played, 134.5
    EXPECT_TRUE(ShowsText(b, 198, 158, "7", 0));  // spins won, 197.5
    // The labels lie side by side in the theme picture, 33 pixels apart. Label 7 (c = 1, i = 1)
    // comes from x = 231 and lands at (156, 96).
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(
                SameRect(b, 87 + 69 * c, 86 + 10 * i, 33, 7, t.g().ThemeDC, 33 * (6 * c + i), 30))
                << "pay label " << 6 * c + i;
}

TEST(StatsPanel, CurrentGameClockRunsOnTheWindowOnly) {
    PanelGame t;
    // The game is 3599.5 s old, so the clock cuts it to 00:59:59, and one second later 3600.5 s
    // reads 01:00:00.
    t.m().GameStartTick = static_cast<int32>(t.h.clock.Ticks() - 3'599'500U);
    const std::int64_t t0 = t.h.NowMs();
    t.g().scheduler.Run(t.g().stats.ShowStatsPanel(0));
    t.h.RunUntilIdle();
    EXPECT_TRUE(ShowsText(t.Buffer(), 159, 147, "00:59:59", 0));
    // Opening the panel may itself take time, so the wait is measured from t0 and ends 1 ms before
    // the tick.
    t.h.RunFor(t0 + 999 - t.h.NowMs());
    EXPECT_TRUE(ShowsText(t.g().ScreenDC, 159, 147, "00:59:59", 0));
    t.h.RunFor(1);
    EXPECT_TRUE(ShowsText(t.g().ScreenDC, 159, 147, "01:00:00", 0)) << "the tick one second after";
    EXPECT_TRUE(ShowsText(t.Buffer(), 159, 147, "00:59:59", 0))
        << "the backing store keeps its value";
    t.h.RunFor(1000);
    EXPECT_TRUE(ShowsText(t.g().ScreenDC, 159, 147, "01:00:01", 0));
}

TEST(StatsPanel, ListEntryShowsItsStoredPlayTimeYellowWhenNone) {
    PanelGame t;
    t.m().Player[1].ETime = 0;
    // 3909 s is 3600 + 5 * 60 + 9, hence 01:05:09.
    t.m().Player[2].ETime = 3'909'000;
    for (int row : {1, 2}) {
        // Opening a panel leaves PlayerRank at 0, so it must be set again on each pass.
        t.m().PlayerRank = 11;
        RunToEnd(t.h, t.g().stats.ShowStatsPanel(row));
        EXPECT_TRUE(
            ShowsText(t.Buffer(), 159, 147, row == 1 ? "00:00:00" : "01:05:09", row == 1 ? 1 : 0));
        EXPECT_FALSE(t.g().scheduler.TimerEnabled(tmrElapsedTime));
    }
}

TEST(StatsPanel, PressedRowBlinksFiveTimesBeforeThePanelComes) {
    PanelGame t;
    RunToEnd(t.h, t.g().highScores.ShowHighScores());
    // A copy, since the blink changes ScreenDC itself.
    const Surface before = t.g().ScreenDC;
    const auto stripAsBefore = [&] {
        return SameRect(t.g().ScreenDC, 86, 94, 131, 7, before, 86, 94);
    };
    const auto stripBlack = [&] {
        for (int y = 94; y < 101; ++y)
            for (int x = 86; x < 217; ++x)
                if (t.g().ScreenDC.At(x, y) != 0) return false;
        return true;
    };

    // Run comes back at the first wait, with the row already blacked out at 0 ms.
    t.g().scheduler.Run(t.g().stats.ShowStatsPanel(2));
    EXPECT_TRUE(stripBlack());
    t.h.RunFor(69);
    EXPECT_TRUE(stripBlack());
    t.h.RunFor(1);
    EXPECT_TRUE(stripAsBefore());
    t.h.RunFor(70);
    EXPECT_TRUE(stripBlack());
    // The row goes black at 0, 140, 280, 420 and 560 ms and returns 70 ms after each. This stops
    // at 849 ms, 1 ms before the panel is due.
    t.h.RunFor(849 - 140);  // the tenth copy at 630 ms, then 70 + 150 ms
    EXPECT_TRUE(stripAsBefore());
    EXPECT_EQ(t.m().ScreenMode, Glass::HighScores);
    EXPECT_TRUE(SameRect(t.g().ItemsDC, 274, 309, 131, 7, before, 86, 94)) << "the saved row";
    t.h.RunUntilIdle();
    EXPECT_EQ(t.m().ScreenMode, Glass::Stats);
    EXPECT_EQ(t.m().InfoRecord, 2);
}

}  // namespace
}  // namespace tumblor
