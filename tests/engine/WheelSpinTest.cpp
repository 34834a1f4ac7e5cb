// The wheel spin: step counts, which wheels turn, its exact length, the drawn wheels, the pay line.
#include <gtest/gtest.h>

#include <regex>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using headless::ScriptedRandom;
using testing::Harness;
using testing::RecordingSound;

constexpr std::int64_t kMs = 1'000'000;

// A theme picture whose every pixel differs from every other (so rows and columns show).
Surface PatternTheme() {
    Surface s(435, 37);
    for (int y = 0; y < 37; ++y)
        for (int x = 0; x < 435; ++x)
            s.At(x, y) = 0x00400000u ^ static_cast<std::uint32_t>(y * 435 + x);
    return s;
}

// A started game on the pattern theme, at the given speed; refreshNs > 0: on a display with a
// refresh of its own, as in a window.
struct SpinHarness : Harness {
    explicit SpinHarness(int speed = 50, std::int64_t refreshNs = 0) : Harness(false) {
        if (refreshNs > 0) {
            display.refreshNs = refreshNs;
            Rebuild();
        }
        AddTheme("Pattern", PatternTheme());
        StartGame();
        m().Speed = speed;
    }
    // Runs one action to its end; returns how long it took on the virtual clock.
    std::int64_t RunNs(Task action) {
        const std::int64_t start = clock.nowNs;
        seam().scheduler.Run(std::move(action));
        RunUntilIdle();
        return clock.nowNs - start;
    }
    std::int64_t Spin(std::vector<int> steps) {
        for (int s : steps) random.script.push_back(ScriptedRandom::ForSteps(s));
        return RunNs(seam().spin.SpinWheels());
    }
};

int SymbolAt(const Machine& m, int w, int r) {
    return m.Strip[(m.Stop[static_cast<size_t>(w)] - r - 1 + 40) % 20][w];
}

// The window shows, in every wheel cell, the symbol that Stop says.
void ExpectWheelsShowStops(GameSeam g) {
    for (int w = 0; w < 3; ++w)
        for (int r = 0; r < 3; ++r) {
            const int s = SymbolAt(g.m, w, r);
            EXPECT_TRUE(
                SameRect(g.ScreenDC, 93 + 44 * w, 75 + 30 * r, 29, 30, g.ThemeDC, 29 * s, 0))
                << "wheel " << w << " row " << r << " should show symbol " << s;
        }
}

// The length of a spin by the rules: 30 frames per symbol step, each frame followed by
// S * 100 + Speed * 2000 + 1 delay steps, then the closing 300 ms.
std::int64_t PredictedNs(const std::array<int, 3>& steps, const std::array<bool, 3>& held,
                         int speed) {
    int standing = 0;
    for (bool h : held) standing += h;
    std::int64_t delaySteps = 0;
    for (int p = 0; p < 3; ++p) {
        if (held[static_cast<size_t>(p)]) continue;
        delaySteps += std::int64_t{30} * (steps[static_cast<size_t>(p)] + 1) *
                      (std::int64_t{standing} * 100 + std::int64_t{speed} * 2000 + 1);
        ++standing;
    }
    return delaySteps * kDelayStep + 300 * kMs;
}

struct FreeCase {
    std::array<int, 3> steps;
    std::array<int16, 3> stops;  // from 0, 0, 0
};

TEST(WheelSpin, FreeSpinAdvancesEachWheelByThePhasesUpToIt) {
    const FreeCase cases[] = {
        {{7, 7, 7}, {8, 16, 4}},
        {{25, 25, 25}, {6, 12, 18}},
        {{7, 25, 12}, {8, 14, 7}},
    };
    for (const FreeCase& c : cases) {
        SpinHarness h;
        h.Spin({c.steps[0], c.steps[1], c.steps[2]});
        EXPECT_EQ(h.m().Stop, c.stops) << c.steps[0] << " " << c.steps[1] << " " << c.steps[2];
        EXPECT_TRUE(h.m().HoldAllowed);
        ExpectWheelsShowStops(*h.game);
    }
}

