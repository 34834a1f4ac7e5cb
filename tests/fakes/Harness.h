// The engine test harness: the real game object on fake services and virtual time.
//
//   Harness h;                 // a Gfx folder with the classic theme, an empty settings store
//   h.StartGame();             // the load sequence, run to its end on virtual time
//   h.Press(1, 270, 40);       // a left press on the lever knob
//   h.RunUntilIdle();          // the whole spin, win show and payout, instantly
#pragma once

#include <memory>
#include <string>

#include "assets/themes/BuiltinTheme.h"
#include "base/Map.h"
#include "game/Game.h"
#include "platform/headless/CountingDisplay.h"
#include "platform/headless/FakeWake.h"
#include "platform/headless/MemoryFiles.h"
#include "platform/headless/MemorySettings.h"
#include "platform/headless/RunUntilIdle.h"
#include "platform/headless/ScriptedRandom.h"
#include "platform/headless/VirtualClock.h"
#include "tests/fakes/RecordingSound.h"
#include "tests/fakes/RecordingWindowing.h"
#include "tests/fakes/Seam.h"

namespace tumblor::testing {

// The headless services, which the tests share with the simulator.
using headless::CountingDisplay;
using headless::FakeWake;
using headless::MemoryFiles;
using headless::MemorySettings;
using headless::VirtualClock;

inline constexpr const char* kFolder = "/game";

// The built-in classic theme as a picture.
inline Surface ClassicThemeSurface() {
    const art::Picture p = art::ClassicTheme();
    return Surface(p.width, p.height, p.pixels);
}

struct Harness {
    VirtualClock clock;
    FakeWake wake;
    CountingDisplay display;
    RecordingSound sound;
    MemorySettings settings;
    MemoryFiles files;
    RecordingWindowing windowing;
    headless::ScriptedRandom random;
    std::unique_ptr<frmTumblor> game;
    std::unique_ptr<Seam> seam_;

    // withTheme: put the classic theme into the Gfx folder as "Classic.Thm".
    explicit Harness(bool withTheme = true) {
        sound.now = [this] { return clock.NowMs(); };
        if (withTheme) AddTheme("Classic");
        files.files[std::string(kFolder) + "/manual.txt"] = "Tumblor manual\n";
        Rebuild();
    }

    // A fresh game object on the same services (a second run of the program).
    void Rebuild() {
        seam_.reset();
        game = std::make_unique<frmTumblor>(services(), kFolder);
    }
    Services services() {
        return Services{clock, wake, display, sound, settings, files, windowing, random};
    }

    void AddTheme(const std::string& name, Surface picture = ClassicThemeSurface()) {
        files.pictures[std::string(kFolder) + "/Gfx/" + name + ".Thm"] = std::move(picture);
    }

    // The seam for setting up a machine state and driving a room by hand.
    Seam& seam() {
        if (!seam_) seam_ = std::make_unique<Seam>(*game, services());
        return *seam_;
    }
    Machine& m() { return GameSeam(*game).m; }
    std::int64_t NowMs() const { return clock.NowMs(); }

    // Run on virtual time until no action runs and no event waits (timers do not count), or
    // until the game waits for a dialog to be answered.
    void RunUntilIdle() { headless::RunUntilIdle(*game, clock.nowNs, display); }

    // Run on virtual time for ms milliseconds, handling every wake and timer tick on the way.
    void RunFor(std::int64_t ms) {
        const std::int64_t until = clock.nowNs + ms * 1'000'000;
        for (int guard = 0; guard < 10'000'000; ++guard) {
            if (game->Ended()) break;
            auto next = game->NextWakeNs();
            if (!next || *next > until) break;
            if (*next > clock.nowNs) clock.nowNs = *next;
            game->OnWake();
        }
        clock.nowNs = std::max(clock.nowNs, until);
        game->OnWake();
    }

    // Start the program: the load sequence and the first activation, run to their end.
    void StartGame() {
        game->Start();
        game->Post(Event::Activate());
        RunUntilIdle();
    }

    void Post(const Event& e) {
        game->Post(e);
        RunUntilIdle();
    }
    void Press(int button, int x, int y) { Post(Event::MouseDown(button, x, y)); }
    // A drag from the pile with this button, released at (x, y).
    void DragCoins(int button, int x, int y) {
        Press(button, place::kPressPile.x, place::kPressPile.y);
        Post(Event::DragEnd(x, y, true));
    }
    void DropOnSlot(int button) { DragCoins(button, place::kDropOnSlot.x, place::kDropOnSlot.y); }
    void PullLever() { Press(1, place::kPressLever.x, place::kPressLever.y); }
    void Menu(MenuRef item) { Post(Event::MenuCommand(item)); }
};

}  // namespace tumblor::testing
