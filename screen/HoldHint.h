// The hint of the best holds: a small steady mark beside the hold buttons of the wheels the best
// strategy holds, shown only when the player asks for it (View > Show Best Holds).
#pragma once

#include <memory>

#include "scoring/HoldStrategy.h"
#include "spine/Canvas.h"
#include "spine/Machine.h"

namespace tumblor {

// Changes: nothing of the play; it draws its marks on the deck, on the window and in the backing
// store alike. Reads: the option, the holds, the credits, the stops, the last win, what the glass
// shows, the game tables (for the strategy).
//
// A mark stands beside the button of wheel w while the hint is on, holds are allowed before the
// next spin with a credit in, the glass shows the wheels, the best strategy holds w, and w's
// button is neither held nor locked; from the lever's pull to the end of that spin no mark
// stands. Refresh draws what changed and nothing else, so a mark never flickers.
class HoldHint {
  public:
    // The parts of the machine the hint reads.
    struct Parts {
        const OptionsPart& options;
        const HoldsPart& holds;
        const CreditsPart& credits;
        const WheelsPart& wheels;
        const WinPart& win;
        const GlassPart& glass;
        const TablesPart& tables;
        Parts(const Machine& m)
            : options(m), holds(m), credits(m), wheels(m), win(m), glass(m), tables(m) {}
    };
    HoldHint(const Parts& parts, Canvas& canvas)
        : options_(parts.options),
          holds_(parts.holds),
          credits_(parts.credits),
          wheels_(parts.wheels),
          win_(parts.win),
          glass_(parts.glass),
          tables_(parts.tables),
          canvas_(canvas) {}

    // Works the strategy out now if the hint is on (the game tables are built).
    void Prepare();
    // The lever is pulled: the marks go at once and stay away until SpinEnded.
    void LeverPulled() {
        spinning_ = true;
        Refresh();
    }
    void SpinEnded() {
        spinning_ = false;
        Refresh();
    }
    // The marks brought in line with the machine: called whenever the game hands control back.
    // Whether any mark was drawn. (With the hint off and no mark standing there is nothing to do,
    // which is most of the time: said here, where it costs no call.)
    bool Refresh() { return shown_ == 0 && !options_.HoldHint ? false : RefreshMarks(); }

    // The wheels whose marks stand now.
    WheelSet Shown() const { return shown_; }
    // The wheels that should be marked in the machine's state now.
    WheelSet Wanted();

  private:
    bool RefreshMarks();
    void DrawMarks(int wheel, bool lit);

    const OptionsPart& options_;
    const HoldsPart& holds_;
    const CreditsPart& credits_;
    const WheelsPart& wheels_;
    const WinPart& win_;
    const GlassPart& glass_;
    const TablesPart& tables_;
    Canvas& canvas_;
    std::unique_ptr<HoldStrategy> strategy_;
    WheelSet shown_ = 0;
    bool spinning_ = false;
};

}  // namespace tumblor
