// The exact pay sheet, from the built-in tables through the game's own judging of a pay line.
#include "tools/sim/Exact.h"

#include <cmath>
#include <cstdio>

#include "scoring/Judge.h"

namespace tumblor::sim {

PaySheet ComputePaySheet(const Machine& m) {
    PaySheet sheet;
    sheet.rows.push_back({"2", 2, 0});
    sheet.rows.push_back({"2-2", 5, 1});
    for (const PayLine& p : m.PayTable) sheet.rows.push_back({p.Pattern, p.Pay, p.Level});

    constexpr int kAll = 20 * 20 * 20;
    double sum = 0, sumSquares = 0;
    long hits = 0, jackpots = 0, maniaSymbols = 0;
    std::array<long, 12> categories{};
    for (int a = 0; a < 20; ++a)
        for (int b = 0; b < 20; ++b)
            for (int c = 0; c < 20; ++c) {
                const std::string line = std::to_string(m.Strip[a][0]) + "-" +
                                         std::to_string(m.Strip[b][1]) + "-" +
                                         std::to_string(m.Strip[c][2]);
                const Judgement j = JudgeLine(m, line, false);
                const double pay = j.amount;
                sum += pay;
                sumSquares += pay * pay;
                if (j.won) {
                    ++hits;
                    ++categories[static_cast<size_t>(j.category)];
                    const size_t row = j.payRow >= 0 ? static_cast<size_t>(j.payRow) + 2
                                                     : static_cast<size_t>(j.category);
                    ++sheet.rows[row].combinations;
                }
                if (j.bigLamp == 2) {
                    ++jackpots;
                } else if (JudgeLine(m, line, true).maniaHit) {
                    ++maniaSymbols;
                }
            }
    const double mean = sum / kAll;
    sheet.totalReturn = mean;
    sheet.hitFrequency = static_cast<double>(hits) / kAll;
    sheet.jackpotProbability = static_cast<double>(jackpots) / kAll;
    sheet.maniaSymbolProbability = static_cast<double>(maniaSymbols) / (kAll - jackpots);
    sheet.payStdDev = std::sqrt(sumSquares / kAll - mean * mean);
    sheet.volatilityIndex = 1.6449 * sheet.payStdDev;
    for (size_t k = 0; k < 12; ++k)
        sheet.categoryProbability[k] = static_cast<double>(categories[k]) / kAll;
    for (SheetRow& r : sheet.rows) {
        r.probability = static_cast<double>(r.combinations) / kAll;
        r.returnShare = mean > 0 ? r.probability * r.pay / mean : 0;
    }
    return sheet;
}

std::string FormatPaySheet(const PaySheet& s) {
    std::string out;
    char buf[1024];
    out += "Tumblor pay sheet: every combination of stops (8000), a free spin, no Mania\n\n";
    out += "  rule        pay  level  combinations  probability   1 in     share of return\n";
    for (const SheetRow& r : s.rows) {
        std::snprintf(buf, sizeof buf, "  %-10s %4d  %5d  %12ld  %11.6f  %8.1f  %8.2f %%\n",
                      r.rule.c_str(), r.pay, r.category, r.combinations, r.probability,
                      r.probability > 0 ? 1.0 / r.probability : 0.0, 100.0 * r.returnShare);
        out += buf;
    }
    std::snprintf(buf, sizeof buf,
                  "\n  return (paid / played)            %9.4f %%\n"
                  "  hit frequency                     %9.4f %%\n"
                  "  jackpot                           1 in %.1f\n"
                  "  Mania symbol on a non-jackpot     %9.4f %%\n"
                  "  standard deviation of one spin    %9.4f coins\n"
                  "  volatility index (90%%)            %9.4f\n",
                  100 * s.totalReturn, 100 * s.hitFrequency, 1.0 / s.jackpotProbability,
                  100 * s.maniaSymbolProbability, s.payStdDev, s.volatilityIndex);
    out += buf;
    return out;
}

std::string PaySheetJson(const PaySheet& s) {
    std::string out = "{\"return\":";
    char buf[64];
    auto num = [&](double v) {
        std::snprintf(buf, sizeof buf, "%.10g", v);
        return std::string(buf);
    };
    out += num(s.totalReturn) + ",\"hit_frequency\":" + num(s.hitFrequency) +
           ",\"jackpot_probability\":" + num(s.jackpotProbability) +
           ",\"mania_symbol_probability\":" + num(s.maniaSymbolProbability) +
           ",\"pay_stddev\":" + num(s.payStdDev) +
           ",\"volatility_index\":" + num(s.volatilityIndex) + ",\"category_probability\":[";
    for (size_t k = 0; k < 12; ++k) out += (k ? "," : "") + num(s.categoryProbability[k]);
    out += "],\"rows\":[";
    for (size_t i = 0; i < s.rows.size(); ++i) {
        const SheetRow& r = s.rows[i];
        out += std::string(i ? "," : "") + "{\"rule\":\"" + r.rule +
               "\",\"pay\":" + std::to_string(r.pay) + ",\"level\":" + std::to_string(r.category) +
               ",\"combinations\":" + std::to_string(r.combinations) +
               ",\"probability\":" + num(r.probability) +
               ",\"return_share\":" + num(r.returnShare) + "}";
    }
    out += "]}";
    return out;
}

}  // namespace tumblor::sim