TEST(WheelSpin, EachPhaseTakesOneSymbolStepMoreThanItsStepCount) {
    // Wheel p stops (its klonk) when the frames of phases 0 .. p have run: 8 steps for a
    // count of 7, 26 for 25.
    SpinHarness h;
    const std::array<int, 3> steps{7, 25, 12};
    const std::int64_t start = h.clock.nowNs;
    h.Spin({steps[0], steps[1], steps[2]});
    std::int64_t at = start;
    const int klonks[] = {klonk1, klonk2, klonk3};
    for (int p = 0; p < 3; ++p) {
        at += std::int64_t{30} * (steps[static_cast<size_t>(p)] + 1) * (p * 100 + 50 * 2000 + 1) *
              kDelayStep;
        ASSERT_EQ(h.sound.Count(klonks[p]), 1);
        for (const RecordingSound::Call& c : h.sound.calls) {
            if (c.cue != klonks[p]) continue;
            EXPECT_EQ(c.ms, at / kMs) << "klonk of wheel " << p;
        }
    }
}

TEST(WheelSpin, SpinLastsExactlyItsDelayStepsAtEverySpeedWhoseStepsOutlastAFrame) {
    // From Speed 28 on a symbol step (30 frames of Speed * 2000 + 1 delay steps) lasts longer
    // than a frame of the display, which then always shows it on the way.
    for (int speed : {28, 50, 500}) {
        SpinHarness h(speed);
        const std::int64_t ns = h.Spin({9, 14, 21});
        EXPECT_EQ(ns, PredictedNs({9, 14, 21}, {false, false, false}, speed)) << "speed " << speed;
    }
}

// A spin quicker than the display still shows every symbol step: each step waits for the next
// frame, so the spin lasts as many frames as it has steps, and the frames show each step's end.
TEST(WheelSpin, FastSpinShowsEverySymbolStepInAFrameOfItsOwn) {
    for (int speed : {0, 1, 10, 27}) {
        SpinHarness h(speed);
        struct Picture {
            std::int64_t ns;
            Surface glass;
        };
        std::vector<Picture> handed;
        h.display.watch = [&](const Surface& window) {
            Surface glass(117, 90);
            BlockCopy(glass, 0, 0, 117, 90, window, 93, 75, SRCCOPY);
            handed.push_back({h.clock.nowNs, std::move(glass)});
        };
        const std::array<int, 3> steps{9, 14, 21};
        const int symbolSteps = (9 + 1) + (14 + 1) + (21 + 1);
        const std::int64_t start = h.clock.nowNs;
        const std::int64_t ns = h.Spin({steps[0], steps[1], steps[2]});
        const std::int64_t frame = kDefaultFrameIntervalNs;
        const std::int64_t firstFrame = (start / frame + 1) * frame;
        const std::int64_t lastFrame = firstFrame + (symbolSteps - 1) * frame;
        if (speed == 0) {
            EXPECT_EQ(start + ns, lastFrame + 300 * kMs);
        }
        EXPECT_GE(start + ns, lastFrame + 300 * kMs) << "speed " << speed;
        EXPECT_GE(ns, PredictedNs(steps, {false, false, false}, speed));

        // The picture each frame shows: the last one handed over before it.
        std::vector<const Surface*> shown;
        size_t next = 0;
        for (std::int64_t at = firstFrame; at <= start + ns; at += frame) {
            while (next < handed.size() && handed[next].ns < at) ++next;
            if (next > 0) shown.push_back(&handed[next - 1].glass);
        }
        int changes = 0;
        for (size_t i = 1; i < shown.size(); ++i) changes += !(*shown[i] == *shown[i - 1]);
        EXPECT_GE(changes + 1, symbolSteps) << "speed " << speed << ": a frame for every step";
        ExpectWheelsShowStops(*h.game);
    }
}

