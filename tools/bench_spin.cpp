// bench-spin: how long real spins take against what their delay steps say, and the processor
// time they use. The real game object runs on the real clock; a small loop sleeps until each
// moment the game asks to be woken at. No window and no sound: drawing goes to the game's own
// surfaces as it always does.
//
//   bench-spin [spins at speed 0] [spins at speed 50] [spins at speed 500]   (default 10 5 1)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>
#include <vector>

#include "game/Game.h"
#include "platform/Display.h"
#include "platform/NullSound.h"
#include "platform/StdRandom.h"
#include "platform/headless/CountingDisplay.h"
#include "platform/headless/MemoryFiles.h"
#include "platform/headless/MemorySettings.h"
#include "platform/headless/QuietWindowing.h"
#include "platform/headless/RealTime.h"

using namespace tumblor;

namespace {

// The real random source, with the fractions it handed out kept for the prediction.
class WatchedRandom : public Random {
  public:
    std::vector<double> draws;
    void Reseed(double seconds) override { inner_.Reseed(seconds); }
    double Next() override {
        const double r = inner_.Next();
        draws.push_back(r);
        return r;
    }

  private:
    StdRandom inner_;
};

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Rig {
    headless::RealClock clock;
    headless::SleepingWake wake;
    headless::CountingDisplay display;
    NullSound sound;
    headless::MemorySettings store;
    headless::MemoryFiles files;
    headless::QuietWindowing windows;
    WatchedRandom random;
    frmTumblor game{Services{clock, wake, display, sound, store, files, windows, random},
                    "/nowhere"};

    // Let the game run on real time until it has nothing left to do.
    void RunUntilIdle() { headless::RunOnRealTime(game, clock, wake); }
};

// A free spin's length by its draws: 30 frames per symbol step, each frame followed by
// p * 100 + Speed * 2000 + 1 delay steps in phase p, then the closing 300 ms. A symbol step
// quicker than a frame of the display lasts until the next frame shows it (nearly a frame).
std::int64_t PredictedNs(const std::vector<double>& draws, int speed) {
    std::int64_t ns = 0;
    for (int p = 0; p < 3; ++p) {
        const int count = static_cast<int>(draws[static_cast<size_t>(p)] * 19 + 7);
        const std::int64_t step = std::int64_t{30} *
                                  (std::int64_t{p} * 100 + std::int64_t{speed} * 2000 + 1) *
                                  kDelayStep;
        ns += (count + 1) * std::max(step, kDefaultFrameIntervalNs);
    }
    return ns + 300'000'000;
}

}  // namespace

int main(int argc, char** argv) {
    const int speeds[] = {0, 50, 500};
    int counts[] = {10, 5, 1};
    for (int i = 1; i < argc && i <= 3; ++i) counts[i - 1] = std::atoi(argv[i]);

    Rig rig;
    rig.game.Start();
    rig.game.Post(Event::Activate());
    rig.RunUntilIdle();  // the load sequence, on real time

    std::printf("%6s %6s %12s %12s %9s %12s %9s\n", "speed", "spins", "predicted s", "real s",
                "off %", "cpu s", "cpu %");
    bool allWithin = true;
    // The spin alone, as its own room on the game's machine and spine.
    GameSeam seam(rig.game);
    WheelSpin spin(seam.m, seam.spine(), rig.random, rig.clock);
    for (int k = 0; k < 3; ++k) {
        seam.m.Speed = speeds[k];
        double predicted = 0, real = 0, cpu = 0;
        for (int n = 0; n < counts[k]; ++n) {
            seam.m.Held = {0, 0, 0};
            seam.m.HeldCount = 0;
            rig.random.draws.clear();
            const double cpu0 = CpuSeconds();
            const std::int64_t t0 = rig.clock.NowNs();
            seam.scheduler.Run(spin.SpinWheels());
            rig.RunUntilIdle();
            real += static_cast<double>(rig.clock.NowNs() - t0) / 1e9;
            cpu += CpuSeconds() - cpu0;
            predicted += static_cast<double>(PredictedNs(rig.random.draws, speeds[k])) / 1e9;
        }
        if (counts[k] <= 0) continue;
        const double off = 100.0 * (real - predicted) / predicted;
        // Speed 0 waits for frames on a grid, so its first step is a part of one.
        allWithin = allWithin && std::fabs(off) <= (speeds[k] == 0 ? 5.0 : 1.0);
        std::printf("%6d %6d %12.4f %12.4f %+9.3f %12.4f %9.3f\n", speeds[k], counts[k], predicted,
                    real, off, cpu, 100.0 * cpu / real);
    }
    return allWithin ? 0 : 1;
}
