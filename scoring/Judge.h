// What a pay line wins, decided without drawing anything: the two fixed rules, the pay table and
// the Mania symbols. The one rule of the game: the win evaluation, the pay sheet and the simulator
// all ask it.
#pragma once

#include <array>
#include <string>

#include "spine/Machine.h"

namespace tumblor {

struct Judgement {
    bool won = false;      // by a fixed rule, the pay table or a Mania symbol
    bool ruleWon = false;  // by a fixed rule or the pay table: the win counts in the statistics
    int16 amount = 0;      // coins won before any Mania prize
    int category = -1;     // 0 .. 11, the Stat counter the win counts in; -1 none
    int payRow = -1;       // 0 .. 37, the pay-table row that matched; -1 none
    bool bigWin = false;
    int bigLamp = 0;      // 0 .. 2: the 50, 75 or 100 lamp
    int sirenRounds = 0;  // 0, 4 or 8
    bool maniaHit = false;
    bool markedWin = false;
    std::array<int16, kWheels> winWheels{};
};

// The judgement of the pay line that shows these symbols (left, middle, right wheel), by their
// numbers; maniaActive whether a Mania period runs. The fixed rules look at symbol 2 on the first
// wheels, the pay table at whole lines (its first row wins), the Mania symbols at every wheel.
Judgement JudgeSymbols(const TablesPart& tables, std::array<int, kWheels> symbols,
                       bool maniaActive);

// The same judgement of a pay line as its text shows it ("9-10-12", as the spin writes it): of the
// symbol numbers the text reads as.
Judgement JudgeLine(const TablesPart& tables, const std::string& line, bool maniaActive);

// The three symbol numbers of a pay line, as text.
std::array<std::string, kWheels> SplitLine(const std::string& line);

}  // namespace tumblor
