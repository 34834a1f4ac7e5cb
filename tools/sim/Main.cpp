// tumblor-sim: what the machine pays, by playing it headless or by enumerating every stop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/sim/Exact.h"
#include "tools/sim/HoldFigures.h"
#include "tools/sim/Simulator.h"

using namespace tumblor;

namespace {

// Turns the command line into one of three runs and prints the figures on standard output: sampled
// play through RunJobs, the pay sheet over every combination of stops, or the long-run figures of
// a hold strategy. main reads the options first and picks the run afterwards, so --exact may stand
// before or after --holds. A bad option ends the program through Usage or Refuse with status 2
// before a machine is built; a completed run returns 0.
constexpr const char* kUsage =
    "usage: tumblor-sim [--spins N] [--seed S] [--holds never|pairs|random|optimal]\n"
    "                   [--no-mania] [--drawing on|off] [--jobs N] [--json]\n"
    "       tumblor-sim --exact [--holds never|pairs|optimal] [--json]\n";

// Goes to standard error, so a script that reads the figures from standard output finds no usage
// text among them.
int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// Puts the reason above the usage text and passes on Usage's status, so main can return the call
// directly.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "tumblor-sim: %s\n", why.c_str());
    return Usage();
}

// Help that was asked for is a success: standard output and status 0, where the same usage text
// after a mistake goes to standard error with 2.
int Help() {
    std::fputs(kUsage, stdout);
    std::fputs(
        "\n"
        "Plays the real game headless and counts what it pays, or works the figures out exactly.\n"
        "\n"
        "  --spins N        spins to play (100000)\n"
        "  --seed S         one repeatable random sequence instead of reseeding from the clock\n"
        "  --holds H        what the player holds before a spin, whenever holds are allowed:\n"
        "                     never    nothing (the default)\n"
        "                     pairs    the left and middle wheels when they show the same symbol\n"
        "                              and a pay-table row starts with that pair; otherwise the\n"
        "                              left and right wheels when they show the same symbol and a\n"
        "                              row has it on both of them; otherwise nothing (a\n"
        "                              locked wheel is left unheld)\n"
        "                     random   one wheel drawn at random, before about half of them\n"
        "                     optimal  the best strategy of the game without Mania, worked out\n"
        "                              exactly at start (during a Mania period its choice among\n"
        "                              the holds the period leaves free)\n"
        "  --no-mania       every Mania period runs out before the next spin: the game without\n"
        "                   Mania, which --exact works out\n"
        "  --drawing on|off draw the machine as it plays (off)\n"
        "  --jobs N         N independent streams of play on N threads, the spins shared out\n"
        "                   and the figures added up (1); stream k plays from a seed derived\n"
        "                   from S and k, so the same S and N give the same figures\n"
        "  --json           the figures as one JSON object (with --exact --holds, each figure's\n"
        "                   long_run_sd too: the standard error of a run of n spins is that over\n"
        "                   sqrt(n), neighbouring spins being dependent)\n"
        "  --exact          no sampling. Alone: the pay sheet of a spin without holds over all\n"
        "                   8000 combinations of stops. With --holds never, pairs or optimal:\n"
        "                   that strategy's long-run return, hit frequency and jackpot rate, the\n"
        "                   share of spins with holds allowed and holding one or two wheels, and\n"
        "                   the largest gain of one hold over holding nothing, over every state "
        "of\n"
        "                   the machine between spins (no Mania, credits always to spare);\n"
        "                   optimal shows never and pairs beside it\n",
        stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    sim::SimOptions options;
    bool json = false, exact = false;
    int jobs = 1;
    // Kept as text beside options.holds: empty means the option was not given, which separates the
    // two kinds of --exact, and ComputeHoldFigures takes the strategy by name.
    std::string holds;  // as given
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves the loop's own i past it. At the end of the line it
        // gives an empty string, which each option below turns down. The next argument is taken
        // whatever it looks like: "--spins --json" reads "--json" as the number and fails there.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--help" || a == "-h") {
            return Help();
        } else if (a == "--json") {
            json = true;
        } else if (a == "--no-mania") {
            options.noMania = true;
        } else if (a == "--exact") {
            exact = true;
        } else if (a == "--spins") {
            char* end = nullptr;
            const std::string v = value();
            options.spins = std::strtol(v.c_str(), &end, 10);
            // An empty string leaves end at its terminator, just as a fully read number does, so
            // it needs its own test. For "12x" end stops at the x and the value is refused. Zero
            // spins are accepted.
            if (v.empty() || *end || options.spins < 0) return Usage();
        } else if (a == "--seed") {
            char* end = nullptr;
            const std::string v = value();
            // Setting the seed at all is what makes play repeatable; the simulator tests whether
            // there is one, not its value, so 0 is a seed like the others.
            options.seed = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end) return Usage();
        } else if (a == "--holds") {
            holds = value();
            if (holds == "never")
                options.holds = sim::Holds::Never;
            else if (holds == "pairs")
                options.holds = sim::Holds::Pairs;
            else if (holds == "random")
                options.holds = sim::Holds::Random;
            else if (holds == "optimal")
                options.holds = sim::Holds::Optimal;
            else
                return Refuse("--holds is never, pairs, random or optimal, not \"" + holds + "\"");
        } else if (a == "--jobs") {
            char* end = nullptr;
            const std::string v = value();
            jobs = static_cast<int>(std::strtol(v.c_str(), &end, 10));
            // Each job becomes a thread with a whole simulator of its own, so the count is bounded
            // here, before RunJobs starts them.
            if (v.empty() || *end || jobs < 1 || jobs > 256) return Refuse("--jobs is 1 .. 256");
        } else if (a == "--drawing") {
            const std::string v = value();
            if (v != "on" && v != "off") return Usage();
            options.drawing = v == "on";
        } else {
            return Refuse("unknown option \"" + a + "\"");
        }
    }

    if (exact && !holds.empty()) {
        // The parser accepts random for sampled play, so the exact run has to turn it down itself.
        if (holds == "random") return Refuse("--exact works out never, pairs or optimal holds");
        // Fresh options instead of the parsed ones: with holds set to optimal there, the Simulator
        // constructor would build a HoldStrategy of its own, which is not used here. This
        // simulator is never run; it only supplies the started game's tables.
        sim::SimOptions tablesOnly;
        tablesOnly.spins = 0;
        sim::Simulator s(tablesOnly);
        // The best strategy comes with the two simple ones beside it.
        std::vector<sim::HoldFigures> figures{sim::ComputeHoldFigures(s.Game().State(), holds)};
        if (holds == "optimal")
            for (const char* other : {"never", "pairs"})
                figures.push_back(sim::ComputeHoldFigures(s.Game().State(), other));
        // The temporary string lives until the whole call ends, so its c_str() stays valid while
        // puts reads it.
        std::puts(json ? sim::HoldFiguresJson(figures).c_str()
                       : sim::FormatHoldFigures(figures).c_str());
        return 0;
    }
    // Reached only without --holds, since the branch above returns.
    if (exact) {
        sim::Simulator s(sim::SimOptions{0});
        const sim::PaySheet sheet = sim::ComputePaySheet(s.Game().State());
        std::puts(json ? sim::PaySheetJson(sheet).c_str() : sim::FormatPaySheet(sheet).c_str());
        return 0;
    }
    const sim::SimResult r = sim::RunJobs(options, jobs);
    // FormatResult ends its last row with a newline and ResultJson does not, so the newline is
    // added for JSON alone; puts would leave a blank line after the text form.
    std::fputs(json ? (sim::ResultJson(r) + "\n").c_str() : sim::FormatResult(r).c_str(), stdout);
    return 0;
}
