// The best holds: the model against the game's own spins, the two solvers against each other,
// and the answer the hint reads for the machine as it stands.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <random>

#include "scoring/HoldStrategy.h"
#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using headless::ScriptedRandom;
using testing::Harness;

// The width of the bounds on the gain the solvers must reach, in coins.
constexpr double kBillionth = 1e-9;

std::array<int16, 3> Add(const std::array<int16, 3>& s, int d0, int d1, int d2) {
    return {static_cast<int16>((s[0] + d0 + 40) % 20), static_cast<int16>((s[1] + d1 + 40) % 20),
            static_cast<int16>((s[2] + d2 + 40) % 20)};
}

int IndexOf(const std::array<int16, 3>& s) {
    return StopsIndex(s[0], s[1], s[2]);
}

// A started game with ten credits (or one), its surfaces gone so that the spins run at full
// speed: with nothing to draw on, every copy returns at once and the logic goes step by step as
// ever.
struct PlayHarness : Harness {
    explicit PlayHarness(bool oneCoin = false) {
        StartGame();
        DropOnSlot(oneCoin ? 1 : 2);
        if (!oneCoin) DropOnSlot(2);
        seam().ScreenDC = Surface();
        seam().BufferDC = Surface();
        m().Speed = 0;
    }
    void PressHold(int w) { Press(1, 100 + 44 * w, 185); }
    void Hold(WheelSet h) {
        for (int w = 0; w < 3; ++w)
            if (h & (1 << w)) PressHold(w);
    }
    // A lever pull whose moving wheels draw these step counts (7 .. 25), in wheel order.
    void PullWith(const std::vector<int>& steps) {
        for (int s : steps) random.script.push_back(ScriptedRandom::ForSteps(s));
        PullLever();
        sound.calls.clear();
        random.seeds.clear();
        windowing.pointers.clear();
    }
    // Brings the wheels to these stops by a free spin (every wheel drawing 7: advances of 8, 16
    // and 24), the game judging the line as ever.
    void FreeSpinTo(const std::array<int16, 3>& stops) {
        m().Stop = Add(stops, -8, -16, -24);
        PullWith({7, 7, 7});
    }
    bool HeldIs(WheelSet h) {
        for (int w = 0; w < 3; ++w)
            if ((m().Held[static_cast<size_t>(w)] != 0) != ((h >> w & 1) != 0)) return false;
        return m().HeldCount == std::popcount(static_cast<unsigned>(h));
    }
};

// The game tables, built by the game's own load sequence.
const Machine& Tables() {
    static const Machine tables = [] {
        Harness h;
        h.StartGame();
        return h.m();
    }();
    return tables;
}
const HoldModel& Model() {
    static const HoldModel model(Tables());
    return model;
}
const HoldSolution& ByValues() {
    static const HoldSolution s = SolveByValueIteration(Model());
    return s;
}
const HoldSolution& ByPolicies() {
    static const HoldSolution s = SolveByPolicyIteration(Model());
    return s;
}

int FirstStops(const std::function<bool(int)>& fits) {
    for (int s = 0; s < kStopsCount; ++s)
        if (fits(s)) return s;
    return -1;
}

// The states the kernel is checked from, each reached by the game's own spins.
struct StartState {
    const char* name;
    bool afterHeld;  // reached by a held spin (holding the left wheel)
    int choices;     // the holds the player may choose there, none among them
    std::function<bool(const HoldModel&, int)> fits;
};

const StartState kStarts[] = {
    {"NothingWonAfterAFreeSpin", false, 7,
     [](const HoldModel& m, int s) { return !m.Won(s) && m.Line(s).starts_with("9-9-"); }},
    {"CherriesOnTheLeft", false, 4,
     [](const HoldModel& m, int s) { return m.Won(s) && m.Locked(s) == 1; }},
    {"CherriesOnTheLeftAndMiddle", false, 2,
     [](const HoldModel& m, int s) { return m.Won(s) && m.Locked(s) == 3; }},
    {"APayTableWin", false, 1, [](const HoldModel& m, int s) { return m.Pay(s) >= 10; }},
    {"AfterAHeldSpin", true, 1,
     [](const HoldModel& m, int s) {
         const int before = IndexOf(Add(StopsAt(s), 0, -8, -16));
         return !m.Won(s) && m.MayHold(before, 1);
     }},
};

class HoldKernel : public ::testing::TestWithParam<StartState> {};

