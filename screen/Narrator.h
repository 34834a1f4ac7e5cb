// The machine in words, for a screen reader: what a player sees on it once an action has ended.
#pragma once

#include <string>

#include "platform/Clock.h"
#include "spine/Machine.h"

namespace tumblor {

// Changes nothing. Reads: what the glass shows, the money and credits, the wheels and the pay
// line, the holds, the last win, the Mania period, the list and its statistics, the theme's
// name and the sound setting.
class Narrator {
  public:
    // The parts of the machine the words read: what a player sees on it.
    struct Parts {
        const GlassPart& glass;
        const RecordsPart& records;
        const CreditsPart& credits;
        const WheelsPart& wheels;
        const TablesPart& tables;
        const HoldsPart& holds;
        const WinPart& win;
        const ManiaPart& mania;
        const ThemeListPart& themeList;
        const PreferencesPart& preferences;
        Parts(const Machine& m)
            : glass(m),
              records(m),
              credits(m),
              wheels(m),
              tables(m),
              holds(m),
              win(m),
              mania(m),
              themeList(m),
              preferences(m) {}
    };
    Narrator(const Parts& parts, Clock& clock)
        : glass_(parts.glass),
          records_(parts.records),
          credits_(parts.credits),
          wheels_(parts.wheels),
          tables_(parts.tables),
          holds_(parts.holds),
          win_(parts.win),
          mania_(parts.mania),
          themeList_(parts.themeList),
          preferences_(parts.preferences),
          clock_(clock) {}

    // The whole state in sentences.
    std::string Describe() const;
    // Symbol k (0 .. 14) by the chosen theme's name for it, "symbol k" where it has none.
    std::string SymbolName(int k) const;

  private:
    std::string Wheels() const;
    std::string HighScoreList() const;
    std::string Statistics() const;
    std::string LastWin() const;

    const GlassPart& glass_;
    const RecordsPart& records_;
    const CreditsPart& credits_;
    const WheelsPart& wheels_;
    const TablesPart& tables_;
    const HoldsPart& holds_;
    const WinPart& win_;
    const ManiaPart& mania_;
    const ThemeListPart& themeList_;
    const PreferencesPart& preferences_;
    Clock& clock_;
};

}  // namespace tumblor
