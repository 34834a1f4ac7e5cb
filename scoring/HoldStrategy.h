// The best holds of the machine, computed exactly.
//
// The wheels never jump to a fresh place: a moving wheel advances from where it stands by the sum
// of the step counts (8 .. 26, all equally likely) of the moving wheels up to and including it. So
// where the wheels stand, and which of them are held, decide the chances of the next line, and
// holding well is a question with one exact answer.
//
// The question as an average-reward Markov decision process. The state after a spin is what the
// rules keep for what follows: the three stops, and whether the spin was free or held. Everything
// else the next decision depends on follows from these two: the line the stops show, what it won,
// whether that left holds allowed (only a free spin allows them, and a win from the pay table
// takes them away again) and which buttons its win locked (the wheels of the two cherry rules).
// Before a spin with holds allowed the player holds any unlocked set of at most two wheels, or
// none; otherwise the spin is free. The reward of a spin is the pay of its line minus the coin
// played. The player always has credits to spare (the last credit's lock never applies), and the
// Mania period is left out: the model is the base game, 16,000 states.
//
// Relative value iteration and policy iteration each solve it to a width of the bounds on the
// gain (the long-run reward per spin) far under a billionth of a coin; the two agree.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "spine/Holds.h"
#include "spine/Machine.h"

namespace tumblor {

// A set of wheels, bit w for wheel w (1 the left wheel, 2 the middle, 4 the right); 0 is none.
using WheelSet = std::uint8_t;
inline constexpr int kHoldChoices = 7;  // 0 .. 6: every set of at most two wheels
// Those are the sets a player may hold: every set but all of the wheels (the third-hold rule).
static_assert(kHoldChoices == (1 << kWheels) - 1 && kMostHeld == kWheels - 1);

// The 8,000 combinations of stops, numbered Stop(0) * 400 + Stop(1) * 20 + Stop(2).
inline constexpr int kStopsCount = 8000;
constexpr int StopsIndex(int stop0, int stop1, int stop2) {
    return (stop0 * 20 + stop1) * 20 + stop2;
}
std::array<int16, kWheels> StopsAt(int index);

// The base game as the decision process: what each combination of stops pays and leaves behind,
// and where a spin takes the wheels.
class HoldModel {
  public:
    // From the game tables that BuildGameTables fills, the lines judged by the game's own rules.
    explicit HoldModel(const TablesPart& tables);

    // The pay line the stops show ("9-10-12"), and what it wins before any Mania prize.
    std::string Line(int stops) const;
    int Pay(int stops) const { return pay_[static_cast<size_t>(stops)]; }
    bool Won(int stops) const { return won_[static_cast<size_t>(stops)] != 0; }
    bool Jackpot(int stops) const { return jackpot_[static_cast<size_t>(stops)] != 0; }
    // After a free spin that stops here: whether holds are allowed before the next spin (after a
    // held spin they never are), and the wheels of the marked win, whose buttons stay locked.
    bool HoldsAllowed(int stops) const { return holdsAllowed_[static_cast<size_t>(stops)] != 0; }
    WheelSet Locked(int stops) const { return locked_[static_cast<size_t>(stops)]; }
    // Whether the player may choose this hold after a free spin that stopped here (0 always).
    bool MayHold(int stops, WheelSet held) const {
        return held < kHoldChoices && (choices_[static_cast<size_t>(stops)] >> held & 1) != 0;
    }
    // The stops after which fewer than all seven holds are allowed.
    const std::vector<int>& Restricted() const { return restricted_; }

    // The kernel of a spin with these wheels held (0: a free spin), as two operators over all
    // combinations of stops. Expect: out[s] = the expectation of f over the stops the spin leads
    // to from s. Spread: after = the chances of the stops after the spin, from those before it.
    void Expect(WheelSet held, std::span<const double> f, std::span<double> out) const;
    void Spread(WheelSet held, std::span<const double> before, std::span<double> after) const;
    // Expect for every hold at once, sharing the work: worth[8000 h + s] = the expectation from
    // stops s, holding h, of afterFree (a free spin, h = 0) or afterHeld (a held spin).
    void ExpectEveryHold(std::span<const double> afterFree, std::span<const double> afterHeld,
                         std::span<double> worth) const;

