/*
 * Shades shapes with gradients and draws block lettering straight onto a QPainter. Tints and
 * shades for balls, stones and metal all come down to one clamped channel mix, and balls are
 * ordinary closed paths given the general body shading. Polygon builders only return corner lists,
 * which a caller can fill or hand on to be cut into facets. The shape painters leave their pen and
 * brush set on the painter, while the lettering restores its state.
 */
#include "Paint.h"

#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <string>

namespace tumblor::themegen {

// Read at each Sparkle call, so whoever sets it must clear it again or later twinkles stay
// missing.
bool gBodyOnly = false;

QColor Mix(const QColor& a, const QColor& b, double t) {
    // Clamping keeps each channel between its two end values, so a t outside 0 to 1 cannot produce
    // an invalid colour. Alpha is mixed as well.
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()),
                  ch(a.alpha(), b.alpha()));
}

// The gradient's focal point is shifted from the box centre by light, taken as a fraction of the
// box size. A ball of radius 10 has a 20 x 20 box: the gradient radius is 12.4 and the default
// light moves the focus by (-7, -9), about 11.4 away and so still inside the circle.
void ShadedPath(QPainter& p, const QPainterPath& path, const QColor& col, double rim, QPointF light,
                const QColor& shadow) {
    const QRectF box = path.boundingRect();
    const QPointF c = box.center();
    const double r = std::max(box.width(), box.height()) * 0.62;
    QRadialGradient g(c, r,
                      QPointF(c.x() + light.x() * box.width(), c.y() + light.y() * box.height()));
    g.setColorAt(0.0, Light(col, 0.65));
    g.setColorAt(0.3, col);
    g.setColorAt(0.8, Mix(col, shadow, 0.3));
    g.setColorAt(1.0, Mix(col, shadow, 0.5));
    p.setBrush(g);
    // A QPen of width 0 still draws a one-pixel line, so a body without a rim needs NoPen.
    if (rim > 0)
        p.setPen(QPen(Mix(col, shadow, 0.6), rim));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
}

void Ball(QPainter& p, QPointF c, double r, const QColor& col, double rim) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    ShadedPath(p, path, col, rim);
}

void Shine(QPainter& p, QPointF c, double rx, double ry, int alpha) {
    QRadialGradient g(c, std::max(rx, ry));
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);
}

void Sparkle(QPainter& p, QPointF c, double r, const QColor& col) {
    if (gBodyOnly) return;
    QPainterPath s;
    // The curves' control points lie only 0.22 r from the centre on each axis, which pulls the
    // sides inward and leaves four thin tips.
    const double w = r * 0.22;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c.x() + w, c.y() - w, c.x() + r, c.y());
    s.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + r);
    s.quadTo(c.x() - w, c.y() + w, c.x() - r, c.y());
    s.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - r);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(s);
}

// Sine for x and minus cosine for y put angle 0 at the top and run clockwise on a y-down canvas: n
// = 4 gives top, right, bottom, left.
QPolygonF Regular(QPointF c, double rx, double ry, int n, double rotDeg) {
    QPolygonF poly;
    for (int i = 0; i < n; ++i) {
        const double a = qDegreesToRadians(rotDeg + 360.0 * i / n);
        poly << QPointF(c.x() + rx * std::sin(a), c.y() - ry * std::cos(a));
    }
    return poly;
}

QPolygonF StarShape(QPointF c, double rOuter, double rInner, int points, double rotDeg) {
    QPolygonF poly;
    // Outer and inner corners alternate, half a point apart: five points give ten corners at 36
    // degree steps, the even ones outer.
    for (int i = 0; i < points * 2; ++i) {
        const double a = qDegreesToRadians(rotDeg + 180.0 * i / points);
        const double r = (i % 2 == 0) ? rOuter : rInner;
        poly << QPointF(c.x() + r * std::sin(a), c.y() - r * std::cos(a));
    }
    return poly;
}

