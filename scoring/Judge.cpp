// The fixed rules, the pay table and the Mania symbols.
#include "scoring/Judge.h"

#include "spine/PayLine.h"

namespace tumblor {

// Judges what three symbols win: the fixed rules on symbol 2 come first, then the pay table, and
// Mania symbols are added on top. A line given as text is first turned into numbers and then takes
// the same path, so both entries agree. SplitLine stands apart and only cuts the text at its
// dashes.
std::array<std::string, kWheels> SplitLine(const std::string& line) {
    std::array<std::string, kWheels> out;
    size_t w = 0;
    for (char c : line) {
        if (c == '-') {
            // A third dash ends the split, as out has no fourth slot: "1-2-3-4" gives 1, 2 and 3.
            if (++w == kWheels) break;
        } else {
            out[w] += c;
        }
    }
    return out;
}

Judgement JudgeSymbols(const TablesPart& m, std::array<int, kWheels> s, bool maniaActive) {
    Judgement j;
    // Tested before the single 2, which would otherwise take 2-2-7 and pay 2 instead of 5.
    if (s[0] == 2 && s[1] == 2) {
        j.won = j.ruleWon = j.markedWin = true;
        j.category = 1;
        j.amount = 5;
        j.winWheels[0] = j.winWheels[1] = 1;
    } else if (s[0] == 2) {
        j.won = j.ruleWon = j.markedWin = true;
        j.category = 0;
        j.amount = 2;
        j.winWheels[0] = 1;
    } else {
        // The first row of the line, looked up by its numbers.
        constexpr int n = TablesPart::kSymbolCount;
        int row = -1;
        // Numbers outside 0 .. n - 1 have no place in the index, so they are sought row by row
        // instead.
        if (s[0] >= 0 && s[0] < n && s[1] >= 0 && s[1] < n && s[2] >= 0 && s[2] < n) {
            row = m.PayRowOf[TablesPart::LineIndex(s[0], s[1], s[2])];
        } else {
            for (size_t r = 0; r < m.PayTable.size() && row < 0; ++r) {
                const std::array<int16, kWheels>& p = m.PayTable[r].Symbols;
                if (p[0] == s[0] && p[1] == s[1] && p[2] == s[2]) row = static_cast<int>(r);
            }
        }
        if (row >= 0) {
            const PayLine& p = m.PayTable[static_cast<size_t>(row)];
            j.won = j.ruleWon = true;
            j.amount = p.Pay;
            j.category = p.Level;
            j.payRow = row;
            if (p.Pay == 50) j.bigWin = true, j.bigLamp = 0;
            if (p.Pay == 75) j.bigWin = true, j.bigLamp = 1;
            if (p.Pay == 100) j.bigWin = true, j.bigLamp = 2, j.sirenRounds = 8;
        }
    }
    // Mania leaves amount, category and ruleWon alone: a line with only a Mania hit is won with
    // amount 0. A 100 win skips this and keeps its 8 siren rounds.
    if (maniaActive && j.bigLamp != 2) {
        for (size_t w = 0; w < kWheels; ++w) {
            for (const int16 mania : m.ManiaSymbolNumbers) {
                if (s[w] != mania) continue;
                j.won = j.maniaHit = j.markedWin = true;
                j.sirenRounds = 4;
                j.winWheels[w] = 1;
            }
        }
    }
    return j;
}

Judgement JudgeLine(const TablesPart& m, const std::string& line, bool maniaActive) {
    const std::array<int16, kWheels> s = PatternSymbols(line);
    return JudgeSymbols(m, {s[0], s[1], s[2]}, maniaActive);
}

}  // namespace tumblor
