// The two end panels on the glass: out of money (pockets turned out) and the
// congratulations for the first thousand coins. Both carry the door (quit) and the heap of
// coins (continue) buttons in their raised state at (11, 75) and (109, 75).
#include "PanelsGlass.h"
#include "PanelsPixel.h"
#include "assets/art/ArtCommon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace panels_art {

namespace {

// Paints two 137 x 98 panel pictures, each in two stages. First an antialiasing painter lays the
// enamel and the smooth artwork on an ARGB image; then Finish makes an RGB32 copy with the chrome
// rim, and the headline, captions and buttons go straight onto that copy. The stages can't be
// swapped, because Finish copies whatever the art image holds at that moment. A Scheme carries the
// four colours that set a panel's look: DrawEnamel uses both ray colours and the rim, DrawBanner
// the band.
struct Scheme {
    QColor rayA, rayB, rim, band;
};

// Enamel background: sunburst rays from the middle of the picture, darkening to the rim.
void DrawEnamel(QImage& img, const Scheme& s) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(68.5, 58);
    // This fill has to come first on a new panel: it covers the whole image with an opaque colour,
    // and before that the pixels are undefined.
    p.fillRect(img.rect(), s.rayB);
    const int rays = 28;
    // Only every other one of the 28 sectors is painted, so 14 rays in the first colour alternate
    // with the background in the second.
    for (int k = 0; k < rays; k += 2) {
        const double a0 = 2 * std::numbers::pi * k / rays,
                     a1 = 2 * std::numbers::pi * (k + 1) / rays;
        QPainterPath ray;
        ray.moveTo(c);
        // A length of 200 carries each ray past the picture's edge; the farthest corner is only
        // about 90 pixels from the centre.
        ray.lineTo(c + QPointF(200 * std::cos(a0), 200 * std::sin(a0)));
        ray.lineTo(c + QPointF(200 * std::cos(a1), 200 * std::sin(a1)));
        ray.closeSubpath();
        p.fillPath(ray, s.rayA);
    }
    QRadialGradient vignette(c, 80);
    // The clear stop is the rim colour with zero alpha, so only the opacity changes along the
    // ramp. With radius 80 the middle stays untouched to 36 pixels out, and the corners beyond 80
    // take the full rim colour.
    QColor clear = s.rim;
    clear.setAlpha(0);
    vignette.setColorAt(0.0, clear);
    vignette.setColorAt(0.45, clear);
    vignette.setColorAt(1.0, s.rim);
    p.fillRect(img.rect(), vignette);
}

// Band at the top that carries the panel's headline.
void DrawBanner(QImage& img, const Scheme& s, const QString& text) {
    {
        QPainter p(&img);
        QLinearGradient g(0, 3, 0, 21);
        g.setColorAt(0, s.band.lighter(160));
        g.setColorAt(0.25, s.band);
        g.setColorAt(1, s.band.darker(220));
        p.fillRect(QRect(3, 3, 131, 18), g);
    }
    HLine(img, 3, 133, 21, 0xFFF4F6FA);
    HLine(img, 3, 133, 22, 0xFF6A7282);
    // Centres the text in the 131-pixel band that starts at x 3, then moves it one pixel right: a
    // width of 101 gives 3 + 15 + 1 = 19.
    const int w = BannerTextWidth(text);
    DrawBannerText(img, 3 + (131 - w) / 2 + 1, 5, text);
}

// Engraved caption above a button, centred on cx.
void Caption(QImage& img, int cx, int y, const QString& text) {
    const int w = SmallTextWidth(text);
    const int x = cx - w / 2;
    // The dark plate leaves two pixels to the left and right of the text. For y 67 it covers rows
    // 65 to 73 and the light line fills row 74, right above the buttons at 75.
    FillRect(img, x - 2, y - 2, w + 4, 9, 0xFF0C0C10);
    HLine(img, x - 2, x + w + 1, y + 7, 0xFF5A6070);
    DrawSmallText(img, x, y, text, 0xFFE8ECF4);
}

