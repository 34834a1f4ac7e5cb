// Drawing pieces shared by everything that paints the machine: chrome, enamel, the small
// pixel lettering, the 25-cent coin and the two buttons of the end-of-money panels.
#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRect>
#include <QString>

namespace tumblor::art {

// Polished chrome running across a bar from a to b (bright rim, dark core, bright return).
QLinearGradient ChromeGradient(QPointF a, QPointF b);
// Softer brushed chrome for large surfaces.
QLinearGradient SatinGradient(QPointF a, QPointF b);
// Gold trim.
QLinearGradient GoldGradient(QPointF a, QPointF b);
// Glossy enamel of the given colour: lit at a, deep at b.
QLinearGradient EnamelGradient(QPointF a, QPointF b, const QColor& colour);

// A raised (or, with sunken, pressed-in) one-pixel bevel just inside r.
void Bevel(QPainter& p, const QRect& r, const QColor& light, const QColor& dark,
           bool sunken = false);

// The machine's own 3 x 5 pixel lettering (digits, capitals and a few signs), scaled by whole
// pixels. No system font is ever used for the artwork.
int PixelTextWidth(const QString& text, int scale = 1);
void DrawPixelText(QPainter& p, int x, int y, const QString& text, const QColor& colour,
                   int scale = 1);
// The same text with a one-pixel drop shadow below right.
void DrawPixelTextShadowed(QPainter& p, int x, int y, const QString& text, const QColor& colour,
                           const QColor& shadow, int scale = 1);

// A silver 25-cent coin seen face on, filling r (ellipse when r is not square).
void DrawCoinFace(QPainter& p, const QRectF& r);

// The classic decals: a cherry pair on a stalk and a red seven, centred at `at`, about
// 20 x 22 pixels at scale 1.
void DrawCherries(QPainter& p, QPointF at, double scale);
void DrawSeven(QPainter& p, QPointF at, double scale);

// The two square buttons of the no-money and congratulations panels, filling r entirely
// (bezel and face, no transparent pixels), unpressed or pressed in.
void DrawDoorButton(QPainter& p, QRect r, bool pressed);   // quit: a door
void DrawCoinsButton(QPainter& p, QRect r, bool pressed);  // continue: a heap of coins

}  // namespace tumblor::art

// The panel painter calls these by their plain names.
using tumblor::art::DrawCoinsButton;
using tumblor::art::DrawDoorButton;
