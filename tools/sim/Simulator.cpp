// The simulator's player: coins into the slot, holds by a strategy, the lever, the panels.
#include "tools/sim/Simulator.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "base/Map.h"
#include "platform/headless/RunUntilIdle.h"
#include "scoring/Judge.h"
#include "tools/sim/HoldFigures.h"

namespace tumblor::sim {

// Plays the game by posting the same events a person's clicks and keys would, then reads the
// machine's state to see what each spin did. Every posted event is followed by a run to idle on
// the virtual clock, so a spin's outcome is ready when the press returns. PlayOne feeds coins if
// needed, holds, pulls the lever and adds the outcome to a running SimResult; Run repeats it until
// the spins are done or play cannot go on. RunJobs gives each thread its own Simulator and merges
// the totals, which the last two functions turn into text or JSON.
Simulator::Simulator(const SimOptions& options) : options_(options) {
    clock_.midnightOffset = 9 * 3600.0;  // the simulated day starts at nine in the morning
    store_.describe = "memory";
    // This tests whether a seed was given, not its value, so seed 0 also gives a fixed sequence.
    // random_ must be filled before the game is built, because *random_ is passed to it.
    if (options.seed)
        random_ = std::make_unique<SeededRandom>(*options.seed);
    else
        random_ = std::make_unique<StdRandom>();
    // A machine nobody watches: on time that does not wait, and, without drawing, with no window
    // and no backing store, where a copy onto them is no call at all. The game is the same game
    // on the same clock.
    game_ = std::make_unique<frmTumblor>(
        Services{clock_, wake_, display_, sound_, store_, files_, windows_, *random_}, "/nowhere",
        Headless{&clock_.nowNs, options.drawing});
    game_->Start();
    game_->Post(Event::Activate());
    Settle();
    // Built only after start and activation have settled, so the strategy is made from the state
    // play begins with.
    if (options.holds == Holds::Optimal) strategy_ = std::make_unique<HoldStrategy>(game_->State());
}

void Simulator::Settle() {
    // Virtual time: jump straight to every moment the game waits for.
    headless::RunUntilIdle(*game_, clock_.nowNs);
}

void Simulator::Press(int button, Point at) {
    game_->Post(Event::MouseDown(button, at.x, at.y));
    Settle();
}

// Presses the hold buttons the strategy picks, skipping wheels that are locked or already held.
// The set is worked out before the first press, so pressing one wheel cannot change the choice of
// the next.
void Simulator::ChooseHolds() {
    const Machine& m = game_->State();
    if (!m.HoldAllowed || options_.holds == Holds::Never) return;
    auto holdWheel = [&](int w) {
        if (m.HoldLock[static_cast<size_t>(w)] == 0 && m.Held[static_cast<size_t>(w)] == 0)
            Press(1, place::PressHold(w));
    };
    if (options_.holds == Holds::Random) {
        // One xorshift step, separate from random_, so choosing holds draws nothing from the
        // game's own numbers. An even result holds one wheel, picked by the bits from 8 up: 0x200
        // is even and 2 % 3 gives wheel 2.
        choice_ ^= choice_ << 13, choice_ ^= choice_ >> 7, choice_ ^= choice_ << 17;
        if (choice_ % 2 == 0) holdWheel(static_cast<int>((choice_ >> 8) % 3));
        return;
    }
    // The best strategy, or a simple player's rule: keep a pair that a pay-table row can complete.
    const WheelSet held =
        options_.holds == Holds::Optimal ? strategy_->BestHolds(m) : PairRuleHolds(m, m.LineText);
    // Bit w stands for wheel w, so a set of 5 (binary 101) presses wheels 0 and 2.
    for (int w = 0; w < 3; ++w)
        if (held & (1 << w)) holdWheel(w);
}

void Simulator::RunManiaOut() {
    // The period's ten-second ticks come on virtual time, until it ends by itself.
    while (game_->State().ManiaActive && !game_->Ended()) {
        const auto next = game_->NextWakeNs();
        // With no wake pending nothing would move the clock on, and the loop would not end.
        if (!next) break;
        // The clock only moves forward; a wake already due is served at the present time.
        if (*next > clock_.nowNs) clock_.nowNs = *next;
        game_->OnWake();
    }
}

bool Simulator::PlayOne(SimResult& r) {
    const Machine& m = game_->State();
    // Each round takes one step and looks at the state again. An empty pile may need several:
    // press the pile, dismiss the panel, feed coins, then find the credits. The limit stops a
    // machine that never gets credits from looping forever, and the check after the loop then ends
    // play.
    for (int guard = 0; guard < 8; ++guard) {
        if (game_->Ended()) return false;
        if (m.ScreenMode == Glass::NoMoney || m.ScreenMode == Glass::Congrats) {
            Press(1, place::kPressContinue);  // play on
            continue;
        }
        if (m.Credits > 0) break;
        if (m.Player[0].Score <= 0) {
            Press(1, place::kPressPile);  // the empty pile brings up the no-money panel
            continue;
        }
        const int before = m.Player[0].Score;
        // Five coins into the slot by their key: the same drop as five carried from the pile to
        // the slot, in one event instead of two.
        game_->Post(Event::KeyPress(Key::FiveCoins));
        Settle();
        // Counts what actually left the pile instead of assuming five.
        r.coinsIn += before - m.Player[0].Score;
    }
    if (m.Credits <= 0) return false;

    ChooseHolds();
    // Both flags must be read between the holds and the lever: the holds decide whether the spin
    // is free, and the spin itself can start a Mania period.
    const bool free = m.HeldCount == 0;
    const bool maniaBefore = m.ManiaActive;
    Press(1, place::kPressLever);  // the lever
    if (options_.noMania) RunManiaOut();

    ++r.spins;
    r.freeSpins += free;
    const auto shown = [&m](size_t j) {
        return int{m.PayLineSymbol(static_cast<int>(j), m.Stop[j])};
    };
    const std::array<int, 3> line{shown(0), shown(1), shown(2)};
    // The line is judged again without Mania to split the pay. If WinAmount is 50 on a Mania hit
    // and the base judgement gives 10, basePaid grows by 10 and maniaPrizes by 40.
    const Judgement base = JudgeSymbols(m, line, false);
    const Judgement full = maniaBefore ? JudgeSymbols(m, line, true) : base;
    r.coinsPaid += m.WinAmount;
    r.basePaid += base.amount;
    r.hits += full.won;
    r.baseHits += base.won;
    if (base.won) ++r.categories[static_cast<size_t>(base.category)];
    if (base.bigLamp == 2) {
        ++r.jackpots;
        if (!maniaBefore) ++r.maniaPeriods;  // a jackpot during a period restarts that one
    }
    if (full.maniaHit) {
        ++r.maniaHits;
        r.maniaPrizes += m.WinAmount - base.amount;
    }
    return true;
}

namespace {
double CpuSeconds(clockid_t which) {
    timespec ts{};
    clock_gettime(which, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// The k-th stream's seed: splitmix64 of the seed and k, the seed itself for stream 0.
std::uint64_t StreamSeed(std::uint64_t seed, int k) {
    if (k == 0) return seed;
    // Unsigned arithmetic wraps modulo 2^64, as the mixing expects. The result is the k-th output
    // of a splitmix64 generator started at seed.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(k);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

SimResult Simulator::Run() {
    SimResult r;
    const std::int64_t startNs = clock_.nowNs;
    const auto start = std::chrono::steady_clock::now();
    // The thread's own clock, so streams running side by side do not count each other's processor
    // time.
    const double cpu0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    // The body is empty because PlayOne itself raises r.spins. A false return ends the run early,
    // and the rates below use the spins really played.
    while (r.spins < options_.spins && PlayOne(r)) {
    }
    const double cpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.gameMsPerSpin = r.spins ? static_cast<double>(clock_.nowNs - startNs) / 1e6 / r.spins : 0;
    r.spinsPerSecond = seconds > 0 ? r.spins / seconds : 0;
    r.spinsPerCpuSecond = cpu > 0 ? r.spins / cpu : 0;
    return r;
}

SimResult RunJobs(const SimOptions& options, int jobs) {
    if (jobs <= 1) return Simulator(options).Run();
    std::vector<SimResult> parts(static_cast<size_t>(jobs));
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> threads;
        for (int k = 0; k < jobs; ++k) {
            SimOptions mine = options;
            // Ten spins over four jobs become 3, 3, 2 and 2.
            mine.spins = options.spins / jobs + (k < options.spins % jobs ? 1 : 0);
            if (options.seed) mine.seed = StreamSeed(*options.seed, k);
            // mine and k are captured by value since they change with each round. Each thread
            // writes only its own element of parts, which is never resized, so no lock is needed.
            // Leaving the block joins the threads before parts is read.
            threads.emplace_back(
                [mine, k, &parts] { parts[static_cast<size_t>(k)] = Simulator(mine).Run(); });
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    SimResult r;
    double gameMs = 0, playCpu = 0;
    for (size_t k = 0; k < parts.size(); ++k) {
        const SimResult& p = parts[k];
        r.spins += p.spins;
        r.coinsIn += p.coinsIn;
        r.coinsPaid += p.coinsPaid;
        r.basePaid += p.basePaid;
        r.hits += p.hits;
        r.baseHits += p.baseHits;
        r.freeSpins += p.freeSpins;
        for (size_t c = 0; c < r.categories.size(); ++c) r.categories[c] += p.categories[c];
        r.jackpots += p.jackpots;
        r.maniaPeriods += p.maniaPeriods;
        r.maniaHits += p.maniaHits;
        r.maniaPrizes += p.maniaPrizes;
        // Weighted by spins: 3 spins at 1000 ms and 2 at 2000 ms average 1400 ms, not 1500.
        gameMs += p.gameMsPerSpin * static_cast<double>(p.spins);
        // Turns the rate back into processor seconds, 300 spins at 100 per second being 3, because
        // rates of separate streams cannot simply be averaged.
        playCpu += p.spinsPerCpuSecond > 0 ? static_cast<double>(p.spins) / p.spinsPerCpuSecond : 0;
    }
    r.gameMsPerSpin = r.spins ? gameMs / static_cast<double>(r.spins) : 0;
    r.spinsPerSecond = seconds > 0 ? static_cast<double>(r.spins) / seconds : 0;
    r.spinsPerCpuSecond = playCpu > 0 ? static_cast<double>(r.spins) / playCpu : 0;
    return r;
}

std::string FormatResult(const SimResult& r) {
    char buf[256];
    std::string out;
    auto pct = [](long a, long b) { return b ? 100.0 * static_cast<double>(a) / b : 0.0; };
    std::snprintf(buf, sizeof buf,
                  "spins                 %12ld (%ld free)\n"
                  "coins in              %12ld\n"
                  "coins paid            %12ld (%ld by the pay chart, %ld Mania prizes)\n"
                  "return (paid / in)    %11.4f %%\n"
                  "hit frequency         %11.4f %%\n",
                  r.spins, r.freeSpins, r.coinsIn, r.coinsPaid, r.basePaid, r.maniaPrizes,
                  pct(r.coinsPaid, r.coinsIn), pct(r.hits, r.spins));
    out += buf;
    // Categories count base wins only but are shown as shares of all spins, so they add up to the
    // base hit rate, not to 100 %.
    for (size_t k = 0; k < 12; ++k) {
        std::snprintf(buf, sizeof buf, "  category %2zu        %12ld  %9.5f %%\n", k,
                      r.categories[k], pct(r.categories[k], r.spins));
        out += buf;
    }
    std::snprintf(buf, sizeof buf,
                  "jackpots              %12ld\n"
                  "Mania periods         %12ld\n"
                  "Mania hits            %12ld\n"
                  "game time per spin    %12.1f ms\n"
                  "spins per real second %12.0f\n"
                  "spins per CPU second  %12.0f\n",
                  r.jackpots, r.maniaPeriods, r.maniaHits, r.gameMsPerSpin, r.spinsPerSecond,
                  r.spinsPerCpuSecond);
    out += buf;
    return out;
}

// Ratios are fractions here, 0.95 where FormatResult prints 95 %. The zero checks keep out NaN and
// infinity, which JSON cannot hold.
std::string ResultJson(const SimResult& r) {
    char buf[512];
    std::string cats;
    for (size_t k = 0; k < 12; ++k) cats += (k ? "," : "") + std::to_string(r.categories[k]);
    std::snprintf(buf, sizeof buf,
                  "{\"spins\":%ld,\"free_spins\":%ld,\"coins_in\":%ld,\"coins_paid\":%ld,"
                  "\"base_paid\":%ld,\"return\":%.10g,\"hit_frequency\":%.10g,"
                  "\"base_hits\":%ld,\"categories\":[%s],\"jackpots\":%ld,\"mania_periods\":%ld,"
                  "\"mania_hits\":%ld,\"mania_prizes\":%ld,\"game_ms_per_spin\":%.6g,"
                  "\"spins_per_second\":%.6g,\"spins_per_cpu_second\":%.6g}",
                  r.spins, r.freeSpins, r.coinsIn, r.coinsPaid, r.basePaid,
                  r.coinsIn ? static_cast<double>(r.coinsPaid) / r.coinsIn : 0.0,
                  r.spins ? static_cast<double>(r.hits) / r.spins : 0.0, r.baseHits, cats.c_str(),
                  r.jackpots, r.maniaPeriods, r.maniaHits, r.maniaPrizes, r.gameMsPerSpin,
                  r.spinsPerSecond, r.spinsPerCpuSecond);
    return buf;
}

}  // namespace tumblor::sim
