// The base game as a decision process, solved by relative value iteration and policy iteration.
#include "scoring/HoldStrategy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <map>

#include "scoring/Judge.h"
#include "spine/Holds.h"

namespace tumblor {

namespace {

constexpr size_t kStops = kStopsCount;
// Holds whose worths differ by less than this count as equally good.
constexpr double kTie = 1e-9;
// Among equally good holds: none, then one wheel, then two, each from the left.
constexpr std::array<WheelSet, kHoldChoices> kPreference = {0, 1, 2, 4, 3, 5, 6};
// Far more than any strategy of this machine needs: each step shrinks the bounds' width by more
// than half.
constexpr int kMostSteps = 10000;
constexpr int kMostImprovements = 100;
// Each step moves the values this part of the way to the next ones. A held spin is always
// followed by a free one, so the plain step (the whole way) overshoots by turns between the two
// kinds of state; a shorter step damps that swing and needs a third fewer steps. The bounds on
// the gain hold for any part of the way.
constexpr double kStepPart = 0.85;
constexpr double kNineteenth = 1.0 / 19;

// --- One wheel's draw ---

// The arrays over all stops are 400 rows of the 20 stops of the right wheel, the row of left stop
// s0 and middle stop s1 at 20 (20 s0 + s1). A doubled copy of such an array (rows of 40, each row
// twice) reads a row turned round by k as the 20 places from k on.
constexpr std::ptrdiff_t kDoubled = 40;
constexpr std::ptrdiff_t kRow = 20;  // one row of the table: the right wheel's 20 stops

inline int Mod20(int v) {
    return (v % 20 + 20) % 20;
}

// dst: rows rows of 20 doubled.
void Double(const double* src, int rows, double* dst) {
    for (int r = 0; r < rows; ++r, src += 20, dst += kDoubled) {
        std::memcpy(dst, src, 20 * sizeof(double));
        std::memcpy(dst + 20, src, 20 * sizeof(double));
    }
}
inline void Add20(double* __restrict dst, const double* __restrict src) {
    for (int j = 0; j < 20; ++j) dst[j] += src[j];
}
// dst = (a - b) / 19.
inline void DifferenceOver19(double* __restrict dst, const double* __restrict a,
                             const double* __restrict b) {
    for (int j = 0; j < 20; ++j) dst[j] = (a[j] - b[j]) * kNineteenth;
}

// One moving wheel's draw: the wheels of the set (bit w, wheel w) all step together by the same
// count, 8 .. 26. out(s) = the average of in(s + k e) over the 19 counts k, e the set's
// direction; forward, the average of in(s - k e): where the chances go rather than where the
// worth comes from.
//
// The counts reach every place of a cycle of 20 but the one 7 (that is 27) ahead, each once; the
// average is the cycle's sum without that place, over 19. The sum of each cycle is taken once,
// for the cycle's start, where the set's first wheel stands at 0.
void Step(int set, bool forward, const double* in, double* out) {
    const int a1 = set >> 1 & 1, a2 = set >> 2 & 1;
    const int m = forward ? 13 : 7;  // the place the counts miss, ahead of s
    thread_local std::vector<double> twice(2 * kStops);
    double* doubled = twice.data();  // in, doubled
    Double(in, 400, doubled);
    auto turned = [&](int s0, int s1, int k) { return doubled + (s0 * 20 + s1) * kDoubled + k; };
    double sums[400];
    double sumsDoubled[400 * 2];
    if (set & 1) {
        // The left wheel steps: the cycle through (s0, s1, s2) starts at
        // (0, s1 - s0 a1, s2 - s0 a2).
        std::fill(sums, sums + 400, 0.0);
        for (int t = 0; t < 20; ++t)
            for (int x1 = 0; x1 < 20; ++x1)
                Add20(sums + x1 * kRow, turned(t, Mod20(x1 + t * a1), Mod20(t * a2)));
        Double(sums, 20, sumsDoubled);
        for (int s0 = 0; s0 < 20; ++s0)
            for (int s1 = 0; s1 < 20; ++s1)
                DifferenceOver19(out + (s0 * 20 + s1) * kRow,
                                 sumsDoubled + Mod20(s1 - s0 * a1) * kDoubled + Mod20(-s0 * a2),
                                 turned(Mod20(s0 + m), Mod20(s1 + m * a1), Mod20(m * a2)));
    } else if (a1) {
        // The middle wheel steps, the right one with it or not: each left stop by itself.
        for (int s0 = 0; s0 < 20; ++s0) {
            std::fill(sums, sums + 20, 0.0);
            for (int t = 0; t < 20; ++t) Add20(sums, turned(s0, t, Mod20(t * a2)));
            Double(sums, 1, sumsDoubled);
            for (int s1 = 0; s1 < 20; ++s1)
                DifferenceOver19(out + (s0 * 20 + s1) * kRow, sumsDoubled + Mod20(-s1 * a2),
                                 turned(s0, Mod20(s1 + m), Mod20(m * a2)));
        }
    } else {
        // The right wheel alone: every row is a cycle.
        for (int r = 0; r < 400; ++r) {
            const double* i = in + r * kRow;
            double sum = 0;
            for (int j = 0; j < 20; ++j) sum += i[j];
            double* o = out + r * kRow;
            const double* ahead = doubled + r * kDoubled + m;
            for (int j = 0; j < 20; ++j) o[j] = (sum - ahead[j]) * kNineteenth;
        }
    }
}

// --- The strategy ---

// The best hold without these wheels; worth[kStops * h] is the worth of holding h.
inline WheelSet BestOf(const double* worth, WheelSet locked) {
    double most = worth[0];
    for (WheelSet h = 1; h < kHoldChoices; ++h)
        if ((h & locked) == 0) most = std::max(most, worth[kStops * h]);
    for (WheelSet h : kPreference)
        if ((h & locked) == 0 && worth[kStops * h] >= most - kTie) return h;
    return 0;
}

StateRewards PayRewards(const HoldModel& model) {
    StateRewards r{std::vector<double>(kStops), std::vector<double>(kStops)};
    for (int s = 0; s < kStopsCount; ++s)
        r.afterFree[static_cast<size_t>(s)] = r.afterHeld[static_cast<size_t>(s)] =
            model.Pay(s) - 1.0;
    return r;
}

// The bounds on the gain from values h and the next values Th: the least and the most of Th - h.
// After a held spin the next spin is free: Th there is the worth of holding nothing.
void Bounds(const std::vector<double>& nextFree, const std::vector<double>& choice,
            const HoldSolution& sol, double& lower, double& upper) {
    lower = std::numeric_limits<double>::infinity();
    upper = -lower;
    for (size_t i = 0; i < kStops; ++i) {
        const double dFree = nextFree[i] - sol.afterFree[i];
        const double dHeld = choice[i] - sol.afterHeld[i];
        lower = std::min(lower, std::min(dFree, dHeld));
        upper = std::max(upper, std::max(dFree, dHeld));
    }
}

// The next values Th after a free spin, from the worths of every choice: the plan's hold, or the
// best allowed one.
void NextAfterFree(const HoldModel& model, const HoldPlan* plan, const std::vector<double>& choice,
                   std::vector<double>& nextFree) {
    const double* __restrict worth = choice.data();
    double* __restrict next = nextFree.data();
    if (plan) {
        for (size_t i = 0; i < kStops; ++i) next[i] = worth[kStops * (*plan)[i] + i];
        return;
    }
    // The best of all seven holds, then again where fewer are allowed.
    for (size_t i = 0; i < kStops; ++i) {
        double most = worth[i];
        for (size_t h = 1; h < kHoldChoices; ++h) {
            const double w = worth[kStops * h + i];
            most = w > most ? w : most;
        }
        next[i] = most;
    }
    for (int s : model.Restricted()) {
        const auto i = static_cast<size_t>(s);
        next[i] = worth[i];
        for (WheelSet h = 1; h < kHoldChoices; ++h)
            if (model.MayHold(s, h)) next[i] = std::max(next[i], worth[kStops * h + i]);
    }
}

// Relative value iteration: of the best strategy, or of a fixed one when plan is given.
HoldSolution Iterate(const HoldModel& model, const StateRewards& r, const HoldPlan* plan,
                     double width) {
    HoldSolution sol;
    sol.afterFree.assign(kStops, 0.0);
    sol.afterHeld.assign(kStops, 0.0);
    sol.choice.assign(kStops * kHoldChoices, 0.0);
    std::vector<double> nextFree(kStops);
    std::vector<double> wFree(r.afterFree), wHeld(r.afterHeld);  // reward + value of landing
    std::vector<double> newFree(kStops), newHeld(kStops);
    for (int step = 1; step <= kMostSteps; ++step) {
        model.ExpectEveryHold(wFree, wHeld, sol.choice);
        NextAfterFree(model, plan, sol.choice, nextFree);
        // The bounds, and the values for the next step, kept relative to the state after a free
        // spin at stops 0, 0, 0.
        const double* __restrict nextHeld = sol.choice.data();
        const double reference = nextFree[0] - sol.afterFree[0];
        double lower = std::numeric_limits<double>::infinity();
        double upper = -lower;
        for (size_t i = 0; i < kStops; ++i) {
            const double dFree = nextFree[i] - sol.afterFree[i];
            const double dHeld = nextHeld[i] - sol.afterHeld[i];
            lower = std::min(lower, std::min(dFree, dHeld));
            upper = std::max(upper, std::max(dFree, dHeld));
            newFree[i] = sol.afterFree[i] + kStepPart * (dFree - reference);
            newHeld[i] = sol.afterHeld[i] + kStepPart * (dHeld - reference);
            wFree[i] = r.afterFree[i] + newFree[i];
            wHeld[i] = r.afterHeld[i] + newHeld[i];
        }
        sol.lower = lower;
        sol.upper = upper;
        sol.steps = step;
        if (upper - lower < width) break;
        sol.afterFree.swap(newFree);
        sol.afterHeld.swap(newHeld);
    }
    sol.gain = (sol.lower + sol.upper) / 2;
    sol.plan = plan ? *plan : Improve(model, sol.choice);
    return sol;
}

}  // namespace

std::array<int16, kWheels> StopsAt(int index) {
    return {static_cast<int16>(index / 400), static_cast<int16>(index / 20 % 20),
            static_cast<int16>(index % 20)};
}

HoldModel::HoldModel(const TablesPart& tables)
    : pay_(kStops),
      won_(kStops),
      jackpot_(kStops),
      holdsAllowed_(kStops),
      locked_(kStops),
      choices_(kStops) {
    // The pay line is the middle row: two positions behind the symbol entering at the top.
    for (int w = 0; w < kWheels; ++w)
        for (int p = 0; p < 20; ++p)
            middle_[static_cast<size_t>(w)][static_cast<size_t>(p)] = tables.PayLineSymbol(w, p);
    // Each line the strips can show is judged once, by the game's own rules.
    std::map<std::array<int16, kWheels>, Judgement> judged;
    for (int s = 0; s < kStopsCount; ++s) {
        const auto i = static_cast<size_t>(s);
        const std::array<int16, kWheels> stop = StopsAt(s);
        std::array<int16, kWheels> symbols{};
        for (size_t w = 0; w < kWheels; ++w) symbols[w] = middle_[w][static_cast<size_t>(stop[w])];
        auto found = judged.find(symbols);
        if (found == judged.end())
            found = judged
                        .emplace(symbols,
                                 JudgeSymbols(tables, {symbols[0], symbols[1], symbols[2]}, false))
                        .first;
        const Judgement& j = found->second;
        pay_[i] = j.amount;
        won_[i] = j.won;
        jackpot_[i] = j.bigLamp == 2;
        // A win takes the holds away unless it marked its wheels and paid at most 5 coins.
        holdsAllowed_[i] = !(j.won && (!j.markedWin || j.amount > 5));
        WheelSet locked = 0;
        for (int w = 0; w < kWheels; ++w)
            if (j.winWheels[static_cast<size_t>(w)] != 0) locked |= static_cast<WheelSet>(1 << w);
        locked_[i] = locked;
        // Holds of at most two wheels, none of them locked, after a free spin that allows them.
        std::uint8_t choices = 1;
        if (holdsAllowed_[i])
            for (WheelSet h = 1; h < kHoldChoices; ++h)
                if ((h & locked) == 0) choices |= static_cast<std::uint8_t>(1 << h);
        choices_[i] = choices;
        if (choices != 0x7f) restricted_.push_back(s);
    }
}

std::string HoldModel::Line(int stops) const {
    const std::array<int16, kWheels> stop = StopsAt(stops);
    std::string line;
    for (size_t w = 0; w < kWheels; ++w) {
        if (w > 0) line += '-';
        line += std::to_string(middle_[w][static_cast<size_t>(stop[w])]);
    }
    return line;
}

void HoldModel::Apply(WheelSet held, bool forward, std::span<const double> in,
                      std::span<double> out) const {
    // Moving wheel p's count carries every moving wheel from p on. The draws are independent,
    // so a spin is one draw after another, in any order.
    const int moving = 7 & ~held;
    std::vector<double> a(in.begin(), in.end()), b(kStops);
    for (int p = 0; p < kWheels; ++p) {
        if (!(moving & (1 << p))) continue;
        Step(moving & ~((1 << p) - 1), forward, a.data(), b.data());
        a.swap(b);
    }
    std::copy(a.begin(), a.end(), out.begin());
}

void HoldModel::Expect(WheelSet held, std::span<const double> f, std::span<double> out) const {
    Apply(held, false, f, out);
}

void HoldModel::Spread(WheelSet held, std::span<const double> before,
                       std::span<double> after) const {
    Apply(held, true, before, after);
}

void HoldModel::ExpectEveryHold(std::span<const double> afterFree,
                                std::span<const double> afterHeld, std::span<double> worth) const {
    // Draws that several holds share are taken once: the right wheel's alone (holding the left,
    // the middle or both of them) and the middle wheel's alone (holding the right, or the left
    // and the right).
    auto into = [&](WheelSet h) { return worth.data() + kStops * h; };
    thread_local std::vector<double> between(kStops);
    Step(4, false, afterFree.data(), into(3));
    Step(6, false, into(3), between.data());
    Step(7, false, between.data(), into(0));
    Step(4, false, afterHeld.data(), into(3));
    Step(6, false, into(3), into(1));
    Step(5, false, into(3), into(2));
    Step(2, false, afterHeld.data(), into(5));
    Step(3, false, into(5), into(4));
    Step(1, false, afterHeld.data(), into(6));
}

WheelSet BestChoice(const std::vector<double>& choice, int stops, WheelSet locked) {
    return BestOf(choice.data() + stops, locked);
}

HoldPlan Improve(const HoldModel& model, const std::vector<double>& choice) {
    HoldPlan plan(kStops, 0);
    for (int s = 0; s < kStopsCount; ++s)
        if (model.HoldsAllowed(s))
            plan[static_cast<size_t>(s)] = BestChoice(choice, s, model.Locked(s));
    return plan;
}

HoldSolution SolveByValueIteration(const HoldModel& model, double width) {
    return Iterate(model, PayRewards(model), nullptr, width);
}

HoldSolution SolveByPolicyIteration(const HoldModel& model, double width) {
    const StateRewards rewards = PayRewards(model);
    HoldPlan plan(kStops, 0);  // never holding
    HoldSolution sol;
    int steps = 0;
    for (int round = 1; round <= kMostImprovements; ++round) {
        sol = Iterate(model, rewards, &plan, width / 10);
        steps += sol.steps;
        sol.improvements = round;
        HoldPlan better = Improve(model, sol.choice);
        if (better == plan) break;
        plan = std::move(better);
    }
    sol.steps = steps;
    // The bounds of the best strategy's step at the values found.
    std::vector<double> nextFree(kStops);
    NextAfterFree(model, nullptr, sol.choice, nextFree);
    Bounds(nextFree, sol.choice, sol, sol.lower, sol.upper);
    sol.gain = (sol.lower + sol.upper) / 2;
    return sol;
}

HoldSolution EvaluatePlan(const HoldModel& model, const HoldPlan& plan, double width) {
    return Iterate(model, PayRewards(model), &plan, width);
}

HoldSolution EvaluatePlan(const HoldModel& model, const HoldPlan& plan, const StateRewards& rewards,
                          double width) {
    return Iterate(model, rewards, &plan, width);
}

StateChances LongRunChances(const HoldModel& model, const HoldPlan& plan) {
    StateChances c{std::vector<double>(kStops, 1.0 / kStops), std::vector<double>(kStops, 0.0)};
    std::vector<double> before(kStops), after(kStops), nextFree(kStops), nextHeld(kStops);
    for (int step = 0; step < kMostSteps; ++step) {
        // Free spins start after a held spin and wherever the plan holds nothing.
        for (size_t i = 0; i < kStops; ++i)
            before[i] = c.afterHeld[i] + (plan[i] == 0 ? c.afterFree[i] : 0.0);
        model.Spread(0, before, nextFree);
        std::fill(nextHeld.begin(), nextHeld.end(), 0.0);
        for (WheelSet h = 1; h < kHoldChoices; ++h) {
            bool any = false;
            for (size_t i = 0; i < kStops; ++i) {
                before[i] = plan[i] == h ? c.afterFree[i] : 0.0;
                any = any || before[i] > 0;
            }
            if (!any) continue;
            model.Spread(h, before, after);
            for (size_t i = 0; i < kStops; ++i) nextHeld[i] += after[i];
        }
        double change = 0;
        for (size_t i = 0; i < kStops; ++i)
            change +=
                std::abs(nextFree[i] - c.afterFree[i]) + std::abs(nextHeld[i] - c.afterHeld[i]);
        c.afterFree.swap(nextFree);
        c.afterHeld.swap(nextHeld);
        if (change < 1e-15) break;
    }
    return c;
}

HoldStrategy::HoldStrategy(const TablesPart& tables)
    : model_(tables), solution_(SolveByValueIteration(model_)) {}

WheelSet HoldStrategy::BestHolds(const Parts& machine) const {
    const auto& [holds, credits, wheels, win] = machine;
    if (!HoldsOpen(holds, credits)) return 0;
    for (int16 stop : wheels.Stop)
        if (stop < 0 || stop > 19) return 0;
    WheelSet locked = 0;
    for (int w = 0; w < kWheels; ++w)
        if (win.WinWheels[static_cast<size_t>(w)] != 0) locked |= static_cast<WheelSet>(1 << w);
    return BestChoice(solution_.choice, StopsIndex(wheels.Stop[0], wheels.Stop[1], wheels.Stop[2]),
                      locked);
}

}  // namespace tumblor
