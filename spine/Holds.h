// Whether a wheel can be held now: the one answer that a press on a hold button, the hint of the
// best holds, the tips, the machine in words and the end of a spin all go by.
#pragma once

#include "spine/Machine.h"

namespace tumblor {

// The most wheels held for one spin: the machine turns at least one.
inline constexpr int kMostHeld = kWheels - 1;

// What a press on the hold button of a wheel does now.
enum class HoldAnswer {
    Holds,     // the wheel is held for the next spin
    LetsGo,    // the held wheel is let go again
    NoCredit,  // refused: a hold needs a credit in the slot
    NotNow,    // refused: the last spin allows no holds (it was held itself, or it won from the pay
               // table)
    Locked,    // refused: the button is locked (a wheel of the last small win)
    TwoHeld,   // refused: two wheels are held, so this one rolls
};

constexpr bool Refused(HoldAnswer answer) {
    return answer != HoldAnswer::Holds && answer != HoldAnswer::LetsGo;
}

// Whether holds may be chosen before the next spin at all: the last spin allows them and a credit
// is in.
constexpr bool HoldsOpen(const HoldsPart& holds, const CreditsPart& credits) {
    return holds.HoldAllowed && credits.Credits > 0;
}

// The hold button's own rule: a locked button refuses, and so does a third hold.
constexpr HoldAnswer ButtonAnswer(const HoldsPart& holds, int w) {
    const auto wheel = static_cast<std::size_t>(w);
    if (holds.HoldLock[wheel] != 0)
        return holds.HeldCount >= kMostHeld ? HoldAnswer::TwoHeld : HoldAnswer::Locked;
    if (holds.Held[wheel] != 0) return HoldAnswer::LetsGo;
    return holds.HeldCount >= kMostHeld ? HoldAnswer::TwoHeld : HoldAnswer::Holds;
}

// What a press on wheel w's hold button (0 .. 2) does now: holds open first, then the button's
// own rule.
constexpr HoldAnswer HoldAnswerFor(const HoldsPart& holds, const CreditsPart& credits, int w) {
    if (credits.Credits <= 0) return HoldAnswer::NoCredit;
    if (!holds.HoldAllowed) return HoldAnswer::NotNow;
    return ButtonAnswer(holds, w);
}

}  // namespace tumblor
