// tumblor-sim: what the machine pays, by playing it headless or by enumerating every stop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/sim/Exact.h"
#include "tools/sim/Simulator.h"

using namespace tumblor;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: tumblor-sim [--spins N] [--seed S] [--holds never|pairs|random]\n"
                 "                   [--drawing on|off] [--json]\n"
                 "       tumblor-sim --exact [--json]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    sim::SimOptions options;
    bool json = false, exact = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--json") {
            json = true;
        } else if (a == "--exact") {
            exact = true;
        } else if (a == "--spins") {
            char* end = nullptr;
            const std::string v = value();
            options.spins = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || options.spins < 0) return Usage();
        } else if (a == "--seed") {
            char* end = nullptr;
            const std::string v = value();
            options.seed = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end) return Usage();
        } else if (a == "--holds") {
            const std::string v = value();
            if (v == "never")
                options.holds = sim::Holds::Never;
            else if (v == "pairs")
                options.holds = sim::Holds::Pairs;
            else if (v == "random")
                options.holds = sim::Holds::Random;
            else
                return Usage();
        } else if (a == "--drawing") {
            const std::string v = value();
            if (v != "on" && v != "off") return Usage();
            options.drawing = v == "on";
        } else {
            return Usage();
        }
    }

    if (exact) {
        sim::Simulator s(sim::SimOptions{0});
        const sim::PaySheet sheet = sim::ComputePaySheet(s.Game().State());
        std::puts(json ? sim::PaySheetJson(sheet).c_str() : sim::FormatPaySheet(sheet).c_str());
        return 0;
    }
    sim::Simulator s(options);
    const sim::SimResult r = s.Run();
    std::fputs(json ? (sim::ResultJson(r) + "\n").c_str() : sim::FormatResult(r).c_str(), stdout);
    return 0;
}
