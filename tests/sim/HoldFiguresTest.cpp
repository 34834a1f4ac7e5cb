// The exact figures of the hold strategies against the pay sheet and against sampled play of the
// real game.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/sim/Exact.h"
#include "tools/sim/HoldFigures.h"
#include "tools/sim/Simulator.h"

namespace tumblor::sim {
namespace {

const Machine& Tables() {
    static const Machine tables = [] {
        SimOptions none;
        none.spins = 0;
        Simulator s(none);
        return s.Game().State();
    }();
    return tables;
}

TEST(HoldFigures, NeverHoldingGivesTheExactSheetOfFreeSpins) {
    const PaySheet sheet = ComputePaySheet(Tables());
    const HoldFigures f = ComputeHoldFigures(Tables(), "never");
    EXPECT_NEAR(f.pay.mean, sheet.totalReturn, 1e-12);
    EXPECT_NEAR(f.hits.mean, sheet.hitFrequency, 1e-12);
    EXPECT_NEAR(f.jackpots.mean, sheet.jackpotProbability, 1e-12);
    // Holds are taken away by the pay-table wins only: every line but the two cherry rules' wins.
    double payTable = 0;
    for (size_t row = 2; row < sheet.rows.size(); ++row) payTable += sheet.rows[row].probability;
    EXPECT_NEAR(f.holdsAllowed, 1 - payTable, 1e-12);
    EXPECT_EQ(f.holdsOne + f.holdsTwo, 0);
    EXPECT_EQ(f.heldSpins.mean, 0);
    EXPECT_FALSE(f.anyHold);
    EXPECT_LT(f.width, 1e-9);
    // Free spins hardly depend on each other: the long-run deviation is one spin's own, nearly.
    EXPECT_NEAR(f.pay.sampleDeviation, sheet.payStdDev, 0.01);
}

TEST(HoldFigures, TheBuiltInTablesEarnWhatTheReadmeSays) {
    // The published figures: a change to a strip, a pay-table row or the rules of the holds shows
    // here first.
    const HoldFigures best = ComputeHoldFigures(Tables(), "optimal");
    EXPECT_NEAR(best.pay.mean, 2.669216269466, 1e-9);
    EXPECT_EQ(best.plansDiffer, 0);
    EXPECT_NEAR(best.valueIterationGain, best.policyIterationGain, 1e-9);
    EXPECT_EQ(best.largestGainLine, "5-0-8");
    EXPECT_EQ(best.largestGainHeld, 1 | 2);
    EXPECT_EQ(best.largestGainStops, (std::array<int16, 3>{18, 14, 10}));
    const HoldFigures pairs = ComputeHoldFigures(Tables(), "pairs");
    EXPECT_NEAR(pairs.pay.mean, 1.804463359, 1e-9);
    EXPECT_EQ(pairs.holdsOne, 0);
    // The best strategy's most valuable hold is worth more than any of the pair rule's.
    EXPECT_GT(best.largestGain, pairs.largestGain);
}

struct Sampled {
    HoldFigures exact;
    SimResult run;
};

Sampled PlayWithoutMania(Holds holds, const char* name, long spins) {
    SimOptions options;
    options.spins = spins;
    options.seed = 20261222;
    options.holds = holds;
    options.noMania = true;
    Simulator s(options);
    Sampled out{ComputeHoldFigures(Tables(), name), s.Run()};
    EXPECT_EQ(out.run.spins, spins);
    EXPECT_EQ(out.run.maniaHits, 0);
    return out;
}

// Within four standard errors of the run's mean, the spins' dependence included.
void ExpectAgreement(const Sampled& s) {
    const double n = static_cast<double>(s.run.spins);
    auto within = [&](double observed, const LongRunFigure& f, const char* what) {
        EXPECT_NEAR(observed / n, f.mean, 4 * f.sampleDeviation / std::sqrt(n)) << what;
    };
    within(static_cast<double>(s.run.basePaid), s.exact.pay, "return");
    within(static_cast<double>(s.run.baseHits), s.exact.hits, "hit frequency");
    within(static_cast<double>(s.run.jackpots), s.exact.jackpots, "jackpots");
    within(static_cast<double>(s.run.spins - s.run.freeSpins), s.exact.heldSpins, "held spins");
}

TEST(HoldFigures, SampledPlayOfTheBestHoldsWithoutManiaAgreesWithTheExactFigures) {
    const Sampled s = PlayWithoutMania(Holds::Optimal, "optimal", 400000);
    ExpectAgreement(s);
    // And far from what never holding earns.
    const double n = static_cast<double>(s.run.spins);
    EXPECT_GT(static_cast<double>(s.run.basePaid) / n,
              1.485 + 10 * s.exact.pay.sampleDeviation / std::sqrt(n));
}

TEST(HoldFigures, SampledPlayOfThePairRuleWithoutManiaAgreesWithTheExactFigures) {
    ExpectAgreement(PlayWithoutMania(Holds::Pairs, "pairs", 200000));
}

}  // namespace
}  // namespace tumblor::sim
