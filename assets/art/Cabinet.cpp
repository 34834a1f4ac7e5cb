// The cabinet: a chrome-trimmed enamel fruit machine with its top box, belly glass, button
// deck, winner panel and payout tray, standing in a dim arcade beside a pile of coins.
#include "assets/art/Cabinet.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "assets/art/ArtCommon.h"
#include "assets/art/Elements.h"

namespace tumblor::art {

namespace {

// Base enamel of the top box and the cabinet body. PaintBelly derives its highlight and shade from
// this value with lighter(130) and darker(160), so changing it shifts the whole body together.
const QColor kRed(0x9c, 0x10, 0x18);
const QColor kNavy(0x10, 0x16, 0x3a);
const QColor kGoldInk(0xff, 0xd0, 0x40);

// Fills with a chrome gradient that spans exactly the height of r, or its width when vertical is
// false. The 0.8 outline is centred on the edge, which is why callers pass half coordinates: an
// edge at x 5.5 inks 5.1 to 5.9 and stays inside pixel column 5. The outline pen and chrome brush
// stay set on p, so borderless shapes drawn next must first set Qt::NoPen.
void ChromeRect(QPainter& p, const QRectF& r, double radius, bool vertical = true) {
    p.setPen(QPen(QColor(0x18, 0x1a, 0x20), 0.8));
    p.setBrush(vertical ? ChromeGradient(r.topLeft(), r.bottomLeft())
                        : ChromeGradient(r.topLeft(), r.topRight()));
    p.drawRoundedRect(r, radius, radius);
}

// Draws without an outline, so the fill ends exactly at r and can sit inside a ChromeRect with an
// even chrome margin. Leaves p with no pen.
void EnamelRect(QPainter& p, const QRectF& r, const QColor& c, double radius) {
    p.setPen(Qt::NoPen);
    p.setBrush(EnamelGradient(r.topLeft(), r.bottomLeft(), c));
    p.drawRoundedRect(r, radius, radius);
}

void Screw(QPainter& p, QPointF c) {
    // The light spot sits 0.6 up and left of the centre, as if lit from the upper left; the lower
    // right rim lies beyond the gradient's radius and takes its darkest colour.
    QRadialGradient g(c + QPointF(-0.6, -0.6), 2.0);
    g.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    g.setColorAt(1.0, QColor(0x50, 0x54, 0x5c));
    p.setPen(QPen(QColor(0x10, 0x10, 0x14), 0.5));
    p.setBrush(g);
    p.drawEllipse(c, 1.5, 1.5);
    p.setPen(QPen(QColor(0x30, 0x32, 0x38), 0.5));
    p.drawLine(c + QPointF(-1, 1), c + QPointF(1, -1));
}

void Star(QPainter& p, QPointF c, double r, const QBrush& brush) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten vertices 36 degrees apart, alternating between the full radius and 0.45 of it. y
        // grows downwards, so starting at minus a quarter turn puts the first point straight up; i
        // = 1 is then the inner notch to its right.
        const double a = -3.14159265 / 2 + i * 3.14159265 / 5;
        const double rr = i % 2 == 0 ? r : r * 0.45;
        star << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    p.setPen(QPen(QColor(0x50, 0x28, 0x00), 0.6));
    p.setBrush(brush);
    p.drawPolygon(star);
}

// The room: a dark arcade wall with a soft light behind the machine, and the floor.
void PaintRoom(QPainter& p) {
    // The wall takes rows 0 to 245 and the floor rows 246 to 255, which together fill the 256 rows
    // of the picture.
    QLinearGradient wall(0, 0, 0, 246);
    wall.setColorAt(0.0, QColor(0x16, 0x10, 0x2c));
    wall.setColorAt(1.0, QColor(0x0a, 0x08, 0x16));
    p.fillRect(QRect(0, 0, 320, 246), wall);
    QRadialGradient glow(QPointF(150, 90), 190);
    // Both stops share one colour and differ only in alpha, so the light fades into the wall
    // without a visible rim at radius 190.
    glow.setColorAt(0.0, QColor(0x60, 0x30, 0x90, 110));
    glow.setColorAt(1.0, QColor(0x60, 0x30, 0x90, 0));
    p.fillRect(QRect(0, 0, 320, 246), glow);
    // Wall panelling.
    for (int x = 10; x < 320; x += 28) p.fillRect(QRect(x, 0, 1, 246), QColor(255, 255, 255, 8));
    QLinearGradient floor(0, 246, 0, 256);
    floor.setColorAt(0.0, QColor(0x2a, 0x14, 0x18));
    floor.setColorAt(1.0, QColor(0x12, 0x08, 0x0a));
    p.fillRect(QRect(0, 246, 320, 10), floor);
    p.fillRect(QRect(0, 246, 320, 1), QColor(0x44, 0x24, 0x28));
    // A neon sign of sevens on the wall beside the machine.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    // The glow comes from drawing the same lines three times, from wide and faint to thin and
    // nearly white. A pass finishes the sevens and the frame before the next begins, so the bright
    // cores end up on top of the halos.
    for (int pass = 0; pass < 3; ++pass) {
        const double width = pass == 0 ? 4.5 : pass == 1 ? 2.2 : 0.9;
        const QColor c = pass == 0   ? QColor(0xff, 0x30, 0xa0, 50)
                         : pass == 1 ? QColor(0xff, 0x50, 0xb0, 150)
                                     : QColor(0xff, 0xe0, 0xf4, 255);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (int i = 0; i < 3; ++i) {
            // The sevens start at x 271, 285 and 299 and are 9 wide, so the last ends at 308,
            // inside the frame that runs from 265.5 to 313.5.
            const double x = 271 + 14 * i;
            QPolygonF seven;
            seven << QPointF(x, 9) << QPointF(x + 9, 9) << QPointF(x + 3.5, 25);
            p.drawPolyline(seven);
        }
        p.drawRoundedRect(QRectF(265.5, 4.5, 48, 25), 4, 4);
    }
    p.restore();
    // Shadows on the floor.
    QRadialGradient shadow(QPointF(133, 252), 150);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 200));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    // Squashes the drawing about y 252: the last translate applies first, so a point at y becomes
    // 252 + 0.05 * (y - 252). The circle of radius 150 turns into an ellipse 7.5 high either side
    // of the floor line, and its gradient is flattened along with it.
    p.translate(0, 252);
    p.scale(1, 0.05);
    p.translate(0, -252);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(133, 252), 150, 150);
    p.restore();
}