void Buttons(QImage& img) {
    // 19 and 117 are the middle columns of the 17-pixel buttons at x 11 and 109, so moving a
    // button means moving its caption too.
    Caption(img, 19, 67, "QUIT");
    Caption(img, 117, 67, "PLAY ON");
    // the same faces as the pressed pictures elsewhere in the sheet, here standing out
    QPainter p(&img);
    DrawDoorButton(p, QRect(11, 75, 17, 17), false);
    DrawCoinsButton(p, QRect(109, 75, 17, 17), false);
}

QImage Finish(QImage& art) {
    QImage out = art.convertToFormat(QImage::Format_RGB32);
    DrawChromeRim(out);
    return out;
}

void Coin(QPainter& p, QPointF c, double rx, double ry) {
    // a gold coin seen from above at an angle, its milled edge below
    p.setPen(QPen(QColor(0x6a, 0x40, 0x00), 0.8));
    p.setBrush(QColor(0xb0, 0x78, 0x08));
    p.drawEllipse(QRectF(c.x() - rx, c.y() - ry + 1.6, 2 * rx, 2 * ry));
    QLinearGradient g(c.x() - rx, c.y() - ry, c.x() + rx, c.y() + ry);
    g.setColorAt(0, QColor(0xff, 0xf4, 0xa0));
    g.setColorAt(0.5, QColor(0xff, 0xcc, 0x20));
    g.setColorAt(1, QColor(0xd0, 0x90, 0x00));
    p.setBrush(g);
    p.drawEllipse(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
    p.setPen(QPen(QColor(0xc0, 0x88, 0x00), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(c.x() - rx * 0.6, c.y() - ry * 0.6, 1.2 * rx, 1.2 * ry));
}

void CoinStack(QPainter& p, double cx, double bottom, int n) {
    // Builds upwards from the bottom coin so that each coin covers most of the one under it: nine
    // coins from y 89 end with one centred at 69.8. A count of zero draws nothing.
    for (int i = 0; i < n; ++i) Coin(p, QPointF(cx, bottom - 2.4 * i), 7, 2.6);
}

void Banknote(QPainter& p, QPointF c, double angle) {
    // The saved state keeps this note's shift and turn from moving whatever is painted next. The
    // rectangle is centred on the origin, so the note turns about its middle, clockwise for a
    // positive angle.
    p.save();
    p.translate(c);
    p.rotate(angle);
    const QRectF r(-17, -8, 34, 16);
    p.setPen(QPen(QColor(0x10, 0x40, 0x18), 1));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0xb8, 0xe8, 0xa8));
    g.setColorAt(1, QColor(0x58, 0xa8, 0x58));
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(QPen(QColor(0x2c, 0x70, 0x30), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(2, 2, -2, -2));
    p.setBrush(QColor(0x2c, 0x70, 0x30));
    p.drawEllipse(QRectF(-4, -4, 8, 8));
    p.restore();
}

}  // namespace

