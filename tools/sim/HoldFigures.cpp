// The exact figures of a hold strategy, from the long-run chances and the relative values.
#include "tools/sim/HoldFigures.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>

#include "scoring/Judge.h"

namespace tumblor::sim {

namespace {

// Turns a hold plan, one set of held wheels for each stop state, into long-run figures and prints
// them as text or JSON. ComputeHoldFigures builds the plan from a simple rule or from two solvers,
// and FiguresOfPlan weighs rewards such as pay and hits by the long-run chance of each state. A
// state counts twice, once as reached by a free spin and once by a held spin, so chances, rewards
// and relative values come in two halves with the same index. The text and JSON writers only read
// the finished HoldFigures, which must be complete before they are called.
constexpr size_t kStops = kStopsCount;

// A WheelSet is a bit mask with one bit a wheel, so the count of set bits is the count of held
// wheels: 5 (binary 101) gives 2.
int Wheels(WheelSet held) {
    return std::popcount(static_cast<unsigned>(held));
}

// The long-run mean of a reward for arriving in each state, and its sampling deviation:
// sigma^2 = E[u^2] + 2 E[u h], u the reward less its mean and h the relative values of the
// reward (the solution of the Poisson equation, which sums the covariances of later spins).
LongRunFigure Figure(const HoldModel& model, const HoldPlan& plan, const StateChances& c,
                     const StateRewards& r, const HoldSolution* evaluated = nullptr) {
    // A caller that has already evaluated this plan passes the solution in and spares a second
    // solve. It must come from the same plan and the same rewards, because its gain and relative
    // values are used here as the mean and h.
    const HoldSolution ev = evaluated ? *evaluated : EvaluatePlan(model, plan, r);
    LongRunFigure f;
    double variance = 0;
    for (size_t i = 0; i < kStops; ++i) {
        f.mean += c.afterFree[i] * r.afterFree[i] + c.afterHeld[i] * r.afterHeld[i];
        const double uFree = r.afterFree[i] - ev.gain, uHeld = r.afterHeld[i] - ev.gain;
        // Each half adds chance times u(u + 2h), which is u^2 + 2uh. The relative values may be
        // off by any common constant: u averages zero over the states, so the constant drops out
        // of the sum.
        variance += c.afterFree[i] * uFree * (uFree + 2 * ev.afterFree[i]) +
                    c.afterHeld[i] * uHeld * (uHeld + 2 * ev.afterHeld[i]);
    }
    // A reward that hardly varies can round to a variance just below zero, and its square root
    // would be NaN without the floor.
    f.sampleDeviation = std::sqrt(std::max(variance, 0.0));
    return f;
}

// Tabulates a reward by asking the function twice for each stop, with false for arrival by a free
// spin and true for a held one. The parameter is a plain function pointer, so the lambdas passed
// in cannot capture anything.
StateRewards Rewards(const HoldModel& model, double (*of)(const HoldModel&, int, bool)) {
    StateRewards r{std::vector<double>(kStops), std::vector<double>(kStops)};
    for (int s = 0; s < kStopsCount; ++s) {
        r.afterFree[static_cast<size_t>(s)] = of(model, s, false);
        r.afterHeld[static_cast<size_t>(s)] = of(model, s, true);
    }
    return r;
}

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

// Fifteen significant digits keep decimal fractions short, so 0.1 prints as 0.1 and not with a
// tail of binary rounding. The value must be finite, since JSON has no form for infinity or NaN.
std::string Num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// Names the wheels from bit 0 upwards, so 5 gives "left and right"; an empty set gives an empty
// string.
std::string HeldWheels(WheelSet held) {
    static const char* const kNames[] = {"left", "middle", "right"};
    std::string out;
    for (int w = 0; w < 3; ++w) {
        if (!(held & (1 << w))) continue;
        if (!out.empty()) out += " and ";
        out += kNames[w];
    }
    return out;
}

}  // namespace

// The pair rule: keep two equal symbols when some pay-table row has the same two on the same
// wheels, whatever the row asks of the third wheel. Only pairs with the left wheel count, so a
// match of middle and right alone holds nothing.
WheelSet PairRuleHolds(const Machine& tables, const std::string& line) {
    const auto s = SplitLine(line);
    // Whether a pay-table row has symbol a on the left wheel and b on the wheel "other".
    auto rowHas = [&](const std::string& a, const std::string& b, size_t other) {
        for (const PayLine& p : tables.PayTable) {
            const auto q = SplitLine(p.Pattern);
            if (q[0] == a && q[other] == b) return true;
        }
        return false;
    };
    // Left and middle are tried first, so they win when all three symbols are equal and both tests
    // would pass. On 9-9-3 the result is 1 | 2 = 3, provided a row begins 9-9.
    if (s[0] == s[1] && rowHas(s[0], s[1], 1)) return 1 | 2;
    if (s[0] == s[2] && rowHas(s[0], s[2], 2)) return 1 | 4;
    return 0;
}

// States where the model allows no holds keep the plan's initial 0. Elsewhere the locked wheels
// are taken out of the rule's choice, which can leave one wheel: a choice of 3 with wheel bit 1
// locked becomes 2.
HoldPlan PairRulePlan(const Machine& tables, const HoldModel& model) {
    HoldPlan plan(kStops, 0);
    for (int s = 0; s < kStopsCount; ++s)
        if (model.HoldsAllowed(s))
            plan[static_cast<size_t>(s)] =
                static_cast<WheelSet>(PairRuleHolds(tables, model.Line(s)) & ~model.Locked(s));
    return plan;
}

// The chances depend on the plan alone, so they are found once and shared by every figure; each
// reward needs its own relative values for its deviation.
HoldFigures FiguresOfPlan(const HoldModel& model, const HoldPlan& plan) {
    HoldFigures f;
    const StateChances c = LongRunChances(model, plan);

    const StateRewards pay =
        Rewards(model, [](const HoldModel& m, int s, bool) { return double(m.Pay(s)); });
    // Kept apart from the Figure call because the pay solution is used three times: for the
    // deviation, for the reported width and steps, and for the gains of single holds below.
    const HoldSolution paid = EvaluatePlan(model, plan, pay);
    f.pay = Figure(model, plan, c, pay, &paid);
    f.width = paid.upper - paid.lower;
    f.steps = paid.steps;
    f.hits =
        Figure(model, plan, c,
               Rewards(model, [](const HoldModel& m, int s, bool) { return m.Won(s) ? 1.0 : 0; }));
    f.jackpots = Figure(model, plan, c, Rewards(model, [](const HoldModel& m, int s, bool) {
                            return m.Jackpot(s) ? 1.0 : 0;
                        }));
    // The reward is 1 in the held half and 0 in the free half, so its mean is the share of spins
    // made with a wheel held.
    f.heldSpins =
        Figure(model, plan, c,
               Rewards(model, [](const HoldModel&, int, bool held) { return held ? 1.0 : 0; }));

    for (int s = 0; s < kStopsCount; ++s) {
        const auto i = static_cast<size_t>(s);
        // Holds are decided after a free spin only.
        if (model.HoldsAllowed(s)) f.holdsAllowed += c.afterFree[i];
        const WheelSet h = plan[i];
        if (Wheels(h) == 1) f.holdsOne += c.afterFree[i];
        if (Wheels(h) == 2) f.holdsTwo += c.afterFree[i];
        if (h == 0) continue;
        // The choice table has one block of kStops values for each wheel set, with holding nothing
        // as block 0. For h = 3 and i = 5 this is choice[3 * kStops + 5] less choice[5].
        const double gain = paid.choice[kStops * h + i] - paid.choice[i];
        // The first hold is taken whatever its gain, so a plan whose holds all lose still reports
        // its least bad one. Ties keep the earlier state, and the state's chance plays no part, so
        // a rare line can be the one reported.
        if (!f.anyHold || gain > f.largestGain) {
            f.anyHold = true;
            f.largestGain = gain;
            f.largestGainHeld = h;
            f.largestGainLine = model.Line(s);
            f.largestGainStops = StopsAt(s);
        }
    }
    return f;
}

// Any name other than "never" or "pairs" runs the solvers and is reported as "optimal".
HoldFigures ComputeHoldFigures(const Machine& tables, const std::string& holds) {
    const HoldModel model(tables);
    if (holds == "never" || holds == "pairs") {
        HoldFigures f = FiguresOfPlan(
            model, holds == "never" ? HoldPlan(kStops, 0) : PairRulePlan(tables, model));
        f.holds = holds;
        return f;
    }
    auto start = std::chrono::steady_clock::now();
    const HoldSolution byValues = SolveByValueIteration(model);
    const double valueMs = Ms(start);
    // The clock restarts here so that the second time leaves out the first solver.
    start = std::chrono::steady_clock::now();
    const HoldSolution byPolicies = SolveByPolicyIteration(model);
    const double policyMs = Ms(start);

    // The figures rest on the value iteration's plan; the policy iteration is solved separately to
    // compare gain, width and plan.
    HoldFigures f = FiguresOfPlan(model, byValues.plan);
    f.holds = "optimal";
    f.solved = true;
    f.valueIterationGain = byValues.gain;
    f.valueIterationWidth = byValues.upper - byValues.lower;
    f.valueIterationSteps = byValues.steps;
    f.valueIterationMs = valueMs;
    f.policyIterationGain = byPolicies.gain;
    f.policyIterationWidth = byPolicies.upper - byPolicies.lower;
    f.policyIterationSteps = byPolicies.steps;
    f.policyIterationRounds = byPolicies.improvements;
    f.policyIterationMs = policyMs;
    // Each comparison adds 0 or 1, so this counts the states where the two solvers chose different
    // holds.
    for (size_t i = 0; i < kStops; ++i) f.plansDiffer += byValues.plan[i] != byPolicies.plan[i];
    return f;
}

std::string FormatHoldFigures(const std::vector<HoldFigures>& all) {
    char buf[512];
    std::string out =
        "Tumblor holds, exact over every state of the machine between spins\n"
        "(the game without Mania, credits always to spare)\n\n";
    // Writes one table line: a label, then a cell of at least 16 characters for each strategy. The
    // cells may format into the same buf, because each returns its text as a string of its own
    // before buf is written again.
    auto row = [&](const char* what, const std::function<std::string(const HoldFigures&)>& cell) {
        std::snprintf(buf, sizeof buf, "  %-26s", what);
        out += buf;
        for (const HoldFigures& f : all) {
            std::snprintf(buf, sizeof buf, " %16s", cell(f).c_str());
            out += buf;
        }
        out += "\n";
    };
    auto percent = [&](double v) {
        std::snprintf(buf, sizeof buf, "%.4f %%", 100 * v);
        return std::string(buf);
    };
    row("", [](const HoldFigures& f) { return f.holds; });
    row("return (paid / played)", [&](const HoldFigures& f) { return percent(f.pay.mean); });
    row("hit frequency", [&](const HoldFigures& f) { return percent(f.hits.mean); });
    row("jackpot", [&](const HoldFigures& f) {
        std::snprintf(buf, sizeof buf, "1 in %.1f", 1 / f.jackpots.mean);
        return std::string(buf);
    });
    row("spins with holds allowed", [&](const HoldFigures& f) { return percent(f.holdsAllowed); });
    row("spins holding one wheel", [&](const HoldFigures& f) { return percent(f.holdsOne); });
    row("spins holding two wheels", [&](const HoldFigures& f) { return percent(f.holdsTwo); });
    out += "\n  a run of n spins differs from these by about (one standard error):\n";
    // The deviation is for one spin and shrinks with the root of the run length: a deviation of 5
    // prints as 500.0 %/sqrt(n), which is 0.5 % after a million spins.
    row("return", [&](const HoldFigures& f) {
        std::snprintf(buf, sizeof buf, "%.1f %%/sqrt(n)", 100 * f.pay.sampleDeviation);
        return std::string(buf);
    });
    row("hit frequency", [&](const HoldFigures& f) {
        std::snprintf(buf, sizeof buf, "%.2f %%/sqrt(n)", 100 * f.hits.sampleDeviation);
        return std::string(buf);
    });

    out += "\n  the largest gain of one hold over holding nothing:\n";
    for (const HoldFigures& f : all) {
        if (!f.anyHold) {
            std::snprintf(buf, sizeof buf, "  %-9s none: it never holds\n", f.holds.c_str());
        } else {
            const auto& s = f.largestGainStops;
            // The empty string given to the second %-9s fills the name column with blanks, so the
            // continued line stays aligned.
            std::snprintf(buf, sizeof buf,
                          "  %-9s %.4f coins, holding the %s wheel%s on %s: the pay line at\n"
                          "  %-9s strip positions %d, %d, %d (Stop %d, %d, %d)\n",
                          f.holds.c_str(), f.largestGain, HeldWheels(f.largestGainHeld).c_str(),
                          Wheels(f.largestGainHeld) > 1 ? "s" : "", f.largestGainLine.c_str(), "",
                          PayLineRow(s[0]), PayLineRow(s[1]), PayLineRow(s[2]), s[0], s[1], s[2]);
        }
        out += buf;
    }

    out += "\n";
    for (const HoldFigures& f : all) {
        std::snprintf(buf, sizeof buf, "  %-9s evaluated to a width of %.2g in %d steps\n",
                      f.holds.c_str(), f.width, f.steps);
        out += buf;
        // Plans made by a rule have no solver results, so their solver fields are left out.
        if (!f.solved) continue;
        // The solvers' gain is net of the coin played, so 1 is added to get the paid share that
        // the table shows: a gain of -0.05 prints as 95 %.
        std::snprintf(buf, sizeof buf,
                      "  %-9s relative value iteration: return %.12f %%, width %.2g, %d steps, "
                      "%.2f ms\n"
                      "  %-9s policy iteration:         return %.12f %%, width %.2g, %d policies, "
                      "%d steps, %.2f ms\n"
                      "  %-9s the two hold alike at %d of 8000 stops\n",
                      "", 100 * (1 + f.valueIterationGain), f.valueIterationWidth,
                      f.valueIterationSteps, f.valueIterationMs, "",
                      100 * (1 + f.policyIterationGain), f.policyIterationWidth,
                      f.policyIterationRounds, f.policyIterationSteps, f.policyIterationMs, "",
                      8000 - f.plansDiffer);
        out += buf;
    }
    return out;
}

namespace {

std::string FiguresJson(const HoldFigures& f) {
    // Each fragment begins with a comma, so it can only follow a member already written; "holds"
    // goes first for that reason.
    auto figure = [](const char* name, const LongRunFigure& v) {
        return std::string(",\"") + name + "\":" + Num(v.mean) + ",\"" + name +
               "_long_run_sd\":" + Num(v.sampleDeviation);
    };
    std::string out = "\"holds\":\"" + f.holds + "\"";
    out += figure("return", f.pay) + figure("hit_frequency", f.hits) +
           figure("jackpot_rate", f.jackpots) + figure("held_spins", f.heldSpins);
    out += ",\"holds_allowed\":" + Num(f.holdsAllowed) + ",\"holds_one\":" + Num(f.holdsOne) +
           ",\"holds_two\":" + Num(f.holdsTwo) + ",\"largest_gain\":";
    if (f.anyHold) {
        const auto& s = f.largestGainStops;
        // Lists the held wheels as numbers from 0 at the left, so a set of 5 becomes 0,2.
        std::string held;
        for (int w = 0; w < 3; ++w)
            if (f.largestGainHeld & (1 << w)) held += (held.empty() ? "" : ",") + std::to_string(w);
        out += "{\"coins\":" + Num(f.largestGain) + ",\"held\":[" + held + "],\"line\":\"" +
               f.largestGainLine + "\",\"line_positions\":[" + std::to_string(PayLineRow(s[0])) +
               "," + std::to_string(PayLineRow(s[1])) + "," + std::to_string(PayLineRow(s[2])) +
               "],\"stops\":[" + std::to_string(s[0]) + "," + std::to_string(s[1]) + "," +
               std::to_string(s[2]) + "]}";
    } else {
        out += "null";
    }
    out += ",\"width\":" + Num(f.width) + ",\"steps\":" + std::to_string(f.steps);
    if (f.solved) {
        out += ",\"value_iteration\":{\"return\":" + Num(1 + f.valueIterationGain) +
               ",\"width\":" + Num(f.valueIterationWidth) +
               ",\"steps\":" + std::to_string(f.valueIterationSteps) +
               ",\"ms\":" + Num(f.valueIterationMs) + "}";
        out += ",\"policy_iteration\":{\"return\":" + Num(1 + f.policyIterationGain) +
               ",\"width\":" + Num(f.policyIterationWidth) +
               ",\"policies\":" + std::to_string(f.policyIterationRounds) +
               ",\"steps\":" + std::to_string(f.policyIterationSteps) +
               ",\"ms\":" + Num(f.policyIterationMs) +
               "},\"plans_differ\":" + std::to_string(f.plansDiffer);
    }
    return out;
}

}  // namespace

// The first strategy's members stand at the top level and each later one is nested under its own
// name. The list must not be empty, and names must differ for the keys to stay unique.
std::string HoldFiguresJson(const std::vector<HoldFigures>& all) {
    std::string out = "{" + FiguresJson(all.front());
    for (size_t i = 1; i < all.size(); ++i)
        out += ",\"" + all[i].holds + "\":{" + FiguresJson(all[i]) + "}";
    return out + "}";
}

}  // namespace tumblor::sim