// From each start state, every hold the player can choose with the hold buttons, spun with every
// draw of step counts through the lever: the model's chances of the next stops are the game's,
// and so is the state each spin leaves (its line, pay, the holds it allows and the locks).
TEST_P(HoldKernel, EqualsTheGamesOwnSpinsForEveryHoldChoice) {
    const StartState& start = GetParam();
    const HoldModel& model = Model();
    const int target = FirstStops([&](int s) { return start.fits(model, s); });
    ASSERT_GE(target, 0);

    PlayHarness h;
    const std::array<int16, 3> stops = StopsAt(target);
    if (start.afterHeld) {
        h.FreeSpinTo(Add(stops, 0, -8, -16));
        h.PressHold(0);
        h.PullWith({7, 7});  // the middle wheel 8 steps, the right 8 + 8
    } else {
        h.FreeSpinTo(stops);
    }
    ASSERT_EQ(h.m().Stop, stops);
    ASSERT_EQ(h.m().LineText, model.Line(target));
    const Machine saved = h.m();

    // The state as the model describes it.
    const bool allowed = !start.afterHeld && model.HoldsAllowed(target);
    EXPECT_EQ(saved.HoldAllowed, allowed);
    for (int w = 0; w < 3; ++w)
        EXPECT_EQ(saved.HoldLock[static_cast<size_t>(w)] != 0,
                  !allowed || (model.Locked(target) >> w & 1) != 0)
            << "wheel " << w;

    std::mt19937_64 rng(target);
    std::uniform_real_distribution<double> any(-50, 50);
    std::vector<double> f(kStopsCount), g(kStopsCount);
    for (int i = 0; i < kStopsCount; ++i) f[i] = any(rng), g[i] = any(rng);
    std::vector<double> worth(static_cast<size_t>(kStopsCount) * kHoldChoices);
    model.ExpectEveryHold(f, g, worth);

    int choicesTried = 0;
    for (WheelSet held = 0; held < 8; ++held) {
        SCOPED_TRACE("holding " + std::to_string(held));
        h.m() = saved;
        h.Hold(held);
        const bool mayHold = held == 0 || (!start.afterHeld && model.MayHold(target, held));
        ASSERT_EQ(h.HeldIs(held), mayHold);
        if (!mayHold) continue;
        ++choicesTried;

        // Every draw of the moving wheels, each as likely as the next.
        std::vector<int> moving;
        for (int w = 0; w < 3; ++w)
            if (!(held & (1 << w))) moving.push_back(w);
        const int draws = static_cast<int>(std::pow(19, moving.size()));
        std::vector<double> seen(kStopsCount, 0.0);
        double meanF = 0;
        for (int d = 0; d < draws; ++d) {
            std::vector<int> steps;
            for (int k = d, i = 0; i < static_cast<int>(moving.size()); ++i, k /= 19)
                steps.push_back(7 + k % 19);
            h.m() = saved;
            h.Hold(held);
            h.PullWith(steps);
            const Machine& m = h.m();
            const int next = IndexOf(m.Stop);
            seen[static_cast<size_t>(next)] += 1.0 / draws;
            meanF += (held == 0 ? f : g)[static_cast<size_t>(next)] / draws;

            // What the spin leaves is the model's state after a free or a held spin there.
            const bool nextAllowed = held == 0 && model.HoldsAllowed(next);
            ASSERT_EQ(m.LineText, model.Line(next));
            ASSERT_EQ(m.WinAmount, model.Pay(next)) << m.LineText;
            ASSERT_EQ(m.HoldAllowed, nextAllowed) << m.LineText;
            for (int w = 0; w < 3; ++w)
                ASSERT_EQ(m.HoldLock[static_cast<size_t>(w)] != 0,
                          !nextAllowed || (model.Locked(next) >> w & 1) != 0)
                    << m.LineText << " wheel " << w;
        }

        std::vector<double> from(kStopsCount, 0.0), spread(kStopsCount);
        from[static_cast<size_t>(target)] = 1;
        model.Spread(held, from, spread);
        double most = 0;
        for (int s = 0; s < kStopsCount; ++s)
            most = std::max(
                most, std::abs(spread[static_cast<size_t>(s)] - seen[static_cast<size_t>(s)]));
        EXPECT_LT(most, 1e-15);

        std::vector<double> expect(kStopsCount);
        model.Expect(held, held == 0 ? f : g, expect);
        EXPECT_NEAR(expect[static_cast<size_t>(target)], meanF, 1e-12);
        EXPECT_NEAR(worth[static_cast<size_t>(kStopsCount) * held + static_cast<size_t>(target)],
                    meanF, 1e-12);
    }
    EXPECT_EQ(choicesTried, start.choices);
}

INSTANTIATE_TEST_SUITE_P(FromEachKindOfState, HoldKernel, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HoldStrategy, ValueIterationAndPolicyIterationAgree) {
    const HoldSolution& v = ByValues();
    const HoldSolution& p = ByPolicies();
    EXPECT_LT(v.upper - v.lower, kBillionth);
    EXPECT_LT(p.upper - p.lower, kBillionth);
    // Both sets of bounds hold the one gain, and the two find the same holds everywhere.
    EXPECT_LE(std::max(v.lower, p.lower), std::min(v.upper, p.upper));
    EXPECT_NEAR(v.gain, p.gain, kBillionth);
    EXPECT_EQ(v.plan, p.plan);
    EXPECT_GT(p.improvements, 1);
    // Holding well pays: far above never holding's 148.5 % of the coin.
    EXPECT_GT(v.gain + 1, 2.6);
}

