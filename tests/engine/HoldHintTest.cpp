// The hint of the best holds (View > Show Best Holds): the marks beside the hold buttons of the
// wheels the best strategy holds, steady, gone as the player holds those wheels, pulls the lever
// or a panel covers the glass, and nothing else of the play changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/art/BuiltinArt.h"
#include "scoring/HoldStrategy.h"
#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using headless::ScriptedRandom;
using testing::Harness;
using testing::RecordingSound;

// Melon and grapes on the left and middle wheels, a plum on the right: the pay line at strip
// positions 16, 12 and 8, the best strategy's most valuable hold (the left and middle wheels).
constexpr std::array<int16, 3> kMelonGrapes{18, 14, 10};

// The deck under the marks as the machine's picture has it.
const Surface& MachineArt() {
    static const Surface s = [] {
        const art::Picture p = art::MachineArt();
        return Surface(p.width, p.height, p.pixels);
    }();
    return s;
}

struct HintGame : Harness {
    explicit HintGame(bool hint) {
        if (hint) settings.Set("Options", "HoldHint", "1");
        StartGame();
        DropOnSlot(2);  // five credits
        m().Speed = 0;
    }
    void PressHold(int w) { Press(1, place::PressHold(w).x, place::PressHold(w).y); }
    // A lever pull whose moving wheels draw these step counts (7 .. 25), in wheel order.
    void PullWith(const std::vector<int>& steps) {
        for (int s : steps) random.script.push_back(ScriptedRandom::ForSteps(s));
        PullLever();
    }
    // A free spin that ends on these stops (every wheel drawing 7: advances of 8, 16 and 24).
    void FreeSpinTo(const std::array<int16, 3>& stops) {
        m().Stop = {static_cast<int16>((stops[0] + 12) % 20),
                    static_cast<int16>((stops[1] + 4) % 20),
                    static_cast<int16>((stops[2] + 16) % 20)};
        PullWith({7, 7, 7});
    }

    // Whether both marks of wheel w stand lit, or the bare deck is there, on the window and in
    // the backing store alike.
    bool Marked(int w, const Surface& s) {
        const Surface& sheet = seam().ItemsDC;
        const Rect l = place::HoldHintLeft(w);
        const Rect r = place::HoldHintRight(w);
        return SameRect(s, l.x, l.y, l.w, l.h, sheet, sheet::kHoldHintLeft.x,
                        sheet::kHoldHintLeft.y) &&
               SameRect(s, r.x, r.y, r.w, r.h, sheet, sheet::kHoldHintRight.x,
                        sheet::kHoldHintRight.y);
    }
    bool Bare(int w, const Surface& s) {
        const Rect l = place::HoldHintLeft(w);
        const Rect r = place::HoldHintRight(w);
        return SameRect(s, l.x, l.y, l.w, l.h, MachineArt(), l.x, l.y) &&
               SameRect(s, r.x, r.y, r.w, r.h, MachineArt(), r.x, r.y);
    }
    // The wheels whose marks stand, checked to be whole marks or bare deck and alike on the window
    // and in the backing store; -1 when a place shows anything else.
    int Marks() {
        int set = 0;
        for (int w = 0; w < 3; ++w) {
            const Surface& screen = seam().ScreenDC;
            const Surface& buffer = seam().BufferDC;
            if (Marked(w, screen) && Marked(w, buffer))
                set |= 1 << w;
            else if (!(Bare(w, screen) && Bare(w, buffer)))
                return -1;
        }
        return set;
    }
};

