// The statistics panel on the glass and its running play-time clock.
#pragma once

#include "platform/Clock.h"
#include "spine/Canvas.h"
#include "spine/Machine.h"
#include "spine/Scheduler.h"
#include "spine/Task.h"

namespace tumblor {

// Changes: what the glass shows and which entry of the list, the play-time timer. Reads: the
// current game and the list, the tick counter.
class StatsPanel {
  public:
    // The parts of the machine the panel changes and reads.
    struct Parts {
        GlassPart& glass;
        const RecordsPart& records;
        const OptionsPart& options;
        Parts(Machine& m) : glass(m), records(m), options(m) {}
    };
    StatsPanel(const Parts& parts, Canvas& canvas, Scheduler& scheduler, Clock& clock)
        : glass_(parts.glass),
          records_(parts.records),
          canvas_(canvas),
          scheduler_(scheduler),
          clock_(clock),
          options_(parts.options) {}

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
