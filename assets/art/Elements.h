// The machine's changing parts: every lamp, button and animation frame that the game copies
// from the sprite sheet onto the machine. Each painter draws one state of one part into a tile
// that already holds the cabinet behind that part, so the sheet image and the machine picture
// are made by the same strokes and fit each other pixel for pixel.
#pragma once

#include <QImage>
#include <QRect>

namespace tumblor::art {

// Where the parts stand on the 320 x 256 machine.
inline const QRect kSirenRect(16, 23, 26, 20);
inline const QRect kThermometerRect(175, 13, 9, 40);
inline const QRect kLampWheelRect(201, 7, 53, 53);
inline QRect BigWinLampRect(int k) {
    return QRect(52, 73 + 37 * k, 29, 20);
}
inline const QRect kLeverRect(262, 36, 23, 93);
inline QRect CreditLampRect(int n) {
    return QRect(214 - 6 * n, 67, 4, 3);
}
inline const QRect kSlotBarRect(221, 67, 31, 3);
inline const QRect kCoinSlotRect(229, 77, 16, 15);
inline const QRect kSlotEmblemRect(221, 71, 31, 26);
inline const QRect kCoinPileRect(296, 174, 21, 21);
inline const QRect kGlassRect(83, 71, 137, 98);
inline QRect CounterDigitRect(int i) {
    return QRect(225 + 6 * i, 158, 5, 9);
}
inline QRect HoldButtonRect(int w) {
    return QRect(97 + 44 * w, 180, 21, 11);
}
inline const QRect kBannerRect(80, 199, 145, 14);
inline const QRect kPayoutCellRect(137, 221, 16, 25);  // the tray is alike from x 135 to 171
inline QRect PayLabelRect(int c, int i) {
    return QRect(55 + 55 * c, 10 + 8 * i, 33, 7);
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