// The top box: siren, pay chart, thermometer and lamp wheel on red enamel.
void PaintTopBox(QPainter& p) {
    ChromeRect(p, QRectF(5.5, 0.5, 255, 62.5), 11);
    EnamelRect(p, QRectF(9, 4, 248, 56), kRed, 8);
    // Gloss on the enamel.
    QLinearGradient gloss(0, 4, 0, 22);
    // The gradient reaches zero at y 22, just past the shape's lower edge at 21, so the gloss has
    // almost vanished there and leaves no hard line.
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(11, 5, 244, 16), 6, 6);

    // Name plate and siren niche on the left.
    p.setPen(QPen(QColor(0x40, 0x28, 0x00), 0.8));
    p.setBrush(GoldGradient(QPointF(0, 5), QPointF(0, 17)));
    p.drawRoundedRect(QRectF(12.5, 5.5, 33, 12), 3, 3);
    p.setBrush(QColor(0x10, 0x06, 0x08));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(14, 7, 30, 9), 2, 2);
    DrawPixelTextShadowed(p, 16, 9, "TUMBLOR", kGoldInk, QColor(0x50, 0x20, 0x00));
    ChromeRect(p, QRectF(12.5, 19.5, 33, 28), 5);
    QRadialGradient niche(QPointF(29, 31), 18);
    niche.setColorAt(0.0, QColor(0x3a, 0x0a, 0x0c));
    niche.setColorAt(1.0, QColor(0x08, 0x02, 0x04));
    p.setPen(Qt::NoPen);
    p.setBrush(niche);
    p.drawRoundedRect(QRectF(14.5, 21.5, 29, 24), 4, 4);
    // Mirror ribs behind the beacon.
    for (int i = 0; i < 5; ++i)
        p.fillRect(QRectF(17 + 6 * i, 22, 1, 22), QColor(255, 255, 255, 14));
    DrawPixelText(p, 19, 50, "SIREN", QColor(0xff, 0xb0, 0xa0, 160));

    // Pay chart: chrome frame, gold line, black chart with ruled rows.
    ChromeRect(p, QRectF(47.5, 3.5, 103, 58), 3);
    p.setPen(Qt::NoPen);
    p.setBrush(GoldGradient(QPointF(0, 6), QPointF(0, 61)));
    p.drawRect(QRectF(50, 6, 98, 54));
    p.setBrush(QColor(0, 0, 0));
    p.drawRect(QRectF(51, 7, 96, 52));
    // Smoothing goes off for the one-pixel rules and must come back on before the stars. This
    // toggle is not wrapped in save and restore, so leaving out the second call would give the
    // following curves jagged edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 5; ++i) {
        // Rules at y 17, 25, 33, 41 and 49 give the chart a row pitch of 8 pixels.
        p.fillRect(QRect(52, 17 + 8 * i, 94, 1), QColor(0x1e, 0x1a, 0x2a));
    }
    // The divider covers columns 98 and 99, which leaves 46 ruled columns on either side: 52 to 97
    // and 100 to 145.
    p.fillRect(QRect(98, 8, 2, 51), QColor(0x2a, 0x20, 0x10));
    p.setRenderHint(QPainter::Antialiasing, true);

    // Stars between the chart and the thermometer.
    Star(p, QPointF(160.5, 15), 5.5, GoldGradient(QPointF(0, 9), QPointF(0, 21)));
    Star(p, QPointF(160.5, 33), 4.5, GoldGradient(QPointF(0, 28), QPointF(0, 38)));
    Star(p, QPointF(160.5, 49), 3.5, GoldGradient(QPointF(0, 45), QPointF(0, 53)));

    // Thermometer recess, scale and bulb.
    ChromeRect(p, QRectF(168.5, 6.5, 28, 55), 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x08, 0x06, 0x10));
    p.drawRoundedRect(QRectF(170.5, 8.5, 24, 51), 3, 3);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int t = 0; t < 13; ++t) {
        // Ticks climb from y 50 at t = 0 to y 14 at t = 12, three pixels a step; even steps get
        // the longer mark.
        const int y = 50 - 3 * t;
        p.fillRect(QRect(185, y, t % 2 == 0 ? 3 : 2, 1), QColor(0x90, 0x94, 0x9c));
    }
    const QString mania = "MANIA";
    // The word is stacked one letter at a time, 7 pixels apart, from y 15 to 43, at x 190 so that
    // it clears the ticks, which end at 187.
    for (int i = 0; i < mania.size(); ++i)
        DrawPixelTextShadowed(p, 190, 15 + 7 * i, QString(mania[i]), kGoldInk,
                              QColor(0x40, 0x10, 0x00));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(176, 53, 7, 2), QColor(0x2a, 0x06, 0x06));
    // The neck above is drawn first so that the top of the bulb overlaps it. The gradient centre
    // is up and left of the ellipse centre to give a highlight.
    QRadialGradient bulb(QPointF(178.2, 56.6), 5);
    bulb.setColorAt(0.0, QColor(0xff, 0xa0, 0x90));
    bulb.setColorAt(0.4, QColor(0xb0, 0x10, 0x10));
    bulb.setColorAt(1.0, QColor(0x40, 0x00, 0x04));
    p.setPen(QPen(QColor(0xb0, 0xb4, 0xbc), 0.8));
    p.setBrush(bulb);
    p.drawEllipse(QPointF(179.5, 57.6), 4.2, 4.0);

    // Lamp wheel bezel: a chrome ring with a gold inner line.
    const QPointF wc(227.5, 33.5);
    QRadialGradient ring(wc, 29);
    ring.setColorAt(0.86, QColor(0x40, 0x44, 0x4c));
    ring.setColorAt(0.92, QColor(0xff, 0xff, 0xff));
    ring.setColorAt(1.0, QColor(0x60, 0x66, 0x70));
    p.setPen(QPen(QColor(0x18, 0x1a, 0x20), 0.8));
    // The bezel is a chrome disc with a smaller dark disc laid over it; what remains visible
    // between radius 26.6 and 28.2 is the ring, so the larger disc has to come first.
    p.setBrush(ChromeGradient(QPointF(200, 4), QPointF(255, 63)));
    p.drawEllipse(wc, 28.2, 28.2);
    p.setPen(QPen(GoldGradient(QPointF(0, 6), QPointF(0, 61)), 1.0));
    p.setBrush(QColor(0x06, 0x06, 0x0a));
    p.drawEllipse(wc, 26.6, 26.6);
    // Gives four screws on the diagonals, at 0.785 (45 degrees) and then every quarter turn. The
    // bound 6.28 is slightly below the full turn 6.2832, so rounding in the repeated addition
    // cannot let a fifth screw through.
    for (double a = 0; a < 6.28; a += 6.2832 / 4)
        Screw(p, wc + QPointF(std::cos(a + 0.785) * 27.6, std::sin(a + 0.785) * 27.6));
}

