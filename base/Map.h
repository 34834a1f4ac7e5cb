// The one map of the machine: every place on the 320 x 256 machine picture, every cell of the
// sprite sheet and of a theme picture, named once. The art generator paints the cells where this
// map says, the engine copies and hit-tests by these names, and the tests and the simulator press
// at these places. Toolkit-free and constexpr.
#pragma once

#include "base/Geometry.h"

namespace tumblor {

// The machine's wheels: three, numbered 0 (the left one) to 2.
inline constexpr int kWheels = 3;

// --- Places on the machine picture ---
namespace place {

inline constexpr int kMachineWidth = 320;
inline constexpr int kMachineHeight = 256;
inline constexpr Rect kMachine{0, 0, kMachineWidth, kMachineHeight};

inline constexpr Rect kLever{262, 36, 23, 93};
inline constexpr Rect kLeverKnob{265, 36, 20, 17};  // the part of the lever a press pulls
inline constexpr Rect kLampWheel{201, 7, 53, 53};
inline constexpr Rect kThermometer{175, 13, 9, 40};
// The thermometer's cell lit by tick t (0 .. 13), filling from the bottom.
constexpr Rect ThermometerCell(int t) {
    return {176, 50 - 3 * t, 7, 2};
}
inline constexpr Rect kSiren{16, 23, 26, 20};
// The big-win lamp k: 0 the 50, 1 the 75, 2 the 100 lamp.
constexpr Rect BigWinLamp(int k) {
    return {52, 73 + 37 * k, 29, 20};
}
// Credit lamp n (0 .. 9), filling from the right.
constexpr Rect CreditLamp(int n) {
    return {214 - 6 * n, 67, 4, 3};
}
inline constexpr Rect kSlotBar{221, 67, 31, 3};
inline constexpr Rect kCoinSlot{229, 77, 16, 15};
inline constexpr Rect kSlot{221, 71, 31, 26};  // where dropped coins go in
inline constexpr Rect kCoinPile{296, 174, 21, 21};
inline constexpr Rect kGlass{83, 71, 137, 98};  // what the panels cover
inline constexpr Rect kGlassPress{82, 70, 139, 100};
// Digit k of the money counter, 0 the units.
constexpr Rect CounterDigit(int k) {
    return {243 - 6 * k, 158, 5, 9};
}
// Hold button of wheel w and the area that takes its presses (one pixel more each way down
// and right).
constexpr Rect HoldButton(int w) {
    return {97 + 44 * w, 180, 21, 11};
}
constexpr Rect HoldButtonPress(int w) {
    return {97 + 44 * w, 180, 22, 12};
}
// The marks of the best holds beside hold button w, on the deck: one on the left pointing right
// at the button, one on the right pointing left.
constexpr Rect HoldHintLeft(int w) {
    return {90 + 44 * w, 182, 5, 7};
}
constexpr Rect HoldHintRight(int w) {
    return {121 + 44 * w, 182, 5, 7};
}
inline constexpr Rect kBanner{80, 199, 145, 14};
// The payout tray: a coin falls at left + offset (0 .. 20); the tray's two cells.
inline constexpr int kPayoutLeft = 135;
inline constexpr int kPayoutSpread = 20;
constexpr Rect PayoutCoin(int offset) {
    return {kPayoutLeft + offset, 221, 16, 25};
}
constexpr Rect PayoutTray(int cell) {
    return {137 + 16 * cell, 221, 16, 25};
}
inline constexpr int kPayoutTextY = 231;
inline constexpr int kPayoutTextOffset = -7;  // from the machine's middle
// Pay label k (0 .. 11) in its column c = k / 6 and row i = k % 6 at the top of the machine.
constexpr Rect PayLabel(int k) {
    return {55 + 55 * (k / 6), 10 + 8 * (k % 6), 33, 7};
}

// The wheels behind the glass: symbol row r (0 top .. 2) of wheel w as the theme art draws it,
// and the column the spin scrolls (its top row is where an entering symbol appears).
constexpr Rect WheelSymbol(int w, int r) {
    return {93 + 44 * w, 75 + 30 * r, 29, 30};
}
inline constexpr int kWheelRows =
    3;  // the rows of symbols the glass shows, the middle one the pay line
inline constexpr int kWheelTop = 75;
inline constexpr int kWheelScrollHeight = 89;
inline constexpr int kWheelWidth = 29;

// The end-of-money and congratulations panels' two buttons.
inline constexpr Rect kDoorButton{94, 146, 17, 17};
inline constexpr Rect kCoinsButton{192, 146, 17, 17};

// The high-score list on the glass: row k (1 .. 10) and the columns of its texts.
constexpr Rect HighScoreRow(int k) {
    return {86, 77 + 8 * k, 131, 9};
}
constexpr int HighScoreTextY(int k) {
    return 78 + 8 * k;
}
inline constexpr int kHighScoreRankOffset = -65;  // rank centred this far left of the middle
inline constexpr int kHighScoreNameX = 110;
inline constexpr int kHighScoreScoreRight = 216;  // scores end here
inline constexpr int kHighScoreNameCells =
    10;  // a name shows at most (and a new one is padded to) this many cells
// The row that blinks when pressed: a strip of the row's text.
constexpr Rect HighScoreBlink(int k) {
    return {86, HighScoreTextY(k), 131, 7};
}

// The statistics panel.
inline constexpr Rect kStatsPress = kGlass;
inline constexpr Rect kStatsTitle{86, 74, 131, 9};  // the name's bar
inline constexpr int kStatsNameY = 75;
inline constexpr int kStatsNameOffset = -8;
// Pay label k beside its count: column c = k / 6, row i = k % 6.
constexpr Rect StatsLabel(int k) {
    return {87 + 69 * (k / 6), 86 + 10 * (k % 6), 33, 7};
}
constexpr int StatsCountY(int k) {
    return 86 + 10 * (k % 6);
}
constexpr int StatsCountOffset(int k) {
    return -25 + 69 * (k / 6);
}
inline constexpr int kStatsTotalsY = 158;
inline constexpr int kStatsPlayedOffset = -22;
inline constexpr int kStatsWonOffset = 41;
inline constexpr Point kStatsTime{159, 147};

// Where the pointer holds the dropped coins (from their top left), and how they fall: two
// pixels a step until they are below the machine's bottom.
inline constexpr Point kCoinOneGrip{7, 7};
inline constexpr Point kCoinFiveGrip{14, 7};
inline constexpr int kCoinFallFloor = 263;
inline constexpr int kCoinFallStep = 2;

// Presses the tests and the simulator make.
inline constexpr Point kPressLever{270, 40};
inline constexpr Point kPressPile{300, 180};
inline constexpr Point kDropOnSlot{235, 80};
inline constexpr Point kPressContinue{200, 150};
constexpr Point PressHold(int w) {
    return {100 + 44 * w, 185};
}

}  // namespace place

// --- Cells of the sprite sheet (474 x 337) ---
namespace sheet {

inline constexpr int kWidth = 474;
inline constexpr int kHeight = 337;

// Lever frame f: 0 at rest .. 5 fully pulled.
constexpr Rect Lever(int f) {
    return {24 * f, 0, 23, 93};
}
// Lamp wheel images: 0 .. 3 light the ring worth 20, 30, 40, 50; kLampsAll every ring; kLampsDark
// none.
inline constexpr int kLampsAll = 4;
inline constexpr int kLampsDark = 5;
constexpr Rect LampWheel(int image) {
    return {144 + 53 * image, 0, 53, 53};
}
// Winner banner frame f: 0 at rest, 1 and 2 flashing.
constexpr Rect Banner(int f) {
    return {144, 53 + 14 * f, 145, 14};
}
// Big-win lamp k lit or dark.
constexpr Rect BigWinLamp(int k, bool lit) {
    return {289 + 29 * k, 53 + (lit ? 0 : 20), 29, 20};
}
inline constexpr Rect kDoorPressed{376, 53, 17, 17};
inline constexpr Rect kCoinsPressed{393, 53, 17, 17};
// Coin slot frames 0 .. 2 swallowing a coin; the slot at rest.
constexpr Rect CoinSlot(int f) {
    return {410 + 16 * f, 53, 16, 15};
}
inline constexpr Rect kCoinSlotRest{458, 53, 16, 15};
inline constexpr int kCoinSlotFrames = 3;
// A coin dropping into the tray, frames 0 .. 11; frame 12 is the empty tray.
constexpr Rect PayoutCoin(int f) {
    return {16 * f, 95, 16, 25};
}
inline constexpr int kPayoutLastFrame = 12;
inline constexpr Rect kPayoutEmpty = PayoutCoin(kPayoutLastFrame);
// Siren frames 0 .. 7 turning; the siren off.
constexpr Rect Siren(int f) {
    return {208 + 26 * f, 95, 26, 20};
}
inline constexpr int kSirenFrames = 8;
inline constexpr Rect kSirenOff{416, 95, 26, 20};

// The glass with the empty wheels, and the four panels that cover it.
inline constexpr Rect kWheelWindow{274, 120, 137, 98};
inline constexpr Rect kNoMoneyPanel{0, 120, 137, 98};
inline constexpr Rect kCongratsPanel{137, 120, 137, 98};
inline constexpr Rect kHighScorePanel{0, 218, 137, 98};
inline constexpr Rect kStatsPanel{137, 218, 137, 98};
inline constexpr Rect kStatsTitle{140, 221, 131, 9};  // the panel's name bar, empty

// Hold buttons: held (an amber HELD), free (a green HOLD), locked (a padlock).
inline constexpr Rect kHoldHeld{274, 218, 21, 11};
inline constexpr Rect kHoldFree{295, 218, 21, 11};
inline constexpr Rect kHoldLocked{316, 218, 21, 11};
// The marks of the best holds, lit, and the bare deck under them.
inline constexpr Rect kHoldHintLeft{411, 120, 5, 7};
inline constexpr Rect kHoldHintRight{416, 120, 5, 7};
inline constexpr Rect kHoldHintOff{421, 120, 5, 7};
inline constexpr Rect kSlotBarOn{337, 218, 31, 3};
inline constexpr Rect kSlotBarOff{368, 218, 31, 3};
// Counter digit glyphs 0 .. 9, and kDigitDark with every segment dark.
inline constexpr int kDigitDark = 10;
constexpr Rect CounterDigit(int glyph) {
    return {274 + 5 * glyph, 229, 5, 9};
}
inline constexpr Rect kDigits{274, 229, 55, 9};
// The dragged coins (one, or a row of five) and their masks.
inline constexpr Rect kCoinOne{274, 238, 16, 15};
inline constexpr Rect kCoinOneMask{290, 238, 16, 15};
inline constexpr Rect kCoinFive{306, 238, 28, 15};
inline constexpr Rect kCoinFiveMask{334, 238, 28, 15};
inline constexpr Rect kThermometer{274, 253, 9, 40};
inline constexpr Rect kCreditLit{274, 293, 4, 3};
inline constexpr Rect kCreditDark{278, 293, 4, 3};
// A lit thermometer cell: 0 green, 1 yellow, 2 red.
constexpr Rect ThermometerCell(int colour) {
    return {274, 296 + 2 * colour, 7, 2};
}
// Scratch areas: the window pixels under the falling coin, and a saved high-score row.
inline constexpr Rect kCoinScratch{362, 289, 28, 15};
inline constexpr Rect kRowScratch{274, 309, 131, 7};

// The bitmap font: 41 glyphs of 6 x 7 in one row per colour, and the inverse masks.
inline constexpr int kGlyphWidth = 6;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kCellAdvance = 7;  // a text's characters stand 7 pixels apart
inline constexpr int kGlyphCount = 41;
inline constexpr int kFontWhiteY = 316;
inline constexpr int kFontYellowY = 323;
inline constexpr int kFontMaskY = 330;
constexpr Rect Glyph(int g, int rowY) {
    return {kGlyphWidth * g, rowY, kGlyphWidth, kGlyphHeight};
}
inline constexpr Rect kFontWhite{0, kFontWhiteY, kGlyphWidth* kGlyphCount, kGlyphHeight};
inline constexpr Rect kFontYellow{0, kFontYellowY, kGlyphWidth* kGlyphCount, kGlyphHeight};
inline constexpr Rect kFontMask{0, kFontMaskY, kGlyphWidth* kGlyphCount, kGlyphHeight};

}  // namespace sheet

// --- Cells of a theme picture ---
namespace theme {

inline constexpr int kSymbols = 15;
inline constexpr int kPayLabels = 12;
inline constexpr int kSymbolWidth = 29;
inline constexpr int kSymbolHeight = 30;
constexpr Rect Symbol(int k) {
    return {kSymbolWidth * k, 0, kSymbolWidth, kSymbolHeight};
}
constexpr Rect PayLabel(int k) {
    return {33 * k, kSymbolHeight, 33, 7};
}
inline constexpr int kWidth = kSymbolWidth * kSymbols;  // 435
inline constexpr int kHeight = kSymbolHeight + 7;       // 37

}  // namespace theme

// Every cell fits the place it is copied to.
static_assert(place::kLever.SameSize(sheet::Lever(0)));
static_assert(place::kLampWheel.SameSize(sheet::LampWheel(0)));
static_assert(place::kBanner.SameSize(sheet::Banner(0)));
static_assert(place::BigWinLamp(2).SameSize(sheet::BigWinLamp(2, true)));
static_assert(place::kCoinSlot.SameSize(sheet::kCoinSlotRest));
static_assert(place::PayoutCoin(0).SameSize(sheet::PayoutCoin(0)));
static_assert(place::kSiren.SameSize(sheet::kSirenOff));
static_assert(place::kGlass.SameSize(sheet::kWheelWindow));
static_assert(place::kGlass.SameSize(sheet::kStatsPanel));
static_assert(place::HoldButton(0).SameSize(sheet::kHoldFree));
static_assert(place::kSlotBar.SameSize(sheet::kSlotBarOn));
static_assert(place::HoldHintLeft(0).SameSize(sheet::kHoldHintLeft));
static_assert(place::HoldHintRight(0).SameSize(sheet::kHoldHintRight));
static_assert(place::HoldHintLeft(0).SameSize(sheet::kHoldHintOff));
static_assert(place::CounterDigit(0).SameSize(sheet::CounterDigit(0)));
static_assert(place::kThermometer.SameSize(sheet::kThermometer));
static_assert(place::ThermometerCell(0).SameSize(sheet::ThermometerCell(0)));
static_assert(place::CreditLamp(0).SameSize(sheet::kCreditLit));
static_assert(place::kDoorButton.SameSize(sheet::kDoorPressed));
static_assert(place::kCoinsButton.SameSize(sheet::kCoinsPressed));
static_assert(place::kStatsTitle.SameSize(sheet::kStatsTitle));
static_assert(place::HighScoreBlink(1).SameSize(sheet::kRowScratch));
static_assert(place::PayLabel(0).SameSize(theme::PayLabel(0)));
static_assert(place::WheelSymbol(0, 0).SameSize(theme::Symbol(0)));

}  // namespace tumblor
