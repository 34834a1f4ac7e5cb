// The fixed rules, the pay table and the Mania symbols.
#include "scoring/Judge.h"

namespace tumblor {

// Cuts at the dashes and drops everything from a third dash on: "9-10-12" gives "9", "10" and
// "12". A line with fewer parts leaves the remaining strings empty, so all three can be indexed.
std::array<std::string, 3> SplitLine(const std::string& line) {
    std::array<std::string, 3> out;
    size_t w = 0;
    for (char c : line) {
        if (c == '-') {
            if (++w == 3) break;
        } else {
            out[w] += c;
        }
    }
    return out;
}

// Judges the text of the line, while JudgeSymbols repeats the same steps on numbers: a pay or an
// order changed in one has to change in the other. A line taken by a fixed rule never reaches the
// pay table, so its payRow stays -1.
Judgement JudgeLine(const TablesPart& m, const std::string& line, bool maniaActive) {
    Judgement j;
    // The fixed rules look at the start of the line: symbol 2 on wheel 0, or on wheels 0 and 1.
    if (line.compare(0, 3, "2-2") == 0) {
        j.won = j.ruleWon = j.markedWin = true;
        j.category = 1;
        j.amount = 5;
        j.winWheels[0] = j.winWheels[1] = 1;
    } else if (!line.empty() && line[0] == '2') {
        j.won = j.ruleWon = j.markedWin = true;
        j.category = 0;
        j.amount = 2;
        j.winWheels[0] = 1;
    } else {
        // The pay table: whole lines, character for character, first match in table order.
        for (size_t row = 0; row < m.PayTable.size(); ++row) {
            const PayLine& p = m.PayTable[row];
            // The length and first-character tests only spare the full comparison, which alone
            // decides a match.
            if (p.Pattern.size() != line.size() || p.Pattern[0] != line[0] || p.Pattern != line)
                continue;
            // markedWin and winWheels keep their defaults here, so WinEvaluation withdraws the
            // holds after a pay-table win unless a Mania symbol marks a wheel as well.
            j.won = j.ruleWon = true;
            j.amount = p.Pay;
            j.category = p.Level;
            j.payRow = static_cast<int>(row);
            if (p.Pay == 50) j.bigWin = true, j.bigLamp = 0;
            if (p.Pay == 75) j.bigWin = true, j.bigLamp = 1;
            if (p.Pay == 100) j.bigWin = true, j.bigLamp = 2, j.sirenRounds = 8;
            break;
        }
    }
    // During a Mania period every Mania symbol on the line marks its wheel; the jackpot excepted.
    if (maniaActive && j.bigLamp != 2) {
        const auto symbols = SplitLine(line);
        for (int w = 0; w < 3; ++w) {
            for (const std::string& s : m.ManiaSymbols) {
                if (symbols[static_cast<size_t>(w)] != s) continue;
                // A Mania symbol without a rule win leaves amount 0, category -1 and ruleWon
                // false; after a rule win, the amount and category already set stand.
                j.won = j.maniaHit = j.markedWin = true;
                j.sirenRounds = 4;
                j.winWheels[static_cast<size_t>(w)] = 1;
            }
        }
    }
    return j;
}

Judgement JudgeSymbols(const TablesPart& m, std::array<int, 3> s, bool maniaActive) {
    Judgement j;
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
        if (s[0] >= 0 && s[0] < n && s[1] >= 0 && s[1] < n && s[2] >= 0 && s[2] < n) {
            // The range test above keeps this index within the symbol numbers; a negative entry
            // counts as no paying row.
            row = m.PayRowOf[TablesPart::LineIndex(s[0], s[1], s[2])];
        } else {
            // Numbers outside the lookup's range are searched for row by row; the row < 0
            // condition stops at the first match, as in JudgeLine.
            for (size_t r = 0; r < m.PayTable.size() && row < 0; ++r) {
                const std::array<int16, 3>& p = m.PayTable[r].Symbols;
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
    if (maniaActive && j.bigLamp != 2) {
        for (size_t w = 0; w < 3; ++w) {
            for (const int16 mania : m.ManiaSymbolNumbers) {
                if (s[w] != mania) continue;
                j.won = j.maniaHit = j.markedWin = true;
                // This cannot cut the jackpot's 8 rounds to 4, because bigLamp 2 skips the whole
                // block.
                j.sirenRounds = 4;
                j.winWheels[w] = 1;
            }
        }
    }
    return j;
}

}  // namespace tumblor