// On a display with a refresh of its own, steps quicker than a frame are drawn at the frames
// that show them, all those due at once; the deadlines, and so the spin's length, stay exact,
// and each wheel's klonk sounds with the frame that shows the wheel standing.
TEST(WheelSpin, OnARefreshingDisplayQuickStepsRunAtTheFramesAndTheSpinKeepsItsLength) {
    constexpr std::int64_t kFrame = 16'666'667;
    const std::array<int, 3> steps{9, 14, 21};
    const int symbolSteps = (9 + 1) + (14 + 1) + (21 + 1);
    for (int speed : {28, 50, 500}) {
        SpinHarness h(speed, kFrame);
        int handed = 0;
        h.display.watch = [&](const Surface&) { ++handed; };
        const int shownBefore = h.display.framesShown;
        const std::int64_t start = h.clock.nowNs;
        const std::int64_t ns = h.Spin({steps[0], steps[1], steps[2]});
        EXPECT_EQ(ns, PredictedNs(steps, {false, false, false}, speed)) << "speed " << speed;
        ExpectWheelsShowStops(*h.game);

        // The game hands the window a picture about once a frame, not once a row.
        const int shown = h.display.framesShown - shownBefore;
        EXPECT_GE(shown, symbolSteps) << "speed " << speed;
        EXPECT_LE(handed, shown + 8) << "speed " << speed << ": " << 30 * symbolSteps << " rows";

        // A display whose frames never come holds nothing up: each wait for a frame ends two
        // frames late all the same (at most four frames a symbol step).
        SpinHarness hidden(speed, kFrame);
        hidden.display.hidden = true;
        const std::int64_t hiddenNs = hidden.Spin({steps[0], steps[1], steps[2]});
        EXPECT_GE(hiddenNs, PredictedNs(steps, {false, false, false}, speed));
        EXPECT_LE(hiddenNs,
                  PredictedNs(steps, {false, false, false}, speed) + symbolSteps * 4 * kFrame)
            << "speed " << speed << ", hidden";
        ExpectWheelsShowStops(*hidden.game);

        std::int64_t at = start;
        const int klonks[] = {klonk1, klonk2, klonk3};
        for (int p = 0; p < 3; ++p) {
            at += std::int64_t{30} * (steps[static_cast<size_t>(p)] + 1) *
                  (p * 100 + std::int64_t{speed} * 2000 + 1) * kDelayStep;
            for (const RecordingSound::Call& c : h.sound.calls) {
                if (c.cue != klonks[p]) continue;
                EXPECT_GE(c.ms, at / kMs) << "speed " << speed << ", klonk of wheel " << p;
                EXPECT_LE(c.ms, (at + kFrame) / kMs) << "speed " << speed << ", wheel " << p;
            }
        }
    }
}

// The fastest spins on such a display: every symbol step reaches the screen, and a step well
// inside a frame is drawn all at the frame that shows it (no frame shows it half done).
TEST(WheelSpin, OnARefreshingDisplayAFastSpinShowsAWholeSymbolStepEveryFrame) {
    for (int speed : {0, 1, 10, 27}) {
        SpinHarness h(speed, kDefaultFrameIntervalNs);
        std::vector<Surface> shown;
        h.display.shownWatch = [&](const Surface& window) {
            Surface glass(117, 90);
            BlockCopy(glass, 0, 0, 117, 90, window, 93, 75, SRCCOPY);
            shown.push_back(std::move(glass));
        };
        const std::array<int, 3> steps{9, 14, 21};
        h.Spin({steps[0], steps[1], steps[2]});
        // A whole step moves a wheel by a symbol: its cells show whole symbols of the strip.
        int whole = 0, changes = 0;
        for (size_t i = 1; i < shown.size(); ++i) {
            if (shown[i] == shown[i - 1]) continue;
            ++changes;
            bool aligned = true;
            for (int w = 0; w < 3 && aligned; ++w) {
                bool any = false;
                for (int s = 0; s < 15 && !any; ++s)
                    any = SameRect(shown[i], 44 * w, 0, 29, 30, h.seam().ThemeDC, 29 * s, 0);
                aligned = any;
            }
            whole += aligned;
        }
        EXPECT_GE(changes, (9 + 1) + (14 + 1) + (21 + 1) - 1) << "speed " << speed;
        // Where a step is well inside a frame, every frame after the first (which may come
        // while the first step is under way) shows whole symbols; at Speed 27 a step lasts
        // about a frame and the frames see the rows roll.
        if (speed <= 10) {
            EXPECT_GE(whole, changes - 1) << "speed " << speed << ": whole steps every frame";
        }
        ExpectWheelsShowStops(*h.game);
    }
}

