// The simulator plays one game whether it draws or not: the same seed gives the same figures,
// line for line, the game time of a spin among them.
#include <gtest/gtest.h>

#include <string>

#include "tools/sim/Simulator.h"

namespace tumblor::sim {
namespace {

// Every figure of a run but the speed it ran at, as the simulator prints them.
std::string Figures(SimResult r) {
    r.spinsPerSecond = r.spinsPerCpuSecond = 0;
    return FormatResult(r);
}

struct Case {
    const char* what;
    long spins;
    std::uint64_t seed;
    Holds holds;
    bool noMania;
};

TEST(DrawnAndUnseen, TheSameSeedPlaysTheSameGameWithDrawingOnAndOff) {
    const Case cases[] = {
        // The best holds bring a jackpot every few hundred spins: Mania periods, their lamp
        // wheels and their ends by the clock all come into it.
        {"the best holds with Mania", 2500, 7, Holds::Optimal, false},
        {"random holds with Mania", 600, 11, Holds::Random, false},
        {"the pair rule, every Mania period run out", 600, 3, Holds::Pairs, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimOptions options;
        options.spins = c.spins;
        options.seed = c.seed;
        options.holds = c.holds;
        options.noMania = c.noMania;
        options.drawing = true;
        const SimResult drawn = Simulator(options).Run();
        options.drawing = false;
        const SimResult unseen = Simulator(options).Run();
        ASSERT_EQ(drawn.spins, c.spins);
        EXPECT_EQ(Figures(drawn), Figures(unseen));
        EXPECT_EQ(drawn.gameMsPerSpin, unseen.gameMsPerSpin);
        if (!c.noMania && c.holds == Holds::Optimal) {
            EXPECT_GT(drawn.maniaPeriods, 2) << "a game with Mania in it";
            EXPECT_GT(drawn.maniaHits, 10);
        }
    }
}

}  // namespace
}  // namespace tumblor::sim
