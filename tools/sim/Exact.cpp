// The exact pay sheet as the simulator prints it: a table for reading and one JSON object.
#include "tools/sim/Exact.h"

#include <cstdio>

namespace tumblor::sim {

// Each piece is printed into one buffer and appended. The sheet holds probabilities and shares as
// fractions, so they are multiplied by 100 where a percent sign follows.
std::string FormatPaySheet(const PaySheet& s) {
    std::string out;
    char buf[1024];
    out += "Tumblor pay sheet: every combination of stops (8000), a free spin, no Mania\n\n";
    out += "  rule        pay  level  combinations  probability   1 in     share of return\n";
    for (const SheetRow& r : s.rows) {
        // A rule with probability 0 prints 0.0 under "1 in" instead of dividing by zero. With 8 of
        // the 8000 combinations the probability is 0.001 and the column reads 1000.0. A rule name
        // longer than ten characters pushes its row out of line.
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

// Rule names go between the quotes unescaped, so they must hold no quote or backslash.
std::string PaySheetJson(const PaySheet& s) {
    std::string out = "{\"return\":";
    char buf[64];
    // Returns a copy of the buffer, so several calls can stand in one expression without
    // overwriting each other. The value must be finite, since inf and nan are not JSON.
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
        // The separator is made a std::string first because two character pointers cannot be
        // joined with +.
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
