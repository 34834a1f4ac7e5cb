// What the best-holds hint should mark after a free spin that stopped at these stops: the
// machine's own tables, the engine's own strategy. One answer a line, for each "s0,s1,s2":
// the marked wheels as a set (bit w for wheel w), or "jackpot" when the line starts Mania.
#include <cstdio>
#include <string>

#include "core/GameData.h"
#include "scoring/HoldStrategy.h"

int main(int argc, char** argv) {
    using namespace tumblor;
    TablesPart tables;
    GameData().BuildGameTables(tables);
    const HoldStrategy strategy(tables);
    for (int i = 1; i < argc; ++i) {
        int s[3] = {-1, -1, -1};
        if (std::sscanf(argv[i], "%d,%d,%d", &s[0], &s[1], &s[2]) != 3 || s[0] < 0 || s[0] > 19 ||
            s[1] < 0 || s[1] > 19 || s[2] < 0 || s[2] > 19) {
            std::fprintf(stderr, "hint-oracle: %s is no stops s0,s1,s2 of 0 .. 19\n", argv[i]);
            return 2;
        }
        const int stops = StopsIndex(s[0], s[1], s[2]);
        if (strategy.Model().Jackpot(stops))
            std::printf("jackpot\n");
        else
            std::printf("%d\n", strategy.Solution().plan[static_cast<size_t>(stops)]);
    }
    return 0;
}