TEST(WheelSpin, WheelsRunSoundLoopsWhileTheWheelsTurn) {
    SpinHarness h;
    const std::int64_t start = h.clock.nowNs;
    const std::int64_t ns = h.Spin({7, 7, 7});
    std::vector<RecordingSound::Call> run;
    for (const RecordingSound::Call& c : h.sound.calls)
        if (c.cue == WhlRun) run.push_back(c);
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run[0], (RecordingSound::Call{start / kMs, WhlRun, RecordingSound::Op::Loop}));
    EXPECT_EQ(run[1], (RecordingSound::Call{(start + ns - 300 * kMs) / kMs, WhlRun,
                                            RecordingSound::Op::StopLoop}));
}

TEST(WheelSpin, HeldWheelNeitherMovesNorKlonks) {
    SpinHarness h;
    h.m().Stop = {3, 19, 11};
    h.seam().themes.DrawThemeArt();
    h.seam().canvas.Repaint();
    h.m().Held = {0, 1, 0};
    h.m().HeldCount = 1;
    const Surface before = h.seam().ScreenDC;

    const std::int64_t ns = h.Spin({10, 17});  // wheel 0, then wheel 2
    EXPECT_EQ(h.m().Stop, (std::array<int16, 3>{(3 + 11) % 20, 19, (11 + 10 + 17 + 2) % 20}));
    EXPECT_EQ(h.sound.Count(klonk1), 1);
    EXPECT_EQ(h.sound.Count(klonk2), 0);
    EXPECT_EQ(h.sound.Count(klonk3), 1);
    EXPECT_EQ(ns, PredictedNs({10, 0, 17}, {false, true, false}, 50));  // S starts at 1
    EXPECT_TRUE(SameRect(h.seam().ScreenDC, 122, 75, 59, 90, before, 122, 75))
        << "the held wheel and the gaps beside it stay as they were";
    EXPECT_EQ(h.m().Held, (std::array<int16, 3>{0, 0, 0}));
    EXPECT_EQ(h.m().HeldCount, 0);
    EXPECT_FALSE(h.m().HoldAllowed);
    ExpectWheelsShowStops(*h.game);
}

TEST(WheelSpin, FirstFrameSlidesTheWheelsDownAndBringsInTheBottomRowOfTheNextSymbol) {
    SpinHarness h;
    const Surface before = h.seam().ScreenDC;
    for (int s : {7, 7, 7}) h.random.script.push_back(ScriptedRandom::ForSteps(s));
    h.seam().scheduler.Run(h.seam().spin.SpinWheels());  // the first frame is drawn, then it waits
    const Surface& now = h.seam().ScreenDC;
    EXPECT_TRUE(SameRect(now, 93, 76, 117, 89, before, 93, 75));
    for (int w = 0; w < 3; ++w) {
        const int s = h.m().Strip[h.m().Stop[static_cast<size_t>(w)]][w];
        EXPECT_TRUE(SameRect(now, 93 + 44 * w, 75, 29, 1, h.seam().ThemeDC, 29 * s, 29)) << w;
    }
    h.RunUntilIdle();
}

TEST(WheelSpin, PayoutTrayIsClearedOnlyAfterAWin) {
    for (int16 win : {0, 2}) {
        SpinHarness h;
        h.m().WinAmount = win;
        BlockCopy(h.seam().ScreenDC, 137, 221, 32, 25, h.seam().ItemsDC, 0, 95, SRCCOPY);  // coins
        const Surface before = h.seam().ScreenDC;
        h.Spin({7, 7, 7});
        const bool cleared =
            SameRect(h.seam().ScreenDC, 137, 221, 16, 25, h.seam().ItemsDC, 192, 95) &&
            SameRect(h.seam().ScreenDC, 153, 221, 16, 25, h.seam().ItemsDC, 192, 95);
        EXPECT_EQ(cleared, win > 0) << "win " << win;
        if (win == 0) {
            EXPECT_TRUE(SameRect(h.seam().ScreenDC, 137, 221, 32, 25, before, 137, 221));
        }
    }
}