// The marks stand beside the buttons the best strategy holds, no others.
TEST(HoldHint, MarksTheBestHoldsAfterASpinAndEachGoesAsThePlayerHoldsItsWheel) {
    HintGame g(true);
    EXPECT_EQ(g.Marks(), 0) << "no spin yet and a credit in: the start's stops hold nothing";
    g.FreeSpinTo(kMelonGrapes);
    ASSERT_EQ(g.m().LineText, "5-0-8");
    ASSERT_TRUE(g.m().HoldAllowed);
    const HoldStrategy strategy(g.m());
    ASSERT_EQ(strategy.BestHolds(g.m()), 3);
    EXPECT_EQ(g.Marks(), 3);
    EXPECT_EQ(g.seam().hint.Shown(), 3);

    struct Step {
        int press;  // the hold button pressed
        int marks;  // the marks that stand after it
    };
    const Step steps[] = {
        {0, 2},  // the left wheel held: its marks go, the middle's stay
        {0, 3},  // released again: back
        {1, 1},  // the middle wheel held
        {0, 0},  // and the left: both held, nothing left to mark
        {1, 2},  // the middle released
    };
    for (const Step& s : steps) {
        g.PressHold(s.press);
        EXPECT_EQ(g.Marks(), s.marks) << "after a press on hold " << s.press;
    }
}

// A hold the strategy does not make locks the rest: a mark never points at a locked button.
TEST(HoldHint, NoMarkStandsBesideALockedButton) {
    HintGame g(true);
    g.FreeSpinTo(kMelonGrapes);
    ASSERT_EQ(g.Marks(), 3);
    g.PressHold(2);
    EXPECT_EQ(g.Marks(), 3) << "one hold locks nothing";
    g.PressHold(0);
    ASSERT_EQ(g.m().HoldLock[1], 1);
    EXPECT_EQ(g.Marks(), 0);
    g.PressHold(0);
    EXPECT_EQ(g.Marks(), 3);
}

// The marks go in the very moment the lever is pressed and none stands until the spin is over;
// after a held spin no holds are allowed, so none comes back.
TEST(HoldHint, TheMarksGoAtTheLeverAndStayAwayThroughTheSpin) {
    HintGame g(true);
    g.FreeSpinTo(kMelonGrapes);
    ASSERT_EQ(g.Marks(), 3);
    g.PressHold(0);
    ASSERT_EQ(g.Marks(), 2);
    const std::int64_t pressed = g.NowMs();
    g.random.script.push_back(ScriptedRandom::ForSteps(7));
    g.random.script.push_back(ScriptedRandom::ForSteps(7));
    g.game->Post(Event::MouseDown(1, place::kPressLever.x, place::kPressLever.y));
    EXPECT_EQ(g.NowMs(), pressed);
    EXPECT_EQ(g.Marks(), 0) << "gone with the press";
    ASSERT_TRUE(g.game->Busy());
    int wakes = 0;
    while (g.game->Busy()) {
        auto next = g.game->NextWakeNs();
        ASSERT_TRUE(next);
        g.clock.nowNs = std::max(g.clock.nowNs, *next);
        g.game->OnWake();
        ++wakes;
        ASSERT_EQ(g.Marks(), 0) << "at " << g.NowMs() << " ms, wake " << wakes;
    }
    EXPECT_GT(wakes, 10);
    EXPECT_FALSE(g.m().HoldAllowed);
    EXPECT_EQ(g.Marks(), 0);

    // The next free spin may hold again: the marks come with its end.
    g.FreeSpinTo(kMelonGrapes);
    EXPECT_EQ(g.Marks(), 3);
}

TEST(HoldHint, APanelOnTheGlassTakesTheMarksAwayAndTheWheelsBringThemBack) {
    HintGame g(true);
    g.FreeSpinTo(kMelonGrapes);
    ASSERT_EQ(g.Marks(), 3);
    g.Press(1, 150, 120);  // the high-score list
    ASSERT_EQ(g.m().ScreenMode, Glass::HighScores);
    EXPECT_EQ(g.Marks(), 0);
    g.Press(3, 150, 120);  // closed
    ASSERT_EQ(g.m().ScreenMode, Glass::Wheels);
    EXPECT_EQ(g.Marks(), 3);
    g.Press(3, 150, 120);  // the statistics panel
    ASSERT_EQ(g.m().ScreenMode, Glass::Stats);
    EXPECT_EQ(g.Marks(), 0);
}

