// bench-holds: how long the best hold strategy takes to work out, from the game tables to the
// table the hint reads (the model, then relative value iteration), and policy iteration for
// comparison. Each is run many times; the least, the median and the most are printed, with the
// processor time of one run.
//
//   bench-holds [runs]   (default 50)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "scoring/HoldStrategy.h"
#include "tools/sim/Simulator.h"

using namespace tumblor;

namespace {

double CpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void Time(const char* what, int runs, const std::function<void()>& run) {
    std::vector<double> ms;
    const double cpuBefore = CpuMs();
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    const double cpu = (CpuMs() - cpuBefore) / runs;
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s least %7.3f ms  median %7.3f ms  most %7.3f ms  processor %7.3f ms\n", what,
                ms.front(), ms[ms.size() / 2], ms.back(), cpu);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    sim::SimOptions tablesOnly;
    tablesOnly.spins = 0;
    sim::Simulator s(tablesOnly);
    const Machine& tables = s.Game().State();

    HoldSolution last;
    Time("the strategy for the hint (model + values)", runs,
         [&] { last = HoldStrategy(tables).Solution(); });
    std::printf("  relative value iteration: %d steps, width of the bounds %.2g\n", last.steps,
                last.upper - last.lower);
    const HoldModel model(tables);
    Time("the model alone", runs, [&] { HoldModel again(tables); });
    Time("policy iteration from never holding", std::max(1, runs / 5),
         [&] { last = SolveByPolicyIteration(model); });
    std::printf("  policy iteration: %d policies, %d steps, width of the bounds %.2g\n",
                last.improvements, last.steps, last.upper - last.lower);
    return 0;
}
