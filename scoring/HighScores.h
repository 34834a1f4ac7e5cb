// The high-score list: the placement rule, the panel, the entry at quit.
#pragma once

#include "platform/Clock.h"
#include "spine/Canvas.h"
#include "spine/Machine.h"
#include "spine/Task.h"

namespace tumblor {

// Changes: the list, the current game's rank on the glass and what the glass shows. Reads: the
// tick counter for the play time.
class HighScores {
  public:
    HighScores(RecordsPart& records, GlassPart& glass, Canvas& canvas, Clock& clock)
        : records_(records), glass_(glass), canvas_(canvas), clock_(clock) {}

    // The current game goes into the list at its place, with its play time.
    void InsertIntoHighScores();
    // The list on the glass with the current game shown at the place it would take.
    Task ShowHighScores();

  private:
    RecordsPart& records_;
    GlassPart& glass_;
    Canvas& canvas_;
    Clock& clock_;
};

}  // namespace tumblor
