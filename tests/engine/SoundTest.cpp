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
