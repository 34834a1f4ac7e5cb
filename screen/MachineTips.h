// What the machine says about its places when the pointer rests on them: the coin pile, the
// slot, the lever's knob, the hold buttons, the glass, the thermometer and the lamp wheel.
#pragma once

#include "base/DialogData.h"
#include "platform/Windowing.h"
#include "spine/Machine.h"

namespace tumblor {

// Reads: the holds, the credits, what the glass shows and the Mania period.
class MachineTips {
  public:
    // The parts of the machine the tips read.
    struct Parts {
        const HoldsPart& holds;
        const CreditsPart& credits;
        const GlassPart& glass;
        const ManiaPart& mania;
        Parts(const Machine& m) : holds(m), credits(m), glass(m), mania(m) {}
    };
    MachineTips(const Parts& parts, Windowing& windowing)
        : holds_(parts.holds),
          credits_(parts.credits),
          glass_(parts.glass),
          mania_(parts.mania),
          windowing_(windowing) {}

    // The tip of the place at machine pixel (x, y); no text where the machine has none.
    MachineTip TipAt(int x, int y) const;
    // Coins taken from the pile and let go on the pile itself: a click, which shows how coins go
    // in at once.
    void PileClicked();

  private:
    const HoldsPart& holds_;
    const CreditsPart& credits_;
    const GlassPart& glass_;
    const ManiaPart& mania_;
    Windowing& windowing_;
};

}  // namespace tumblor
