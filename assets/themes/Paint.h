// Small drawing kit shared by the theme painters: shaded balls, faceted stones, stars,
// highlights and a tiny pixel font (no system fonts are ever used).
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

namespace tumblor::themegen {

// A symbol cell is 29 x 30 pixels; every painter draws in these coordinates.
inline constexpr int kCellW = 29;
inline constexpr int kCellH = 30;
inline constexpr int kSymbols = 15;
inline constexpr int kLabelW = 33;
inline constexpr int kLabelH = 7;
inline constexpr int kLabels = 12;
// The three little reel places of a pay label: 7 x 7 pictograms, 8 pixels apart.
inline constexpr int kLabelWindow = 7;
inline constexpr int kLabelWindowStep = 8;
inline constexpr int kThemeW = kCellW * kSymbols;  // 435
inline constexpr int kThemeH = kCellH + kLabelH;   // 37

// Set while a symbol is painted for a pay label: twinkles and glows are left out there,
// so that the little picture is the symbol's body alone.
extern bool gBodyOnly;

QColor Mix(const QColor& a, const QColor& b, double t);
inline QColor Light(const QColor& c, double t) {
    return Mix(c, QColor(255, 255, 255), t);
}
inline QColor Dark(const QColor& c, double t) {
    return Mix(c, QColor(0, 0, 0), t);
}
inline QColor Alpha(QColor c, int a) {
    c.setAlpha(a);
    return c;
}

// A sphere lit from the upper left, with a thin darker rim.
void Ball(QPainter& p, QPointF c, double r, const QColor& col, double rim = 0.8);
// The same shading on any closed outline (fruit bodies, drops, hearts).
// shadow is the colour the body turns towards on its dark side (warm browns keep yellows clean).
void ShadedPath(QPainter& p, const QPainterPath& path, const QColor& col, double rim = 0.8,
                QPointF light = QPointF(-0.35, -0.45), const QColor& shadow = QColor(0, 0, 0));
// A soft white gloss spot.
void Shine(QPainter& p, QPointF c, double rx, double ry, int alpha = 190);
// A four-pointed twinkle.
void Sparkle(QPainter& p, QPointF c, double r, const QColor& col = QColor(255, 255, 255));
// Regular polygon with n corners, first corner at angle rot (degrees, 0 = up).
QPolygonF Regular(QPointF c, double rx, double ry, int n, double rotDeg = 0);
QPolygonF StarShape(QPointF c, double rOuter, double rInner, int points, double rotDeg = 0);
// A cut stone: the outline split into facets around a flat table, lit from the upper left.
void Gem(QPainter& p, const QPolygonF& outline, const QColor& col, double table = 0.5);
// A linear gradient from top colour to bottom colour over [y0, y1].
QLinearGradient VGrad(double y0, double y1, const QColor& top, const QColor& bottom);
QLinearGradient HGrad(double x0, double x1, const QColor& left, const QColor& right);
// A metal look: bright band near the top, dark at the bottom.
QLinearGradient Metal(double y0, double y1, const QColor& base);

// Pixel font, 3 x 5 cells ("1" is 2 wide); digits, a few capitals, "-" and ".".
int PixelTextWidth(const QString& s, int scale = 1);
void PixelText(QPainter& p, int x, int y, const QString& s, const QColor& col, int scale = 1);

}  // namespace tumblor::themegen
