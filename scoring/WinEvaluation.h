// Judging a spin, the win show and the payout.
#pragma once

#include <functional>

#include "platform/Random.h"
#include "scoring/Judge.h"
#include "scoring/Mania.h"
#include "scoring/MoneyCounter.h"
#include "spine/Canvas.h"
#include "spine/Machine.h"
#include "spine/Scheduler.h"
#include "spine/Sound.h"
#include "spine/Spine.h"
#include "spine/Task.h"

namespace tumblor {

// Changes: the win, the holds allowed, the current game's statistics; the money, the credits,
// the holds' locks and the Mania period through their rooms. Reads: the pay line, the game
// tables, whether a Mania period runs, the credits.
class WinEvaluation {
  public:
    // The parts of the machine the evaluation changes and reads.
    struct Parts {
        WinPart& win;
        HoldsPart& holds;
        RecordsPart& records;
        const WheelsPart& wheels;
        const TablesPart& tables;
        const ManiaPart& mania;
        const OptionsPart& options;
        Parts(Machine& m)
            : win(m), holds(m), records(m), wheels(m), tables(m), mania(m), options(m) {}
    };
    // The rooms the evaluation calls: the money counter, the Mania period, and the coins' end of
    // a spin (the credit it used, and the hold buttons for the next one).
    struct Calls {
        MoneyCounter& money;
        ManiaPeriod& maniaPeriod;
        std::function<void()> creditUsed;
    };
    WinEvaluation(const Parts& parts, const Spine& spine, Calls calls, Random& random)
        : win_(parts.win),
          holds_(parts.holds),
          records_(parts.records),
          wheels_(parts.wheels),
          tables_(parts.tables),
          mania_(parts.mania),
          canvas_(spine.canvas),
          sound_(spine.sound),
          money_(calls.money),
          maniaPeriod_(calls.maniaPeriod),
          creditUsed_(std::move(calls.creditUsed)),
          scheduler_(spine.scheduler),
          random_(random),
          options_(parts.options) {}

    Task EvaluateSpin();
    Task RunSiren(int cycles);
    Task PayOut(int amount);

  private:
    // The judgement of the pay line, written into the win and the statistics.
    Judgement JudgeSpin();
    WinPart& win_;
    HoldsPart& holds_;
    RecordsPart& records_;
    const WheelsPart& wheels_;
    const TablesPart& tables_;
    const ManiaPart& mania_;
    Canvas& canvas_;
    Sound& sound_;
    MoneyCounter& money_;
    ManiaPeriod& maniaPeriod_;
    std::function<void()> creditUsed_;  // the coins' end of a spin
    Scheduler& scheduler_;
    Random& random_;
    const OptionsPart& options_;  // Reduce Flashing: the lamps and the banner lit steadily
};

}  // namespace tumblor