// The centre is the mean of the corners, so the outline needs at least one. Shrinking every corner
// towards it by table gives the flat top, whose corner i pairs with outline corner i to bound the
// facets.
void Gem(QPainter& p, const QPolygonF& outline, const QColor& col, double table) {
    QPointF c(0, 0);
    for (const QPointF& v : outline) c += v;
    c /= outline.size();
    QPolygonF inner;
    for (const QPointF& v : outline) inner << c + (v - c) * table;
    const QPointF lightDir(-0.6, -0.8);
    p.setPen(Qt::NoPen);
    const int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        QPointF mid = (outline[i] + outline[j]) / 2 - c;
        const double len = std::hypot(mid.x(), mid.y());
        // lightDir has length 1, so lit is the cosine between the facet's outward direction and
        // the light, from -1 to 1. A facet facing straight up gets 0.8 and is lightened by 0.44;
        // one facing down is darkened by as much.
        const double lit = len > 0 ? (mid.x() * lightDir.x() + mid.y() * lightDir.y()) / len : 0;
        QColor f = lit >= 0 ? Light(col, 0.55 * lit) : Dark(col, -0.55 * lit);
        // Every other facet is a little darker, so neighbours at similar angles still read as
        // separate faces.
        if (i % 2) f = Dark(f, 0.12);
        QPolygonF quad;
        quad << outline[i] << outline[j] << inner[j] << inner[i];
        p.setBrush(f);
        p.drawPolygon(quad);
    }
    QLinearGradient tg(inner.boundingRect().topLeft(), inner.boundingRect().bottomRight());
    tg.setColorAt(0, Light(col, 0.55));
    tg.setColorAt(1, col);
    p.setBrush(tg);
    p.drawPolygon(inner);
    // Fine facet edges, then the girdle.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Alpha(Light(col, 0.7), 110), 0.5));
    for (int i = 0; i < n; ++i) p.drawLine(outline[i], inner[i]);
    p.drawPolygon(inner);
    p.setPen(QPen(Dark(col, 0.65), 0.9));
    p.drawPolygon(outline);
}

// Both ends share one x, so colour changes only with y. The span is in the painter's coordinates,
// not relative to the shape being filled.
QLinearGradient VGrad(double y0, double y1, const QColor& top, const QColor& bottom) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QLinearGradient HGrad(double x0, double x1, const QColor& left, const QColor& right) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, left);
    g.setColorAt(1, right);
    return g;
}

QLinearGradient Metal(double y0, double y1, const QColor& base) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0.0, Light(base, 0.35));
    g.setColorAt(0.25, Light(base, 0.8));
    g.setColorAt(0.5, base);
    g.setColorAt(0.85, Dark(base, 0.35));
    g.setColorAt(1.0, Dark(base, 0.15));
    return g;
}

namespace {

// The first row's length sets the glyph's width, so all five rows must be equally long.
struct Glyph {
    char ch;
    const char* rows[5];
};

constexpr Glyph kGlyphs[] = {
    {'0', {"111", "101", "101", "101", "111"}}, {'1', {"01", "11", "01", "01", "01"}},
    {'2', {"111", "001", "111", "100", "111"}}, {'3', {"111", "001", "011", "001", "111"}},
    {'4', {"101", "101", "111", "001", "001"}}, {'5', {"111", "100", "111", "001", "111"}},
    {'6', {"111", "100", "111", "101", "111"}}, {'7', {"111", "001", "001", "010", "010"}},
    {'8', {"111", "101", "111", "101", "111"}}, {'9', {"111", "101", "111", "001", "111"}},
    {'A', {"010", "101", "111", "101", "101"}}, {'B', {"110", "101", "110", "101", "110"}},
    {'R', {"110", "101", "110", "101", "101"}}, {'X', {"101", "101", "010", "101", "101"}},
    {'-', {"000", "000", "111", "000", "000"}}, {'.', {"0", "0", "0", "0", "1"}},
    {' ', {"0", "0", "0", "0", "0"}},
};

const Glyph* Find(QChar c) {
    // toLatin1 gives 0 for characters outside Latin-1, which matches no glyph. Lower-case letters
    // are not found either.
    for (const Glyph& g : kGlyphs)
        if (g.ch == c.toLatin1()) return &g;
    return nullptr;
}

int GlyphWidth(const Glyph& g) {
    return static_cast<int>(std::char_traits<char>::length(g.rows[0]));
}

}  // namespace

int PixelTextWidth(const QString& s, int scale) {
    int w = 0;
    for (QChar c : s)
        if (const Glyph* g = Find(c)) w += (GlyphWidth(*g) + 1) * scale;
    // Each glyph counts one blank column after it, and the last one is taken off: "10" at scale 1
    // is 3 + 4 - 1 = 6. Characters without a glyph take no room here or in PixelText, so measured
    // and drawn widths agree.
    return w > 0 ? w - scale : 0;
}

void PixelText(QPainter& p, int x, int y, const QString& s, const QColor& col, int scale) {
    p.save();
    // Smoothing is off so that each font cell fills whole pixels with hard edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (QChar c : s) {
        const Glyph* g = Find(c);
        if (!g) continue;
        const int w = GlyphWidth(*g);
        for (int row = 0; row < 5; ++row)
            for (int k = 0; k < w; ++k)
                if (g->rows[row][k] == '1')
                    p.fillRect(x + k * scale, y + row * scale, scale, scale, col);
        x += (w + 1) * scale;
    }
    p.restore();
}

}  // namespace tumblor::themegen
