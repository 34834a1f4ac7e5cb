// The machine's tips: short words on what a place does and what it needs now.
#include "screen/MachineTips.h"

#include <string>

#include "base/Map.h"
#include "scoring/Mania.h"
#include "spine/Holds.h"

namespace tumblor {

namespace {

// Turns a pointer position into a short help text and the rectangle of the place it belongs to.
// The lookup tests the places one after another and the first that contains the point answers, so
// the order of the tests decides. Credits, holds, Mania ticks and screen mode are read afresh on
// each call, through const references, so the words follow the machine's present state. A click on
// the pile skips the lookup and sends its fixed tip straight to the windowing.
constexpr const char* kPileTip = "Drag a coin into the slot; the right button drags five";

// What a press on the button would do now, in words.
std::string HoldTip(HoldAnswer answer) {
    // The switch has no default, so a compiler can warn when a new answer is left without words.
    switch (answer) {
        case HoldAnswer::LetsGo:
            return "Held: this wheel stays for the next spin; press to let it roll";
        case HoldAnswer::NoCredit:
            return "Put a coin in the slot first: a hold needs a credit";
        case HoldAnswer::TwoHeld:
            return "Locked: two wheels are held, so this one rolls";
        case HoldAnswer::NotNow:
        case HoldAnswer::Locked:
            return "Locked: this wheel cannot be held now. Holds come after a spin in which no "
                   "wheel was held, unless it won from the pay table; after a small win the "
                   "winning wheels stay locked";
        // Leaves the switch for the return below it, which gives the function a result on every
        // path.
        case HoldAnswer::Holds:
            break;
    }
    return "Press to hold this wheel for the next spin (up to two wheels)";
}

}  // namespace

MachineTip MachineTips::TipAt(int x, int y) const {
    if (place::kCoinPile.Contains(x, y)) return {kPileTip, place::kCoinPile};
    if (place::kSlot.Contains(x, y))
        return {
            "The coin slot: each coin let go here is a credit, ten at most (the lamps above "
            "the wheels); credits now: " +
                std::to_string(credits_.Credits),
            place::kSlot};
    if (place::kThermometer.Contains(x, y)) {
        if (!mania_.ManiaActive)
            return {"The Mania thermometer: the jackpot starts " +
                        std::to_string(kManiaTicks * kManiaTickMs / 1000) +
                        " seconds of Mania, and it fills as they pass",
                    place::kThermometer};
        // ManiaTicks counts up, so the remainder shrinks. Multiplying before dividing by 1000
        // loses only the fraction of a second.
        const int left = (kManiaTicks - mania_.ManiaTicks) * kManiaTickMs / 1000;
        return {"Mania runs: about " + std::to_string(left) + " seconds left", place::kThermometer};
    }
    if (place::kLampWheel.Contains(x, y))
        return {
            "The lamp wheel: during Mania every spin with a Mania symbol on the pay line wins "
            "20, 30, 40 or 50 coins on top (Help > Pay Table shows the symbols)",
            place::kLampWheel};
    // The glass and the buttons under it speak only while the wheels are shown.
    if (glass_.ScreenMode == Glass::Wheels) {
        // Each button returns its own rectangle, not one for the whole row, so the tip is tied to
        // a single wheel.
        for (int w = 0; w < kWheels; ++w)
            if (place::HoldButtonPress(w).Contains(x, y))
                return {HoldTip(HoldAnswerFor(holds_, credits_, w)), place::HoldButtonPress(w)};
        if (place::kLeverKnob.Contains(x, y))
            return {credits_.Credits > 0
                        ? "Press the knob to spin: one credit a spin"
                        : "Put a coin in the slot first, then press the knob to spin",
                    place::kLeverKnob};
        // Tested after the hold buttons and the knob, so those win wherever rectangles might
        // overlap.
        if (place::kGlassPress.Contains(x, y))
            return {
                "Press the glass for the high scores, with the right button for your own "
                "statistics; only the middle row counts",
                place::kGlassPress};
    } else if (glass_.ScreenMode == Glass::HighScores && place::kGlassPress.Contains(x, y)) {
        return {"Press a game for its statistics; the right button closes the list",
                place::kGlassPress};
    } else if (glass_.ScreenMode == Glass::Stats && place::kGlassPress.Contains(x, y)) {
        return {"Press to close the statistics", place::kGlassPress};
    }
    // Reached outside the listed places, and also on the glass in modes without a tip, such as
    // NoMoney or Congrats.
    return {};
}

void MachineTips::PileClicked() {
    // The same text and rectangle as TipAt gives for the pile, so hovering and clicking agree.
    windowing_.ShowTip({kPileTip, place::kCoinPile});
}

}  // namespace tumblor
