// Space: the night sky. Stars and moons for the small wins, planets in the middle, the
// sun, the rocket and the flying saucer for the jackpot and Mania.
#include <QRadialGradient>

#include "Paint.h"
#include "Themes.h"

namespace tumblor::themegen {
namespace {

// A soft halo: the alpha of one colour falls from 160 at the centre through 60 halfway out to 0 at
// r, so no edge shows. With gBodyOnly set it returns before touching the painter; otherwise it
// leaves NoPen and the gradient brush behind. Callers must set their own pen and brush afterwards
// and rely on neither state.
void Glow(QPainter& p, QPointF c, double r, const QColor& col) {
    if (gBodyOnly) return;
    QRadialGradient g(c, r);
    g.setColorAt(0, Alpha(col, 160));
    g.setColorAt(0.5, Alpha(col, 60));
    g.setColorAt(1, Alpha(col, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void Star(QPainter& p) {
    Glow(p, QPointF(14.5, 15.5), 14, QColor(255, 220, 80));
    QPainterPath star;
    star.addPolygon(StarShape(QPointF(14.5, 16), 12, 5, 5));
    // addPolygon leaves its subpath open, so without this a stroked outline could lack the edge
    // from the last point back to the first.
    star.closeSubpath();
    ShadedPath(p, star, QColor(255, 205, 30), 0.9);
    Shine(p, QPointF(12, 12.5), 2.5, 2);
}

// The crescent is a disc of radius 11 minus a disc of radius 9.5 shifted up and to the right. The
// centres lie about 6.9 apart, so the crescent is about 11 - (9.5 - 6.9) = 8.4 thick at its
// widest.
void Moon(QPainter& p) {
    Glow(p, QPointF(13, 15), 14, QColor(255, 250, 200));
    QPainterPath disc, bite, crescent;
    disc.addEllipse(QPointF(13, 15), 11, 11);
    bite.addEllipse(QPointF(19, 11.5), 9.5, 9.5);
    crescent = disc.subtracted(bite);
    ShadedPath(p, crescent, QColor(250, 235, 150), 0.8, QPointF(-0.4, 0.1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 180, 90, 170));
    // Nothing clips the craters to the crescent, so their positions must miss the bite. This one
    // is about 13.7 from the bite's centre, well past its radius of 9.5.
    p.drawEllipse(QPointF(6.5, 17), 1.3, 1.3);
    p.drawEllipse(QPointF(10.5, 22.5), 1, 1);
}

// Painted back to front: tail, halo, head, then the sparkle. The tail starts and ends on either
// side of the head's centre, so the ball hides nearly all of the straight closing edge.
void Comet(QPainter& p) {
    QPainterPath tail;
    tail.moveTo(19, 8);
    tail.cubicTo(12, 12, 6, 18, 1.5, 28);
    tail.cubicTo(8, 22, 16, 20, 23.5, 14);
    tail.closeSubpath();
    QLinearGradient g(21, 10, 3, 27);
    g.setColorAt(0, QColor(170, 230, 255, 230));
    g.setColorAt(1, QColor(60, 120, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(tail);
    Glow(p, QPointF(21.5, 10), 8, QColor(150, 220, 255));
    Ball(p, QPointF(21.5, 10), 4.3, QColor(200, 240, 255), 0.6);
    Sparkle(p, QPointF(21.5, 10), 6);
}

// A ball with flat bands and a shaded far side. Each entry of ys places a band by its height as a
// fraction of r from the centre, negative being up; an empty list gives just the shaded ball. The
// save and restore pair keeps the clip from reaching whatever the caller draws next.
void Banded(QPainter& p, QPointF c, double r, const QColor& base, const QColor& band,
            std::initializer_list<double> ys) {
    Ball(p, c, r, base, 0.8);
    p.save();
    QPainterPath clip;
    // Half a unit inside the ball, so the bands and the shadow leave its rim untouched.
    clip.addEllipse(c, r - 0.5, r - 0.5);
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    for (double y : ys) {
        p.setBrush(Alpha(band, 140));
        // The band is wider than the ball and the clip trims its ends. With r = 10.5 and y = -0.4
        // it is centred 4.2 above the middle and reaches 11.55 to each side.
        p.drawEllipse(QPointF(c.x(), c.y() + y * r), r * 1.1, r * 0.12);
    }
    // Night side.
    QRadialGradient night(QPointF(c.x() - r * 0.5, c.y() - r * 0.5), r * 2);
    // The gradient is centred up and left by r/2 on each axis with radius 2r, so the shadow starts
    // 0.9r from that point and is full from 1.6r. The far edge of the ball is about 1.7r away, so
    // the lower right gets the full darkness.
    night.setColorAt(0.45, QColor(0, 0, 0, 0));
    night.setColorAt(0.8, QColor(0, 0, 20, 150));
    p.setBrush(night);
    p.drawEllipse(c, r, r);
    p.restore();
}

void Neptune(QPainter& p) {
    Banded(p, QPointF(14.5, 15), 10.5, QColor(60, 110, 230), QColor(140, 190, 255),
           {-0.4, 0.1, 0.5});
    Shine(p, QPointF(10.5, 10.5), 2.5, 1.8, 150);
}

// The craters and the polar cap come after Banded has returned, so its clip no longer holds them
// and its night side does not dim them. Their coordinates alone keep them on the disc.
void Mars(QPainter& p) {
    Banded(p, QPointF(14.5, 15), 10.5, QColor(215, 80, 40), QColor(150, 40, 20), {});
    p.setPen(QPen(QColor(140, 40, 20, 200), 0.6));
    p.setBrush(QColor(175, 55, 30));
    p.drawEllipse(QPointF(10, 12), 2.2, 1.8);
    p.drawEllipse(QPointF(17, 18), 2.8, 2.2);
    p.drawEllipse(QPointF(12, 20.5), 1.4, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 230, 200));
    p.drawEllipse(QPointF(14.5, 5.5), 3.5, 1.2);
    Shine(p, QPointF(10, 9.5), 2.5, 1.8, 140);
}

void Earth(QPainter& p) {
    Ball(p, QPointF(14.5, 15), 10.8, QColor(30, 100, 220), 0.8);
    p.save();
    QPainterPath clip;
    // The land needs this clip: its first corner (6, 8) is about 11 from the centre, outside the
    // 10.3 allowed here. The ice cap also starts above the disc and is cut to its curve.
    clip.addEllipse(QPointF(14.5, 15), 10.3, 10.3);
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 60));
    QPainterPath land;
    land.moveTo(6, 8);
    land.cubicTo(10, 6, 13, 9, 11, 13);
    land.cubicTo(10, 16, 14, 18, 12, 22);
    land.cubicTo(9, 24, 6, 18, 4, 15);
    land.closeSubpath();
    land.moveTo(17, 9);
    land.cubicTo(22, 7, 26, 12, 24, 15);
    land.cubicTo(22, 17, 19, 14, 17, 15);
    land.closeSubpath();
    land.moveTo(18, 20);
    land.cubicTo(22, 19, 23, 23, 19, 25);
    land.closeSubpath();
    p.drawPath(land);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(14.5, 4.8), 5, 1.4);
    // The shadow goes on after sea, land and ice, so one pass darkens all three alike. It starts
    // 10.8 from (9, 9) and is full from 19.2.
    QRadialGradient night(QPointF(9, 9), 24);
    night.setColorAt(0.45, QColor(0, 0, 0, 0));
    night.setColorAt(0.8, QColor(0, 0, 30, 150));
    p.setBrush(night);
    p.drawEllipse(QPointF(14.5, 15), 11, 11);
    p.restore();
    Shine(p, QPointF(10, 10), 2.5, 1.8, 170);
}

void Saturn(QPainter& p) {
    const QPointF c(14.5, 15);
    // Draws one half of the tilted ring, cut along its long axis. Calling it for the back half,
    // then painting the globe, then calling it for the front half makes the ring pass behind and
    // before the planet; any other order breaks the illusion.
    auto ring = [&](bool back) {
        p.save();
        p.translate(c);
        p.rotate(-18);
        QPainterPath r;
        r.addEllipse(QPointF(0, 0), 14, 4.3);
        QPainterPath hole;
        // The hole is 10.5 wide to each side and the globe's radius is 8.2, which leaves a gap
        // between planet and ring at both ends.
        hole.addEllipse(QPointF(0, 0), 10.5, 2.6);
        r = r.subtracted(hole);
        QPainterPath half;
        // In the rotated frame, y below 0 is the far half. Each rectangle is 30 by 6 and must stay
        // larger than half the ring, which reaches 14 sideways and 4.3 up or down.
        half.addRect(back ? QRectF(-15, -6, 30, 6) : QRectF(-15, 0, 30, 6));
        p.setPen(QPen(QColor(120, 90, 40), 0.5));
        p.setBrush(HGrad(-14, 14, QColor(250, 225, 160), QColor(190, 150, 80)));
        p.drawPath(r.intersected(half));
        p.restore();
    };
    ring(true);
    Banded(p, c, 8.2, QColor(225, 185, 110), QColor(170, 120, 60), {-0.45, 0.0, 0.4});
    ring(false);
}

void Galaxy(QPainter& p) {
    const QPointF c(14.5, 15);
    Glow(p, c, 14, QColor(200, 120, 255));
    // The arms are open paths, and drawPath would fill them with whatever brush is set, such as
    // the one Glow leaves.
    p.setBrush(Qt::NoBrush);
    for (int arm = 0; arm < 2; ++arm) {
        QPainterPath spiral;
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            // The second arm starts half a turn after the first. The factors come to about 8.55
            // radians at t = 1, so each arm winds about 1.36 turns while its radius grows from 1.5
            // to 13.
            const double a = arm * M_PI + t * 3.4 * M_PI / 2 * 1.6;
            const double r = 1.5 + t * 11.5;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a) * 0.75);
            if (i == 0)
                spiral.moveTo(pt);
            else
                spiral.lineTo(pt);
        }
        // Each arm is stroked twice along the same path, a wide lilac line and then a thin pale
        // one as its bright middle.
        p.setPen(QPen(QColor(230, 160, 255, 200), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(spiral);
        p.setPen(QPen(QColor(255, 230, 255, 230), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(spiral);
    }
    Glow(p, c, 5.5, QColor(255, 240, 255));
    Ball(p, c, 2.6, QColor(255, 245, 220), 0);
    Sparkle(p, QPointF(5, 6), 1.8);
    Sparkle(p, QPointF(24, 24), 1.6);
}

void Alien(QPainter& p) {
    QPainterPath head;
    head.moveTo(14.5, 3);
    head.cubicTo(26, 3, 27, 14, 21, 21);
    head.cubicTo(18, 25, 16, 27, 14.5, 27);
    head.cubicTo(13, 27, 11, 25, 8, 21);
    head.cubicTo(2, 14, 3, 3, 14.5, 3);
    ShadedPath(p, head, QColor(90, 210, 70), 0.9);
    p.setPen(Qt::NoPen);
    // The side sign mirrors both the offset and the tilt, putting the eyes at x = 9.3 and 19.7
    // with their tops leaning outwards. The catch-light ignores it and sits on the left of each
    // eye in that eye's own frame.
    for (int side : {-1, 1}) {
        p.save();
        p.translate(14.5 + side * 5.2, 14);
        p.rotate(side * 30);
        p.setBrush(QColor(10, 10, 20));
        p.drawEllipse(QPointF(0, 0), 3.1, 4.8);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QPointF(-0.9, -2), 0.9, 1.2);
        p.restore();
    }
    p.setBrush(QColor(20, 70, 20));
    p.drawEllipse(QPointF(14.5, 23), 1.6, 0.6);
    Shine(p, QPointF(11, 6.5), 3, 1.5, 140);
}

void Sun(QPainter& p) {
    const QPointF c(14.5, 15);
    Glow(p, c, 15, QColor(255, 160, 30));
    QPainterPath rays;
    rays.addPolygon(StarShape(c, 14, 8.5, 12, 15));
    rays.closeSubpath();
    p.setPen(QPen(QColor(200, 80, 0), 0.7));
    p.setBrush(QRadialGradient(c, 14));
    QRadialGradient rg(c, 14);
    // The inner colour holds out to radius 7, which the ball of radius 8.5 covers later, so only
    // the blend towards orange is seen on the rays.
    rg.setColorAt(0.5, QColor(255, 200, 40));
    rg.setColorAt(1, QColor(255, 110, 10));
    p.setBrush(rg);
    p.drawPath(rays);
    Ball(p, c, 8.5, QColor(255, 190, 20), 0.8);
    // A hot spot up and left of the centre. It has faded to nothing 7 units out, so the edge of
    // the ellipse that carries it does not show.
    QRadialGradient core(QPointF(12.5, 13), 7);
    core.setColorAt(0, QColor(255, 255, 220, 230));
    core.setColorAt(1, QColor(255, 255, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(core);
    p.drawEllipse(c, 8.5, 8.5);
    Sparkle(p, QPointF(24.5, 4.5), 3.0);
}

// The three transform steps turn the picture 40 degrees clockwise about (14.5, 15), so all the
// parts can be given upright. The nose tip at (14.5, 1.5) lands near (23.2, 4.7). Flame and fins
// come before the body, which covers their roots.
void Rocket(QPainter& p) {
    p.save();
    p.translate(14.5, 15);
    p.rotate(40);
    p.translate(-14.5, -15);
    // Flame.
    QPainterPath flame;
    flame.moveTo(11.5, 22);
    // The control point at y = 33 is not reached; the curve turns at 27.5. The gradient runs on to
    // 30, so the tip is still partly opaque.
    flame.quadTo(14.5, 33, 17.5, 22);
    flame.closeSubpath();
    QLinearGradient fg(0, 21, 0, 30);
    fg.setColorAt(0, QColor(255, 255, 180));
    fg.setColorAt(0.5, QColor(255, 160, 20));
    fg.setColorAt(1, QColor(255, 40, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawPath(flame);
    // Fins.
    p.setPen(QPen(QColor(110, 0, 10), 0.7));
    p.setBrush(VGrad(15, 24, QColor(255, 70, 60), QColor(170, 10, 20)));
    p.drawPolygon(QPolygonF() << QPointF(10.5, 15) << QPointF(6, 22.5) << QPointF(10.5, 22));
    p.drawPolygon(QPolygonF() << QPointF(18.5, 15) << QPointF(23, 22.5) << QPointF(18.5, 22));
    // Body.
    QPainterPath body;
    body.moveTo(14.5, 1.5);
    body.cubicTo(20, 6, 19.5, 15, 18.5, 22.5);
    body.lineTo(10.5, 22.5);
    body.cubicTo(9.5, 15, 9, 6, 14.5, 1.5);
    QLinearGradient bg(9, 0, 20, 0);
    bg.setColorAt(0, QColor(160, 165, 180));
    bg.setColorAt(0.35, QColor(255, 255, 255));
    bg.setColorAt(1, QColor(120, 125, 140));
    p.setBrush(bg);
    p.setPen(QPen(QColor(60, 60, 80), 0.8));
    p.drawPath(body);
    // Red nose.
    QPainterPath nose;
    nose.moveTo(14.5, 1.5);
    nose.cubicTo(17, 3.5, 18, 5.5, 18.4, 7);
    nose.lineTo(10.6, 7);
    nose.cubicTo(11, 5.5, 12, 3.5, 14.5, 1.5);
    p.setBrush(VGrad(1, 7, QColor(255, 80, 70), QColor(190, 10, 20)));
    p.drawPath(nose);
    // Window.
    Ball(p, QPointF(14.5, 12), 2.6, QColor(60, 170, 255), 0.9);
    Shine(p, QPointF(13.6, 11), 1, 0.8, 230);
    p.restore();
    // Outside the save and restore pair, so this position is in plain cell coordinates and does
    // not turn with the rocket.
    Sparkle(p, QPointF(4.5, 5), 2.2, QColor(255, 255, 220));
}

void Satellite(QPainter& p) {
    p.save();
    p.translate(14.5, 15);
    p.rotate(-30);
    p.setPen(QPen(QColor(30, 40, 80), 0.6));
    for (int side : {-1, 1}) {
        // The origin is the middle of the satellite here, so the panels span -14 to -4 and 4 to
        // 14, just clear of the body's sides at 3.8.
        QRectF panel(side < 0 ? -14 : 4, -4, 10, 8);
        p.setBrush(VGrad(-4, 4, QColor(80, 140, 255), QColor(20, 50, 150)));
        p.drawRect(panel);
        p.setPen(QPen(QColor(170, 210, 255, 150), 0.4));
        p.drawLine(QPointF(panel.center().x(), -4), QPointF(panel.center().x(), 4));
        p.drawLine(QPointF(panel.left(), 0), QPointF(panel.right(), 0));
        // The grid lines changed the pen; without this the second panel would get a pale, thin
        // outline.
        p.setPen(QPen(QColor(30, 40, 80), 0.6));
    }
    p.setPen(QPen(QColor(150, 150, 160), 1));
    p.drawLine(QPointF(-4, 0), QPointF(4, 0));
    p.setPen(QPen(QColor(80, 60, 20), 0.7));
    p.setBrush(Metal(-5, 5, QColor(230, 180, 60)));
    p.drawRoundedRect(QRectF(-3.8, -5.5, 7.6, 11), 1.2, 1.2);
    p.setPen(QPen(QColor(200, 200, 210), 0.9));
    p.drawLine(QPointF(0, -5.5), QPointF(0, -10));
    p.setBrush(QColor(255, 60, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, -10.5), 1.2, 1.2);
    p.restore();
}

// Painted from back to front: beam, dome, saucer, lamps. The saucer covers y = 11.5 to 20.5 at its
// middle and so hides both the flat base of the dome at 14 and the top of the beam at 19.
void Ufo(QPainter& p) {
    // Beam below the saucer.
    QPainterPath beam;
    beam.moveTo(11, 19);
    beam.lineTo(5, 29.5);
    beam.lineTo(24, 29.5);
    beam.lineTo(18, 19);
    QLinearGradient bg(0, 19, 0, 30);
    bg.setColorAt(0, QColor(140, 255, 140, 150));
    bg.setColorAt(1, QColor(140, 255, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(beam);
    // Dome.
    QPainterPath dome;
    dome.moveTo(8, 14);
    dome.cubicTo(8, 4, 21, 4, 21, 14);
    dome.closeSubpath();
    ShadedPath(p, dome, QColor(100, 230, 150), 0.7);
    Shine(p, QPointF(12, 9), 2, 1.4, 220);
    // Saucer.
    QPainterPath saucer;
    saucer.addEllipse(QPointF(14.5, 16), 13.5, 4.5);
    p.setBrush(Metal(11.5, 20.5, QColor(175, 180, 200)));
    p.setPen(QPen(QColor(60, 60, 80), 0.8));
    p.drawPath(saucer);
    p.setPen(Qt::NoPen);
    const QColor lamps[] = {QColor(255, 80, 80), QColor(255, 230, 60), QColor(80, 200, 255),
                            QColor(255, 230, 60), QColor(255, 80, 80)};
    for (int i = 0; i < 5; ++i) {
        // The lamps sit at x = 5, 9.75, 14.5, 19.25 and 24, centred on the saucer. The outer two
        // are 0.9 higher to follow the curve of the rim. The loop count must match the lamps
        // array.
        const QPointF at(5 + i * 4.75, 17 + (i == 0 || i == 4 ? -0.5 : 0.4));
        p.setBrush(lamps[i]);
        p.drawEllipse(at, 1.2, 1.0);
    }
    Sparkle(p, QPointF(25, 6), 2.6);
}

void Asteroid(QPainter& p) {
    QPainterPath rock;
    rock.moveTo(6, 18);
    rock.cubicTo(4, 11, 9, 6, 15, 7);
    rock.cubicTo(21, 7, 25, 12, 24, 17);
    rock.cubicTo(23, 23, 17, 25, 12, 24);
    rock.cubicTo(8, 23, 7, 21, 6, 18);
    // The outline ends on its starting point (6, 18), so it needs no closing step. The craters go
    // on after the shading and keep their flat colours.
    ShadedPath(p, rock, QColor(110, 100, 95), 0.8);
    p.setPen(QPen(QColor(70, 60, 55), 0.5));
    p.setBrush(QColor(90, 82, 78));
    p.drawEllipse(QPointF(12, 13), 2, 1.6);
    p.drawEllipse(QPointF(18, 18), 1.6, 1.3);
    p.drawEllipse(QPointF(11, 19.5), 1, 0.8);
}

void BlackHole(QPainter& p) {
    const QPointF c(14.5, 15);
    p.save();
    p.translate(c);
    p.rotate(-15);
    QRadialGradient disk(QPointF(0, 0), 14);
    // The gradient is round but the ellipse is only 5 high, so the colours change mainly along its
    // length, fading to nothing at both ends.
    disk.setColorAt(0.3, QColor(255, 230, 150));
    disk.setColorAt(0.6, QColor(255, 120, 40));
    disk.setColorAt(1.0, QColor(160, 40, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(disk);
    p.drawEllipse(QPointF(0, 0), 14, 5);
    p.restore();
    Glow(p, c, 9, QColor(255, 150, 80));
    p.setBrush(QColor(0, 0, 0));
    p.setPen(QPen(QColor(255, 210, 140), 0.8));
    // The hole's radius of 5.5 exceeds the disk's half height of 5, so the disk shows only to the
    // left and right of it.
    p.drawEllipse(c, 5.5, 5.5);
}

void SpaceBackground(QPainter& p, int s) {
    QLinearGradient g(0, 0, kCellW, 0);
    g.setColorAt(0.0, QColor(2, 3, 12));
    g.setColorAt(0.5, QColor(12, 18, 48));
    g.setColorAt(1.0, QColor(2, 3, 12));
    p.fillRect(QRectF(0, 0, kCellW, kCellH), g);
    // A few far stars, different in every cell.
    unsigned seed = 2654435761u * static_cast<unsigned>(s + 7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Taken from the upper bits because the low bits of this kind of generator repeat after
        // short cycles. The remainder keeps the star inside the cell.
        const int x = static_cast<int>((seed >> 16) % kCellW);
        seed = seed * 1103515245u + 12345u;
        const int y = static_cast<int>((seed >> 16) % kCellH);
        const int b = 110 + static_cast<int>((seed >> 8) % 120);
        // b runs from 110 to 229, so b + 30 can reach 259; the clamp keeps blue within the range
        // QColor accepts.
        p.fillRect(x, y, 1, 1, QColor(b, b, std::min(255, b + 30)));
    }
}

// The case numbers are the symbol numbers, and the miniArt indexes in SpaceStyle follow them: 12
// is the saucer in both. Renumbering a symbol means moving both. A number outside 0 to 14 draws
// nothing.
void SpaceSymbol(QPainter& p, int s) {
    switch (s) {
        case 0:
            Comet(p);
            break;
        case 1:
            Neptune(p);
            break;
        case 2:
            Star(p);
            break;
        case 3:
            Moon(p);
            break;
        case 4:
            Alien(p);
            break;
        case 5:
            Galaxy(p);
            break;
        case 6:
            Earth(p);
            break;
        case 7:
            Mars(p);
            break;
        case 8:
            Saturn(p);
            break;
        case 9:
            Sun(p);
            break;
        case 10:
            Rocket(p);
            break;
        case 11:
            Satellite(p);
            break;
        case 12:
            Ufo(p);
            break;
        case 13:
            Asteroid(p);
            break;
        case 14:
            BlackHole(p);
            break;
        default:
            break;
    }
}

}  // namespace

ThemeStyle SpaceStyle() {
    // The initialisers are matched by position, so the two painters and the four colours must keep
    // this order. Each pictogram below is seven rows of seven characters that the compiler joins
    // into one string of 49; a row one character short would shift all the rows after it.
    ThemeStyle t{"Space",
                 SpaceBackground,
                 SpaceSymbol,
                 QColor(2, 3, 14),
                 QColor(40, 55, 110),
                 QColor(130, 255, 140),
                 QColor(180, 200, 245)};
    // The pay-label pictograms: each body by its silhouette and colour.
    t.miniArt[0] =  // comet: a bright head and its tail
        "......w"
        "....cww"
        "..bcwww"
        ".bccww."
        "bbcc..."
        "Bb....."
        ".......";
    t.miniArt[2] =  // the gold star
        "...y..."
        "..yyy.."
        "yyyyyyy"
        ".yyyyy."
        "..yyy.."
        ".yy.yy."
        ".y...y.";
    t.miniArt[3] =  // crescent moon
        "..kkk.."
        ".kLLk.."
        "kLLk..."
        "kLLk..."
        "kLyk..."
        ".kLLk.."
        "..kkk..";
    t.miniArt[4] =  // alien: the green head with its big black eyes
        ".GGGGG."
        "GlllllG"
        "GkklkkG"
        "GlklklG"
        ".GlllG."
        "..GlG.."
        "...G...";
    t.miniArt[5] =  // galaxy: a lilac spiral round a white core
        "..VVV.."
        ".V...V."
        "V..VV.V"
        "V.VwV.V"
        "V.V..V."
        ".V.VV.."
        "..V....";
    t.miniArt[7] =  // Mars: the red planet
        "..kkk.."
        ".kOORk."
        "kOORRRk"
        "kORRdRk"
        "kRRRRdk"
        ".kRddk."
        "..kkk..";
    t.miniArt[8] =  // Saturn, its ring passing in front
        "..kkk.."
        ".ktttk."
        "WkttnkW"
        ".WWWWW."
        ".ktnnk."
        "..kkk.."
        ".......";
    t.miniArt[9] =  // the sun and its rays
        "O..O..O"
        ".OyyyO."
        ".yLyyy."
        "OyyyyyO"
        ".yyyyY."
        ".OyyyO."
        "O..O..O";
    t.miniArt[10] =  // the rocket: red nose, window, fins and flame
        "...r..."
        "..kwk.."
        "..wbw.."
        "..www.."
        ".rwwwr."
        ".r.O.r."
        "...O...";
    t.miniArt[12] =  // the flying saucer: glass dome, silver rim, lights and its green beam
        "......."
        "..kkk.."
        ".kcwck."
        "kssssss"
        "seyeyek"
        ".kkkkk."
        "..l.l..";
    return t;
}

}  // namespace tumblor::themegen