// Steady: as the clocks on the machine tick on, coins go in and the window is repainted, the
// marks stand unchanged; the View item takes them away and brings them back at once.
TEST(HoldHint, TheMarksStandSteadyAndComeAndGoWithTheViewItem) {
    HintGame g(true);
    g.FreeSpinTo(kMelonGrapes);
    ASSERT_EQ(g.Marks(), 3);
    const std::int64_t until = g.clock.nowNs + 30'000'000'000;
    g.DropOnSlot(1);  // the slot swallows a coin with its own animation
    g.Post(Event::Paint());
    while (auto next = g.game->NextWakeNs()) {
        if (*next > until) break;
        g.clock.nowNs = std::max(g.clock.nowNs, *next);
        g.game->OnWake();
        ASSERT_EQ(g.Marks(), 3) << "at " << g.NowMs() << " ms";
    }
    g.game->Post(Event::MenuCommand({Menu::mnuShowBestHolds}));
    EXPECT_FALSE(g.m().HoldHint);
    EXPECT_EQ(g.Marks(), 0) << "gone at once, the deck as it was";
    EXPECT_EQ(g.seam().ScreenDC, g.seam().BufferDC);
    g.game->Post(Event::MenuCommand({Menu::mnuShowBestHolds}));
    EXPECT_EQ(g.Marks(), 3) << "back at once";
}

// The hint turned on during play works the strategy out then; the start of a game with the hint
// off never does.
TEST(HoldHint, TurnedOnLaterItMarksTheMachineAsItStands) {
    HintGame g(false);
    g.FreeSpinTo(kMelonGrapes);
    EXPECT_EQ(g.Marks(), 0);
    g.game->Post(Event::MenuCommand({Menu::mnuShowBestHolds}));
    EXPECT_EQ(g.Marks(), 3);
}

// With the hint on, the play is the play without it: the same cues at the same ticks, the same
// machine state, the same window except the marks' places.
TEST(HoldHint, NothingElseOfThePlayChanges) {
    struct Record {
        std::vector<RecordingSound::Call> calls;
        Machine m;
        Surface screen;
        std::vector<int> marks;
    };
    const auto play = [](bool hint) {
        HintGame g(hint);
        Record r;
        g.FreeSpinTo(kMelonGrapes);
        r.marks.push_back(g.Marks());
        g.PressHold(0);
        g.PressHold(1);
        g.PullWith({9});
        r.marks.push_back(g.Marks());
        g.PullWith({12, 8, 20});
        r.marks.push_back(g.Marks());
        g.Press(1, 150, 120);
        g.Press(3, 150, 120);
        g.PullWith({25, 25, 25});
        r.marks.push_back(g.Marks());
        r.calls = g.sound.calls;
        r.m = g.m();
        r.screen = g.seam().ScreenDC;
        // The marks' places set to the deck: the rest must be the same picture.
        for (int w = 0; w < 3; ++w)
            for (const Rect place : {place::HoldHintLeft(w), place::HoldHintRight(w)})
                BlockCopy(r.screen, place.x, place.y, place.w, place.h, MachineArt(), place.x,
                          place.y, SRCCOPY);
        return r;
    };
    const Record off = play(false);
    const Record on = play(true);
    EXPECT_EQ(off.marks, (std::vector<int>{0, 0, 0, 0})) << "off: no mark ever";
    EXPECT_EQ(on.marks.front(), 3);
    EXPECT_EQ(on.calls, off.calls);
    EXPECT_EQ(on.screen, off.screen);
    Machine a = on.m;
    a.HoldHint = off.m.HoldHint;
    EXPECT_EQ(a.Stop, off.m.Stop);
    EXPECT_EQ(a.Player, off.m.Player);
    EXPECT_EQ(a.Credits, off.m.Credits);
    EXPECT_EQ(a.HoldLock, off.m.HoldLock);
    EXPECT_EQ(a.HoldAllowed, off.m.HoldAllowed);
}

}  // namespace
}  // namespace tumblor