QImage NoMoneyPanel() {
    QImage art(137, 98, QImage::Format_ARGB32_Premultiplied);
    const Scheme s{QColor(0x24, 0x34, 0x7c), QColor(0x18, 0x22, 0x5a), QColor(0x04, 0x06, 0x18),
                   QColor(0x8c, 0x10, 0x18)};
    DrawEnamel(art, s);
    {
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing, true);
        // the trousers
        QPainterPath legs;
        legs.moveTo(48, 32);
        legs.lineTo(89, 32);
        legs.lineTo(92, 93);
        legs.lineTo(73, 93);
        legs.lineTo(68.5, 52);
        legs.lineTo(64, 93);
        legs.lineTo(45, 93);
        legs.closeSubpath();
        QLinearGradient denim(44, 0, 93, 0);
        denim.setColorAt(0, QColor(0x2a, 0x48, 0x90));
        denim.setColorAt(0.35, QColor(0x4c, 0x74, 0xc4));
        denim.setColorAt(0.55, QColor(0x3c, 0x60, 0xb0));
        denim.setColorAt(1, QColor(0x1c, 0x30, 0x6c));
        p.setPen(QPen(QColor(0x0c, 0x14, 0x34), 1));
        p.setBrush(denim);
        p.drawPath(legs);
        // seams and the fly
        p.setPen(QPen(QColor(0xd8, 0xa8, 0x40), 0.7, Qt::DotLine));
        p.drawLine(QPointF(68.5, 34), QPointF(68.5, 50));
        p.drawLine(QPointF(55, 40), QPointF(54.5, 92));
        p.drawLine(QPointF(82, 40), QPointF(82.5, 92));
        p.setPen(QPen(QColor(0x14, 0x24, 0x58), 1));
        p.drawLine(QPointF(68.5, 52), QPointF(68.5, 48));
        // turn-ups at the bottom
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5a, 0x82, 0xd0));
        p.drawRect(QRectF(45.5, 89, 18, 3));
        p.drawRect(QRectF(73.5, 89, 18, 3));
        // the belt with a gold buckle
        p.setPen(QPen(QColor(0x20, 0x10, 0x04), 1));
        p.setBrush(QColor(0x6a, 0x3a, 0x18));
        p.drawRect(QRectF(47, 27, 43, 5));
        p.setBrush(QColor(0xff, 0xd0, 0x30));
        p.setPen(QPen(QColor(0x80, 0x50, 0x00), 1));
        p.drawRect(QRectF(64.5, 26, 8, 7));
        p.setBrush(QColor(0x6a, 0x3a, 0x18));
        p.drawRect(QRectF(66.5, 28, 4, 3));
        // both pockets turned out, hanging limp
        auto pocket = [&](double side) {
            // the lining pulled out of the hip pocket hangs down beside the leg
            const double hx = side < 0 ? 50 : 87;
            QPainterPath lining;
            // Every horizontal offset is multiplied by side, so one shape serves both hips: -1
            // starts at x 50 and hangs out to about 37, +1 starts at 87 and reaches about 100.
            lining.moveTo(hx, 33);
            lining.cubicTo(hx + side * 6, 32, hx + side * 12, 36, hx + side * 13, 43);
            lining.cubicTo(hx + side * 14, 51, hx + side * 12, 60, hx + side * 7, 61);
            lining.cubicTo(hx + side * 2, 62, hx + side * 1, 55, hx + side * 1, 49);
            lining.cubicTo(hx + side * 1, 43, hx - side * 1, 38, hx - side * 2, 35);
            lining.closeSubpath();
            QLinearGradient cloth(hx, 33, hx + side * 12, 61);
            cloth.setColorAt(0, QColor(0xff, 0xfa, 0xec));
            cloth.setColorAt(1, QColor(0xc0, 0xb4, 0x98));
            p.setPen(QPen(QColor(0x50, 0x44, 0x30), 1));
            p.setBrush(cloth);
            p.drawPath(lining);
            // creases in the limp cloth
            p.setPen(QPen(QColor(0xa0, 0x90, 0x70), 0.8));
            p.drawLine(QPointF(hx + side * 4, 39), QPointF(hx + side * 6, 56));
            p.drawLine(QPointF(hx + side * 8, 41), QPointF(hx + side * 10, 52));
            // the stitched seam along the pocket's bottom
            p.setPen(QPen(QColor(0x80, 0x70, 0x58), 0.7, Qt::DotLine));
            p.drawLine(QPointF(hx + side * 3, 58), QPointF(hx + side * 11, 56));
        };
        pocket(-1);
        pocket(+1);
        // a moth flutters out of the right pocket
        p.setPen(QPen(QColor(0x30, 0x2c, 0x28), 0.8));
        p.setBrush(QColor(0xc8, 0xc0, 0xb0));
        p.drawEllipse(QRectF(95, 26, 5, 4));
        p.drawEllipse(QRectF(100, 26, 5, 4));
        p.setBrush(QColor(0x50, 0x48, 0x40));
        p.drawEllipse(QRectF(99, 27, 2, 5));
        p.setPen(QPen(QColor(0xd0, 0xd8, 0xf0), 0.7, Qt::DotLine));
        // Qt closes an open path when filling it, so the brush has to be off for the trail to stay
        // a mere line.
        p.setBrush(Qt::NoBrush);
        QPainterPath trail;
        trail.moveTo(100, 50);
        trail.cubicTo(104, 44, 94, 38, 100, 33);
        p.drawPath(trail);
        // and a little dust from the left one
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc0, 0xc4, 0xd8));
        p.drawEllipse(QRectF(39, 60, 2, 2));
        p.drawEllipse(QRectF(42, 63, 1.6, 1.6));
        p.drawEllipse(QRectF(37, 65, 1.4, 1.4));
    }
    QImage out = Finish(art);
    DrawBanner(out, s, "NO MONEY!");
    Buttons(out);
    return out;
}

