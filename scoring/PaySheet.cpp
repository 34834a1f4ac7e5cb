// The exact pay sheet, from the built-in tables through the game's own judging of a pay line.
#include "scoring/PaySheet.h"

#include <cmath>

#include "scoring/Judge.h"

namespace tumblor {

// Walks every combination of stops once, judges each line with JudgeSymbols as the game does, and
// adds up pays, wins and combinations per row. The sums are turned into probabilities only after
// the loops, because the row shares need the finished mean return.
PaySheet ComputePaySheet(const TablesPart& m) {
    PaySheet sheet;
    sheet.rows.push_back({"2", 2, 0});
    sheet.rows.push_back({"2-2", 5, 1});
    for (const PayLine& p : m.PayTable) sheet.rows.push_back({p.Pattern, p.Pay, p.Level});

    double sum = 0, sumSquares = 0;
    long hits = 0, jackpots = 0, maniaSymbols = 0;
    std::array<long, 12> categories{};
    for (int a = 0; a < kStripLength; ++a)
        for (int b = 0; b < kStripLength; ++b)
            for (int c = 0; c < kStripLength; ++c) {
                const std::array<int, kWheels> line{m.Strip[a][0], m.Strip[b][1], m.Strip[c][2]};
                const Judgement j = JudgeSymbols(m, line, false);
                const double pay = j.amount;
                sum += pay;
                sumSquares += pay * pay;
                if (j.won) {
                    ++hits;
                    ++categories[static_cast<size_t>(j.category)];
                    // The two fixed rules stand ahead of the pay table, so table row 0 counts in
                    // rows[2]; a win without a table row uses its category as the index.
                    const size_t row = j.payRow >= 0 ? static_cast<size_t>(j.payRow) + 2
                                                     : static_cast<size_t>(j.category);
                    ++sheet.rows[row].combinations;
                }
                // A jackpot line is left out here and also taken from the divisor below, which
                // makes the Mania figure conditional on no jackpot.
                if (j.bigLamp == 2) {
                    ++jackpots;
                } else if (JudgeSymbols(m, line, true).maniaHit) {
                    ++maniaSymbols;
                }
            }
    // The divisor is a literal 20 x 20 x 20, right only while kStripLength is 20.
    const double mean = sum / kAllStops;
    sheet.totalReturn = mean;
    sheet.hitFrequency = static_cast<double>(hits) / kAllStops;
    sheet.jackpotProbability = static_cast<double>(jackpots) / kAllStops;
    sheet.maniaSymbolProbability = static_cast<double>(maniaSymbols) / (kAllStops - jackpots);
    sheet.payStdDev = std::sqrt(sumSquares / kAllStops - mean * mean);
    sheet.volatilityIndex = 1.6449 * sheet.payStdDev;
    for (size_t k = 0; k < 12; ++k)
        sheet.categoryProbability[k] = static_cast<double>(categories[k]) / kAllStops;
    for (SheetRow& r : sheet.rows) {
        r.probability = static_cast<double>(r.combinations) / kAllStops;
        // With 80 combinations paying 5, probability is 0.01 and the row gives 0.05 of the mean.
        r.returnShare = mean > 0 ? r.probability * r.pay / mean : 0;
    }
    return sheet;
}

}  // namespace tumblor
