// The four-digit money counter: one coin taken, or coins counted in.
#pragma once

#include "spine/Canvas.h"
#include "spine/Machine.h"
#include "spine/Scheduler.h"
#include "spine/Task.h"

namespace tumblor {

// Changes: the money (the current game's score) and the counter's digits.
class MoneyCounter {
  public:
    MoneyCounter(RecordsPart& records, CounterPart& counter, Canvas& canvas, Scheduler& scheduler)
        : records_(records), counter_(counter), canvas_(canvas), scheduler_(scheduler) {}

    // amount 1 takes a coin; any other amount counts coins in, one tick a coin.
    Task UpdateMoney(int amount);
    // UpdateMoney(1), which takes no time: one coin taken and the whole counter redrawn.
    void TakeCoin();

  private:
    void CountOneIn();
    RecordsPart& records_;
    CounterPart& counter_;
    Canvas& canvas_;
    Scheduler& scheduler_;
};

}  // namespace tumblor