// Time that does not wait, as the simulator plays: drawn, or with no window surface at all.
void PlayOnInstantTime(SpinHarness& h, bool drawn) {
    h.seam().scheduler.SetInstantTime(h.clock.nowNs);
    if (drawn) return;
    h.seam().ScreenDC = Surface();
    h.seam().BufferDC = Surface();
}

// The cues of the spins, each with the moment it was handed for, from the first spin's start.
std::vector<std::pair<int, std::int64_t>> Cues(const RecordingSound& sound, std::int64_t start) {
    std::vector<std::pair<int, std::int64_t>> out;
    for (const RecordingSound::Call& c : sound.calls)
        out.emplace_back(c.cue * 3 + static_cast<int>(c.op), c.atNs - start);
    return out;
}

TEST(WheelSpin, DrawnAndUnseenSpinsAreOneSpinInTimeCuesAndStops) {
    // The same draws, one game drawn and one with nothing to draw on, free and held spins in
    // turn, at speeds whose steps are shorter and longer than a frame.
    for (int speed : {0, 1, 10, 27, 28, 50, 500}) {
        SpinHarness drawn(speed);
        SpinHarness unseen(speed);
        PlayOnInstantTime(drawn, true);
        PlayOnInstantTime(unseen, false);
        const std::int64_t drawnStart = drawn.clock.nowNs, unseenStart = unseen.clock.nowNs;
        drawn.sound.calls.clear();
        unseen.sound.calls.clear();
        for (int spin = 0; spin < 12; ++spin) {
            std::int64_t ns[2];
            int k = 0;
            for (SpinHarness* h : {&drawn, &unseen}) {
                if (spin % 3 == 1) {  // hold one or two wheels
                    h->m().Held = {1, static_cast<int16>(spin % 2), 0};
                    h->m().HeldCount = static_cast<int16>(1 + spin % 2);
                }
                const std::vector<int> steps = spin % 3 == 1 ? std::vector<int>{7 + spin, 25 - spin}
                                                             : std::vector<int>{9, 7 + spin, 21};
                ns[k++] = h->Spin(steps);
            }
            const Machine& a = drawn.m();
            const Machine& b = unseen.m();
            SCOPED_TRACE("speed " + std::to_string(speed) + ", spin " + std::to_string(spin));
            ASSERT_EQ(a.Stop, b.Stop);
            EXPECT_EQ(ns[0], ns[1]);
            EXPECT_EQ(a.LineText, b.LineText);
            EXPECT_EQ(a.HoldAllowed, b.HoldAllowed);
            EXPECT_EQ(a.Held, b.Held);
            EXPECT_EQ(a.HeldCount, b.HeldCount);
            EXPECT_EQ(a.Player[0].Played, b.Player[0].Played);
            ExpectWheelsShowStops(*drawn.game);
        }
        EXPECT_EQ(Cues(drawn.sound, drawnStart), Cues(unseen.sound, unseenStart))
            << "speed " << speed;
        EXPECT_EQ(drawn.clock.nowNs - drawnStart, unseen.clock.nowNs - unseenStart);
    }
}

