// Plays spins through the real game object on virtual time, feeding coins as a player would.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/Game.h"
#include "platform/NullSound.h"
#include "platform/StdRandom.h"
#include "platform/headless/CountingDisplay.h"
#include "platform/headless/FakeWake.h"
#include "platform/headless/MemoryFiles.h"
#include "platform/headless/MemorySettings.h"
#include "platform/headless/QuietWindowing.h"
#include "platform/headless/VirtualClock.h"
#include "scoring/HoldStrategy.h"

namespace tumblor::sim {

enum class Holds { Never, Pairs, Random, Optimal };

struct SimOptions {
    long spins = 100000;
    std::optional<std::uint64_t> seed{};  // none: the game's own time-of-day reseeding
    Holds holds = Holds::Never;
    bool drawing = false;
    bool noMania = false;  // every Mania period runs out before the next spin: the base game
};

struct SimResult {
    long spins = 0;
    long coinsIn = 0;
    long coinsPaid = 0;  // everything paid, Mania prizes included
    long basePaid = 0;   // paid by the fixed rules and the pay table
    long hits = 0;       // spins that won anything
    long baseHits = 0;   // spins won by a fixed rule or the pay table
    long freeSpins = 0;
    std::array<long, 12> categories{};
    long jackpots = 0;
    long maniaPeriods = 0;
    long maniaHits = 0;
    long maniaPrizes = 0;
    double gameMsPerSpin = 0;
    double spinsPerSecond = 0;
    double spinsPerCpuSecond = 0;  // of the processor time of all the streams together
};

class Simulator {
  public:
    explicit Simulator(const SimOptions& options);
    SimResult Run();
    frmTumblor& Game() { return *game_; }
    // Plays one spin (feeding coins first if the machine is empty); false once the game ended.
    bool PlayOne(SimResult& r);

  private:
    void Settle();
    void Press(int button, Point at);
    void ChooseHolds();
    void RunManiaOut();

    SimOptions options_;
    headless::VirtualClock clock_;
    headless::FakeWake wake_;
    headless::CountingDisplay display_;
    NullSound sound_;
    headless::MemorySettings store_;
    headless::MemoryFiles files_;  // no theme files: the built-in classic theme stands in
    headless::QuietWindowing windows_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<frmTumblor> game_;
    std::unique_ptr<HoldStrategy> strategy_;       // --holds optimal
    std::uint64_t choice_ = 88172645463325252ULL;  // the random holds' own sequence
};

// jobs independent streams of play on as many threads, options.spins among them (the first ones
// one more when they do not share out evenly), their figures added up. Stream k plays from
// the seed's k-th derived seed (stream 0 from the seed itself), so the same seed and the same
// number of jobs give the same figures; one job is Simulator(options).Run().
SimResult RunJobs(const SimOptions& options, int jobs);

std::string FormatResult(const SimResult& r);
std::string ResultJson(const SimResult& r);

}  // namespace tumblor::sim
