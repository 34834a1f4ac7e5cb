// What a hold strategy earns in the base game, exactly: over the long-run chances of every state
// of the machine between spins, no sampling.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "scoring/HoldStrategy.h"
#include "spine/Machine.h"

namespace tumblor::sim {

// The simple player's rule of the simulator's --holds pairs, after a spin that allows holds:
// when the left and middle wheels show the same symbol and a pay-table row starts with that
// pair, hold those two; otherwise, when the left and right wheels show the same symbol and a row
// has it on both, hold those two; otherwise hold nothing. A locked wheel is not held.
WheelSet PairRuleHolds(const Machine& tables, const std::string& line);
HoldPlan PairRulePlan(const Machine& tables, const HoldModel& model);

// A figure of play with the standard deviation that the mean of n sampled spins has, times the
// square root of n: neighbouring spins are not independent (a held spin starts where the last
// one stopped), so this is more than one spin's own.
struct LongRunFigure {
    double mean = 0;
    double sampleDeviation = 0;
};

struct HoldFigures {
    std::string holds;  // optimal, never or pairs
    LongRunFigure pay;  // coins paid per coin played: the return
    LongRunFigure hits;
    LongRunFigure jackpots;
    LongRunFigure heldSpins;  // share of spins that are held
    double holdsAllowed = 0;  // share of spins before which holds are allowed
    double holdsOne = 0;      // share of spins before which the strategy holds one wheel
    double holdsTwo = 0;      // ... two wheels
    // The largest single gain of the strategy's hold over holding nothing, in coins (the
    // difference of the relative worths, the strategy played on afterwards).
    bool anyHold = false;
    double largestGain = 0;
    WheelSet largestGainHeld = 0;
    std::string largestGainLine;
    std::array<int16, 3> largestGainStops{};
    // How the values were found: the strategy's own evaluation, and for the optimal strategy
    // relative value iteration checked by policy iteration.
    double width = 0;  // of the bounds on the gain
    int steps = 0;
    bool solved = false;  // the optimal strategy
    double valueIterationGain = 0, valueIterationWidth = 0, valueIterationMs = 0;
    int valueIterationSteps = 0;
    double policyIterationGain = 0, policyIterationWidth = 0, policyIterationMs = 0;
    int policyIterationSteps = 0, policyIterationRounds = 0;
    int plansDiffer = 0;  // stops at which the two methods hold differently
};

// holds: "optimal" (by value iteration, checked by policy iteration), "never" or "pairs".
HoldFigures ComputeHoldFigures(const Machine& tables, const std::string& holds);
// The figures of any strategy.
HoldFigures FiguresOfPlan(const HoldModel& model, const HoldPlan& plan);

// The figures of one strategy or more side by side; as JSON the first strategy's figures, each
// further strategy's as an object under its name.
std::string FormatHoldFigures(const std::vector<HoldFigures>& strategies);
std::string HoldFiguresJson(const std::vector<HoldFigures>& strategies);

}  // namespace tumblor::sim
