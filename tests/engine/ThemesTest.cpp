// Themes: the theme menu, loading and drawing a theme, choosing another, and the built-in stand-in.
#include <gtest/gtest.h>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::ClassicThemeSurface;
using testing::Harness;

// A theme picture whose every pixel differs from every other, and from any other salt's.
Surface PatternTheme(std::uint32_t salt, int w = 435, int h = 37) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.At(x, y) = (salt << 16) ^ static_cast<std::uint32_t>(y * w + x);
    return s;
}

MenuRef Item(int i) {
    return {Menu::MnuWheelTheme, i};
}

int CheckedItems(GameSeam g) {
    int n = 0;
    for (int i = 1; i <= 10; ++i) n += g.menus.State(Item(i)).checked;
    return n;
}

// The symbol shown at row r (0 top) of wheel w for the wheel's current stop.
int SymbolAt(const Machine& m, int w, int r) {
    return m.Strip[(m.Stop[static_cast<size_t>(w)] - r - 1 + 40) % 20][w];
}

// Every visible symbol and every pay label of the backing store comes from this theme picture.
void ExpectThemeDrawn(GameSeam g, const Surface& theme) {
    for (int r = 0; r < 3; ++r)
        for (int w = 0; w < 3; ++w) {
            const int s = SymbolAt(g.m, w, r);
            EXPECT_TRUE(SameRect(g.BufferDC, 93 + 44 * w, 75 + 30 * r, 29, 30, theme, 29 * s, 0))
                << "row " << r << " wheel " << w << " symbol " << s;
        }
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(
            SameRect(g.BufferDC, 55 + 55 * (k / 6), 10 + 8 * (k % 6), 33, 7, theme, 33 * k, 30))
            << "pay label " << k;
}

TEST(Themes, MenuListsThemesInAlphabeticalOrderIgnoringCase) {
    Harness h(false);
    h.AddTheme("b");
    h.AddTheme("A");
    h.AddTheme("c");
    h.StartGame();
    EXPECT_EQ(h.m().ThemeCount, 3);
    EXPECT_EQ(h.m().ThemeNames, (std::vector<std::string>{"", "A", "b", "c"}));
    const char* captions[] = {"&A", "&b", "&c"};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(h.game->MenuState(Item(i)).caption, captions[i - 1]);
        EXPECT_TRUE(h.game->MenuState(Item(i)).visible) << i;
        EXPECT_TRUE(h.game->MenuState(Item(i)).enabled) << i;
    }
    for (int i = 4; i <= 10; ++i) {
        EXPECT_FALSE(h.game->MenuState(Item(i)).visible) << i;
        EXPECT_FALSE(h.game->MenuState(Item(i)).enabled) << i;
    }
    EXPECT_TRUE(h.windowing.messages.empty());
}

TEST(Themes, NamesThatReadAlikeKeepOneOrderCapitalsFirst) {
    Harness h(false);
    for (const char* name : {"gems", "Gems", "GEMS", "b", "B"}) h.AddTheme(name);
    h.StartGame();
    EXPECT_EQ(h.m().ThemeNames, (std::vector<std::string>{"", "B", "b", "GEMS", "Gems", "gems"}));
}

TEST(Themes, ThemeFileWithUpperCaseExtensionIsLoadedUnderItsOwnName) {
    Harness h(false);
    const Surface gems = PatternTheme(7);
    h.files.pictures["/game/Gfx/Gems.THM"] = gems;
    h.StartGame();
    EXPECT_EQ(h.game->MenuState(Item(1)).caption, "&Gems");
    EXPECT_EQ(h.seam().ThemeDC, gems);
    EXPECT_TRUE(h.windowing.messages.empty());
}