// Paints the body from y 64 down to 250, under the area of the deck and the front too, so it has
// to run before PaintDeck and PaintFront or it would cover them.
void PaintBelly(QPainter& p) {
    // Body behind the belly, the deck and the lower front.
    p.setPen(Qt::NoPen);
    QLinearGradient body(6, 0, 259, 0);
    // Dark edges, a narrow highlight near x 16 and flat red from about x 36 to 229 make the front
    // look rounded at its sides.
    body.setColorAt(0.0, QColor(0x50, 0x06, 0x0c));
    body.setColorAt(0.04, kRed.lighter(130));
    body.setColorAt(0.12, kRed);
    body.setColorAt(0.88, kRed);
    body.setColorAt(0.97, kRed.darker(160));
    body.setColorAt(1.0, QColor(0x30, 0x02, 0x06));
    p.setBrush(body);
    p.drawRect(QRectF(6, 64, 254, 186));
    // Chrome side trims running down the cabinet.
    p.setBrush(ChromeGradient(QPointF(6, 0), QPointF(10, 0)));
    p.drawRect(QRectF(5.5, 64, 4, 186));
    p.setBrush(ChromeGradient(QPointF(256, 0), QPointF(260, 0)));
    p.drawRect(QRectF(256, 64, 4.5, 186));
    // Belt under the top box.
    p.setBrush(ChromeGradient(QPointF(0, 62), QPointF(0, 65)));
    p.drawRect(QRectF(5.5, 62.5, 255, 2.5));

    // Black display band with the credit lamps and the slot bar.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(48, 65, 208, 6), QColor(0x06, 0x06, 0x0a));
    p.fillRect(QRect(48, 65, 208, 1), QColor(0x20, 0x20, 0x28));
    DrawPixelText(p, 128, 66, "CREDIT", QColor(0xff, 0xa0, 0x30));
    for (int n = 0; n < 10; ++n) {
        const QRect r = CreditLampRect(n);
        // Each lamp gets a black surround one pixel wider on every side. It is derived from
        // CreditLampRect, so it follows the lamp if that rectangle moves.
        p.fillRect(r.adjusted(-1, -1, 1, 1), QColor(0x00, 0x00, 0x00));
    }
    p.fillRect(kSlotBarRect.adjusted(-1, -1, 1, 1), QColor(0x00, 0x00, 0x00));
    p.setRenderHint(QPainter::Antialiasing, true);

    // Left column: navy enamel with the fruit decals.
    ChromeRect(p, QRectF(9.5, 71.5, 38, 100), 4);
    EnamelRect(p, QRectF(11, 73, 35, 97), kNavy, 3);
    DrawCherries(p, QPointF(28, 96), 1.25);
    DrawSeven(p, QPointF(28.5, 141), 1.15);
    // "BAR" plaque between the decals.
    p.setPen(QPen(QColor(0x20, 0x10, 0x00), 0.6));
    p.setBrush(GoldGradient(QPointF(0, 113), QPointF(0, 123)));
    p.drawRoundedRect(QRectF(16.5, 113.5, 24, 9), 2, 2);
    DrawPixelText(p, 23, 116, "BAR", QColor(0x20, 0x08, 0x00));
    DrawPixelText(p, 17, 162, "BONUS", QColor(0x80, 0xa0, 0xff));

    // Big-win lamp column: black with chrome edges; a gold caption.
    p.setPen(QPen(QColor(0x10, 0x10, 0x14), 0.6));
    p.setBrush(QColor(0x08, 0x08, 0x0c));
    p.drawRect(QRectF(48.5, 71.5, 33, 99));
    // This chrome edge goes over the black panel just drawn, so the order of the two matters.
    p.setBrush(ChromeGradient(QPointF(48, 0), QPointF(51, 0)));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(48, 71, 2, 100));
    for (int k = 0; k < 3; ++k) {
        const QRect r = BigWinLampRect(k);
        p.setBrush(QColor(0, 0, 0));
        p.drawRoundedRect(QRectF(r).adjusted(-1, -1, 1, 1), 5, 5);
    }
    for (int y : {99, 136}) {
        DrawPixelText(p, 52, y, "BIG WIN", QColor(0xc0, 0x90, 0x30));
        // The rules lie 3 above and 7 below the top of the caption: for y 99 they are at 96 and
        // 106.
        p.fillRect(QRectF(52, y - 3, 27, 1), QColor(0x60, 0x48, 0x18));
        p.fillRect(QRectF(52, y + 7, 27, 1), QColor(0x60, 0x48, 0x18));
    }

    // Chrome bezel of the glass.
    p.setBrush(ChromeGradient(QPointF(80, 0), QPointF(83, 0)));
    // The three strips frame an opening from x 83 up to 220 and from y 71 up to 169. Nothing here
    // paints inside it afterwards, so the plain red body shows there in the finished picture.
    p.drawRect(QRectF(81, 71, 2, 100));
    p.setBrush(ChromeGradient(QPointF(220, 0), QPointF(223, 0)));
    p.drawRect(QRectF(220, 71, 2, 100));
    p.setBrush(ChromeGradient(QPointF(0, 169), QPointF(0, 172)));
    p.drawRect(QRectF(48, 169, 208, 3));

    // Right column: coin emblem, instructions, speaker grille and the money counter.
    p.setPen(QPen(QColor(0x10, 0x10, 0x14), 0.6));
    p.setBrush(QColor(0x08, 0x08, 0x0c));
    p.drawRect(QRectF(222, 71, 34, 98));
    const QPointF ec(236.5, 84.0);
    p.setPen(QPen(QColor(0x40, 0x20, 0x00), 0.8));
    p.setBrush(GoldGradient(QPointF(0, 71), QPointF(0, 97)));
    // Gold rim, satin face and thin inner ring are nested ellipses drawn from the largest to the
    // smallest, each a little wider than it is high.
    p.drawEllipse(ec, 13.0, 12.6);
    p.setBrush(SatinGradient(QPointF(226, 74), QPointF(246, 95)));
    p.setPen(QPen(QColor(0x50, 0x30, 0x00), 0.6));
    p.drawEllipse(ec, 11.0, 10.6);
    p.setPen(QPen(QColor(0x70, 0x74, 0x7c), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ec, 9.3, 9.0);
    DrawPixelTextShadowed(p, 228, 100, "INSERT", QColor(0xff, 0xff, 0xff),
                          QColor(0x30, 0x30, 0x40));
    DrawPixelTextShadowed(p, 232, 106, "COIN", QColor(0xff, 0xff, 0xff), QColor(0x30, 0x30, 0x40));
    DrawPixelTextShadowed(p, 228, 114, "25c", kGoldInk, QColor(0x50, 0x20, 0x00), 2);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 7; ++i) {
        // A black line with a lighter one directly beneath reads as a slot with a lit lower lip.
        // The pairs repeat every 3 pixels, from y 129 to 148.
        p.fillRect(QRect(227, 129 + 3 * i, 21, 1), QColor(0x00, 0x00, 0x00));
        p.fillRect(QRect(227, 130 + 3 * i, 21, 1), QColor(0x40, 0x42, 0x4a));
    }
    DrawPixelText(p, 229, 151, "MONEY", QColor(0xff, 0x80, 0x60));
    // A grey plate with a light top row and a dark bottom row looks raised. The black window is
    // inset by one pixel, so a one-pixel frame survives around it: columns 224 to 249, rows 157 to
    // 167.
    p.fillRect(QRect(223, 156, 28, 13), QColor(0x9a, 0xa0, 0xaa));
    p.fillRect(QRect(223, 156, 28, 1), QColor(0xf0, 0xf2, 0xf6));
    p.fillRect(QRect(223, 168, 28, 1), QColor(0x50, 0x54, 0x5c));
    p.fillRect(QRect(224, 157, 26, 11), QColor(0x00, 0x00, 0x00));
    p.setRenderHint(QPainter::Antialiasing, true);

    // The lever's bracket on the cabinet side.
    p.setPen(QPen(QColor(0x18, 0x1a, 0x20), 0.8));
    p.setBrush(ChromeGradient(QPointF(0, 112), QPointF(0, 129)));
    // Straddles the cabinet's right edge near x 260, so it must be drawn after the body and the
    // side trim.
    p.drawRoundedRect(QRectF(253.5, 112.5, 12, 16), 3, 3);
    Screw(p, QPointF(256.5, 116));
    Screw(p, QPointF(256.5, 125));
}

