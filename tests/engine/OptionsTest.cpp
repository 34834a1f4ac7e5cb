// The player's options: the [Options] section of the store and the View menu's check marks.
#include <gtest/gtest.h>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;
using testing::RecordingWindowing;

TEST(Options, AStoreWithoutOptionsReadsAsTheDefaults) {
    Harness h;
    h.settings.Set("GameCfg", "Speed", "120");  // an older store: the machine's own sections only
    h.StartGame();
    const Machine& m = h.m();
    // A stored value that differs from the defaults shows that the store was really read, so the
    // defaults below come from the absent section.
    EXPECT_EQ(m.Speed, 120);
    EXPECT_EQ(m.Scale, 0);
    EXPECT_FALSE(m.FullScreen);
    EXPECT_FALSE(m.ReduceFlashing);
    EXPECT_EQ(m.Volume, 80);
    EXPECT_FALSE(m.HoldHint);
    for (Menu item : {Menu::mnuFullScreen, Menu::mnuReduceFlashing, Menu::mnuShowBestHolds})
        EXPECT_FALSE(h.game->MenuState({item}).checked);
}

// A stored value is taken whole or not at all. Each case starts its own machine with one option
// stored and the others absent.
TEST(Options, EachValueIsReadWhenTheOptionCanTakeItAndIsTheDefaultOtherwise) {
    struct Case {
        const char* key;
        const char* stored;
        int read;  // what the option holds after the start, as a number
    };
    // Nothing is clamped or read in part: a Volume of 101 becomes the default 80, not 100, and a
    // Scale of "2x" becomes 0, not 2. The switches take "1" as on, while "2" and "yes" leave them
    // off.
    const Case cases[] = {
        {"Scale", "3", 3},      {"Scale", "0", 0},          {"Scale", "-1", 0},
        {"Scale", "65", 0},     {"Scale", "2x", 0},         {"FullScreen", "1", 1},
        {"FullScreen", "2", 0}, {"ReduceFlashing", "1", 1}, {"ReduceFlashing", "yes", 0},
        {"Volume", "0", 0},     {"Volume", "100", 100},     {"Volume", "101", 80},
        {"Volume", "", 80},     {"HoldHint", "1", 1},       {"HoldHint", "-0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        Harness h;
        // Stored before StartGame, because the options are expected to be in force once the start
        // is over.
        h.settings.Set("Options", c.key, c.stored);
        h.StartGame();
        const Machine& m = h.m();
        const std::string key = c.key;
        // The switches become 0 or 1 here, so one comparison serves all the options. A key not
        // named in the chain is read as ReduceFlashing, so a new option in the table needs its own
        // branch.
        const int read = key == "Scale"        ? m.Scale
                         : key == "FullScreen" ? m.FullScreen
                         : key == "Volume"     ? m.Volume
                         : key == "HoldHint"   ? m.HoldHint
                                               : m.ReduceFlashing;
        EXPECT_EQ(read, c.read);
    }
}

TEST(Options, TheCheckedItemsFollowTheStoreAndAQuitKeepsWhatThePlayerChose) {
    Harness h;
    // One switch is stored as on and the other is absent, so the two commands below test switching
    // off as well as switching on.
    h.settings.Set("Options", "ReduceFlashing", "1");
    h.settings.Set("Options", "Scale", "2");
    h.settings.Set("Options", "Volume", "35");
    h.StartGame();
    EXPECT_TRUE(h.game->MenuState({Menu::mnuReduceFlashing}).checked);
    EXPECT_FALSE(h.game->MenuState({Menu::mnuShowBestHolds}).checked);

    h.Menu({Menu::mnuReduceFlashing});
    h.Menu({Menu::mnuShowBestHolds});
    EXPECT_FALSE(h.m().ReduceFlashing);
    EXPECT_TRUE(h.m().HoldHint);
    EXPECT_FALSE(h.game->MenuState({Menu::mnuReduceFlashing}).checked);
    EXPECT_TRUE(h.game->MenuState({Menu::mnuShowBestHolds}).checked);

    // The store is looked at after the quit. Scale and Volume must come back as they were read,
    // and FullScreen must be written although the store did not hold it.
    h.Menu({Menu::mnuQuit});
    EXPECT_EQ(h.settings.Get("Options", "ReduceFlashing"), "0");
    EXPECT_EQ(h.settings.Get("Options", "HoldHint"), "1");
    EXPECT_EQ(h.settings.Get("Options", "Scale"), "2");
    EXPECT_EQ(h.settings.Get("Options", "Volume"), "35");
    EXPECT_EQ(h.settings.Get("Options", "FullScreen"), "0");
}

TEST(Options, TheViewMenuActsAtOnceDuringASpinAndDuringMania) {
    Harness h;
    h.StartGame();
    // A coin goes in first, so that pulling the lever starts a spin.
    h.DropOnSlot(1);
    // A spin is under way: a machine command would wait for its end, a View command does not.
    h.game->Post(Event::MouseDown(1, place::kPressLever.x, place::kPressLever.y));
    // Without a spin under way the checks below would prove nothing about acting at once.
    ASSERT_TRUE(h.game->Busy());
    h.game->Post(Event::MenuCommand({Menu::mnuReduceFlashing}));
    // No time is let pass between the command and this check, and the spin must still be running
    // after it.
    EXPECT_TRUE(h.m().ReduceFlashing);
    EXPECT_TRUE(h.game->Busy());
    h.RunUntilIdle();

    // The period is started after the spin has ended, so that the two situations are tested apart.
    h.seam().maniaPeriod.StartMania();
    // The Help menu being off shows that the period's lock is in force; the View menu must be left
    // out of it.
    ASSERT_FALSE(h.game->MenuState({Menu::mnuHelp}).enabled);
    EXPECT_TRUE(h.game->MenuState({Menu::mnuView}).enabled);
    h.Menu({Menu::mnuShowBestHolds});
    EXPECT_TRUE(h.m().HoldHint);
}

TEST(Options, TheStoredScaleAndFullScreenAreShownAtStart) {
    struct Case {
        const char* scale;
        const char* fullScreen;
        RecordingWindowing::Shown shown;
        int windowScale;  // 0 (fit) and a scale too large both show the largest that fits
    };
    // The scale is handed to the window system as stored, even 9. The limit shows in windowScale,
    // where both 0 and 9 end at 4.
    const Case cases[] = {
        {"0", "0", {0, false}, 4},
        {"2", "0", {2, false}, 2},
        {"9", "0", {9, false}, 4},
        {"3", "1", {3, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Scale=") + c.scale + " FullScreen=" + c.fullScreen);
        Harness h;
        h.settings.Set("Options", "Scale", c.scale);
        h.settings.Set("Options", "FullScreen", c.fullScreen);
        h.StartGame();
        // One showing at the start: the window must not appear at one scale and then change to the
        // stored one.
        ASSERT_EQ(h.windowing.shows.size(), 1u);
        EXPECT_EQ(h.windowing.shows[0], c.shown);
        EXPECT_EQ(h.windowing.windowScale, c.windowScale);
        // Alone on the screen the machine is always at the largest scale: no zoom items.
        for (Menu zoom : {Menu::mnuZoomIn, Menu::mnuZoomOut, Menu::mnuFitToScreen})
            EXPECT_EQ(h.game->MenuState({zoom}).enabled, !c.shown.fullScreen);
    }
}

// The steps run on one machine, so each row starts from the state the row before it left.
TEST(Options, ZoomStepsOneWholeScaleWithinOneAndTheLargestAndFitForgetsTheStep) {
    Harness h;
    h.settings.Set("Options", "Scale", "2");
    h.StartGame();
    struct Step {
        Menu item;
        int scale;   // the option afterwards
        int window;  // the scale shown afterwards
    };
    // Zooming in stops at 4 and zooming out at 1. After Fit the option is 0 while the window is at
    // 4, and the next zoom out counts from the 4 shown: it gives 3, not a step down from 0.
    const Step steps[] = {
        {Menu::mnuZoomIn, 3, 3},  {Menu::mnuZoomIn, 4, 4},      {Menu::mnuZoomIn, 4, 4},
        {Menu::mnuZoomOut, 3, 3}, {Menu::mnuZoomOut, 2, 2},     {Menu::mnuZoomOut, 1, 1},
        {Menu::mnuZoomOut, 1, 1}, {Menu::mnuFitToScreen, 0, 4}, {Menu::mnuZoomOut, 3, 3},
    };
    for (const Step& s : steps) {
        h.Menu({s.item});
        EXPECT_EQ(h.m().Scale, s.scale);
        EXPECT_EQ(h.windowing.windowScale, s.window);
    }
    h.Menu({Menu::mnuQuit});
    // The last step's scale is stored, so the earlier Fit has left no trace.
    EXPECT_EQ(h.settings.Get("Options", "Scale"), "3");
}

TEST(Options, FullScreenComesAndGoesAndTheWindowKeepsItsScale) {
    Harness h;
    h.settings.Set("Options", "Scale", "2");
    h.StartGame();
    h.Menu({Menu::mnuFullScreen});
    EXPECT_TRUE(h.m().FullScreen);
    EXPECT_TRUE(h.game->MenuState({Menu::mnuFullScreen}).checked);
    // The window's scale of 2 goes along with the full-screen request, so it is there when the
    // window comes back.
    EXPECT_EQ(h.windowing.shows.back(), (RecordingWindowing::Shown{2, true}));
    h.Menu({Menu::mnuZoomIn});  // off while full screen
    EXPECT_EQ(h.m().Scale, 2);
    h.Menu({Menu::mnuFullScreen});
    EXPECT_FALSE(h.m().FullScreen);
    EXPECT_EQ(h.windowing.shows.back(), (RecordingWindowing::Shown{2, false}));
    EXPECT_TRUE(h.game->MenuState({Menu::mnuZoomIn}).enabled);
    // Full screen is entered again so that the quit happens in that state: both the switch and the
    // window's own scale must be stored.
    h.Menu({Menu::mnuFullScreen});
    h.Menu({Menu::mnuQuit});
    EXPECT_EQ(h.settings.Get("Options", "FullScreen"), "1");
    EXPECT_EQ(h.settings.Get("Options", "Scale"), "2");
}

}  // namespace
// Escape does one thing at a press: a panel on the glass goes first, and full screen is left by
// the next press.
TEST(Options, EscapeClosesWhatTheGlassShowsFirstAndThenLeavesFullScreen) {
    Harness h;
    h.StartGame();
    h.Menu({Menu::mnuFullScreen});
    h.Post(Event::KeyPress(Key::HighScores));
    h.RunUntilIdle();
    // The list must really be open, or the first Escape would leave full screen and the checks
    // below would mislead.
    ASSERT_EQ(h.m().ScreenMode, Glass::HighScores);
    h.Post(Event::KeyPress(Key::Escape));
    h.RunUntilIdle();
    EXPECT_EQ(h.m().ScreenMode, Glass::Wheels) << "Escape closes the list";
    EXPECT_TRUE(h.m().FullScreen) << "and keeps the full screen";
    h.Post(Event::KeyPress(Key::Escape));
    h.RunUntilIdle();
    EXPECT_FALSE(h.m().FullScreen) << "Escape with the wheels on the glass leaves full screen";
    EXPECT_FALSE(h.game->MenuState({Menu::mnuFullScreen}).checked);
    EXPECT_EQ(h.windowing.shows.back().fullScreen, false);
    h.Post(Event::KeyPress(Key::Escape));  // in a window Escape has nothing to close
    h.RunUntilIdle();
    EXPECT_FALSE(h.m().FullScreen);
    EXPECT_EQ(h.m().ScreenMode, Glass::Wheels);
    // Backspace closes panels only; it never leaves full screen.
    h.Menu({Menu::mnuFullScreen});
    // The wheels are on the glass here, so Backspace has no panel to close and full screen must
    // stay.
    h.Post(Event::KeyPress(Key::Back));
    h.RunUntilIdle();
    EXPECT_TRUE(h.m().FullScreen);
}

}  // namespace tumblor