  private:
    void Apply(WheelSet held, bool forward, std::span<const double> in,
               std::span<double> out) const;

    std::array<std::array<int16, kStripLength>, kWheels>
        middle_{};  // [w][stop]: the symbol on the pay line
    std::vector<int16> pay_;
    std::vector<std::uint8_t> won_, jackpot_, holdsAllowed_;
    std::vector<WheelSet> locked_;
    std::vector<std::uint8_t> choices_;  // bit h: holding h is allowed
    std::vector<int> restricted_;
};

// A strategy: for each combination of stops, what to hold after a free spin that stopped there
// (0 where holds are not allowed). After a held spin the next spin is always free.
using HoldPlan = std::vector<WheelSet>;

// What a strategy, or the best one, is worth.
struct HoldSolution {
    double gain = 0;   // long-run reward per spin: pay minus the coin played
    double lower = 0;  // bounds on the gain from the last step; upper - lower is the width
    double upper = 0;
    int steps = 0;         // steps of the Bellman operator, all policy evaluations included
    int improvements = 0;  // policy iteration: policies evaluated
    // Relative values of the states after a free spin and after a held spin, by stops.
    std::vector<double> afterFree, afterHeld;
    // choice[8000 h + s]: the relative worth of holding h before the next spin at stops s, for
    // every h (also where the base game allows no such hold; the Mania period can lock other
    // wheels). The strategy's choices are among the allowed ones.
    std::vector<double> choice;
    HoldPlan plan;
};

// The rewards of arriving in each state, for the figures of a strategy other than its pay.
struct StateRewards {
    std::vector<double> afterFree, afterHeld;  // by stops
};

// The best strategy, by relative value iteration or by policy iteration (from never holding).
HoldSolution SolveByValueIteration(const HoldModel& model, double width = 1e-11);
HoldSolution SolveByPolicyIteration(const HoldModel& model, double width = 1e-11);
// What a fixed strategy earns, with the pay (minus the coin) as its reward or another reward.
HoldSolution EvaluatePlan(const HoldModel& model, const HoldPlan& plan, double width = 1e-12);
HoldSolution EvaluatePlan(const HoldModel& model, const HoldPlan& plan, const StateRewards& rewards,
                          double width = 1e-12);
// The greedy strategy of relative worths: the best allowed hold at every stops. Where holds tie
// within a billionth of a coin the one with fewer wheels wins, then the lower set.
HoldPlan Improve(const HoldModel& model, const std::vector<double>& choice);
// The best allowed hold at one combination of stops with these wheels locked.
WheelSet BestChoice(const std::vector<double>& choice, int stops, WheelSet locked);

// How often a strategy's play is in each state in the long run (the chances sum to 1).
struct StateChances {
    std::vector<double> afterFree, afterHeld;
};
StateChances LongRunChances(const HoldModel& model, const HoldPlan& plan);

// The best holds for the machine as it stands, ready for the hint beside the hold buttons.
class HoldStrategy {
  public:
    // Solves the base game (a few milliseconds).
    explicit HoldStrategy(const TablesPart& tables);

    // The wheels the best strategy holds before the next spin of this machine: none unless holds
    // are allowed and a credit is in, and never a wheel of the last marked win (during a Mania
    // period its symbols lock wheels too). What the player holds already makes no difference:
    // the answer is for the machine as the last spin left it.
    // The parts of the machine the answer reads.
    struct Parts {
        const HoldsPart& holds;
        const CreditsPart& credits;
        const WheelsPart& wheels;
        const WinPart& win;
        Parts(const Machine& m) : holds(m), credits(m), wheels(m), win(m) {}
        Parts(const HoldsPart& h, const CreditsPart& c, const WheelsPart& s, const WinPart& w)
            : holds(h), credits(c), wheels(s), win(w) {}
    };
    WheelSet BestHolds(const Parts& machine) const;

    const HoldModel& Model() const { return model_; }
    const HoldSolution& Solution() const { return solution_; }

  private:
    HoldModel model_;
    HoldSolution solution_;
};

}  // namespace tumblor
