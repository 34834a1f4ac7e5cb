// Sound cues: the device opens and the cues load at the first activation; PlaySfx follows the
// sound switch; the device closes at quit only when it opened.
#include <gtest/gtest.h>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;
using Op = testing::RecordingSound::Op;

// Follows the sound device from the first activation to the quit, with a recording fake in place
// of real sound. Activation opens the device and, if that succeeds, loads the cues; PlaySfx then
// passes a cue on only when the device is open and the sound setting is 1. The setting is looked
// at for each cue, while opening and loading happen once. The quit closes the device only if it
// was opened.
TEST(Sound, FirstActivationOpensTheDeviceAndLoadsEachCueUnderItsNumber) {
    Harness h;
    // Start is called directly because StartGame also brings the first activation, which this test
    // needs to keep apart.
    h.game->Start();
    h.RunUntilIdle();
    // The load sequence plays nothing and leaves the device alone.
    EXPECT_EQ(h.sound.opens, 0);
    EXPECT_FALSE(h.m().SoundAvailable);

    h.Post(Event::Activate());
    EXPECT_EQ(h.sound.attachedTo, h.windowing.NativeHandle());
    EXPECT_EQ(h.sound.opens, 1);
    EXPECT_TRUE(h.m().SoundAvailable);
    EXPECT_EQ(h.sound.loads, 22);
    ASSERT_EQ(h.sound.loaded.size(), 22u);
    // The position in this list is the cue number, so the order matters: entry 0 is Activate,
    // entry 15 is WhlRun and entry 21 is klonk3.
    const char* files[] = {"Activate", "CircHigh", "CircLow", "Click",   "Coin",    "Congrats",
                           "Door",     "Lever",    "Mania",   "NoMoney", "Pay",     "Pick",
                           "Siren4",   "Siren8",   "Tick",    "WhlRun",  "WinHigh", "WinLow",
                           "Wrong",    "klonk1",   "klonk2",  "klonk3"};
    for (int cue = 0; cue < 22; ++cue)
        EXPECT_EQ(h.sound.loaded[cue], std::string("/game/Sfx/") + files[cue] + ".wav") << cue;
    EXPECT_TRUE(h.sound.calls.empty());
}

TEST(Sound, LaterActivationsNeitherReopenNorReload) {
    Harness h;
    // The first activation happens in here; the two that follow must find the device open and the
    // cues in place.
    h.StartGame();
    h.Post(Event::Activate());
    h.Post(Event::Activate());
    EXPECT_EQ(h.sound.opens, 1);
    EXPECT_EQ(h.sound.loads, 22);
}

TEST(Sound, DeviceResultsAtOrBelowZeroMeanOpen) {
    // Zero and negative results count as success, positive ones as failure. After a failure no cue
    // is loaded.
    for (const int result : {-5, 0, 1, 7}) {
        SCOPED_TRACE(result);
        Harness h;
        h.sound.openResult = result;
        h.StartGame();
        EXPECT_EQ(h.m().SoundAvailable, result <= 0);
        EXPECT_EQ(h.sound.loads, result <= 0 ? 22 : 0);
    }
}

TEST(Sound, PlaySfxFollowsTheModeAndTheSoundSwitch) {
    struct Case {
        const char* stored;  // "GameCfg"/"Sound"
        int mode;
        bool heard;
        Op op;
    };
    // Mode 1 starts a loop, 2 stops it, and 0 or an unknown mode such as 9 plays once. Only the
    // setting 1 is heard: 0, 2 and -1 all silence every mode, the stop included. In the silent
    // rows the last column is not checked.
    const Case cases[] = {
        {"1", 0, true, Op::Play},      {"1", 1, true, Op::Loop},  {"1", 2, true, Op::StopLoop},
        {"1", 9, true, Op::Play},      {"0", 0, false, Op::Play}, {"0", 1, false, Op::Loop},
        {"0", 2, false, Op::StopLoop}, {"2", 0, false, Op::Play}, {"2", 2, false, Op::StopLoop},
        {"-1", 0, false, Op::Play},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("sound ") + c.stored + " mode " + std::to_string(c.mode));
        Harness h;
        h.settings.Set("GameCfg", "Sound", c.stored);
        h.StartGame();
        // Drops whatever start-up played, so that exactly one call can be expected below.
        h.sound.calls.clear();
        // Moves on by 5 ms, so the recorded moment must come from the cue itself and not from
        // start-up.
        h.clock.nowNs += 5'000'000;
        const std::int64_t at = h.NowMs();
        h.seam().sound.PlaySfx(WhlRun, static_cast<CueMode>(c.mode));
        if (c.heard) {
            ASSERT_EQ(h.sound.calls.size(), 1u);
            EXPECT_EQ(h.sound.calls[0], (testing::RecordingSound::Call{at, WhlRun, c.op}));
        } else {
            EXPECT_TRUE(h.sound.calls.empty());
        }
        // The cues were loaded whatever the switch said.
        EXPECT_EQ(h.sound.loads, 22);
    }
}