QImage CongratsPanel() {
    QImage art(137, 98, QImage::Format_ARGB32_Premultiplied);
    const Scheme s{QColor(0xc8, 0x30, 0x10), QColor(0x98, 0x18, 0x08), QColor(0x28, 0x04, 0x00),
                   QColor(0x18, 0x20, 0x70)};
    DrawEnamel(art, s);
    {
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing, true);
        // banknotes fanned out behind the bag
        Banknote(p, QPointF(56, 46), -28);
        Banknote(p, QPointF(81, 46), 28);
        // The upright note goes last and lies over the two tilted ones, which mirror each other
        // about x 68.5.
        Banknote(p, QPointF(68.5, 40), 0);
        // the money bag
        QPainterPath bag;
        bag.moveTo(62, 46);
        bag.cubicTo(44, 56, 44, 90, 56, 92);
        bag.lineTo(81, 92);
        bag.cubicTo(93, 90, 93, 56, 75, 46);
        bag.closeSubpath();
        QRadialGradient sack(QPointF(62, 62), 34);
        sack.setColorAt(0, QColor(0xf4, 0xd8, 0x98));
        sack.setColorAt(0.6, QColor(0xc8, 0x9c, 0x58));
        sack.setColorAt(1, QColor(0x80, 0x58, 0x28));
        p.setPen(QPen(QColor(0x3c, 0x24, 0x08), 1));
        p.setBrush(sack);
        p.drawPath(bag);
        QPainterPath ruffle;
        // The ruffle starts and ends on the bag's neck points, (62, 46) and (75, 46), and the red
        // cord drawn afterwards hides the join.
        ruffle.moveTo(62, 46);
        ruffle.lineTo(57, 37);
        ruffle.lineTo(62, 40);
        ruffle.lineTo(65, 35);
        ruffle.lineTo(68.5, 40);
        ruffle.lineTo(72, 35);
        ruffle.lineTo(75, 40);
        ruffle.lineTo(80, 37);
        ruffle.lineTo(75, 46);
        ruffle.closeSubpath();
        p.setBrush(QColor(0xd8, 0xb0, 0x68));
        p.drawPath(ruffle);
        p.setPen(QPen(QColor(0x90, 0x10, 0x10), 2.2));
        p.drawLine(QPointF(61, 46), QPointF(76, 46));
        // coin stacks either side and a few loose coins
        CoinStack(p, 39, 89, 9);
        CoinStack(p, 97, 89, 6);
        // This lower stack overlaps the one at x 97, so it is drawn later to stand in front.
        CoinStack(p, 87, 92, 3);
        Coin(p, QPointF(49, 92), 5.5, 2.2);
    }
    QImage out = Finish(art);
    // glints of light on the riches
    const std::map<char, QRgb> glint{{'w', 0xFFFFFFFF}, {'y', 0xFFFFF080}};
    // Taking 2 from each point centres the 5 x 5 star on it; the first covers x 18 to 22 and y 28
    // to 32.
    for (QPoint at :
         {QPoint(20, 30), QPoint(110, 28), QPoint(26, 52), QPoint(104, 52), QPoint(84, 66)})
        Stamp(out, at.x() - 2, at.y() - 2, {"..y..", "..w..", "ywwwy", "..w..", "..y.."}, glint);
    // the dollar sign printed on the sack
    DrawBigText(out, 65, 62, "$", 0xFF4A2C08, 2, 7);
    // The same sign one pixel up and left of the dark one turns the dark one into a shadow;
    // swapped, the shadow would cover the green.
    DrawBigText(out, 64, 61, "$", 0xFF2C7A30, 2, 7);
    DrawBanner(out, s, "CONGRATS!");
    Buttons(out);
    return out;
}

}  // namespace panels_art
