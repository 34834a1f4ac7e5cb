// The simulator against the exact pay sheet: a seeded run of free spins agrees with the sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/sim/Exact.h"
#include "tools/sim/Simulator.h"

namespace tumblor::sim {
namespace {

TEST(PaySheet, EveryCombinationOfStopsIsCountedOnce) {
    Simulator s(SimOptions{0});
    const PaySheet sheet = ComputePaySheet(s.Game().State());
    long total = 0;
    for (const SheetRow& r : sheet.rows) total += r.combinations;
    EXPECT_EQ(total, static_cast<long>(std::lround(sheet.hitFrequency * 8000)));
    // Symbol 2 shows on wheel 0's pay line at 3 of 20 stops: 900 of 8,000 lines start with it.
    EXPECT_EQ(sheet.rows[0].combinations + sheet.rows[1].combinations, 3 * 400);
    EXPECT_DOUBLE_EQ(sheet.jackpotProbability, 8.0 / 8000);
}

TEST(PaySheet, TheBuiltInTablesPayWhatThePublishedSheetSays) {
    // The machine's published figures: a change to a reel strip or a pay-table row, even by one
    // coin, shows here first.
    Simulator s(SimOptions{0});
    const PaySheet sheet = ComputePaySheet(s.Game().State());
    EXPECT_EQ(std::lround(sheet.totalReturn * 8000), 11880);  // 148.5 %
    EXPECT_EQ(std::lround(sheet.hitFrequency * 8000), 1624);  // 20.3 %
    EXPECT_EQ(std::lround(sheet.maniaSymbolProbability * (8000 - 8)), 2160);
    EXPECT_NEAR(sheet.payStdDev, 6.2366, 5e-5);
}

TEST(PaySheet, ASeededSimulationOfFreeSpinsAgreesWithTheExactSheet) {
    SimOptions options;
    options.spins = 300000;
    options.seed = 20261222;
    options.holds = Holds::Never;
    options.drawing = false;
    Simulator s(options);
    const PaySheet sheet = ComputePaySheet(s.Game().State());
    const SimResult r = s.Run();
    ASSERT_EQ(r.spins, options.spins);
    ASSERT_EQ(r.freeSpins, options.spins);
    const double n = static_cast<double>(r.spins);

    // The pay chart's return (Mania prizes aside), within four standard errors.
    const double meanPay = static_cast<double>(r.basePaid) / n;
    EXPECT_NEAR(meanPay, sheet.totalReturn, 4 * sheet.payStdDev / std::sqrt(n));

    auto within = [&](double observed, double p, const char* what) {
        EXPECT_NEAR(observed / n, p, 4 * std::sqrt(p * (1 - p) / n)) << what;
    };
    within(static_cast<double>(r.baseHits), sheet.hitFrequency, "hit frequency");
    for (size_t k = 0; k < 12; ++k)
        within(static_cast<double>(r.categories[k]), sheet.categoryProbability[k],
               ("category " + std::to_string(k)).c_str());
}

// The figures of a run, without the speed it ran at.
std::string Figures(SimResult r) {
    r.spinsPerSecond = r.spinsPerCpuSecond = 0;
    return ResultJson(r);
}

TEST(PaySheet, StreamsOnThreadsGiveTheSameFiguresForTheSameSeedAndNumberOfJobs) {
    SimOptions options;
    options.spins = 40001;
    options.seed = 77;
    options.holds = Holds::Pairs;
    EXPECT_EQ(Figures(RunJobs(options, 1)), Figures(Simulator(options).Run()))
        << "one job is the simulator itself";
    for (int jobs : {2, 3}) {
        const SimResult a = RunJobs(options, jobs);
        EXPECT_EQ(a.spins, options.spins) << "every spin is played once";
        EXPECT_EQ(Figures(a), Figures(RunJobs(options, jobs))) << jobs << " jobs";
        EXPECT_NE(Figures(a), Figures(RunJobs(options, 1))) << "the streams are not one stream";
    }
}

}  // namespace
}  // namespace tumblor::sim