TEST(Sound, SwitchingSoundOnPlaysTheNextCueWithoutReloading) {
    Harness h;
    h.settings.Set("GameCfg", "Sound", "0");
    h.StartGame();
    h.seam().sound.PlaySfx(Wrong, CueMode::Once);
    EXPECT_TRUE(h.sound.calls.empty());
    // Changed in the running machine, without a restart. The very next cue is heard because
    // loading did not depend on the setting.
    h.m().SoundSetting = 1;
    h.seam().sound.PlaySfx(Wrong, CueMode::Once);
    EXPECT_EQ(h.sound.Played(), std::vector<int>{Wrong});
    EXPECT_EQ(h.sound.loads, 22);
    EXPECT_EQ(h.sound.opens, 1);
}

TEST(Sound, DeviceThatFailsToOpenKeepsTheGameSilentAndIsNotClosedAtQuit) {
    Harness h;
    h.sound.openResult = 3;
    h.StartGame();
    EXPECT_FALSE(h.m().SoundAvailable);
    EXPECT_EQ(h.sound.loads, 0);
    // No mode may reach a device that is not open, not even the one that stops a loop.
    for (const int mode : {0, 1, 2}) h.seam().sound.PlaySfx(Lever, static_cast<CueMode>(mode));
    // A coin and a spin take the same path from within the game, so play must go on without sound.
    h.DropOnSlot(1);
    h.PullLever();
    EXPECT_TRUE(h.sound.calls.empty());
    EXPECT_TRUE(h.windowing.messages.empty());  // no word about the missing sound
    h.Menu({Menu::mnuQuit});
    EXPECT_EQ(h.sound.closes, 0);
    EXPECT_EQ(h.settings.commits, 1);  // everything is still saved
    EXPECT_EQ(h.windowing.endedWith, 0);
}

TEST(Sound, DeviceThatOpenedIsClosedOnceAtQuit) {
    Harness h;
    h.StartGame();
    // Closing the window takes the same way out as the menu: the device is closed and the settings
    // are saved.
    h.Post(Event::Close());
    EXPECT_EQ(h.sound.closes, 1);
    EXPECT_EQ(h.settings.commits, 1);
}

TEST(Sound, QuitBeforeTheFirstActivationLeavesTheDeviceAlone) {
    Harness h;
    // Without an activation the device was never opened, so the quit has nothing to close.
    h.game->Start();
    h.RunUntilIdle();
    h.Post(Event::Close());
    EXPECT_EQ(h.sound.opens, 0);
    EXPECT_EQ(h.sound.closes, 0);
}

}  // namespace
}  // namespace tumblor

