// The hint of the best holds: the marks beside the hold buttons.
#include "screen/HoldHint.h"

#include "base/Map.h"
#include "spine/Holds.h"

namespace tumblor {

void HoldHint::Prepare() {
    // A few milliseconds, taken only by a player who wants the hint.
    if (options_.HoldHint && !strategy_) strategy_ = std::make_unique<HoldStrategy>(tables_);
}

WheelSet HoldHint::Wanted() {
    if (!options_.HoldHint || spinning_ || glass_.ScreenMode != Glass::Wheels) return 0;
    if (!HoldsOpen(holds_, credits_)) return 0;
    Prepare();
    WheelSet marks = strategy_->BestHolds({holds_, credits_, wheels_, win_});
    // A mark stands only where a press would hold the wheel now.
    for (int w = 0; w < kWheels; ++w)
        if (HoldAnswerFor(holds_, credits_, w) != HoldAnswer::Holds)
            marks = static_cast<WheelSet>(marks & ~(1 << w));
    return marks;
}

bool HoldHint::RefreshMarks() {
    const WheelSet wanted = Wanted();
    for (int w = 0; w < kWheels; ++w) {
        const bool want = (wanted >> w & 1) != 0;
        if (want != ((shown_ >> w & 1) != 0)) DrawMarks(w, want);
    }
    const bool changed = wanted != shown_;
    shown_ = wanted;
    return changed;
}

void HoldHint::DrawMarks(int w, bool lit) {
    // The window and the backing store alike, so a repaint or a saved window keeps them.
    for (Surface* s : {&canvas_.ScreenDC, &canvas_.BufferDC}) {
        Draw(*s, place::HoldHintLeft(w).At(), canvas_.ItemsDC,
             lit ? sheet::kHoldHintLeft : sheet::kHoldHintOff);
        Draw(*s, place::HoldHintRight(w).At(), canvas_.ItemsDC,
             lit ? sheet::kHoldHintRight : sheet::kHoldHintOff);
    }
}

}  // namespace tumblor
