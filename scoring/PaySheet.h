// The machine's exact pay sheet: every combination of stops of the three reel strips, judged by
// the game's own rule, no sampling. The Pay Table window shows it; the simulator prints it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "spine/Machine.h"

namespace tumblor {

struct SheetRow {
    std::string rule;  // "2", "2-2" or a pay-table pattern
    int pay = 0;
    int category = 0;
    long combinations = 0;  // of the 8,000
    double probability = 0;
    double returnShare = 0;  // of the total return
};

struct PaySheet {
    std::vector<SheetRow> rows;  // the two fixed rules, then the 38 pay-table rows
    std::array<double, 12> categoryProbability{};
    double totalReturn = 0;   // coins paid per coin played, free spins, no Mania
    double hitFrequency = 0;  // share of spins that win
    double jackpotProbability = 0;
    double maniaSymbolProbability = 0;  // a spin that is no jackpot shows a Mania symbol
    double payStdDev = 0;               // of one spin's pay
    double volatilityIndex = 0;         // at 90% confidence
};

// Every combination of stops of a spin without holds (20 x 20 x 20 = 8,000).
inline constexpr int kAllStops = 20 * 20 * 20;

// Over every combination of stops, all equally likely in the long run (each wheel's advance mod 20
// is a walk on a finite group, whose lasting distribution is uniform).
PaySheet ComputePaySheet(const TablesPart& tables);

}  // namespace tumblor