void PaintDeck(QPainter& p) {
    // The sloping button deck: lighter towards the player, alike along its length.
    p.setPen(Qt::NoPen);
    // The gradient varies only with y, which is what keeps the deck the same along its length; a
    // horizontal component would break that.
    QLinearGradient deck(0, 172, 0, 195);
    deck.setColorAt(0.0, QColor(0x1a, 0x1a, 0x22));
    deck.setColorAt(0.5, QColor(0x34, 0x34, 0x40));
    deck.setColorAt(1.0, QColor(0x4a, 0x4a, 0x58));
    p.setBrush(deck);
    p.drawRect(QRectF(6, 172, 254, 23));
    p.setBrush(ChromeGradient(QPointF(0, 194), QPointF(0, 198)));
    p.drawRect(QRectF(5.5, 194.5, 255, 3));
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int w = 0; w < 3; ++w) {
        const QRect r = HoldButtonRect(w);
        p.fillRect(r.adjusted(-1, -1, 1, 1), QColor(0x04, 0x04, 0x06));
        // QRect::bottom() is the last row inside the rectangle, so bottom() + 1 is the black
        // border and bottom() + 2 the first row beneath it, where this highlight goes. It is as
        // wide as the button plus both borders.
        p.fillRect(QRect(r.left() - 1, r.bottom() + 2, r.width() + 2, 1), QColor(0x60, 0x60, 0x70));
        DrawPixelText(p, r.left() + 3, 174, "HOLD", QColor(0xd8, 0xd8, 0xe4));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    // Maker's badge on the left.
    p.setPen(QPen(QColor(0x40, 0x28, 0x00), 0.8));
    p.setBrush(GoldGradient(QPointF(0, 176), QPointF(0, 192)));
    p.drawRoundedRect(QRectF(14.5, 177.5, 66, 14), 3, 3);
    p.setBrush(QColor(0x12, 0x08, 0x0a));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(16.5, 179.5, 62, 10), 2, 2);
    DrawPixelTextShadowed(p, 20, 180, "TUMBLOR", kGoldInk, QColor(0x60, 0x20, 0x00), 2);
    // The lever hint stands on the wall beside the knob, the only part of the lever that
    // answers a press, and points straight at it.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor hintShadow(0x20, 0x0c, 0x00);
    // Builds a left-pointing arrowhead from columns 1, 3 and 5 pixels high at x 286 to 288,
    // centred on row 45. The shadow is one pixel right and down, so each next gold column hides
    // the shadow of the one before; only the last column's shadow stays visible.
    for (int i = 0; i < 3; ++i) {
        p.fillRect(QRect(286 + i + 1, 45 - i + 1, 1, 2 * i + 1), hintShadow);
        p.fillRect(QRect(286 + i, 45 - i, 1, 2 * i + 1), kGoldInk);
    }
    p.fillRect(QRect(290, 46, 3, 1), hintShadow);
    p.fillRect(QRect(289, 45, 3, 1), kGoldInk);
    DrawPixelTextShadowed(p, 294, 43, "PULL", kGoldInk, hintShadow);
    p.setRenderHint(QPainter::Antialiasing, true);
}

