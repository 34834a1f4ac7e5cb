// The hold buttons under the wheels: up to two wheels held for the next spin.
#include "base/Map.h"
#include "core/Game.h"

namespace tumblor {

namespace {
bool IsWheel(int wheel) {
    return wheel >= 0 && wheel < 3;
}
}  // namespace

void frmTumblor::ToggleHold(int w) {
    if (!IsWheel(w)) return;
    const auto wheel = static_cast<size_t>(w);
    // A locked button refuses, and so does a third hold (the machine turns at least one wheel).
    if (m.HoldLock[wheel] != 0 || (m.Held[wheel] == 0 && m.HeldCount >= 2)) {
        PlaySfx(Wrong, CueMode::Once);
        return;
    }
    const Point button = place::HoldButton(w).At();
    if (m.Held[wheel] == 0) {
        Draw(ScreenDC, button, ItemsDC, sheet::kHoldHeld);
        PlaySfx(Click, CueMode::Once);
        m.Held[wheel] = 1;
        // The second hold locks the button that is left.
        if (m.HeldCount == 1 && !m.MarkedWin)
            for (int j = 0; j < 3; ++j)
                if (m.Held[static_cast<size_t>(j)] == 0) SetHoldLock(j, Lock::Locked);
        ++m.HeldCount;
    } else {
        Draw(ScreenDC, button, ItemsDC, sheet::kHoldFree);
        PlaySfx(Click, CueMode::Once);
        // Releasing a hold frees the others again (this wheel still counts as held here).
        if (!m.MarkedWin)
            for (int j = 0; j < 3; ++j)
                if (m.Held[static_cast<size_t>(j)] == 0) SetHoldLock(j, Lock::Free);
        m.Held[wheel] = 0;
        --m.HeldCount;
    }
}

void frmTumblor::SetHoldLock(int w, Lock state) {
    if (!IsWheel(w)) return;
    const int s = state == Lock::Locked ? 1 : 0;
    Draw(ScreenDC, place::HoldButton(w).At(), ItemsDC,
         s != 0 ? sheet::kHoldLocked : sheet::kHoldFree);
    m.HoldLock[static_cast<size_t>(w)] = static_cast<int16>(s);
}

}  // namespace tumblor
