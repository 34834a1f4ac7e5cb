// Icons and pointers, painted as vectors at each size.
#include "assets/art/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstring>

#include "assets/art/ArtCommon.h"

namespace tumblor::art {

namespace {

// Paints the application icon, the dialog icons, the coin pointers and some plain spare pictures
// from vector shapes. Each public function takes a cleared canvas from Transparent, lays its
// shapes on it from back to front and returns the image by value, so nothing is kept between
// calls. The clearing matters because a new QImage holds undefined pixels, and whatever no shape
// covers has to stay transparent.
QImage Transparent(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

}  // namespace

// All coordinates below are on a 256-unit grid that the scale turns into pixels: at size 32 the
// factor is 0.125, so the 240-unit cabinet comes out 30 pixels high.
QImage AppIcon(int size) {
    QImage img = Transparent(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 256.0, size / 256.0);
    // The tiny case lies inside the small one, so size 16 gets both: a square cabinet with thicker
    // outlines, and no lamps, lever or tray. Size 32 is only small and keeps the narrow cabinet.
    const bool tiny = size <= 16;
    const bool small = size <= 32;
    // Cabinet: chrome rim round red enamel.
    const QRectF body = tiny ? QRectF(8, 8, 240, 240) : QRectF(22, 8, 180, 240);
    // A 14-unit pen is about 0.9 pixel wide at size 16, where the usual 6 units would shrink to
    // less than 0.4 and fade out.
    p.setPen(QPen(QColor(0x20, 0x22, 0x28), tiny ? 14 : 6));
    p.setBrush(ChromeGradient(body.topLeft(), body.topRight()));
    p.drawRoundedRect(body, 34, 34);
    const QRectF enamel = body.adjusted(14, 14, -14, -14);
    p.setPen(Qt::NoPen);
    p.setBrush(EnamelGradient(enamel.topLeft(), enamel.bottomLeft(), QColor(0xc0, 0x14, 0x1c)));
    p.drawRoundedRect(enamel, 22, 22);
    if (!small) {
        // Top lights.
        for (int i = 0; i < 3; ++i) {
            // The enamel begins at x 36 here, so the lamps centre on x 72, 116 and 160 at y 44.
            // They end at y 57, just where the window's outline starts.
            const QPointF c(enamel.left() + 36 + 44 * i, enamel.top() + 22);
            QRadialGradient g(c + QPointF(-4, -4), 16);
            g.setColorAt(0.0, QColor(0xff, 0xff, 0xd0));
            g.setColorAt(0.5, QColor(0xff, 0xc0, 0x20));
            g.setColorAt(1.0, QColor(0x90, 0x50, 0x00));
            p.setBrush(g);
            p.drawEllipse(c, 13, 13);
        }
    }
    // The reel window with a cherry pair.
    const QRectF win = tiny    ? QRectF(30, 40, 196, 176)
                       : small ? QRectF(40, 48, 144, 140)
                               : QRectF(44, 60, 136, 116);
    p.setPen(QPen(QColor(0x10, 0x10, 0x14), tiny ? 12 : 6));
    QLinearGradient reel(win.topLeft(), win.bottomLeft());
    reel.setColorAt(0.0, QColor(0x90, 0x90, 0x98));
    reel.setColorAt(0.25, QColor(0xff, 0xff, 0xff));
    reel.setColorAt(0.75, QColor(0xf4, 0xf0, 0xe4));
    reel.setColorAt(1.0, QColor(0x90, 0x8c, 0x80));
    p.setBrush(reel);
    p.drawRoundedRect(win, 12, 12);
    const double cs = tiny ? 5.8 : small ? 4.6 : 3.9;
    DrawCherries(p, win.center() + QPointF(-2, -4), cs);
    if (!small) {
        // Chrome lever with its red ball.
        p.setPen(QPen(QColor(0x20, 0x22, 0x28), 3));
        p.setBrush(ChromeGradient(QPointF(214, 0), QPointF(226, 0)));
        p.drawRoundedRect(QRectF(214, 52, 12, 120), 5, 5);
        // The socket covers the shaft's lower end (y 160 to 172) and overlaps the cabinet's right
        // edge at x 202, so the lever looks joined to it.
        p.setBrush(ChromeGradient(QPointF(0, 160), QPointF(0, 190)));
        p.drawRoundedRect(QRectF(198, 160, 30, 28), 8, 8);
        // The gradient's centre sits 8 units up and left of the ball's centre (220, 42), which
        // puts the highlight off-centre. The ball comes after the shaft because it hides the top
        // of it, from y 52 to 66.
        QRadialGradient ball(QPointF(212, 34), 30);
        ball.setColorAt(0.0, QColor(0xff, 0xe0, 0xe0));
        ball.setColorAt(0.3, QColor(0xff, 0x30, 0x30));
        ball.setColorAt(1.0, QColor(0x60, 0x00, 0x04));
        p.setPen(QPen(QColor(0x30, 0x00, 0x00), 3));
        p.setBrush(ball);
        p.drawEllipse(QPointF(220, 42), 24, 24);
        // Payout tray.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x10, 0x14));
        p.drawRoundedRect(QRectF(76, 196, 72, 22), 6, 6);
        p.setBrush(ChromeGradient(QPointF(0, 210), QPointF(0, 222)));
        p.drawRoundedRect(QRectF(72, 210, 80, 12), 4, 4);
    }
    return img;
}

QImage ConfigIcon() {
    QImage img = Transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(16, 16);
    QPainterPath gear;
    const int teeth = 8;
    // Four points make one tooth: the first two lie on the outer radius, the next two in the gap.
    // The 32 points are 11.25 degrees apart, so points 0 and 1 form a tip at 0 and 11.25 degrees,
    // and points 2 and 3 the gap at 22.5 and 33.75.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * 3.14159265 / (teeth * 4);
        const double r = (i % 4 == 0 || i % 4 == 1) ? 14.5 : 11.0;
        const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 4.5, 4.5);
    p.setPen(QPen(QColor(0x20, 0x22, 0x28), 1.0));
    p.setBrush(ChromeGradient(QPointF(4, 2), QPointF(28, 30)));
    // Subtracting the hole leaves real transparency in the middle; the red hub of radius 3.8 then
    // leaves a thin clear ring inside the 4.5 hole.
    p.drawPath(gear.subtracted(hole));
    p.setPen(QPen(QColor(0x40, 0x44, 0x4c), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 8, 8);
    QRadialGradient red(c + QPointF(-1, -1), 5);
    red.setColorAt(0.0, QColor(0xff, 0x80, 0x70));
    red.setColorAt(1.0, QColor(0x90, 0x00, 0x08));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawEllipse(c, 3.8, 3.8);
    return img;
}

QImage ManualIcon() {
    QImage img = Transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Cover.
    p.setPen(QPen(QColor(0x40, 0x04, 0x08), 1.0));
    p.setBrush(EnamelGradient(QPointF(0, 5), QPointF(0, 28), QColor(0xb0, 0x14, 0x1c)));
    p.drawRoundedRect(QRectF(2.5, 6.5, 27, 21), 2, 2);
    // Two pages fanned open.
    for (int side = 0; side < 2; ++side) {
        QPainterPath page;
        // The pages stop half a pixel either side of x 16, and the spine line drawn last closes
        // that gap.
        const double x0 = side == 0 ? 4 : 16.5;
        const double x1 = side == 0 ? 15.5 : 28;
        page.moveTo(x0, side == 0 ? 6 : 4.5);
        page.quadTo((x0 + x1) / 2, side == 0 ? 3.5 : 3.5, x1, side == 0 ? 4.5 : 6);
        page.lineTo(x1, side == 0 ? 24.5 : 26);
        page.quadTo((x0 + x1) / 2, 23.5, x0, side == 0 ? 26 : 24.5);
        page.closeSubpath();
        QLinearGradient g(x0, 0, x1, 0);
        // The stops swap with the side so that both pages are bright at the outer edge and shaded
        // towards the spine.
        g.setColorAt(side == 0 ? 0.0 : 1.0, QColor(0xff, 0xff, 0xf4));
        g.setColorAt(side == 0 ? 1.0 : 0.0, QColor(0xc8, 0xc4, 0xb8));
        p.setPen(QPen(QColor(0x60, 0x5c, 0x50), 0.7));
        p.setBrush(g);
        p.drawPath(page);
        p.setPen(QPen(QColor(0x60, 0x70, 0x90), 0.9));
        for (int l = 0; l < 6; ++l) {
            const double y = 9.0 + 2.6 * l;
            p.drawLine(QPointF(x0 + 2, y), QPointF(x1 - 2, y));
        }
    }
    p.setPen(QPen(QColor(0x40, 0x04, 0x08), 1.2));
    p.drawLine(QPointF(16, 4.5), QPointF(16, 26));
    return img;
}

QImage AboutIcon() {
    QImage img = Transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient g(QPointF(12, 10), 20);
    g.setColorAt(0.0, QColor(0x90, 0xc8, 0xff));
    g.setColorAt(0.5, QColor(0x20, 0x60, 0xd0));
    g.setColorAt(1.0, QColor(0x08, 0x20, 0x60));
    p.setPen(QPen(QColor(0x04, 0x10, 0x30), 1.0));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawEllipse(QPointF(16, 8.8), 2.6, 2.6);
    QPainterPath stem;
    stem.addRoundedRect(QRectF(13.6, 13, 4.8, 12), 1.2, 1.2);
    stem.addRect(QRectF(11.5, 13, 4, 2.2));
    stem.addRect(QRectF(11.5, 23, 9, 2.2));
    p.drawPath(stem.simplified());
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QRectF(6, 4, 14, 8));
    return img;
}

QImage CoinPointer(int coins) {
    QImage img = Transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (coins == 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawEllipse(QRectF(6, 7, 23, 23));
        DrawCoinFace(p, QRectF(4, 4, 23, 23));
    } else {
        // Coins go down from left to right, each with its shadow first, so a coin and its shadow
        // overlap the one before. The last face spans x 18.1 to 31.1, just inside the 32-pixel
        // picture.
        for (int i = 0; i < 5; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 60));
            p.drawEllipse(QRectF(1.5 + 4.4 * i, 10.5, 13, 13));
            DrawCoinFace(p, QRectF(0.5 + 4.4 * i, 9, 13, 13));
        }
    }
    return img;
}

