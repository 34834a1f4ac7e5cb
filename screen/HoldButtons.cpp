// The hold buttons under the wheels: up to two wheels held for the next spin.
#include "screen/HoldButtons.h"

#include "base/Map.h"
#include "spine/Holds.h"

namespace tumblor {

namespace {
bool IsWheel(int wheel) {
    return wheel >= 0 && wheel < kWheels;
}
}  // namespace

void HoldButtons::ToggleHold(int w) {
    if (!IsWheel(w)) return;
    const auto wheel = static_cast<size_t>(w);
    // A locked button refuses, and so does a third hold (the machine turns at least one wheel).
    if (Refused(ButtonAnswer(holds_, w))) {
        sound_.PlaySfx(Wrong, CueMode::Once);
        return;
    }
    const Point button = place::HoldButton(w).At();
    if (holds_.Held[wheel] == 0) {
        Draw(canvas_.ScreenDC, button, canvas_.ItemsDC, sheet::kHoldHeld);
        sound_.PlaySfx(Click, CueMode::Once);
        holds_.Held[wheel] = 1;
        // The second hold locks the button that is left.
        if (holds_.HeldCount == 1 && !win_.MarkedWin)
            for (int j = 0; j < kWheels; ++j)
                if (holds_.Held[static_cast<size_t>(j)] == 0) SetHoldLock(j, Lock::Locked);
        ++holds_.HeldCount;
    } else {
        Draw(canvas_.ScreenDC, button, canvas_.ItemsDC, sheet::kHoldFree);
        sound_.PlaySfx(Click, CueMode::Once);
        // Releasing a hold frees the others again (this wheel still counts as held here).
        if (!win_.MarkedWin)
            for (int j = 0; j < kWheels; ++j)
                if (holds_.Held[static_cast<size_t>(j)] == 0) SetHoldLock(j, Lock::Free);
        holds_.Held[wheel] = 0;
        --holds_.HeldCount;
    }
}

void HoldButtons::SetHoldLock(int w, Lock state) {
    if (!IsWheel(w)) return;
    const int s = state == Lock::Locked ? 1 : 0;
    Draw(canvas_.ScreenDC, place::HoldButton(w).At(), canvas_.ItemsDC,
         s != 0 ? sheet::kHoldLocked : sheet::kHoldFree);
    holds_.HoldLock[static_cast<size_t>(w)] = static_cast<int16>(s);
}

}  // namespace tumblor
