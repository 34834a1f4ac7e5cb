// Sweets: the sweet shop. Mints and drops for the small wins, bakery in the middle, the
// birthday cake, the heart box and the rainbow lollipop for the jackpot and Mania, and a
// piece of broccoli that wins nothing at all.
#include <QRadialGradient>

#include "Paint.h"
#include "Themes.h"

namespace tumblor::themegen {
namespace {

// The common outline colour, so that the sweets drawn with it look like one set.
const QColor kInk(70, 30, 40);

// Sets the pen only. The brush stays as it was, so callers choose their fill separately, before or
// after this call.
void Outline(QPainter& p, double w = 0.9) {
    p.setPen(QPen(kInk, w));
}

// A white disc, six red blades, then a shaded disc of the same size on top. The last one also
// draws the inked rim, which therefore covers the blade tips at radius 11.
void Peppermint(QPainter& p) {
    const QPointF c(14.5, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(c, 11, 11);
    p.setBrush(QColor(230, 20, 40));
    for (int k = 0; k < 6; ++k) {
        QPainterPath swirl;
        // Saving inside the loop makes each blade turn from the unrotated state. Without it the
        // angles would add up, and the third blade would stand at 0 + 60 + 120 = 180 degrees
        // instead of 120.
        p.save();
        p.translate(c);
        p.rotate(60 * k);
        swirl.moveTo(0, 0);
        swirl.cubicTo(3, -3, 3, -8, 0, -11);
        // The first curve runs out to the rim and this one returns to the centre by a wider path;
        // the area between the two is the blade.
        swirl.cubicTo(5, -10, 8, -6, 0, 0);
        p.drawPath(swirl);
        p.restore();
    }
    QRadialGradient shade(QPointF(10.5, 10.5), 16);
    // The highlight is centred up and left and is gone 9.6 units out. The opposite rim is about 17
    // away, past the radius of 16, so it gets the full dark tint.
    shade.setColorAt(0.0, QColor(255, 255, 255, 90));
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(80, 0, 20, 90));
    p.setBrush(shade);
    Outline(p);
    p.drawEllipse(c, 11, 11);
    Shine(p, QPointF(10, 10), 3, 2, 200);
}

void Gumdrop(QPainter& p) {
    QPainterPath drop;
    drop.moveTo(3.5, 25);
    drop.cubicTo(3, 9, 8, 4, 14.5, 4);
    drop.cubicTo(21, 4, 26, 9, 25.5, 25);
    // The base sags only three quarters of the way to its control points, to about y = 26.9.
    drop.cubicTo(18, 27.5, 11, 27.5, 3.5, 25);
    ShadedPath(p, drop, QColor(255, 225, 40), 0.9, QPointF(-0.35, -0.45), QColor(170, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230, 220));
    for (QPointF d : {QPointF(9, 11), QPointF(15, 8), QPointF(20, 12), QPointF(12, 16),
                      QPointF(18, 18), QPointF(8, 20), QPointF(22, 22), QPointF(14, 23)})
        p.drawRect(QRectF(d.x() - 0.5, d.y() - 0.5, 1, 1));
    Shine(p, QPointF(10, 9), 2.2, 3, 170);
}

void JellyBeans(QPainter& p) {
    // Draws one bean about its own origin, so the shape is written once and then placed, turned
    // and coloured. The highlight turns with the bean and stays on the same lobe.
    auto bean = [&](QPointF c, double rot, const QColor& col) {
        p.save();
        p.translate(c);
        p.rotate(rot);
        QPainterPath b;
        b.moveTo(-7.5, 0);
        // This curve and the next meet at (0, -3.2), lower than the humps on either side, which
        // gives the bean its dent.
        b.cubicTo(-7.5, -5, -2, -5, 0, -3.2);
        b.cubicTo(2, -5, 7.5, -5, 7.5, 0);
        b.cubicTo(7.5, 5.5, -7.5, 5.5, -7.5, 0);
        ShadedPath(p, b, col, 0.9);
        Shine(p, QPointF(-4, -3), 2, 1, 200);
        p.restore();
    };
    bean(QPointF(10.5, 9.5), -30, QColor(90, 210, 60));
    // Painted second, so this bean lies on top wherever the two touch.
    bean(QPointF(18.5, 21), 15, QColor(170, 80, 220));
}

// Wrapper ends first, then the body over them. The body is 9 wide to each side and the twists
// begin at 7, so their points are hidden and no gap shows. The foil flag affects only the closing
// sparkle.
void WrappedCandy(QPainter& p, const QColor& col, bool foil) {
    for (int side : {-1, 1}) {
        QPainterPath twist;
        twist.moveTo(14.5 + side * 7, 15);
        twist.lineTo(14.5 + side * 14, 8);
        // The control point pulls the outer edge inwards: halfway down it is 12.75 from the
        // centre, against 14 at the corners, which reads as a pinched paper end.
        twist.quadTo(14.5 + side * 11.5, 15, 14.5 + side * 14, 22);
        twist.closeSubpath();
        p.setBrush(VGrad(8, 22, Light(col, 0.3), Dark(col, 0.3)));
        Outline(p, 0.8);
        p.drawPath(twist);
    }
    QPainterPath body;
    body.addEllipse(QPointF(14.5, 15), 9, 7);
    ShadedPath(p, body, col, 0.9);
    p.setPen(QPen(Alpha(Light(col, 0.6), 200), 1.2));
    p.setBrush(Qt::NoBrush);
    // The stripes are not clipped. Their slant and length are chosen so that even the outermost
    // ends, such as (20, 20.5), fall just inside the ellipse; longer or wider-set lines would
    // stick out.
    for (double x : {10.5, 14.5, 18.5}) p.drawLine(QPointF(x - 1.5, 9.5), QPointF(x + 1.5, 20.5));
    Shine(p, QPointF(11, 11), 3, 1.5, 220);
    if (foil) Sparkle(p, QPointF(22, 8), 2.6, QColor(255, 255, 220));
}

// One open path is stroked several times, each stroke over the last. Ink at width 6.2 under white
// at 4.6 leaves a rim of 0.8 on both sides, and the dashed red on top forms the stripes.
void CandyCane(QPainter& p) {
    QPainterPath cane;
    cane.moveTo(11, 27.5);
    cane.lineTo(11, 10);
    cane.cubicTo(11, 2, 22, 2, 22, 10);
    cane.lineTo(22, 13);
    // The path is open, and a leftover brush would fill the inside of the hook.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 6.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cane);
    p.setPen(QPen(QColor(255, 255, 255), 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cane);
    p.setPen(QPen(QColor(225, 20, 40), 4.6, Qt::CustomDashLine, Qt::FlatCap));
    QPen stripes(QColor(225, 20, 40), 4.6, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths count in pen widths: 0.5 gives a stripe of 2.3 units and 0.6 a gap of 2.76. The
    // flat cap matters, since round or square caps would add 2.3 to both ends of a stripe and
    // close the gaps.
    stripes.setDashPattern({0.5, 0.6});
    p.setPen(stripes);
    p.drawPath(cane);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 26), QPointF(10, 11));
}

// Dough and icing both have the same hole path cut out, so their inner edges line up and the
// background shows through the middle.
void Donut(QPainter& p) {
    const QPointF c(14.5, 15.5);
    QPainterPath ring, hole;
    ring.addEllipse(c, 12.5, 11);
    hole.addEllipse(c, 4, 3.4);
    ShadedPath(p, ring.subtracted(hole), QColor(215, 150, 80), 0.9);
    QPainterPath icing;
    icing.moveTo(3.5, 14);
    icing.cubicTo(3, 5, 26, 5, 25.5, 14);
    icing.cubicTo(26, 17, 23, 20, 21, 18);
    icing.cubicTo(19, 22, 16, 19, 14.5, 21);
    icing.cubicTo(12, 23, 9, 19, 7.5, 20);
    icing.cubicTo(4, 21, 3, 17, 3.5, 14);
    ShadedPath(p, icing.subtracted(hole), QColor(255, 120, 180), 0.7);
    p.setPen(Qt::NoPen);
    const QColor spr[] = {QColor(255, 255, 255), QColor(90, 200, 255), QColor(255, 230, 60),
                          QColor(120, 220, 90)};
    const QPointF at[] = {QPointF(8, 10),    QPointF(12, 7.5),    QPointF(18, 8),
                          QPointF(21.5, 11), QPointF(7, 15),      QPointF(21, 15),
                          QPointF(15, 10.5), QPointF(10.5, 17.5), QPointF(18.5, 17.5)};
    // The count must match the array of positions. Colours repeat after four, and the step of 47
    // degrees gives all nine sprinkles different angles; the last, at 376, stands at 16.
    for (int i = 0; i < 9; ++i) {
        p.save();
        p.translate(at[i]);
        p.rotate(i * 47);
        p.setBrush(spr[i % 4]);
        p.drawRoundedRect(QRectF(-1.2, -0.45, 2.4, 0.9), 0.4, 0.4);
        p.restore();
    }
    // The hole is outlined once more at the end, giving dough and icing one clean inner edge.
    p.setPen(QPen(kInk, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hole);
}

void Cupcake(QPainter& p) {
    QPainterPath cup;
    cup.moveTo(5.5, 16);
    cup.lineTo(23.5, 16);
    cup.lineTo(21, 27.5);
    cup.lineTo(8, 27.5);
    cup.closeSubpath();
    p.setBrush(VGrad(16, 28, QColor(90, 180, 255), QColor(40, 100, 200)));
    Outline(p);
    p.drawPath(cup);
    p.setPen(QPen(QColor(200, 230, 255, 180), 0.8));
    // Five pleats, at x = 8.5 to 20.5, lean inwards to follow the tapering cup. The one at 8.5
    // ends at 8.5 + 0.9 + 0.8 = 10.2, and its mirror at 20.5 ends at 18.8.
    for (double x = 8.5; x < 22; x += 3)
        p.drawLine(QPointF(x, 17), QPointF(x + (x - 14.5) * -0.15 + (x < 14.5 ? 0.8 : -0.8), 27));
    QPainterPath cream;
    // The cream reaches down to 16.5 and is painted after the cup, so it covers the cup's top edge
    // at 16.
    cream.moveTo(4, 16.5);
    cream.cubicTo(2, 11, 7, 9, 9, 9.5);
    cream.cubicTo(9, 5, 20, 5, 20, 9.5);
    cream.cubicTo(22, 9, 27, 11, 25, 16.5);
    cream.closeSubpath();
    ShadedPath(p, cream, QColor(255, 230, 240), 0.8);
    p.setPen(QPen(QColor(220, 170, 190), 0.7));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 200
    // through 340 degrees is the lower part of the ellipse, a sagging fold in the cream.
    p.drawArc(QRectF(7, 10, 15, 5), 200 * 16, 140 * 16);
    Ball(p, QPointF(14.5, 5), 3, QColor(220, 20, 40), 0.7);
    Shine(p, QPointF(13.5, 4), 1, 0.8, 230);
}

void IceCream(QPainter& p) {
    QPainterPath cone;
    cone.moveTo(7, 14);
    cone.lineTo(22, 14);
    cone.lineTo(14.5, 29);
    cone.closeSubpath();
    p.setBrush(VGrad(14, 29, QColor(240, 190, 110), QColor(190, 130, 60)));
    Outline(p);
    p.drawPath(cone);
    p.save();
    // The waffle lines run the full height of the cone and go well past its slanted sides, so they
    // depend on this clip. It has to be lifted again before the scoops, which lie mostly outside
    // the cone.
    p.setClipPath(cone, Qt::IntersectClip);
    p.setPen(QPen(QColor(160, 100, 40), 0.7));
    for (double d = -10; d < 20; d += 3.5) {
        p.drawLine(QPointF(4 + d, 14), QPointF(14 + d, 29));
        // The mirror image of the line above about x = 14.5, so the two sets cross evenly.
        p.drawLine(QPointF(25 - d, 14), QPointF(15 - d, 29));
    }
    p.restore();
    Ball(p, QPointF(10.5, 11), 5.8, QColor(255, 180, 200), 0.9);
    Ball(p, QPointF(18.5, 11), 5.8, QColor(140, 90, 60), 0.9);
    // The top scoop comes last so that it rests in front of the other two. The lower pair reach
    // down to 16.8 and hide the cone's rim at 14.
    Ball(p, QPointF(14.5, 6.8), 5.8, QColor(250, 245, 220), 0.9);
    Shine(p, QPointF(12.5, 5), 1.8, 1.2, 220);
}

void Chocolate(QPainter& p) {
    // A bar in gold foil, the top unwrapped.
    p.setPen(QPen(QColor(120, 70, 0), 0.8));
    p.setBrush(Metal(15, 28, QColor(235, 185, 40)));
    p.drawRoundedRect(QRectF(4.5, 15, 20, 13), 1, 1);
    p.setPen(QPen(QColor(50, 20, 10), 0.8));
    p.setBrush(QColor(110, 55, 25));
    // Painted after the foil and 1.5 units into it, so the bar hides the foil's upper edge.
    p.drawRoundedRect(QRectF(5.5, 2.5, 18, 14), 1, 1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Columns step by 5.7 and rows by 4.3, each larger than the segment, which leaves
            // grooves of about 1 unit. The last segment ends at (22.8, 15.7), inside the bar's
            // edges at 23.5 and 16.5.
            QRectF seg(6.8 + c * 5.7, 3.7 + r * 4.3, 4.6, 3.4);
            p.setPen(Qt::NoPen);
            // The gradient is fitted to each segment's own top and bottom, so every square is lit
            // separately instead of sharing one blend down the bar.
            p.setBrush(VGrad(seg.top(), seg.bottom(), QColor(160, 90, 45), QColor(90, 45, 20)));
            p.drawRect(seg);
        }
    p.setBrush(QColor(120, 20, 60));
    // The label has no outline because the pen is still NoPen from the segment loop.
    p.drawRect(QRectF(4.5, 20, 20, 3.5));
    Sparkle(p, QPointF(21, 18), 2.4, QColor(255, 255, 220));
}

void Cake(QPainter& p) {
    // Birthday cake: two layers, drips and a lit candle.
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(VGrad(19, 28, QColor(255, 170, 200), QColor(210, 90, 140)));
    p.drawRoundedRect(QRectF(2.5, 19, 24, 9), 1.5, 1.5);
    p.setBrush(VGrad(12, 20, QColor(255, 200, 220), QColor(230, 120, 160)));
    // The upper tier ends at y = 20 and the lower one starts at 19, so they overlap and no gap
    // shows between them.
    p.drawRoundedRect(QRectF(5.5, 12.5, 18, 7.5), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 250));
    QPainterPath drips;
    drips.addRoundedRect(QRectF(5.5, 12.5, 18, 2), 1, 1);
    for (double x : {7.5, 11.5, 15.5, 20.0})
        drips.addRoundedRect(QRectF(x, 13, 1.6, 3.5), 0.8, 0.8);
    drips.addRoundedRect(QRectF(2.5, 19, 24, 2), 1, 1);
    for (double x : {4.0, 9.0, 14.0, 19.5, 23.5})
        drips.addRoundedRect(QRectF(x, 19.5, 1.6, 3.5), 0.8, 0.8);
    p.drawPath(drips);
    p.setBrush(QColor(220, 20, 40));
    // The x - 1 puts the dots at 5.5, 11.5, 17.5 and 23.5, evenly about the middle of the cake.
    for (double x : {6.5, 12.5, 18.5, 24.5}) p.drawEllipse(QPointF(x - 1, 25), 0.9, 0.9);
    p.setPen(QPen(QColor(60, 60, 160), 0.6));
    p.setBrush(VGrad(5, 12, QColor(120, 180, 255), QColor(60, 110, 220)));
    // The candle ends at 12.5, exactly on the top of the upper tier, and the flame's base at 5.3
    // sits just above the wick end at 5.5.
    p.drawRect(QRectF(13.5, 5.5, 2, 7));
    QPainterPath flame;
    flame.moveTo(14.5, 0.8);
    flame.cubicTo(17, 3.5, 16, 5.3, 14.5, 5.3);
    flame.cubicTo(13, 5.3, 12, 3.5, 14.5, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(VGrad(0.8, 5.3, QColor(255, 250, 180), QColor(255, 140, 0)));
    p.drawPath(flame);
    Sparkle(p, QPointF(23.5, 8), 2.6, QColor(255, 250, 200));
    Sparkle(p, QPointF(5, 7), 1.8, QColor(255, 250, 200));
}

// The control points mirror each other about x = 14.5, so a change on one side needs the same
// change on the other.
void HeartBox(QPainter& p) {
    QPainterPath heart;
    heart.moveTo(14.5, 27.5);
    heart.cubicTo(4, 20, 1, 14, 2.5, 9);
    heart.cubicTo(4, 3.5, 11.5, 3, 14.5, 8.5);
    heart.cubicTo(17.5, 3, 25, 3.5, 26.5, 9);
    heart.cubicTo(28, 14, 25, 20, 14.5, 27.5);
    ShadedPath(p, heart, QColor(225, 20, 50), 0.9);
    // Gold ribbon across, with a bow.
    p.save();
    // The ribbon is a plain rectangle across the cell and takes the heart's outline from this
    // clip. The restore must come before the bow, which is drawn without it.
    p.setClipPath(heart, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(Metal(0, 30, QColor(240, 190, 40)));
    p.drawRect(QRectF(0, 13, 29, 3));
    p.restore();
    p.setPen(QPen(QColor(130, 80, 0), 0.7));
    p.setBrush(Metal(9, 20, QColor(240, 190, 40)));
    p.drawPolygon(QPolygonF() << QPointF(14.5, 14.5) << QPointF(9, 10.5) << QPointF(9, 18.5));
    p.drawPolygon(QPolygonF() << QPointF(14.5, 14.5) << QPointF(20, 10.5) << QPointF(20, 18.5));
    // The knot covers the point where both loops meet, which is also the middle of the ribbon.
    p.drawEllipse(QPointF(14.5, 14.5), 1.8, 1.8);
    Shine(p, QPointF(8, 8.5), 2.5, 1.6, 200);
    Sparkle(p, QPointF(24, 5), 2.6, QColor(255, 250, 210));
}

// The stick is painted first and starts at y = 20, inside the disc that ends at 22.5, so its upper
// end stays hidden. Two strokes, ink at 2.8 and white at 1.6, give it a rim of 0.6.
void RainbowPop(QPainter& p) {
    p.setPen(QPen(kInk, 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 20), QPointF(14.5, 29));
    p.setPen(QPen(QColor(255, 255, 255), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 20), QPointF(14.5, 29));
    const QPointF c(14.5, 11.5);
    const QColor bands[] = {QColor(240, 40, 60), QColor(255, 150, 20), QColor(255, 230, 40),
                            QColor(60, 200, 80), QColor(50, 140, 255), QColor(170, 80, 230)};
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(bands[0]);
    p.drawEllipse(c, 11, 11);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        QPainterPath arm;
        p.save();
        p.translate(c);
        p.rotate(60 * i);
        arm.moveTo(0, 0);
        arm.cubicTo(6, -1, 9, -6, 5, -10);
        arm.cubicTo(5, -6, 3, -3, 0, 0);
        arm.cubicTo(-4, 1, -4, -4, 0, 0);
        // Starting one colour on, the six wedges use each band once, and red comes last. The red
        // disc underneath stays visible as a ring half a unit wide outside the wedges.
        p.setBrush(bands[(i + 1) % 6]);
        QPainterPath wedge;
        wedge.moveTo(0, 0);
        // Qt measures arc angles anticlockwise, so this starts at twelve o'clock and sweeps 60
        // degrees clockwise. Six turns of 60 degrees fill the circle without gaps.
        wedge.arcTo(QRectF(-10.5, -10.5, 21, 21), 90, -60);
        wedge.closeSubpath();
        p.drawPath(wedge);
        p.restore();
    }
    QPainterPath swirl;
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0;
        // Two and a half turns while the radius grows from 0 to 10. Sixty steps make 15 degrees
        // each, short enough for straight segments to pass as a curve.
        const double a = t * 5 * M_PI;
        const double r = t * 10;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            swirl.moveTo(pt);
        else
            swirl.lineTo(pt);
    }
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(swirl);
    QRadialGradient shade(QPointF(10, 7), 16);
    // One shade over wedges and spiral together: a highlight up and left that is gone 8 units out,
    // then a darkening towards the lower right rim.
    shade.setColorAt(0.0, QColor(255, 255, 255, 110));
    shade.setColorAt(0.5, QColor(255, 255, 255, 0));
    shade.setColorAt(1.0, QColor(40, 0, 40, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(c, 11, 11);
    Sparkle(p, QPointF(24.5, 3), 2.6, QColor(255, 255, 220));
}

void Broccoli(QPainter& p) {
    p.setPen(QPen(QColor(40, 90, 30), 0.8));
    p.setBrush(HGrad(10, 19, QColor(170, 210, 110), QColor(110, 160, 60)));
    QPainterPath stalk;
    stalk.moveTo(11, 27);
    stalk.lineTo(12.5, 15);
    stalk.lineTo(16.5, 15);
    stalk.lineTo(18, 27);
    stalk.closeSubpath();
    p.drawPath(stalk);
    const QColor head(60, 140, 50);
    // The florets come after the stalk and cover its flat top; the middle one is last and so
    // stands in front.
    for (QPointF b :
         {QPointF(8, 13), QPointF(21, 13), QPointF(11, 8), QPointF(18, 8), QPointF(14.5, 12.5)})
        Ball(p, b, 5.3, head, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 30, 150));
    for (QPointF d :
         {QPointF(9, 14), QPointF(12, 9), QPointF(17, 7), QPointF(20, 12), QPointF(14.5, 14)})
        p.drawEllipse(d, 0.8, 0.8);
}

void Cookie(QPainter& p) {
    QPainterPath c;
    c.addPolygon(Regular(QPointF(14.5, 15), 11.5, 11, 14, 0));
    // Closes the outline, since addPolygon does not do so itself.
    c.closeSubpath();
    ShadedPath(p, c, QColor(215, 160, 90), 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 35, 15));
    for (QPointF d : {QPointF(10, 10), QPointF(17, 9), QPointF(20, 15), QPointF(13, 15),
                      QPointF(9, 19.5), QPointF(16, 20.5), QPointF(21, 21)})
        p.drawEllipse(d, 1.4, 1.1);
}

void Macaron(QPainter& p) {
    const QColor shell(150, 220, 200);
    QPainterPath top, bottom;
    top.addRoundedRect(QRectF(3, 6, 23, 8.5), 4.2, 4.2);
    bottom.addRoundedRect(QRectF(3, 16.5, 23, 8.5), 4.2, 4.2);
    // The order is bottom shell, filling, top shell. The filling overlaps the bottom by 1 unit and
    // the top overlaps the filling by 1.5, so no seams open up; it is also 1 unit narrower on each
    // side.
    ShadedPath(p, bottom, shell, 0.9);
    p.setPen(QPen(kInk, 0.7));
    p.setBrush(VGrad(13, 18, QColor(255, 250, 240), QColor(230, 210, 200)));
    p.drawRoundedRect(QRectF(4, 13, 21, 4.5), 2, 2);
    ShadedPath(p, top, shell, 0.9);
    Shine(p, QPointF(10, 8.5), 3.5, 1.2, 200);
}

// The cell number is ignored and all cells look alike, but the parameter has to stay because
// ThemeStyle takes background painters in this form. The first and last stops match, so both sides
// of a cell end in the same colour.
void SweetsBackground(QPainter& p, int) {
    QLinearGradient g(0, 0, kCellW, 0);
    g.setColorAt(0.0, QColor(240, 180, 205));
    g.setColorAt(0.5, QColor(255, 232, 242));
    g.setColorAt(1.0, QColor(240, 180, 205));
    p.fillRect(QRectF(0, 0, kCellW, kCellH), g);
}

// As in the other themes' style tables, the number chosen here is what ties a drawing to its
// pictogram in SweetsStyle, for example 12 for the lollipop. Numbers outside 0 to 14 leave the
// cell without a symbol.
void SweetsSymbol(QPainter& p, int s) {
    switch (s) {
        case 0:
            JellyBeans(p);
            break;
        case 1:
            Cookie(p);
            break;
        case 2:
            Peppermint(p);
            break;
        case 3:
            Gumdrop(p);
            break;
        case 4:
            Chocolate(p);
            break;
        case 5:
            IceCream(p);
            break;
        case 6:
            Cupcake(p);
            break;
        case 7:
            WrappedCandy(p, QColor(255, 130, 20), false);
            break;
        case 8:
            Donut(p);
            break;
        case 9:
            Cake(p);
            break;
        case 10:
            HeartBox(p);
            break;
        case 11:
            CandyCane(p);
            break;
        case 12:
            RainbowPop(p);
            break;
        case 13:
            Broccoli(p);
            break;
        case 14:
            Macaron(p);
            break;
        default:
            break;
    }
}

}  // namespace

ThemeStyle SweetsStyle() {
    // The values are positional: name, background painter, symbol painter, then the four colours.
    // Symbols 1, 6, 11, 13 and 14 are given no pictogram here. Those that are set must stay at
    // seven rows of seven characters, since the rows join into one string without separators.
    ThemeStyle t{"Sweets",           SweetsBackground,      SweetsSymbol,
                 QColor(60, 20, 40), QColor(255, 225, 238), QColor(255, 240, 120),
                 QColor(135, 50, 95)};
    // The pay-label pictograms: each sweet by its outline and colour.
    t.miniArt[0] =  // jelly beans, a green and a purple
        ".kkk..."
        "klggk.."
        "kgggk.."
        ".kkkkk."
        "..kVvvk"
        "..kvvuk"
        "...kkk.";
    t.miniArt[2] =  // peppermint: the red and white pinwheel
        "..kkk.."
        ".krrwk."
        "kwwrwrk"
        "krrwrrk"
        "krwrwwk"
        ".kwrrk."
        "..kkk..";
    t.miniArt[3] =  // the yellow gumdrop
        "..kkk.."
        ".kLyyk."
        ".kyyyk."
        "kyyyyyk"
        "kyyyyyk"
        "kyyyyYk"
        "kkkkkkk";
    t.miniArt[4] =  // a chocolate bar of four squares
        "kkkkkkk"
        "kntkntk"
        "knnknnk"
        "kkkkkkk"
        "kntkntk"
        "knnknnk"
        "kkkkkkk";
    t.miniArt[5] =  // ice cream: a scoop on a cone
        "..kkk.."
        ".kWWnk."
        "kWWnnnk"
        "kkkkkkk"
        ".ktotk."
        "..ktk.."
        "...k...";
    t.miniArt[7] =  // the orange sweet in its twisted wrapper
        "......."
        "k.kkk.k"
        "kkOyOkk"
        "kOOOOOk"
        "kkOOOkk"
        "k.kkk.k"
        ".......";
    t.miniArt[8] =  // the pink-iced donut with its hole
        "..kkk.."
        ".kpPpk."
        "kpPkppk"
        "kpk.kpk"
        "kppkpnk"
        ".knnnk."
        "..kkk..";
    t.miniArt[9] =  // the birthday cake and its candle
        "...y..."
        "...b..."
        ".kkkkk."
        "kPPPPPk"
        "kpppppk"
        "kPPPPPk"
        "kkkkkkk";
    t.miniArt[10] =  // the heart box with its gold ribbon
        "......."
        ".kk.kk."
        "krrkrrk"
        "kyyyyyk"
        ".krrrk."
        "..krk.."
        "...k...";
    t.miniArt[12] =  // the rainbow lollipop on its stick
        "..kkk.."
        ".krOyk."
        "kvrOygk"
        "kvbwggk"
        ".kbbgk."
        "..knk.."
        "...n...";
    return t;
}

}  // namespace tumblor::themegen
