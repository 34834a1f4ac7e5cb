// The statistics panel on the glass and its running play-time clock.
#pragma once

#include "core/Machine.h"
#include "core/Scheduler.h"
#include "core/Task.h"
#include "platform/Clock.h"
#include "screen/Canvas.h"

namespace tumblor {

// Changes: what the glass shows and which entry of the list, the play-time timer. Reads: the
// current game and the list, the tick counter.
class StatsPanel {
  public:
    StatsPanel(GlassPart& glass, const RecordsPart& records, Canvas& canvas, Scheduler& scheduler,
               Clock& clock, const OptionsPart& options)
        : glass_(glass),
          records_(records),
          canvas_(canvas),
          scheduler_(scheduler),
          clock_(clock),
          options_(options) {}

    // row: the pressed row of the high-score list (1 .. 10), or 0 for the current game.
    Task ShowStatsPanel(int row);
    // The tmrElapsedTime tick: the current game's clock on its own panel.
    void ElapsedTimeTick();

  private:
    GlassPart& glass_;
    const RecordsPart& records_;
    Canvas& canvas_;
    Scheduler& scheduler_;
    Clock& clock_;
    const OptionsPart& options_;  // Reduce Flashing: the pressed row lit steadily
};

}  // namespace tumblor