TEST(Themes, TenThemeFilesAreAcceptedAndElevenEndTheProgramUnsaved) {
    struct Case {
        int files;
        bool refused;
    };
    for (const Case c : {Case{10, false}, Case{11, true}}) {
        SCOPED_TRACE(c.files);
        Harness h(false);
        for (int i = 0; i < c.files; ++i) h.AddTheme("T" + std::to_string(10 + i));
        h.StartGame();
        if (c.refused) {
            ASSERT_EQ(h.windowing.messages.size(), 1u);
            EXPECT_EQ(h.windowing.messages[0].caption, "Tumblor");
            EXPECT_EQ(h.windowing.messages[0].text, "You Have Too Many 'Thm' Files. (Max=10)");
            EXPECT_EQ(h.windowing.endedWith, 1);
            EXPECT_TRUE(h.game->Ended());
            EXPECT_EQ(h.settings.commits, 0);
            EXPECT_EQ(h.files.pictureLoads, 0);
            EXPECT_EQ(h.m().Player[0].Score, 0);  // the machine never started
        } else {
            EXPECT_TRUE(h.windowing.messages.empty());
            EXPECT_FALSE(h.windowing.endedWith.has_value());
            EXPECT_EQ(h.m().ThemeCount, 10);
            EXPECT_EQ(h.game->MenuState(Item(10)).caption, "&T19");
            EXPECT_TRUE(h.game->MenuState(Item(10)).visible);
            EXPECT_EQ(h.m().Player[0].Score, 20);
        }
    }
}

TEST(Themes, TheMessageAboutTooManyThemesIsAwaitedBeforeTheProgramEnds) {
    Harness h(false);
    for (int i = 0; i < 11; ++i) h.AddTheme("T" + std::to_string(10 + i));
    h.windowing.answerMessagesAtOnce = false;
    h.StartGame();
    EXPECT_TRUE(h.game->WaitingForPlayer());
    EXPECT_FALSE(h.windowing.endedWith.has_value());
    h.windowing.pendingMessage();
    h.RunUntilIdle();
    EXPECT_EQ(h.windowing.endedWith, 1);
    EXPECT_EQ(h.settings.commits, 0);
}

TEST(Themes, AtStartWheelZeroShowsSymbolsSixThreeTwo) {
    Harness h(false);
    const Surface theme = PatternTheme(3);
    h.AddTheme("Pattern", theme);
    h.StartGame();
    const int expected[] = {6, 3, 2};
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(
            SameRect(h.seam().BufferDC, 93, 75 + 30 * r, 29, 30, theme, 29 * expected[r], 0))
            << r;
        EXPECT_TRUE(
            SameRect(h.seam().ScreenDC, 93, 75 + 30 * r, 29, 30, theme, 29 * expected[r], 0))
            << r;
    }
    ExpectThemeDrawn(*h.game, theme);
}

TEST(Themes, ChoosingTheCheckedThemeChangesNothing) {
    Harness h(false);
    h.AddTheme("A", PatternTheme(1));
    h.AddTheme("B", PatternTheme(2));
    h.StartGame();
    ASSERT_TRUE(h.game->MenuState(Item(1)).checked);
    const Surface buffer = h.seam().BufferDC, screen = h.seam().ScreenDC;
    const int loads = h.files.pictureLoads;
    const std::int64_t before = h.NowMs();
    h.Menu(Item(1));
    EXPECT_EQ(h.files.pictureLoads, loads);
    EXPECT_EQ(h.seam().BufferDC, buffer);
    EXPECT_EQ(h.seam().ScreenDC, screen);
    EXPECT_EQ(h.NowMs(), before);  // no wipe ran
    EXPECT_EQ(h.m().ThemeIndex, 1);
}

