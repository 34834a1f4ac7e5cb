// The machine's exact pay sheet: every combination of stops of the three reel strips, no sampling.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Machine.h"

namespace tumblor::sim {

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

// Over every combination of stops, all equally likely in the long run (each wheel's advance mod 20
// is a walk on a finite group, whose lasting distribution is uniform).
PaySheet ComputePaySheet(const Machine& tables);

std::string FormatPaySheet(const PaySheet& sheet);
std::string PaySheetJson(const PaySheet& sheet);

}  // namespace tumblor::sim
