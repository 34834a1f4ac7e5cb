// The machine in words, for a screen reader: what a player sees on it once an action has ended.
#include "screen/Narrator.h"

#include <array>
#include <cstdint>

#include "assets/themes/SymbolNames.h"
#include "scoring/Judge.h"
#include "spine/Canvas.h"
#include "spine/Holds.h"

namespace tumblor {

namespace {

// Builds one spoken text from the machine's state without changing it. Describe picks the text by
// what the glass shows: the list, the statistics, one of two closing questions, or otherwise the
// wheels. The wheels' text ends with the last win, which is judged again from the stored pay line,
// so line and win amount must come from the same spin. Parts after the first begin with a space,
// so they can be left out without spoiling the sentence.
std::string Coins(int n) {
    return std::to_string(n) + (n == 1 ? " coin" : " coins");
}

// The pay of each pay-chart line, in the order of the chart and of the statistics.
constexpr std::array<int, 12> kLinePays = {2, 5, 10, 10, 15, 15, 25, 25, 50, 50, 75, 100};

}  // namespace

std::string Narrator::SymbolName(int k) const {
    const size_t index = static_cast<size_t>(themeList_.ThemeIndex);
    // A negative ThemeIndex becomes a huge size_t and fails the size test. A bad index, a k
    // outside 0 .. 14 or a theme without names all end in the numbered fallback.
    if (index < themeList_.ThemeNames.size() && k >= 0 && k < 15)
        if (const auto* names = themes::SymbolNamesOf(themeList_.ThemeNames[index]))
            return std::string((*names)[static_cast<size_t>(k)]);
    return "symbol " + std::to_string(k);
}

std::string Narrator::Describe() const {
    switch (glass_.ScreenMode) {
        case Glass::HighScores:
            return HighScoreList();
        case Glass::Stats:
            return Statistics();
        case Glass::NoMoney:
            return "No money left. Return or Space: the heap of coins, twenty more coins and the "
                   "game goes on. Q: the door, the game ends.";
        case Glass::Congrats:
            return "Congratulations, " + Coins(records_.Player[0].Score) +
                   "! Return or Space: play on. Q: the door, the game ends.";
        // Any mode not named above is described as the wheels.
        default:
            return Wheels();
    }
}

std::string Narrator::Wheels() const {
    std::string s = "Money " + Coins(records_.Player[0].Score) + ". Credits " +
                    std::to_string(credits_.Credits) + " of 10.";
    s += " Pay line: ";
    for (int w = 0; w < kWheels; ++w) {
        if (w > 0) s += ", ";
        s += SymbolName(tables_.PayLineSymbol(w, wheels_.Stop[static_cast<size_t>(w)]));
    }
    s += ".";
    s += " Holds:";
    for (size_t w = 0; w < kWheels; ++w) {
        s += " wheel " + std::to_string(w + 1) + " ";
        // As a press on the button would find it.
        const HoldAnswer answer = HoldAnswerFor(holds_, credits_, static_cast<int>(w));
        // Only two answers get words of their own; no credit, two held, locked and not now all
        // become "cannot be held".
        s += answer == HoldAnswer::LetsGo  ? "held"
             : answer == HoldAnswer::Holds ? "free"
                                           : "cannot be held";
        s += w + 1 < kWheels ? "," : ".";
    }
    s += LastWin();
    // Ten seconds go for each tick passed: after 3 ticks, 140 - 30 gives 110.
    if (mania_.ManiaActive)
        s += " Mania: about " + std::to_string(140 - 10 * mania_.ManiaTicks) + " seconds left.";
    s += preferences_.SoundSetting == 1 ? " Sound on." : " Sound off.";
    return s;
}

std::string Narrator::LastWin() const {
    // Before the first spin there is nothing to tell, so the sentence is left out altogether.
    if (records_.Player[0].Played == 0) return "";
    if (win_.WinAmount <= 0) return " No win on the last spin.";
    const Judgement judged = JudgeLine(tables_, wheels_.LineText, false);
    std::string s = " Last win " + Coins(win_.WinAmount);
    if (judged.category == 0)
        s += ": " + SymbolName(2) + " on the left wheel";
    else if (judged.category == 1)
        s += ": " + SymbolName(2) + " on the left and middle wheels";
    else if (judged.amount > 0)
        s += " for the line";
    // What the line itself does not explain is put down to the lamp wheel. With a win of 40 and a
    // line worth 10, the prize is 30.
    const int prize = win_.WinAmount - judged.amount;
    if (prize > 0) s += (judged.amount > 0 ? ", " : ": ") + Coins(prize) + " from the lamp wheel";
    return s + ".";
}

std::string Narrator::HighScoreList() const {
    // The list as the glass shows it, the current game in its place.
    std::array<const PlayerRecord*, 11> rows{};
    // Entry 0 stays null: ranks count from 1, and the loops below never touch it.
    for (size_t i = 1; i <= 10; ++i) rows[i] = &records_.Player[i];
    const int rank = glass_.PlayerRank;
    if (rank >= 1 && rank <= 10) {
        // Moves from the bottom up, so no pointer is overwritten before it is copied. With rank 4,
        // entries 4 to 9 move to 5 to 10 and the old tenth drops out; the records themselves stay
        // put.
        for (int j = 10; j > rank; --j)
            rows[static_cast<size_t>(j)] = rows[static_cast<size_t>(j - 1)];
        rows[static_cast<size_t>(rank)] = &records_.Player[0];
    }
    std::string s = "High-score list.";
    for (size_t i = 1; i <= 10; ++i)
        s += " " + std::to_string(i) + ", " + rows[i]->Name + ", " +
             std::to_string(rows[i]->Score) + ".";
    if (rank >= 1 && rank <= 10) s += " Your game stands at " + std::to_string(rank) + ".";
    return s + " Keys 1 to 9 and 0: that game's statistics. Escape: back to the wheels.";
}

std::string Narrator::Statistics() const {
    // An InfoRecord outside 0 .. 10 falls back to 0, the current game, as the statistics panel
    // does too.
    const size_t n = glass_.InfoRecord >= 0 && glass_.InfoRecord <= 10
                         ? static_cast<size_t>(glass_.InfoRecord)
                         : 0;
    const PlayerRecord& r = records_.Player[n];
    std::string s = "Statistics of " + (r.Name.empty() ? std::string("no name") : r.Name) + ": " +
                    std::to_string(r.Played) + " spins, " + std::to_string(r.Wun) + " won.";
    std::int32_t time = r.ETime;
    if (n == 0) {
        // The current game's clock runs: read to the minute.
        time = static_cast<std::int32_t>(clock_.Ticks() -
                                         static_cast<std::uint32_t>(records_.GameStartTick));
        // 125000 ms becomes 120000, read as 00:02:00, so the words stay the same within a minute.
        time -= time % 60000;
    }
    s += " Play time " + FormatElapsed(time) + ".";
    s += " Wins by pay-chart line:";
    // Stat is indexed in step with kLinePays, so the two must keep the same order.
    for (size_t k = 0; k < kLinePays.size(); ++k)
        s += std::string(k == 0 ? " " : ", ") + std::to_string(kLinePays[k]) + " coins " +
             std::to_string(r.Stat[k]);
    return s + ". Escape: back to the wheels.";
}

}  // namespace tumblor
