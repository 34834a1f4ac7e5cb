// What a pay line wins, decided without drawing anything: the two fixed rules, the pay table and
// the Mania symbols. The one rule of the game: the win evaluation, the pay sheet and the simulator
// all ask it.
#pragma once

#include <array>
#include <string>

#include "core/Machine.h"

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
    std::array<int16, 3> winWheels{};
};

// line is the pay line as the spin writes it ("9-10-12"); maniaActive whether a Mania period runs.
Judgement JudgeLine(const TablesPart& tables, const std::string& line, bool maniaActive);

// The same judgement of the pay line that shows these symbols (left, middle, right wheel), by
// their numbers: what the win evaluation and the simulator ask after every spin.
Judgement JudgeSymbols(const TablesPart& tables, std::array<int, 3> symbols, bool maniaActive);

// The three symbol numbers of a pay line, as text.
std::array<std::string, 3> SplitLine(const std::string& line);

}  // namespace tumblor
