// The machine in words, for a screen reader: what a player sees on it once an action has ended.
#pragma once

#include <string>

#include "core/Machine.h"
#include "platform/Clock.h"

namespace tumblor {

// Changes nothing. Reads: what the glass shows, the money and credits, the wheels and the pay
// line, the holds, the last win, the Mania period, the list and its statistics, the theme's
// name and the sound setting.
class Narrator {
  public:
    Narrator(const GlassPart& glass, const RecordsPart& records, const CreditsPart& coins,
             const WheelsPart& wheels, const TablesPart& tables, const HoldsPart& holds,
             const WinPart& win, const ManiaPart& mania, const ThemeListPart& theme,
             const PreferencesPart& preferences, Clock& clock)
        : glass_(glass),
          records_(records),
          credits_(coins),
          wheels_(wheels),
          tables_(tables),
          holds_(holds),
          win_(win),
          mania_(mania),
          themeList_(theme),
          preferences_(preferences),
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
