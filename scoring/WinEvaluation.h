// Judging a spin, the win show and the payout.
#pragma once

#include "coins/Coins.h"
#include "core/Machine.h"
#include "core/Scheduler.h"
#include "core/Sound.h"
#include "core/Task.h"
#include "platform/Random.h"
#include "scoring/Judge.h"
#include "scoring/Mania.h"
#include "scoring/MoneyCounter.h"
#include "screen/Canvas.h"
#include "screen/HoldButtons.h"

namespace tumblor {

// Changes: the win, the holds allowed, the current game's statistics; the money, the credits,
// the holds' locks and the Mania period through their rooms. Reads: the pay line, the game
// tables, whether a Mania period runs, the credits.
class WinEvaluation {
  public:
    WinEvaluation(WinPart& win, HoldsPart& holds, RecordsPart& records, const WheelsPart& wheels,
                  const TablesPart& tables, const ManiaPart& mania, const CreditsPart& credits,
                  Canvas& canvas, Sound& sound, MoneyCounter& money, ManiaPeriod& maniaPeriod,
                  Coins& coins, HoldButtons& holdButtons, Scheduler& scheduler, Random& random,
                  const OptionsPart& options)
        : win_(win),
          holds_(holds),
          records_(records),
          wheels_(wheels),
          tables_(tables),
          mania_(mania),
          credits_(credits),
          canvas_(canvas),
          sound_(sound),
          money_(money),
          maniaPeriod_(maniaPeriod),
          coins_(coins),
          holdButtons_(holdButtons),
          scheduler_(scheduler),
          random_(random),
          options_(options) {}

    Task EvaluateSpin();
    Task RunSiren(int cycles);
    Task PayOut(int amount);

  private:
    // The judgement of the pay line, written into the win and the statistics.
    Judgement JudgeSpin();
    // The credit the spin used, and the hold buttons' locks for the next one.
    void CreditUsed();

    WinPart& win_;
    HoldsPart& holds_;
    RecordsPart& records_;
    const WheelsPart& wheels_;
    const TablesPart& tables_;
    const ManiaPart& mania_;
    const CreditsPart& credits_;
    Canvas& canvas_;
    Sound& sound_;
    MoneyCounter& money_;
    ManiaPeriod& maniaPeriod_;
    Coins& coins_;
    HoldButtons& holdButtons_;
    Scheduler& scheduler_;
    Random& random_;
    const OptionsPart& options_;  // Reduce Flashing: the lamps and the banner lit steadily
};

}  // namespace tumblor
