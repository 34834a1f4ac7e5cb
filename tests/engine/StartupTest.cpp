// Start-up, the built-in data, the drawing primitives and the quit, on the virtual clock.
#include <gtest/gtest.h>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;

// Runs the game, or a single part of it reached through the harness's seam, on a virtual clock and
// checks the tables, pixels, times and stored keys that result. Picture checks compare ScreenDC,
// which is what shows, with BufferDC, the saved picture it is restored from, and with a fresh 320
// by 256 Surface, which stands for black. Durations are exact sums of the steps taken. The quit
// tests cover three ways out: a quit by the player with a wipe, an end from outside with a status,
// and a save in the middle of an action.
TEST(BuiltInData, TheTablesAreBuiltFromTheSections) {
    Harness h;
    testing::Seam& g = h.seam();
    g.data.BuildGameTables(g.m);
    const Machine& m = g.m;
    EXPECT_EQ(m.Strip[0][0], 9);
    EXPECT_EQ(m.Strip[0][1], 10);
    EXPECT_EQ(m.Strip[0][2], 12);
    EXPECT_EQ(m.Strip[19][2], 3);
    EXPECT_EQ(m.WheelCoords[0][0], 93);
    EXPECT_EQ(m.WheelCoords[2][0], 181);
    EXPECT_EQ(m.WheelCoords[0][1], 117);
    EXPECT_EQ(m.WheelCoords[2][1], 29);
    EXPECT_EQ(m.SymbolLeft[14], 29 * 14);
    EXPECT_EQ(m.PayTable[36].Pattern, "9-10-12");
    EXPECT_EQ(m.PayTable[36].Pay, 100);
    EXPECT_EQ(m.PayTable[0].Pattern, "3-3-3");
    EXPECT_EQ(m.PayTable[37].Level, 11);
    for (const PayLine& row : m.PayTable)
        for (std::string s : {"1", "2", "13", "14"}) {
            // The added dashes make the search match whole numbers only: "-9-10-12-" contains
            // "-10-" but not "-1-".
            std::string dashed = "-" + row.Pattern + "-";
            EXPECT_EQ(dashed.find("-" + s + "-"), std::string::npos) << row.Pattern;
        }
    // The position is back at the start, so each section was read to its end and the next reader
    // begins at a first item.
    EXPECT_EQ(g.data.DataCursor(), 0);
}