TEST(WheelSpin, UnseenSpinTakesItsWholeTimeWithItsCuesAtTheirMoments) {
    SpinHarness h;
    PlayOnInstantTime(h, false);
    h.sound.calls.clear();
    const std::int64_t start = h.clock.nowNs;
    EXPECT_EQ(h.Spin({7, 7, 7}), PredictedNs({7, 7, 7}, {false, false, false}, 50));
    EXPECT_EQ(h.m().Stop, (std::array<int16, 3>{8, 16, 4}));
    EXPECT_TRUE(h.seam().ScreenDC.pixels.empty());
    using Op = RecordingSound::Op;
    std::vector<std::tuple<int, Op, std::int64_t>> heard;
    for (const RecordingSound::Call& c : h.sound.calls) heard.emplace_back(c.cue, c.op, c.atNs);
    std::int64_t at = start;
    std::vector<std::tuple<int, Op, std::int64_t>> expected{{WhlRun, Op::Loop, at}};
    for (int p = 0; p < 3; ++p) {
        at += std::int64_t{30} * 8 * (p * 100 + 50 * 2000 + 1) * kDelayStep;
        expected.emplace_back(klonk1 + p, Op::Play, at);
    }
    expected.emplace_back(WhlRun, Op::StopLoop, at);
    EXPECT_EQ(heard, expected);
}

TEST(WheelSpin, EverySpinReseedsFromTheTimeOfDay) {
    SpinHarness h;
    for (int spin = 0; spin < 2; ++spin) {
        const double expected = h.clock.SecondsSinceMidnight();
        const std::size_t seeds = h.random.seeds.size();
        h.Spin({7, 7, 7});
        ASSERT_EQ(h.random.seeds.size(), seeds + 1);
        EXPECT_DOUBLE_EQ(h.random.seeds.back(), expected);
    }
}

TEST(WheelSpin, PayLineNamesTheMiddleSymbolsInPlainDecimal) {
    SpinHarness h;
    PlayOnInstantTime(h, false);
    const std::regex plain("(0|[1-9][0-9]?)-(0|[1-9][0-9]?)-(0|[1-9][0-9]?)");
    bool twoDigits = false;
    for (int16 start = 0; start < 20; ++start) {  // every wheel comes to every stop
        h.m().Stop = {start, start, start};
        h.Spin({7, 7, 7});
        const Machine& m = h.m();
        const std::string expected = std::to_string(SymbolAt(m, 0, 1)) + "-" +
                                     std::to_string(SymbolAt(m, 1, 1)) + "-" +
                                     std::to_string(SymbolAt(m, 2, 1));
        EXPECT_EQ(m.LineText, expected);
        EXPECT_TRUE(std::regex_match(m.LineText, plain)) << m.LineText;
        for (int w = 0; w < 3; ++w) twoDigits = twoDigits || SymbolAt(m, w, 1) >= 10;
    }
    EXPECT_TRUE(twoDigits) << "some stop should show a two-digit symbol";
}

TEST(WheelSpin, FirstSpinOfARunIsFreeAndHoldsNeverComeTwiceInARow) {
    SpinHarness h;
    h.m().Credits = 3;
    h.Press(1, 100, 185);  // no hold before the first spin
    EXPECT_EQ(h.sound.Count(Wrong), 1);
    EXPECT_EQ(h.m().HeldCount, 0);

    h.Spin({7, 7, 7});
    EXPECT_EQ(h.sound.Count(klonk1) + h.sound.Count(klonk2) + h.sound.Count(klonk3), 3);
    EXPECT_TRUE(h.m().HoldAllowed);
    h.Press(1, 100, 185);
    EXPECT_EQ(h.m().Held[0], 1);

    h.Spin({7, 7});
    EXPECT_FALSE(h.m().HoldAllowed);
    h.Press(1, 145, 185);  // a hold right after a held spin is refused
    EXPECT_EQ(h.sound.Count(Wrong), 2);
    EXPECT_EQ(h.m().HeldCount, 0);

    h.Spin({7, 7, 7});
    EXPECT_TRUE(h.m().HoldAllowed);
}

TEST(WheelSpin, PlayedCountStopsAtThe16BitTop) {
    SpinHarness h;
    h.m().Player[0].Played = 32766;
    h.Spin({7, 7, 7});
    EXPECT_EQ(h.m().Player[0].Played, 32767);
    h.Spin({7, 7, 7});
    EXPECT_EQ(h.m().Player[0].Played, 32767);
}

}  // namespace
}  // namespace tumblor
