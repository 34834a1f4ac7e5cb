// The machine's changing parts: every lamp, button and animation frame that the game copies
// from the sprite sheet onto the machine. Each painter draws one state of one part into a tile
// that already holds the cabinet behind that part, so the sheet image and the machine picture
// are made by the same strokes and fit each other pixel for pixel.
#pragma once

#include <QImage>
#include <QRect>

#include "base/Map.h"

namespace tumblor::art {

inline QRect ToQRect(const Rect& r) {
    return QRect(r.x, r.y, r.w, r.h);
}
inline QPoint ToQPoint(const Rect& r) {
    return QPoint(r.x, r.y);
}

// Where the parts stand on the 320 x 256 machine: the machine's map.
inline const QRect kSirenRect = ToQRect(place::kSiren);
inline const QRect kThermometerRect = ToQRect(place::kThermometer);
inline const QRect kLampWheelRect = ToQRect(place::kLampWheel);
inline QRect BigWinLampRect(int k) {
    return ToQRect(place::BigWinLamp(k));
}
inline const QRect kLeverRect = ToQRect(place::kLever);
inline QRect CreditLampRect(int n) {
    return ToQRect(place::CreditLamp(n));
}
inline const QRect kSlotBarRect = ToQRect(place::kSlotBar);
inline const QRect kCoinSlotRect = ToQRect(place::kCoinSlot);
inline const QRect kSlotEmblemRect = ToQRect(place::kSlot);
inline const QRect kCoinPileRect = ToQRect(place::kCoinPile);
inline const QRect kGlassRect = ToQRect(place::kGlass);
// Digit i of the counter from the left (the map counts from the units).
inline QRect CounterDigitRect(int i) {
    return ToQRect(place::CounterDigit(3 - i));
}
inline QRect HoldButtonRect(int w) {
    return ToQRect(place::HoldButton(w));
}
inline const QRect kBannerRect = ToQRect(place::kBanner);
inline const QRect kPayoutCellRect = ToQRect(place::PayoutTray(0));  // alike from x 135 to 171
inline QRect PayLabelRect(int c, int i) {
    return ToQRect(place::PayLabel(6 * c + i));
}

// Lever: frame 0 at rest .. 5 fully pulled.
void PaintLever(QImage& tile, int frame);
// Lamp wheel: lit 0..3 lights the ring worth 20, 30, 40 or the centre 50; 4 all; 5 none.
void PaintLampWheel(QImage& tile, int lit);
// Winner banner: frame 0 is the banner at rest, 1 and 2 the flashing frames.
void PaintBanner(QImage& tile, int frame);
// Big-win lamp k (0: 50, 1: 75, 2: 100), lit or dark.
void PaintBigWinLamp(QImage& tile, int k, bool lit);
// Coin slot: frames 0..2 swallow a coin, 3 is the slot at rest.
void PaintCoinSlot(QImage& tile, int frame);
// A coin dropping into the payout tray: frames 0..11 falling, 12 the empty tray.
void PaintPayoutCoin(QImage& tile, int frame);
// Siren lamp: frames 0..7 turning, 8 off.
void PaintSiren(QImage& tile, int frame);
// The glass over the wheels with black wheel columns and two dividers.
void PaintWheelWindow(QImage& tile);
// Hold button: 0 held (amber, pressed in, HELD), 1 free (lit green, HOLD), 2 locked (unlit,
// a padlock).
void PaintHoldButton(QImage& tile, int state);
// The mark of a best hold, 5 x 7: a small lit amber arrow on the deck, pointing right (the mark
// left of a button) or left (the mark right of it).
void PaintHoldHint(QImage& tile, bool pointsRight);
void PaintSlotBar(QImage& tile, bool lit);
void PaintCreditLamp(QImage& tile, bool lit);
void PaintThermometer(QImage& tile);
// A lit thermometer cell: 0 green, 1 yellow, 2 red.
void PaintThermometerCell(QImage& tile, int colour);
// A counter digit 0..9 or 10 (all segments dark); used only when no digit painter is built in.
void PaintCounterDigit(QImage& tile, int digit);

// The dragged coins on black: 1 coin (16 x 15) or a row of 5 (28 x 15).
QImage CoinPicture(int coins);
// White where the picture is black, black where it is not.
QImage MaskOf(const QImage& picture);

}  // namespace tumblor::art