TEST(BuiltInData, OneReadingPositionServesEverySectionReadToItsEnd) {
    Harness h;
    testing::Seam& g = h.seam();
    std::vector<std::string> first, second;
    // Ten rows of a name and a score make 20 items, so item 18 is the name in row 10.
    for (int i = 0; i < 20; ++i) first.push_back(g.data.GetDataItemText("HighScoreData"));
    EXPECT_EQ(g.data.GetDataItem("WheelCordinates"),
              93);  // the next section starts at its first item
    // With the item read above, these five finish the section of six. Stopping short would leave
    // the shared position inside it, and the second reading of the scores would not start at
    // Comet.
    for (int i = 0; i < 5; ++i) g.data.GetDataItem("WheelCordinates");
    for (int i = 0; i < 20; ++i) second.push_back(g.data.GetDataItemText("HighScoreData"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first[0], "Comet");
    EXPECT_EQ(first[1], "150");
    EXPECT_EQ(first[18], "Pulsar");
}

TEST(Startup, TheMachineIsRevealedAfter300MsInEightPassesOf50Ms) {
    Harness h;
    h.display.keepFrames = true;
    h.game->Start();
    EXPECT_EQ(h.seam().ScreenDC, Surface(320, 256));  // black until the wipe
    // Ends one millisecond before the first pass, which is why pass 0 below runs for 1 ms and the
    // others for 50.
    h.RunFor(299);
    EXPECT_EQ(h.seam().ScreenDC, Surface(320, 256));
    // Pass p, at 300 + 50p ms, shows rows p, p + 8, ... of the backing store.
    for (int p = 0; p < 8; ++p) {
        h.RunFor(p == 0 ? 1 : 50);
        for (int y = 0; y < 256; ++y) {
            // Passes add up: after pass 2 the rows with remainder 0, 1 or 2 are visible, and after
            // pass 7 all of them.
            const bool shown = y % 8 <= p;
            // A row not yet shown is black and must differ from the backing store, unless that row
            // of the store is black itself.
            EXPECT_EQ(SameRect(h.seam().ScreenDC, 0, y, 320, 1, h.seam().BufferDC, 0, y),
                      shown || SameRect(h.seam().BufferDC, 0, y, 320, 1, Surface(320, 256), 0, 0))
                << "pass " << p << " row " << y;
        }
    }
    h.RunUntilIdle();
    // 300 ms, the 400 ms wipe, then 20 coins counted in over 830 ms.
    EXPECT_EQ(h.NowMs(), 300 + 400 + 830);
    // Play is timed from the moment the coins have been counted in, 300 + 400 + 830 ms after the
    // start.
    EXPECT_EQ(h.m().GameStartTick, 1530);
}

TEST(Startup, EveryRunStartsWith20CoinsAndTheWheelsAtStopZero) {
    Harness h;
    // A high score in the list must not affect the coins a new game gets.
    h.settings.Set("High-01", "Score", "999");
    h.StartGame();
    const Machine& m = h.m();
    EXPECT_EQ(m.Player[0].Score, 20);
    EXPECT_EQ(m.Player[0].Played, 0);
    EXPECT_EQ(m.Player[0].Wun, 0);
    EXPECT_EQ(m.Player[0].ETime, 0);
    EXPECT_EQ(m.Stop, (std::array<int16, 3>{0, 0, 0}));
    EXPECT_EQ(m.ProgramVersion, "5.1");
    EXPECT_EQ(m.ProgramDate, "00-02-20");
    EXPECT_EQ(m.GfxPath, std::string(testing::kFolder) + "/Gfx/");
    EXPECT_EQ(m.SfxPath, std::string(testing::kFolder) + "/Sfx/");
    // The counter shows dark, dark, 2, 0.
    const Surface& w = h.seam().ScreenDC;
    const Surface& sheet = h.seam().ItemsDC;
    // Digits on the sheet are five pixels apart from x 274, so 2 is at 274 + 10 and 0 at 274. The
    // dark cell follows the ten digits, at 274 + 50.
    EXPECT_TRUE(SameRect(w, 225, 158, 5, 9, sheet, 274 + 50, 229));
    EXPECT_TRUE(SameRect(w, 231, 158, 5, 9, sheet, 274 + 50, 229));
    EXPECT_TRUE(SameRect(w, 237, 158, 5, 9, sheet, 274 + 10, 229));
    EXPECT_TRUE(SameRect(w, 243, 158, 5, 9, sheet, 274, 229));
    // Wheel 0 shows 6, 3, 2 from the top, wheels 1 and 2 read 8 and 8 on the middle row.
    const int symbols[3][3] = {{6, 3, 2}, {2, 8, 11}, {3, 8, 0}};
    // Wheels are 44 pixels apart and symbols 30 high, so the left edges are 93, 137 and 181 and
    // the rows start at 75, 105 and 135.
    for (int wheel = 0; wheel < 3; ++wheel)
        for (int row = 0; row < 3; ++row)
            EXPECT_TRUE(SameRect(w, 93 + 44 * wheel, 75 + 30 * row, 29, 30, h.seam().ThemeDC,
                                 29 * symbols[wheel][row], 0))
                << "wheel " << wheel << " row " << row;
}

TEST(Startup, PauseWaitsItsTimeAcrossAWrapOfTheTickCounter) {
    Harness h;
    h.clock.tickOffset = 0xFFFFFFFFu - 40;  // the counter wraps 41 ms from now
    std::uint32_t before = 0, after = 0;
    h.seam().scheduler.Run([](Harness& h, std::uint32_t& before, std::uint32_t& after) -> Task {
        before = h.clock.Ticks();
        co_await h.seam().scheduler.Pause(100);
        after = h.clock.Ticks();
    }(h, before, after));
    h.RunUntilIdle();
    EXPECT_LT(after, before);  // wrapped
    // Unsigned subtraction works modulo 2^32, so the wrap cancels out: the counter goes from 41
    // below the wrap to 59 past it, which makes 100.
    EXPECT_EQ(static_cast<std::uint32_t>(after - before), 100u);
}

TEST(Startup, BlindWipeWithModeZeroBlacksOutAndAnyOtherModeReveals) {
    for (int mode : {0, 1, -1, 7}) {
        Harness h;
        h.StartGame();
        const std::int64_t start = h.NowMs();
        // The screen is blacked out first, so that a reveal has something to change and mode 0 has
        // black to keep.
        h.seam().scheduler.Run(h.seam().canvas.BlindWipe(Wipe::ToBlack));
        h.RunUntilIdle();
        EXPECT_EQ(h.seam().ScreenDC, Surface(320, 256));
        h.seam().scheduler.Run(h.seam().canvas.BlindWipe(static_cast<Wipe>(mode)));
        h.RunUntilIdle();
        // Two wipes of eight passes, 50 ms each, whatever the mode.
        EXPECT_EQ(h.NowMs() - start, 800);
        EXPECT_EQ(h.seam().ScreenDC == h.seam().BufferDC, mode != 0) << mode;
    }
}

TEST(Startup, APaintShowsTheLastSavedPicture) {
    Harness h;
    h.StartGame();
    const Surface saved = h.seam().BufferDC;
    // Damages a square of the screen only; the paint has to bring it back from the saved picture.
    BlockCopy(h.seam().ScreenDC, 100, 100, 50, 50, saved, 0, 0, BLACKNESS);
    h.Post(Event::Paint());
    EXPECT_EQ(h.seam().ScreenDC, saved);
}

TEST(Startup, SoundOpensAtTheFirstActivationOnly) {
    Harness h;
    h.StartGame();
    h.Post(Event::Activate());
    h.Post(Event::Activate());
    EXPECT_EQ(h.sound.opens, 1);
    EXPECT_EQ(h.sound.loads, 22);
    EXPECT_EQ(h.sound.attachedTo, h.windowing.NativeHandle());
}

TEST(Quit, TheQuitBlacksOutRowByRowSavesAndEndsWithStatusZero) {
    for (Event close : {Event::MenuCommand({Menu::mnuQuit}), Event::Close()}) {
        Harness h;
        h.StartGame();
        const std::int64_t start = h.NowMs();
        h.game->Post(close);
        // The quit takes 800 ms in all, so at 300 it is still under way and no end may have been
        // reported.
        h.RunFor(100 + 200);
        EXPECT_FALSE(h.windowing.endedWith.has_value());
        h.RunUntilIdle();
        EXPECT_EQ(h.NowMs() - start, 100 + 400 + 300);
        EXPECT_EQ(h.seam().ScreenDC, Surface(320, 256));
        EXPECT_EQ(h.settings.Get("PrgInfo", "Version"), "5.1");
        EXPECT_EQ(h.sound.closes, 1);
        EXPECT_EQ(h.windowing.endedWith, 0);
        // Nothing runs after the end.
        h.game->Post(Event::MouseDown(1, 270, 40));
        EXPECT_TRUE(h.game->Ended());
    }
}

TEST(Quit, AnEndFromOutsideSavesWithoutTheWipeAndEndsWithItsStatus) {
    for (int status : {143, 129, 0}) {
        Harness h;
        // With 0 in row 10 the game enters the list whatever the spin pays, so its Played count
        // can be read from there.
        h.settings.Set("High-10", "Score", "0");
        h.StartGame();
        h.DropOnSlot(1);
        h.game->Post(Event::KeyPress(Key::Go));
        h.RunFor(10);
        // The end waits its turn behind the running spin, just as a queued event does.
        h.game->Post(Event::End(status));  // during the spin
        h.RunUntilIdle();
        EXPECT_EQ(h.windowing.endedWith, status);
        EXPECT_TRUE(h.game->Ended());
        EXPECT_NE(h.seam().ScreenDC, Surface(320, 256)) << "no wipe to black";
        EXPECT_EQ(h.settings.Get("High-10", "Played"), "1")
            << "the spin ran to its end, then the game entered the list";
        EXPECT_TRUE(h.windowing.messages.empty());
    }
}

TEST(Quit, AnEndFromOutsideWhoseSaveFailsSaysSoOnStandardErrorOnly) {
    // A failed save turns status 0 into 1, so that it does not pass for success, while a status
    // that is already nonzero, such as 143, is kept.
    for (auto [status, ends] : {std::pair{143, 143}, {0, 1}}) {
        Harness h;
        h.StartGame();
        h.settings.failCommit = true;
        ::testing::internal::CaptureStderr();
        h.Post(Event::End(status));
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("could not save"), std::string::npos) << said;
        EXPECT_TRUE(h.windowing.messages.empty());
        EXPECT_EQ(h.windowing.endedWith, ends);
    }
}