void PaintFront(QPainter& p) {
    // Banner bezel.
    ChromeRect(p, QRectF(77.5, 196.5, 150, 18), 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawRect(QRectF(79, 198, 147, 16));
    // Decorative lamps beside the banner.
    for (double x : {16.0, 28.0, 40.0, 52.0, 64.0, 236.0, 248.0}) {
        // The gradient centre is offset up and left of the lamp centre. The x positions leave the
        // banner bezel, from 77.5 to 227.5, untouched.
        QRadialGradient g(QPointF(x - 0.8, 204.2), 3.2);
        g.setColorAt(0.0, QColor(0xff, 0xe8, 0xa0));
        g.setColorAt(0.5, QColor(0xb0, 0x70, 0x10));
        g.setColorAt(1.0, QColor(0x40, 0x20, 0x00));
        p.setPen(QPen(QColor(0x20, 0x10, 0x00), 0.6));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, 205.5), 2.8, 2.8);
    }
    // Speaker grilles either side of the tray.
    for (QRectF g : {QRectF(14.5, 217.5, 108, 28), QRectF(184.5, 217.5, 70, 28)}) {
        ChromeRect(p, g, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x14, 0x10, 0x14));
        p.drawRoundedRect(g.adjusted(2, 2, -2, -2), 3, 3);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Holes sit on a 3-pixel grid. Both grilles start at y 217 + 5 = 222, a multiple of 3, so
        // y / 3 goes 74, 75, 76 and its parity shifts every other row right by one pixel. The
        // bounds keep the holes off the chrome rim.
        for (int y = static_cast<int>(g.top()) + 5; y < g.bottom() - 3; y += 3)
            for (int x = static_cast<int>(g.left()) + 5 + ((y / 3) % 2); x < g.right() - 3;
                 x += 3) {
                p.fillRect(QRect(x, y, 1, 1), QColor(0x70, 0x70, 0x80));
                p.fillRect(QRect(x, y + 1, 1, 1), QColor(0x00, 0x00, 0x00));
            }
        p.setRenderHint(QPainter::Antialiasing, true);
    }

    // The payout tray. Between x 135 and 171 every row is one colour, so a coin cell copied
    // anywhere along it fits.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect tray(128, 218, 51, 31);
    p.fillRect(tray, QColor(0x10, 0x10, 0x14));
    // Side walls, chrome seen at an angle.
    for (int i = 0; i < 7; ++i) {
        // The left wall darkens inwards from 224 to 92 and the right wall brightens inwards from
        // 96 to 204. Even with 8 added for blue the values stay below 255. The walls take seven
        // columns each, 128 to 134 and 172 to 178, which leaves 135 to 171 for the uniform rows.
        const int v = 0xe0 - i * 0x16;
        p.fillRect(QRect(128 + i, 219, 1, 29), QColor(v, v, v + 8));
        const int u = 0x60 + i * 0x12;
        p.fillRect(QRect(178 - i, 219, 1, 29), QColor(u, u, u + 8));
    }
    struct Row {
        int y;
        QRgb c;
    };
    // One colour per row. Rows 225 to 238 are absent because the loop below shades them, from 22
    // at the top to 48 at the bottom; between them, table and loop cover rows 218 to 248 without a
    // gap.
    const Row rows[] = {
        {218, qRgb(0xf4, 0xf6, 0xfa)}, {219, qRgb(0xb0, 0xb4, 0xbe)}, {220, qRgb(0x60, 0x64, 0x6e)},
        {221, qRgb(0x00, 0x00, 0x00)}, {222, qRgb(0x00, 0x00, 0x00)}, {223, qRgb(0x06, 0x06, 0x08)},
        {224, qRgb(0x7a, 0x80, 0x8a)}, {239, qRgb(0x40, 0x40, 0x4c)}, {240, qRgb(0xf0, 0xf2, 0xf6)},
        {241, qRgb(0xd0, 0xd4, 0xdc)}, {242, qRgb(0xa0, 0xa6, 0xb0)}, {243, qRgb(0x70, 0x76, 0x80)},
        {244, qRgb(0x48, 0x4c, 0x56)}, {245, qRgb(0x14, 0x14, 0x18)}, {246, qRgb(0x0a, 0x0a, 0x0c)},
        {247, qRgb(0x90, 0x96, 0xa0)}, {248, qRgb(0x50, 0x54, 0x5c)},
    };
    for (int y = 225; y < 239; ++y) {
        const int v = 0x16 + (y - 225) * 2;
        p.fillRect(QRect(135, y, 37, 1), QColor(v, v, v + 8));
    }
    for (const Row& r : rows) {
        // The top and bottom rows of the frame run the full 51 pixels and overwrite the ends of
        // the side walls, so the walls must already be drawn. The rows between fill only the 37
        // columns from 135 to 171 and leave the walls visible.
        const bool frameRow = r.y <= 220 || r.y >= 247;
        p.fillRect(frameRow ? QRect(128, r.y, 51, 1) : QRect(135, r.y, 37, 1), QColor(r.c));
    }
    p.setRenderHint(QPainter::Antialiasing, true);

    // Plinth.
    p.setPen(Qt::NoPen);
    p.setBrush(ChromeGradient(QPointF(0, 249), QPointF(0, 252)));
    p.drawRect(QRectF(5.5, 249, 255, 2.5));
    p.setBrush(QColor(0x0c, 0x0a, 0x0e));
    p.drawRect(QRectF(7, 251.5, 252, 3));
}

