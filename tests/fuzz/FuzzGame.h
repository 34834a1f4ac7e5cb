// The real game object for the fuzzers: fake clock, window and sound, with the settings store and
// the file system chosen by each fuzzer, run on virtual time.
#pragma once

#include <memory>
#include <string>

#include "core/Game.h"
#include "platform/headless/CountingDisplay.h"
#include "platform/headless/FakeWake.h"
#include "platform/headless/RunUntilIdle.h"
#include "platform/headless/VirtualClock.h"
#include "tests/fakes/RecordingSound.h"
#include "tests/fakes/RecordingWindowing.h"
#include "tests/fakes/ScriptedRandom.h"

namespace tumblor::fuzz {

struct FuzzGame {
    headless::VirtualClock clock;
    headless::FakeWake wake;
    headless::CountingDisplay display;
    testing::RecordingSound sound;
    testing::RecordingWindowing windowing;
    testing::ScriptedRandom random;
    std::unique_ptr<frmTumblor> game;
    GameSeam seam() { return GameSeam(*game); }

    FuzzGame(SettingsStore& settings, Files& files, const std::string& folder) {
        sound.now = [this] { return clock.NowMs(); };
        game = std::make_unique<frmTumblor>(
            Services{clock, wake, display, sound, settings, files, windowing, random}, folder);
    }

    // Run on virtual time until the game waits for nothing; message boxes are answered at once.
    void RunUntilIdle() { headless::RunUntilIdle(*game, clock.nowNs); }
};

}  // namespace tumblor::fuzz