TEST(Quit, SavingBeforeAnExitMidActionEntersTheGameAndStopsEverything) {
    Harness h;
    h.settings.Set("High-10", "Score", "0");
    h.StartGame();
    h.DropOnSlot(1);
    h.game->Post(Event::KeyPress(Key::Go));
    h.RunFor(10);  // the spin runs
    // Called straight from the test while the spin is suspended: it saves at once, without waiting
    // for the action or moving the clock.
    EXPECT_TRUE(h.game->SaveBeforeExit());
    EXPECT_EQ(h.settings.commits, 1);
    EXPECT_EQ(h.settings.Get("High-10", "Name"), "NoName");
    EXPECT_EQ(h.settings.Get("High-10", "Score"), std::to_string(h.m().Player[0].Score));
    EXPECT_TRUE(h.game->Ended());
    // The second call reports success again but commits nothing more, so the game is not entered
    // in the list twice.
    EXPECT_TRUE(h.game->SaveBeforeExit()) << "once";
    EXPECT_EQ(h.settings.commits, 1);

    // A game that has not read its store yet writes nothing.
    Harness early;
    early.settings.Set("GameCfg", "Name", "Kept");
    for (int i = 1; i <= 11; ++i) early.AddTheme("Theme" + std::to_string(i));
    // The message about too many themes stays unanswered, which holds the start before the store
    // is read. Saving then would put defaults over the stored name, so the call succeeds without a
    // commit.
    early.windowing.answerMessagesAtOnce = false;
    early.game->Start();
    early.RunUntilIdle();
    ASSERT_EQ(early.windowing.messages.size(), 1u) << "too many themes";
    EXPECT_TRUE(early.game->SaveBeforeExit());
    EXPECT_EQ(early.settings.commits, 0);
}

TEST(Quit, WithoutSoundTheQuitStillSavesAndClosesNoDevice) {
    Harness h;
    // A result above zero means that the device did not open, so the quit has none to close but
    // still has to save.
    h.sound.openResult = 3;
    h.StartGame();
    h.Menu({Menu::mnuQuit});
    EXPECT_EQ(h.sound.closes, 0);
    EXPECT_EQ(h.settings.commits, 1);
    EXPECT_EQ(h.windowing.endedWith, 0);
}

}  // namespace
}  // namespace tumblor