// The name must match exactly and can't be null, since strcmp reads it; any name other than face,
// web or mail gives the 32 x 32 hand.
QImage SpareAboutPicture(const char* name) {
    const bool face = std::strcmp(name, "face") == 0;
    const bool web = std::strcmp(name, "web") == 0;
    const bool mail = std::strcmp(name, "mail") == 0;
    const int w = face ? 32 : web ? 29 : mail ? 27 : 32;
    const int h = face ? 32 : web ? 26 : mail ? 24 : 32;
    QImage img = Transparent(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (face) {
        p.setPen(QPen(QColor(0x60, 0x40, 0x00), 1));
        p.setBrush(GoldGradient(QPointF(0, 2), QPointF(0, 30)));
        p.drawEllipse(QRectF(2, 2, 28, 28));
        p.setBrush(QColor(0x20, 0x10, 0x00));
        p.drawEllipse(QPointF(11, 12), 2, 3);
        p.drawEllipse(QPointF(21, 12), 2, 3);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x20, 0x10, 0x00), 2));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock:
        // starting at 200 and sweeping 140 ends at 340, the lower part of the oval, which makes
        // the smile.
        p.drawArc(QRectF(8, 10, 16, 13), 200 * 16, 140 * 16);
    } else if (web) {
        p.setPen(QPen(QColor(0x08, 0x30, 0x60), 1));
        p.setBrush(QColor(0x40, 0x90, 0xe0));
        p.drawEllipse(QRectF(2, 1, 24, 24));
        p.drawLine(QPointF(14, 1), QPointF(14, 25));
        p.drawLine(QPointF(2, 13), QPointF(26, 13));
        // Without a brush the inner oval leaves the two crossing lines visible.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(8, 1, 12, 24));
    } else if (mail) {
        p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1));
        p.setBrush(QColor(0xf4, 0xf0, 0xe4));
        p.drawRect(QRectF(1.5, 3.5, 24, 17));
        p.drawLine(QPointF(1.5, 3.5), QPointF(13.5, 13));
        p.drawLine(QPointF(25.5, 3.5), QPointF(13.5, 13));
    } else {
        // A pointing hand whose fingertip is at (12, 5).
        QPainterPath hand;
        hand.addRoundedRect(QRectF(10, 4, 5, 14), 2.5, 2.5);
        hand.addRoundedRect(QRectF(9, 14, 15, 13), 4, 4);
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.setBrush(QColor(0xff, 0xff, 0xff));
        p.drawPath(hand.simplified());
    }
    return img;
}

}  // namespace tumblor::art
