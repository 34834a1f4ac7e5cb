// The real game object for the fuzzers: fake clock, window and sound, with the settings store and
// the file system chosen by each fuzzer, run on virtual time.
#pragma once

#include <memory>
#include <string>

#include "game/Game.h"
#include "platform/headless/CountingDisplay.h"
#include "platform/headless/FakeWake.h"
#include "platform/headless/RunUntilIdle.h"
#include "platform/headless/ScriptedRandom.h"
#include "platform/headless/VirtualClock.h"
#include "tests/fakes/RecordingSound.h"
#include "tests/fakes/RecordingWindowing.h"
#include "tests/fakes/Seam.h"

namespace tumblor::fuzz {

struct FuzzGame {
    headless::VirtualClock clock;
    headless::FakeWake wake;
    headless::CountingDisplay display;
    testing::RecordingSound sound;
    testing::RecordingWindowing windowing;
    headless::ScriptedRandom random;
    SettingsStore& settings;
    Files& files;
    std::unique_ptr<frmTumblor> game;
    std::unique_ptr<testing::Seam> seam_;
    Services services() {
        return Services{clock, wake, display, sound, settings, files, windowing, random};
    }
    testing::Seam& seam() {
        if (!seam_) seam_ = std::make_unique<testing::Seam>(*game, services());
        return *seam_;
    }

    FuzzGame(SettingsStore& store, Files& folder, const std::string& path)
        : settings(store), files(folder) {
        sound.now = [this] { return clock.NowMs(); };
        game = std::make_unique<frmTumblor>(services(), path);
    }

    // Run on virtual time until the game waits for nothing; message boxes are answered at once.
    void RunUntilIdle() { headless::RunUntilIdle(*game, clock.nowNs); }
};

}  // namespace tumblor::fuzz
