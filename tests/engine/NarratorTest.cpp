// The machine in words: what the description says on each screen, when it is told again, and
// the symbols by the theme's names.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;

// Puts wheel w on the stop whose pay-line symbol is this one.
void Show(Machine& m, int w, int symbol) {
    // The first matching stop is taken when a symbol occurs more than once on the wheel. FAIL
    // leaves this helper only, so the test goes on after recording the failure.
    for (int stop = 0; stop < 20; ++stop)
        if (m.PayLineSymbol(w, stop) == symbol) {
            m.Stop[static_cast<size_t>(w)] = static_cast<int16>(stop);
            return;
        }
    FAIL() << "no stop of wheel " << w << " shows " << symbol;
}

// Sets the stops and the line's text together, so that the two ways of reading the pay line agree:
// 3, 0, 3 also writes "3-0-3".
void Line(Machine& m, int a, int b, int c) {
    Show(m, 0, a);
    Show(m, 1, b);
    Show(m, 2, c);
    m.LineText = std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c);
}

// One screen: setUp changes a freshly started game, says is the whole text expected, and what
// names the case when it fails.
struct Case {
    const char* what;
    std::function<void(Machine&)> setUp;
    std::string says;
};

TEST(Narrator, TellsEachScreenInWords) {
    const Case cases[] = {
        {"a spin lost",
         [](Machine& m) {
             m.Player[0].Score = 19;
             m.Credits = 1;
             // With a spin played and no win, the text says so. The case of the player's own theme
             // sets no spin, and there the sentence about the last spin is left out altogether.
             m.Player[0].Played = 1;
             m.HoldAllowed = true;
             // The arrays count from 0 and the words from 1: index 1 is "wheel 2 held", and the
             // lock at index 2 is "wheel 3 cannot be held".
             m.Held = {0, 1, 0};
             m.HoldLock = {0, 0, 1};
             Line(m, 3, 0, 3);
         },
         "Money 19 coins. Credits 1 of 10. Pay line: lemon, grapes, lemon. Holds: wheel 1 free, "
         "wheel 2 held, wheel 3 cannot be held. No win on the last spin. Sound on."},
        {"a line won, no credits left, the sound off",
         [](Machine& m) {
             // A single coin must be told in the singular.
             m.Player[0].Score = 1;
             m.Player[0].Played = 4;
             // Holds are allowed here but there are no credits, so all three wheels must still be
             // told as not to be held.
             m.HoldAllowed = true;
             m.SoundSetting = 0;
             m.WinAmount = 10;
             Line(m, 3, 0, 3);
         },
         "Money 1 coin. Credits 0 of 10. Pay line: lemon, grapes, lemon. Holds: wheel 1 cannot be "
         "held, wheel 2 cannot be held, wheel 3 cannot be held. Last win 10 coins for the line. "
         "Sound off."},
        {"cherries in Mania with a lamp-wheel prize",
         [](Machine& m) {
             m.Player[0].Score = 52;
             m.Credits = 2;
             m.Player[0].Played = 9;
             m.ManiaActive = true;
             // Each tick stands for ten seconds of the 140, so three ticks leave 140 - 30 = 110.
             m.ManiaTicks = 3;
             // The total is told in two parts: cherries on the left wheel alone pay 2, and the
             // other 30 are the lamp wheel's.
             m.WinAmount = 32;
             Line(m, 2, 10, 7);
         },
         "Money 52 coins. Credits 2 of 10. Pay line: cherries, bell, orange. Holds: wheel 1 cannot "
         "be held, wheel 2 cannot be held, wheel 3 cannot be held. Last win 32 coins: cherries on "
         "the left wheel, 30 coins from the lamp wheel. Mania: about 110 seconds left. Sound on."},
        {"the Gems theme",
         [](Machine& m) {
             // The same symbol number takes its name from the theme: 2 is "cherries" in the
             // classic theme and "garnet pair" here.
             m.ThemeNames = {"", "Gems"};
             m.Player[0].Played = 2;
             m.WinAmount = 5;
             Line(m, 2, 2, 12);
         },
         "Money 20 coins. Credits 0 of 10. Pay line: garnet pair, garnet pair, ruby ring. Holds: "
         "wheel 1 cannot be held, wheel 2 cannot be held, wheel 3 cannot be held. Last win 5 "
         "coins: garnet pair on the left and middle wheels. Sound on."},
        {"a theme of the player's own",
         [](Machine& m) {
             // A theme name the narrator has no words for falls back to the bare symbol numbers
             // instead of borrowing another theme's names.
             m.ThemeNames = {"", "Mine"};
             Line(m, 9, 9, 12);
         },
         "Money 20 coins. Credits 0 of 10. Pay line: symbol 9, symbol 9, symbol 12. Holds: wheel "
         "1 cannot be held, wheel 2 cannot be held, wheel 3 cannot be held. Sound on."},
        {"the list with the current game in it",
         [](Machine& m) {
             m.ScreenMode = Glass::HighScores;
             m.Player[0].Score = 90;  // a tie goes above the older game
             // The rank is set by hand, as no game has been ended here. The current game is told
             // at 7 and the older one with the same 90 coins moves to 8.
             m.PlayerRank = 7;
         },
         "High-score list. 1, Comet, 150. 2, Meteor, 140. 3, Rocket, 130. 4, Planet, 120. 5, "
         "Galaxy, 110. 6, Nova, 100. 7, Kim, 90. 8, Orbit, 90. 9, Quasar, 80. 10, Nebula, 70. "
         "Your game stands at 7. Keys 1 to 9 and 0: that game's statistics. Escape: back to the "
         "wheels."},
        {"a game's statistics",
         [](Machine& m) {
             m.ScreenMode = Glass::Stats;
             // Selects the record that the panel shows, so the figures below go into Player[2],
             // the second name on the list.
             m.InfoRecord = 2;
             m.Player[2].Played = 12;
             m.Player[2].Wun = 3;
             // Milliseconds: 61,000 is one minute and one second. Another game's time is told to
             // the second, unlike that of the game being played.
             m.Player[2].ETime = 61'000;
             // The counts follow the pay chart's order: index 0 is the 2-coin line and index 11
             // the 100-coin line. The ten between them must be told as 0.
             m.Player[2].Stat[0] = 2;
             m.Player[2].Stat[11] = 1;
         },
         "Statistics of Meteor: 12 spins, 3 won. Play time 00:01:01. Wins by pay-chart line: 2 "
         "coins 2, 5 coins 0, 10 coins 0, 10 coins 0, 15 coins 0, 15 coins 0, 25 coins 0, 25 "
         "coins 0, 50 coins 0, 50 coins 0, 75 coins 0, 100 coins 1. Escape: back to the wheels."},
        {"the no-money panel", [](Machine& m) { m.ScreenMode = Glass::NoMoney; },
         "No money left. Return or Space: the heap of coins, twenty more coins and the game goes "
         "on. Q: the door, the game ends."},
        {"the congratulations panel",
         [](Machine& m) {
             m.ScreenMode = Glass::Congrats;
             m.Player[0].Score = 1010;
         },
         "Congratulations, 1010 coins! Return or Space: play on. Q: the door, the game ends."},
    };
    for (const Case& c : cases) {
        // A new machine for each case, so that no field set by one case reaches the next. The name
        // is stored before the start because the list is expected to show it.
        Harness h;
        h.settings.Set("GameCfg", "Name", "Kim");
        h.StartGame();
        c.setUp(h.m());
        EXPECT_EQ(h.seam().narrator.Describe(), c.says) << c.what;
    }
}