namespace tumblor {
namespace {

constexpr std::int64_t kMs = 1'000'000;

// A cue with the moment the game handed it to the device for.
struct Timed {
    int cue;
    Op op;
    std::int64_t atNs;
    bool operator==(const Timed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Timed& t) {
    return out << "cue " << t.cue << " op " << static_cast<int>(t.op) << " at " << t.atNs;
}

std::vector<Timed> Handed(const testing::RecordingSound& sound) {
    std::vector<Timed> out;
    for (const auto& c : sound.calls) out.push_back({c.cue, c.op, c.atNs});
    return out;
}

// The step counts of a free spin from stops 0, 0, 0 that stops on a jackpot line.
std::array<int, 3> JackpotSteps(const Machine& m) {
    for (int a = 7; a <= 25; ++a)
        for (int b = 7; b <= 25; ++b)
            for (int c = 7; c <= 25; ++c) {
                const int s0 = (a + 1) % 20, s1 = (a + b + 2) % 20, s2 = (a + b + c + 3) % 20;
                const std::string line = std::to_string(m.PayLineSymbol(0, s0)) + "-" +
                                         std::to_string(m.PayLineSymbol(1, s1)) + "-" +
                                         std::to_string(m.PayLineSymbol(2, s2));
                if (line == "9-10-12" || line == "9-9-12") return {a, b, c};
            }
    return {0, 0, 0};
}

// A lever pull that wins the jackpot, its payout and the Mania cue, then a coin let go beside
// the slot, at Speed 50 on displays refreshing at 60 and at 50 Hz: every cue is handed to the
// device with the moment the rules give it, to the nanosecond, though the game runs only at the
// frames the display shows.
TEST(SoundMoments, EveryCueOfAGameIsHandedWithItsMomentOnA60And50HzDisplay) {
    for (const std::int64_t refresh : {std::int64_t{16'666'667}, std::int64_t{20'000'000}}) {
        SCOPED_TRACE("a frame of " + std::to_string(refresh) + " ns");
        Harness h;
        h.display.refreshNs = refresh;
        h.Rebuild();
        h.StartGame();
        ASSERT_EQ(h.m().Speed, 50);
        h.DropOnSlot(1);
        const std::array<int, 3> steps = JackpotSteps(h.m());
        ASSERT_GT(steps[0], 0);
        for (int s : steps) h.random.script.push_back(headless::ScriptedRandom::ForSteps(s));
        h.RunFor(1);
        h.clock.nowNs += 3'217'001;  // the press comes between two frames
        h.sound.calls.clear();

        // The game runs at the frames: many a cue is handed later than its moment.
        int handedLate = 0;
        h.sound.onPlay = [&](int) { handedLate += h.clock.nowNs != h.sound.calls.back().atNs; };
        const std::int64_t press = h.clock.nowNs;
        h.PullLever();
        std::vector<Timed> expected{{Lever, Op::Play, press}};
        std::int64_t at = press + (6 * 75 + 6 * 70) * kMs;
        expected.push_back({WhlRun, Op::Loop, at});
        for (int p = 0; p < 3; ++p) {
            // 30 frames a symbol step, each of (wheels standing) * 100 + Speed * 2000 + 1 steps.
            at += std::int64_t{30} * (steps[static_cast<size_t>(p)] + 1) *
                  (std::int64_t{p} * 100 + 50 * 2000 + 1) * kDelayStep;
            expected.push_back({klonk1 + p, Op::Play, at});
        }
        expected.push_back({WhlRun, Op::StopLoop, at});
        at += 300 * kMs;
        expected.push_back({Siren8, Op::Play, at});
        at += 8 * 8 * 49 * kMs;
        expected.push_back({WinLow, Op::Play, at});
        at += (16 * 80 + 100) * kMs;
        expected.push_back({WinHigh, Op::Play, at});
        at += (14 * 80 + 150) * kMs;
        for (int coin = 0; coin < 15; ++coin) {
            at += (13 * 10 + 15) * kMs;
            expected.push_back({Pay, Op::Play, at});
        }
        at += 1580 * kMs;  // 100 coins counted in
        expected.push_back({Mania, Op::Play, at});
        EXPECT_EQ(Handed(h.sound), expected);
        EXPECT_EQ(h.m().Player[0].Score, 19 + 100);
        EXPECT_GE(handedLate, 15) << "the payout's coins are handed at the frames";

        // A coin let go beside the slot falls two pixels at a time to the bottom of the machine.
        h.clock.nowNs += 7'000'003;
        h.sound.calls.clear();
        const std::int64_t drop = h.clock.nowNs;
        h.DragCoins(1, 40, 240);
        const std::int64_t falls = (263 - 240 + 1) / 2;
        EXPECT_EQ(
            Handed(h.sound),
            (std::vector<Timed>{{Pick, Op::Play, drop},
                                {Coin, Op::Play, drop + falls * (50 * 1500 + 1) * kDelayStep}}));
    }
}

}  // namespace
}  // namespace tumblor