TEST(Themes, ChoosingAnotherThemeRedrawsTheWheelsAtTheirStopsAndThePayChart) {
    Harness h(false);
    const Surface a = PatternTheme(1), b = PatternTheme(2);
    h.AddTheme("A", a);
    h.AddTheme("B", b);
    h.StartGame();
    h.m().Stop = {5, 12, 17};
    h.Menu(Item(2));
    EXPECT_EQ(h.seam().ThemeDC, b);
    EXPECT_EQ(h.m().ThemeIndex, 2);
    ExpectThemeDrawn(*h.game, b);
    // The empty wheel window lies under the symbols, and the wipe revealed the whole store.
    EXPECT_TRUE(SameRect(h.seam().BufferDC, 83, 71, 10, 98, h.seam().ItemsDC, 274, 120));
    EXPECT_EQ(h.seam().ScreenDC, h.seam().BufferDC);
    EXPECT_EQ(CheckedItems(*h.game), 1);
    EXPECT_TRUE(h.game->MenuState(Item(2)).checked);
    EXPECT_TRUE(h.windowing.messages.empty());

    // And back: the first theme again, still one check mark.
    h.Menu(Item(1));
    ExpectThemeDrawn(*h.game, a);
    EXPECT_EQ(CheckedItems(*h.game), 1);
    EXPECT_TRUE(h.game->MenuState(Item(1)).checked);
}

TEST(Themes, ChosenThemeIsKeptByTheNextRun) {
    Harness h(false);
    h.AddTheme("A", PatternTheme(1));
    const Surface b = PatternTheme(2);
    h.AddTheme("B", b);
    h.StartGame();
    h.Menu(Item(2));
    h.Menu({Menu::mnuQuit});
    h.Rebuild();
    h.StartGame();
    EXPECT_EQ(h.m().ThemeIndex, 2);
    EXPECT_EQ(h.seam().ThemeDC, b);
    EXPECT_EQ(CheckedItems(*h.game), 1);
    EXPECT_TRUE(h.game->MenuState(Item(2)).checked);
}

