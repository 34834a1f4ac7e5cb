// The soak: a million spins in the simulator with holds and Mania, and an hour of play on virtual
// time through the real game with drawing on (coins, holds, the lever, both panels on the glass,
// the Configuration dialog's OK, the manual). The heap in use at the end is what it was after the
// first stretch of play (a thousand spins in the simulator), within 1% and 256 KiB of allocator
// noise: nothing grows with play.
//   TUMBLOR_SOAK_SPINS (default 1000000) and TUMBLOR_SOAK_MINUTES (default 60) shorten or
//   lengthen the two runs.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <type_traits>

#include "tests/fakes/Harness.h"
#include "tools/sim/Simulator.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's count of the bytes the program holds (its runtime exports it; g++ ships no
// header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace tumblor;

namespace {

// Bytes of heap in use now (the sanitizer's own count when it owns the heap).
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

long FromEnv(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

void ExpectFlat(const char* what, std::size_t early, std::size_t late) {
    std::printf("%s: heap in use %zu bytes early, %zu at the end\n", what, early, late);
    ::testing::Test::RecordProperty(std::string(what) + "_heap_early", std::to_string(early));
    ::testing::Test::RecordProperty(std::string(what) + "_heap_end", std::to_string(late));
    EXPECT_LE(late, early + early / 100 + 256 * 1024) << what << ": the heap grew with play";
}

TEST(Soak, AMillionSimulatedSpinsWithHoldsAndManiaKeepTheHeapFlat) {
    const long spins = FromEnv("TUMBLOR_SOAK_SPINS", 1'000'000);
    sim::SimOptions options;
    options.spins = spins;
    options.seed = 20000220;
    options.holds = sim::Holds::Pairs;
    options.drawing = false;
    sim::Simulator s(options);
    sim::SimResult r;
    std::size_t early = 0, earlyRss = 0;
    while (r.spins < spins && s.PlayOne(r)) {
        if (r.spins == 1000) {
            early = HeapInUse();
            earlyRss = ResidentBytes();
        }
    }
    ASSERT_EQ(r.spins, spins) << "the game stopped playing";
    EXPECT_GT(r.maniaPeriods, 0) << "the soak is meant to pass through Mania periods";
    EXPECT_GT(r.coinsPaid, 0);
    std::printf("%ld spins, %ld Mania periods; resident %zu KiB early, %zu KiB at the end\n",
                r.spins, r.maniaPeriods, earlyRss / 1024, ResidentBytes() / 1024);
    ExpectFlat("simulator", early, HeapInUse());
}

// A player on the real game, drawing on: feeds coins, holds a wheel now and then, pulls the lever,
// looks at the high-score list, an entry's statistics and the current game's, changes the name
// in the Configuration dialog and reads the manual, until the virtual clock has run the time.
TEST(Soak, AnHourOfPlayOnTheRealGameKeepsTheHeapFlat) {
    const long minutes = FromEnv("TUMBLOR_SOAK_MINUTES", 60);
    tumblor::testing::Harness h;
    int configs = 0;
    h.windowing.configAnswer = [&configs](const ConfigDialogState&) {
        ConfigDialogResult r;
        r.name = "Soak " + std::to_string(++configs % 7);
        r.soundChecked = true;
        r.slider = 450;
        return std::optional<ConfigDialogResult>(r);
    };
    h.StartGame();
    Machine& m = h.m();
    auto backToWheels = [&] {
        for (int i = 0; i < 4 && m.ScreenMode != Glass::Wheels; ++i) {
            if (m.ScreenMode == Glass::NoMoney || m.ScreenMode == Glass::Congrats)
                h.Press(1, 200, 150);  // play on with new coins
            else
                h.Press(1, 150, 100);
        }
    };

    // The first tenth of the time (some hundred spins in an hour) fills every surface, panel and
    // dialog text once; the heap is measured after it.
    const std::int64_t earlyMs = h.NowMs() + minutes * 6'000;
    const std::int64_t endMs = h.NowMs() + minutes * 60'000;
    // The harness's fakes record every cue, pointer, menu change and reseed; that record is the
    // test's, not the game's, so it is dropped before each measurement.
    auto forgetRecords = [&h] {
        auto drop = [](auto& v) { std::decay_t<decltype(v)>().swap(v); };
        drop(h.sound.calls);
        drop(h.windowing.pointers);
        drop(h.windowing.topmost);
        drop(h.windowing.messages);
        drop(h.windowing.configOpenings);
        drop(h.windowing.manualTexts);
        drop(h.windowing.menuCalls);
        drop(h.random.seeds);
    };
    long spins = 0;
    std::size_t early = 0, earlyRss = 0;
    while (h.NowMs() < endMs) {
        backToWheels();
        if (m.Credits == 0) {
            if (m.Player[0].Score <= 0) {
                h.Press(1, 300, 180);  // the empty pile brings up the no-money panel
                backToWheels();
                continue;
            }
            h.DropOnSlot(spins % 3 == 0 ? 1 : 2);
        }
        if (spins % 4 == 1 && m.HoldAllowed) h.Press(1, 100 + 44 * (spins % 3), 185);
        h.PullLever();
        ++spins;
        if (spins % 25 == 0) {
            h.Press(1, 150, 120);  // the high-score list
            h.Press(1, 150, 100);  // an entry's statistics
            backToWheels();
            h.Press(2, 150, 120);  // the current game's statistics
            h.RunFor(3000);        // its clock runs
            backToWheels();
        }
        if (spins % 100 == 0) {
            h.Menu({Menu::mnuConfig});
            h.Menu({Menu::mnuManual});
        }
        if (early == 0 && h.NowMs() >= earlyMs) {
            forgetRecords();
            early = HeapInUse();
            earlyRss = ResidentBytes();
        }
    }
    ASSERT_FALSE(h.game->Ended()) << "the game ended during play";
    EXPECT_GT(spins, 100);
    EXPECT_GT(configs, 0);
    std::printf(
        "%ld spins in %ld virtual minutes, %d Configuration OKs; resident %zu KiB early, "
        "%zu KiB at the end\n",
        spins, minutes, configs, earlyRss / 1024, ResidentBytes() / 1024);
    forgetRecords();
    ExpectFlat("game", early, HeapInUse());
}

}  // namespace