// Coins stacked on the floor beside the machine, with one standing on top to pick up.
void PaintCoinPile(QPainter& p) {
    // Shadow.
    QRadialGradient sh(QPointF(302, 252), 24);
    // Flattened about y 252 like the cabinet's shadow, here to 0.22, so the radius of 22 becomes a
    // little under 5 in height.
    sh.setColorAt(0.0, QColor(0, 0, 0, 200));
    sh.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    p.translate(0, 252);
    p.scale(1, 0.22);
    p.translate(0, -252);
    p.setPen(Qt::NoPen);
    p.setBrush(sh);
    p.drawEllipse(QPointF(303, 252), 22, 22);
    p.restore();
    auto stack = [&](double cx, double bottom, int count) {
        for (int i = 0; i < count; ++i) {
            // Coins are painted from the bottom up, 2 pixels apart, while each edge is 4.5 high,
            // so a coin overlaps the one beneath and shows only a thin band of it.
            const double y = bottom - 2.0 * i;
            const QRectF top(cx - 8, y - 5.5, 16, 5);
            QLinearGradient edge(top.left(), 0, top.right(), 0);
            edge.setColorAt(0.0, QColor(0x60, 0x66, 0x70));
            edge.setColorAt(0.3, QColor(0xe8, 0xec, 0xf2));
            edge.setColorAt(0.7, QColor(0x9a, 0xa0, 0xaa));
            edge.setColorAt(1.0, QColor(0x4a, 0x50, 0x5a));
            p.setPen(QPen(QColor(0x30, 0x34, 0x3c), 0.5));
            p.setBrush(edge);
            p.drawRoundedRect(QRectF(top.left(), top.top() + 2.5, 16, 4.5), 2.5, 2.5);
            // Just the uppermost coin gets a face, since the others are covered. With count 17 and
            // bottom 249, that coin has y 217 and its face spans 211.5 to 216.5.
            if (i == count - 1) {
                QLinearGradient face(top.topLeft(), top.bottomRight());
                face.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
                face.setColorAt(1.0, QColor(0x9a, 0xa0, 0xaa));
                p.setBrush(face);
                p.drawEllipse(top);
                p.setPen(QPen(QColor(0x80, 0x86, 0x90), 0.5));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(top.adjusted(2, 1, -2, -1));
            }
        }
    };
    // The stacks go in order of increasing bottom, 249 to 253.5, so those standing nearer the
    // viewer cover those behind.
    stack(291.0, 249, 17);
    stack(306.5, 250, 31);
    stack(313.0, 253, 9);
    stack(295.0, 253.5, 5);
    // The coin on top of the pile, face on: this is the one the player picks up.
    p.setPen(Qt::NoPen);
    // The dark disc is the coin's own shadow, 1.5 right and 2.5 down. The coin is centred on x
    // 306.5, the axis of the tallest stack, and comes last so that it hides the top of that stack.
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QRectF(298, 177, 20, 20));
    DrawCoinFace(p, QRectF(296.5, 174.5, 20, 20));
}

}  // namespace

// Renders the whole still picture, back to front, on one QPainter; the steps overlap, so their
// order is part of the result.
QImage PaintCabinet() {
    QImage img(place::kMachineWidth, place::kMachineHeight, QImage::Format_RGB32);
    // A QImage built from a size has uninitialised pixels, so it is filled before painting.
    img.fill(qRgb(0, 0, 0));
    QPainter p(&img);
    // The paint steps count on smoothing being on when they start. Those that switch it off for
    // pixel-exact parts switch it on again before returning, and a new step has to do the same.
    p.setRenderHint(QPainter::Antialiasing, true);
    PaintRoom(p);
    PaintBelly(p);
    PaintDeck(p);
    PaintFront(p);
    PaintTopBox(p);
    PaintCoinPile(p);
    return img;
}

}  // namespace tumblor::art