// What stands in when the Gfx folder gives no usable theme: the game starts with the built-in
// classic theme and one message names what is wrong.
TEST(Themes, BrokenOrMissingThemesStartTheGameWithTheBuiltInTheme) {
    struct Case {
        const char* what;
        std::function<void(Harness&)> setUp;
        std::string named;    // in the message
        std::string caption;  // of item 1
    };
    const Case cases[] = {
        {"no Gfx folder", [](Harness&) {}, "/game/Gfx.", "&Classic (built in)"},
        {"not a picture",
         [](Harness& h) { h.files.files["/game/Gfx/Broken.Thm"] = "GIF89a, or so it says"; },
         "/game/Gfx/Broken.Thm", "&Broken"},
        {"too narrow", [](Harness& h) { h.AddTheme("Narrow", PatternTheme(4, 434, 37)); },
         "/game/Gfx/Narrow.Thm", "&Narrow"},
        {"too low", [](Harness& h) { h.AddTheme("Low", PatternTheme(5, 435, 36)); },
         "/game/Gfx/Low.Thm", "&Low"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(false);
        c.setUp(h);
        h.StartGame();
        EXPECT_FALSE(h.game->Ended());
        EXPECT_EQ(h.m().Player[0].Score, 20);
        EXPECT_EQ(h.seam().ThemeDC, ClassicThemeSurface());
        ExpectThemeDrawn(*h.game, ClassicThemeSurface());
        ASSERT_EQ(h.windowing.messages.size(), 1u);
        EXPECT_EQ(h.windowing.messages[0].caption, "Tumblor");
        EXPECT_NE(h.windowing.messages[0].text.find(c.named), std::string::npos)
            << h.windowing.messages[0].text;
        EXPECT_EQ(h.game->MenuState(Item(1)).caption, c.caption);
        EXPECT_TRUE(h.game->MenuState(Item(1)).visible);
        EXPECT_TRUE(h.game->MenuState(Item(1)).checked);
        EXPECT_FALSE(h.game->MenuState(Item(2)).visible);

        // The game plays on: a spin, and nothing more is said about the theme.
        h.DropOnSlot(1);
        h.PullLever();
        EXPECT_EQ(h.windowing.messages.size(), 1u);
        EXPECT_FALSE(h.game->Ended());
    }
}

TEST(Themes, LargerThemePictureIsTakenAsItIs) {
    Harness h(false);
    const Surface big = PatternTheme(6, 500, 60);
    h.AddTheme("Big", big);
    h.StartGame();
    EXPECT_EQ(h.seam().ThemeDC, big);
    EXPECT_TRUE(h.windowing.messages.empty());
}

TEST(Themes, WithoutThemeFilesTheStoreKeepsAThemeCountOfZero) {
    Harness h(false);
    h.StartGame();
    EXPECT_EQ(h.m().ThemeCount, 0);
    EXPECT_EQ(h.m().ThemeIndex, 1);
    h.Menu(Item(1));  // the built-in item is checked: nothing happens
    EXPECT_EQ(h.windowing.messages.size(), 1u);
    h.Menu({Menu::mnuQuit});
    EXPECT_EQ(h.settings.Get("GameCfg", "ThmNr"), "0");
    EXPECT_EQ(h.settings.Get("GameCfg", "Theme"), "1");

    // A theme file added before the next run is used at once.
    const Surface a = PatternTheme(1);
    h.AddTheme("A", a);
    h.windowing.messages.clear();
    h.Rebuild();
    h.StartGame();
    EXPECT_EQ(h.m().ThemeCount, 1);
    EXPECT_EQ(h.seam().ThemeDC, a);
    EXPECT_EQ(h.game->MenuState(Item(1)).caption, "&A");
    EXPECT_TRUE(h.windowing.messages.empty());
}

TEST(Themes, BadThemeChosenFromTheMenuShowsTheBuiltInThemeAndSaysSoOnce) {
    Harness h(false);
    const Surface a = PatternTheme(1);
    h.AddTheme("A", a);
    h.files.files["/game/Gfx/B.Thm"] = "broken";
    h.StartGame();
    EXPECT_TRUE(h.windowing.messages.empty());  // the bad theme was not chosen

    h.windowing.answerMessagesAtOnce = false;
    h.Menu(Item(2));
    // The wheels already show the stand-in while the message waits for its OK, and the game
    // waits for it without an event loop of its own.
    EXPECT_TRUE(h.game->WaitingForPlayer());
    EXPECT_EQ(h.seam().ThemeDC, ClassicThemeSurface());
    ExpectThemeDrawn(*h.game, ClassicThemeSurface());
    EXPECT_EQ(h.seam().ScreenDC, h.seam().BufferDC);
    ASSERT_EQ(h.windowing.messages.size(), 1u);
    EXPECT_EQ(h.windowing.messages[0].caption, "Tumblor");
    EXPECT_NE(h.windowing.messages[0].text.find("/game/Gfx/B.Thm"), std::string::npos);
    h.windowing.pendingMessage();
    h.RunUntilIdle();
    EXPECT_FALSE(h.game->Busy());
    EXPECT_EQ(h.m().ThemeIndex, 2);
    EXPECT_EQ(CheckedItems(*h.game), 1);

    // Back to a good theme: drawn from its file, nothing said.
    h.windowing.answerMessagesAtOnce = true;
    h.Menu(Item(1));
    EXPECT_EQ(h.seam().ThemeDC, a);
    ExpectThemeDrawn(*h.game, a);
    EXPECT_EQ(h.windowing.messages.size(), 1u);
}

TEST(Themes, RestoringTheWheelWindowClearsAPanelOffTheGlass) {
    Harness h(false);
    const Surface a = PatternTheme(1);
    h.AddTheme("A", a);
    h.StartGame();
    // Something drawn over the glass in the backing store.
    BlockCopy(h.seam().BufferDC, 83, 71, 137, 98, h.seam().BufferDC, 0, 0, BLACKNESS);
    h.seam().scheduler.Run(h.seam().themes.RestoreWheelWindow());
    h.RunUntilIdle();
    // Around and between the symbols the glass shows the sheet's empty wheel window.
    struct Strip {
        int x, w;
    };
    for (const Strip s : {Strip{83, 10}, Strip{122, 15}, Strip{166, 15}, Strip{210, 10}})
        EXPECT_TRUE(
            SameRect(h.seam().BufferDC, s.x, 71, s.w, 98, h.seam().ItemsDC, 274 + s.x - 83, 120))
            << s.x;
    EXPECT_TRUE(SameRect(h.seam().BufferDC, 83, 71, 137, 4, h.seam().ItemsDC, 274, 120));
    EXPECT_TRUE(SameRect(h.seam().BufferDC, 83, 165, 137, 4, h.seam().ItemsDC, 274, 214));
    ExpectThemeDrawn(*h.game, a);
    EXPECT_EQ(h.seam().ScreenDC, h.seam().BufferDC);
}

// Two themes, the first chosen, the game started with no money and no credits when asked.
struct TwoThemes : Harness {
    explicit TwoThemes(bool broke = false) : Harness(false) {
        AddTheme("A", PatternTheme(1));
        AddTheme("B", PatternTheme(2));
        StartGame();
        if (broke) m().Player[0].Score = 0;
    }
    bool ThemeMenuOn() { return game->MenuState({Menu::mnuTheme}).enabled; }
    // Choosing the other theme from the menu, as the player would if it let them.
    void ChooseB() { Menu(Item(2)); }
};

TEST(Themes, MenuIsOffWhileAnEndPanelShowsAndBackWithTheWheels) {
    for (const Glass panel : {Glass::NoMoney, Glass::Congrats}) {
        TwoThemes h(true);
        if (panel == Glass::NoMoney) {
            h.Press(1, place::kPressPile.x, place::kPressPile.y);
        } else {
            h.seam().scheduler.Run(h.seam().coins.ShowCongratsPanel());
            h.RunUntilIdle();
        }
        ASSERT_EQ(h.m().ScreenMode, panel);
        EXPECT_FALSE(h.ThemeMenuOn());
        const Surface shown = h.seam().ScreenDC;
        h.ChooseB();
        EXPECT_EQ(h.m().ThemeIndex, 1) << "no theme is chosen over a panel";
        EXPECT_EQ(h.m().ScreenMode, panel);
        EXPECT_EQ(h.seam().ScreenDC, shown) << "the panel stays on the glass";

        h.Press(1, place::kPressContinue.x, place::kPressContinue.y);
        ASSERT_EQ(h.m().ScreenMode, Glass::Wheels);
        EXPECT_TRUE(h.ThemeMenuOn());
        h.ChooseB();
        EXPECT_EQ(h.m().ThemeIndex, 2);
    }
}

TEST(Themes, MenuStaysOffWhenAManiaPeriodEndsOverTheListOrAStatisticsPanel) {
    struct Case {
        int button;  // a left press on the glass shows the list, a right press the statistics
        Glass mode;
        Point close;  // a press that closes it: a right press on a row, a left one on the panel
        int closeButton;
    };
    const Case cases[] = {{1, Glass::HighScores, {150, 100}, 2}, {2, Glass::Stats, {150, 100}, 1}};
    for (const Case& c : cases) {
        TwoThemes h;
        h.seam().maniaPeriod.StartMania();
        h.Press(c.button, place::kGlassPress.x + 10, place::kGlassPress.y + 10);
        ASSERT_EQ(h.m().ScreenMode, c.mode);
        h.RunFor(140'000);
        ASSERT_FALSE(h.m().ManiaActive);
        EXPECT_TRUE(h.game->MenuState({Menu::mnuGame}).enabled);
        EXPECT_TRUE(h.game->MenuState({Menu::mnuHelp}).enabled);
        EXPECT_FALSE(h.ThemeMenuOn()) << "the glass does not show the wheels";
        h.ChooseB();
        EXPECT_EQ(h.m().ThemeIndex, 1);
        EXPECT_EQ(h.m().ScreenMode, c.mode);

        h.Press(c.closeButton, c.close.x, c.close.y);
        ASSERT_EQ(h.m().ScreenMode, Glass::Wheels);
        EXPECT_TRUE(h.ThemeMenuOn());
        h.ChooseB();
        EXPECT_EQ(h.m().ThemeIndex, 2);
    }
}

}  // namespace
}  // namespace tumblor
