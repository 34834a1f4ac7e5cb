// The Pay Table window's content: the exact sheet's figures as the player reads them, the theme's
// own pictures, and a fresh drawing when the theme changes.
#include <gtest/gtest.h>

#include "base/Map.h"
#include "scoring/PaySheet.h"
#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;

// The classic theme with every colour turned round: another theme, the same layout.
Surface Inverted(Surface s) {
    // Flips the three colour bytes and leaves the top byte alone. The surface is passed by value,
    // so the caller's copy keeps its colours.
    for (auto& p : s.pixels) p ^= 0x00FFFFFFu;
    return s;
}

// The size is tested first, so that the pixels are compared only in a picture of the full width
// and height.
bool ShowsTheThemesSymbols(const PayTableContent& c, const Surface& theme) {
    return c.symbols.width == theme::kWidth && c.symbols.height == theme::kSymbolHeight &&
           SameRect(c.symbols, 0, 0, theme::kWidth, theme::kSymbolHeight, theme, 0, 0);
}

TEST(PayTable, EveryLineShowsItsPatternPayAndTheExactSheetsChance) {
    Harness h;
    h.StartGame();
    h.Menu({Menu::mnuPayTable});
    ASSERT_EQ(h.windowing.payTables.size(), 1u);
    EXPECT_FALSE(h.game->Busy()) << "the window is not modal";
    const PayTableContent& c = h.windowing.payTables[0];
    // Worked out from the same machine as the window's content, so the rows of the two can be
    // compared by index.
    const PaySheet sheet = ComputePaySheet(h.m());
    // Two cherry rows and 38 lines of the machine's PayTable. The loop below uses the same index
    // for both lists, so the test stops here if the count is wrong.
    ASSERT_EQ(c.rows.size(), 40u);
    for (size_t i = 0; i < c.rows.size(); ++i) {
        const PayTableRow& r = c.rows[i];
        SCOPED_TRACE(sheet.rows[i].rule);
        EXPECT_EQ(r.pay, std::to_string(sheet.rows[i].pay));
        char chance[32], oneIn[32];
        // The probability is a fraction: 0.1125 reads "11.2500 %", and 1 / 0.1125 = 8.89 reads "1
        // in 8.9".
        std::snprintf(chance, sizeof chance, "%.4f %%", 100.0 * sheet.rows[i].probability);
        std::snprintf(oneIn, sizeof oneIn, "1 in %.1f", 1.0 / sheet.rows[i].probability);
        EXPECT_EQ(r.chance, chance);
        EXPECT_EQ(r.oneIn, oneIn);
        // Rows 0 and 1 are the cherry rules, which have no entry in PayTable, so row 2 belongs to
        // entry 0.
        if (i >= 2) {
            const PayLine& p = h.m().PayTable[i - 2];
            EXPECT_EQ(std::to_string(r.cells[0]) + "-" + std::to_string(r.cells[1]) + "-" +
                          std::to_string(r.cells[2]),
                      p.Pattern);
        }
    }
    // The machine's published figures, as the README's table has them.
    struct Row {
        size_t i;
        std::array<int, 3> cells;
        const char *pay, *chance, *oneIn;
    };
    // Row 0 wants symbol 2 on the left and something else in the middle, and row 1 wants it on
    // both. The two cannot hold for one line, so no spin is counted twice.
    constexpr int any = PayTableRow::kAny, notIt = PayTableRow::kNotThisOne;
    // These figures are written out by hand. The loop above takes its figures from
    // ComputePaySheet, so a mistake there would pass it unseen.
    for (const Row& want : {Row{0, {2, notIt, any}, "2", "11.2500 %", "1 in 8.9"},
                            Row{1, {2, 2, any}, "5", "3.7500 %", "1 in 26.7"},
                            Row{2, {3, 3, 3}, "10", "0.3750 %", "1 in 266.7"},
                            Row{15, {7, 11, 7}, "15", "0.2000 %", "1 in 500.0"},
                            Row{37, {4, 11, 4}, "75", "0.0125 %", "1 in 8000.0"},
                            Row{38, {9, 10, 12}, "100", "0.0500 %", "1 in 2000.0"}}) {
        const PayTableRow& r = c.rows[want.i];
        EXPECT_EQ(r.cells, want.cells) << want.i;
        EXPECT_EQ(r.pay, want.pay) << want.i;
        EXPECT_EQ(r.chance, want.chance) << want.i;
        EXPECT_EQ(r.oneIn, want.oneIn) << want.i;
    }
    EXPECT_EQ(c.returnPerCoin, "148.50 %");
    EXPECT_EQ(c.hitFrequency, "20.30 %");
    EXPECT_EQ(c.jackpot, "1 in 1000");
    EXPECT_EQ(c.maniaSymbols, (std::array<int, 3>{9, 10, 12}));
    // The same prizes as the lamp wheel pays, (ring + 2) * 10 for rings 0 to 3.
    EXPECT_EQ(c.maniaPrizes, (std::vector<int>{20, 30, 40, 50}));
    EXPECT_EQ(c.maniaSeconds, 140);
    EXPECT_TRUE(ShowsTheThemesSymbols(c, h.seam().ThemeDC));
}

TEST(PayTable, AThemeChangeDrawsAnOpenWindowAgainAndTheMachineIsLeftAsItWas) {
    Harness h;
    // Added before the start, so that the theme is in the menu and can be chosen as number 2
    // below.
    h.AddTheme("Inverse", Inverted(testing::ClassicThemeSurface()));
    h.StartGame();
    // Screen, credits and score are kept from before the window opens, to show that opening it
    // costs and changes nothing.
    const Surface screen = h.seam().ScreenDC;
    const int credits = h.m().Credits, score = h.m().Player[0].Score;
    h.Menu({Menu::mnuPayTable});
    EXPECT_EQ(h.seam().ScreenDC, screen) << "the window draws nothing on the machine";
    EXPECT_EQ(h.m().Credits, credits);
    EXPECT_EQ(h.m().Player[0].Score, score);

    h.Menu({Menu::MnuWheelTheme, 2});
    ASSERT_EQ(h.m().ThemeIndex, 2);
    // One change of theme gives one new drawing, not several.
    ASSERT_EQ(h.windowing.payTableRefreshes.size(), 1u);
    const PayTableContent& after = h.windowing.payTableRefreshes[0];
    EXPECT_TRUE(ShowsTheThemesSymbols(after, h.seam().ThemeDC));
    // Matching the new theme is not enough if both themes looked alike, so the old pictures must
    // also fail the comparison.
    EXPECT_FALSE(ShowsTheThemesSymbols(after, testing::ClassicThemeSurface()));
    EXPECT_EQ(after.rows.size(), 40u);
}

// The command is sent although its menu is off. The period must stop it from opening a window, not
// merely grey out the item.
TEST(PayTable, DuringManiaTheHelpMenuAndItsPayTableAreOff) {
    Harness h;
    h.StartGame();
    h.seam().maniaPeriod.StartMania();
    h.Menu({Menu::mnuPayTable});
    EXPECT_TRUE(h.windowing.payTables.empty());
}

}  // namespace
}  // namespace tumblor