TEST(HoldStrategy, OneImprovementStepFromTheBestStrategyChangesNothing) {
    const HoldModel& model = Model();
    const HoldSolution& best = ByValues();
    // The strategy's own values, from evaluating it as a fixed plan.
    const HoldSolution own = EvaluatePlan(model, best.plan);
    EXPECT_LT(own.upper - own.lower, kBillionth);
    EXPECT_NEAR(own.gain, best.gain, kBillionth);
    EXPECT_EQ(Improve(model, own.choice), best.plan);
    // No allowed hold anywhere is worth more than the plan's.
    double most = -1;
    for (int s = 0; s < kStopsCount; ++s)
        for (WheelSet h = 0; h < kHoldChoices; ++h) {
            if (!model.MayHold(s, h)) continue;
            const auto at = [&](WheelSet c) {
                return own.choice[static_cast<size_t>(kStopsCount) * c + static_cast<size_t>(s)];
            };
            most = std::max(most, at(h) - at(best.plan[static_cast<size_t>(s)]));
        }
    EXPECT_LE(most, kBillionth);
}

TEST(HoldStrategy, NeverHoldingIsTheSpinWithoutHoldsOverEveryStopAlike) {
    const HoldModel& model = Model();
    const HoldPlan never(kStopsCount, 0);
    const HoldSolution v = EvaluatePlan(model, never);
    double mean = 0;
    for (int s = 0; s < kStopsCount; ++s) mean += model.Pay(s) / 8000.0;
    EXPECT_NEAR(v.gain + 1, mean, 1e-12);
    EXPECT_NEAR(mean, 11880 / 8000.0, 1e-12);
    const StateChances c = LongRunChances(model, never);
    for (int s = 0; s < kStopsCount; ++s) {
        EXPECT_NEAR(c.afterFree[static_cast<size_t>(s)], 1 / 8000.0, 1e-15);
        EXPECT_EQ(c.afterHeld[static_cast<size_t>(s)], 0);
    }
}

// The machine as the game leaves it after a free spin that stops where the best strategy holds
// two wheels.
TEST(HoldStrategy, TheHintReadsTheBestHoldsOffTheMachineAsItStands) {
    const HoldSolution& best = ByValues();
    const HoldStrategy strategy(Tables());
    EXPECT_EQ(strategy.Solution().plan, best.plan);
    const int target = FirstStops([&](int s) { return best.plan[static_cast<size_t>(s)] == 3; });
    ASSERT_GE(target, 0);

    PlayHarness h;
    h.FreeSpinTo(StopsAt(target));
    EXPECT_EQ(strategy.BestHolds(h.m()), 3) << h.m().LineText;
    // What the player holds already does not change the answer.
    h.PressHold(1);
    EXPECT_EQ(strategy.BestHolds(h.m()), 3);
    h.PressHold(1);

    // After the held spin, holds are not allowed.
    h.Hold(3);
    h.PullWith({7});
    EXPECT_FALSE(h.m().HoldAllowed);
    EXPECT_EQ(strategy.BestHolds(h.m()), 0);

    // With the last credit spent the buttons are locked and there is nothing to hold, until a
    // coin goes into the empty machine.
    PlayHarness last(true);
    last.FreeSpinTo(StopsAt(target));
    EXPECT_EQ(last.m().Credits, 0);
    EXPECT_EQ(strategy.BestHolds(last.m()), 0);
    last.DropOnSlot(1);
    EXPECT_EQ(strategy.BestHolds(last.m()), 3);
}

TEST(HoldStrategy, DuringManiaTheHintHoldsNoWheelTheMarkedWinLocked) {
    const HoldModel& model = Model();
    const HoldStrategy strategy(Tables());
    const HoldSolution& best = strategy.Solution();
    // A line that pays nothing but shows a Mania symbol (a seven, a bell, a triple gold bar) on a
    // wheel the best strategy would hold.
    const int target = FirstStops([&](int s) {
        const std::string line = model.Line(s);
        return !model.Won(s) && line.starts_with("9-") && (best.plan[static_cast<size_t>(s)] & 1);
    });
    ASSERT_GE(target, 0);

    PlayHarness h;
    h.seam().maniaPeriod.StartMania();
    h.FreeSpinTo(StopsAt(target));
    ASSERT_TRUE(h.m().HoldAllowed);
    ASSERT_EQ(h.m().WinWheels[0], 1) << h.m().LineText;
    const WheelSet hint = strategy.BestHolds(h.m());
    WheelSet locked = 0;
    for (int w = 0; w < 3; ++w)
        if (h.m().WinWheels[static_cast<size_t>(w)]) locked |= static_cast<WheelSet>(1 << w);
    EXPECT_EQ(hint & locked, 0);
    EXPECT_EQ(hint, BestChoice(best.choice, target, locked));
    // And the player can hold what it names.
    h.Hold(hint);
    EXPECT_TRUE(h.HeldIs(hint));
}

}  // namespace
}  // namespace tumblor