TEST(Narrator, TheOwnStatisticsReadThePlayTimeToTheMinute) {
    Harness h;
    h.StartGame();
    // 125 seconds are 2 minutes and 5 seconds, which must be told as 00:02:00.
    h.RunFor(125'000);
    h.Post(Event::KeyPress(Key::OwnStats));
    const std::string said = h.game->Description();
    EXPECT_NE(said.find("Play time 00:02:00."), std::string::npos) << said;
    const int told = h.windowing.descriptionsTold;
    // The time goes from about 2:05 to 2:25, within the same minute, so the words are unchanged
    // and must not be told again.
    h.RunFor(20'000);  // the panel's clock ticks every second; the words wait for the minute
    EXPECT_EQ(h.windowing.descriptionsTold, told);
}

TEST(Narrator, ToldOnceEachActionHasEndedAndNeverWhileItRuns) {
    Harness h;
    h.StartGame();
    // An exact count, because the later checks expect one more telling for each action that
    // changes the words.
    ASSERT_EQ(h.windowing.descriptionsTold, 1) << "once the start-up has ended";
    EXPECT_EQ(h.windowing.description, h.game->Description());
    h.Post(Event::KeyPress(Key::FiveCoins));
    ASSERT_EQ(h.windowing.descriptionsTold, 2);
    EXPECT_NE(h.game->Description().find("Money 15 coins. Credits 5 of 10."), std::string::npos);

    // Counted from here, so that the difference below covers the spin's frames alone.
    const int frames = h.display.frames;
    // Posted to the game itself, with the clock moved by hand, so that the test can look at the
    // machine halfway through the spin.
    h.game->Post(Event::KeyPress(Key::Go));
    h.RunFor(500);  // the lever is being pulled
    EXPECT_TRUE(h.game->Busy());
    EXPECT_EQ(h.windowing.descriptionsTold, 2) << "nothing told while the spin runs";
    h.RunUntilIdle();
    // More than twenty frames were drawn for one telling: the words follow the end of the action
    // and not the drawing.
    EXPECT_GT(h.display.frames - frames, 20);
    ASSERT_EQ(h.windowing.descriptionsTold, 3);
    EXPECT_NE(h.game->Description().find("Credits 4 of 10."), std::string::npos);

    // Nothing changed: nothing told again.
    h.Post(Event::Paint());
    // Backspace closes panels, and with the wheels on the glass there is none to close.
    h.Post(Event::KeyPress(Key::Back));
    EXPECT_EQ(h.windowing.descriptionsTold, 3);
}

}  // namespace
}  // namespace tumblor
