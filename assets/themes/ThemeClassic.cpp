// Classic: the fruit machine's own reels. Ivory strip; fruit for the small wins, bars for the
// middle, the red seven, the golden bell and the golden triple bar for the jackpot and Mania.
#include "Paint.h"
#include "Themes.h"

namespace tumblor::themegen {
namespace {

// Paints the fifteen cells of the fruit-machine theme with vector shapes and hands them out
// through ClassicStyle, whose result holds two function pointers and a set of small text pictures.
// Symbol in ThemeGen.cpp calls the background first and then the symbol, on a painter already
// scaled, clipped to one cell and set to antialias, so coordinates here are cell pixels with x
// 14.5 as the middle axis. Shapes are laid down back to front, and the painter's pen and brush
// carry over from one step to the next, so a painter sets them before its own drawing. The text
// pictures take the place of the painted symbols on the pay labels.
const QColor kLeafGreen(60, 150, 40);
const QColor kStem(90, 110, 30);

// Builds a leaf from two curves that run from base to tip and back, with control points pushed
// sideways along the perpendicular of the stem line. A quadratic curve reaches only half way to
// its control point, so the widest spot measures width times the leaf's length. In Cherries the
// leaf is about 8.1 long, and 0.28 makes it about 2.3 wide.
void Leaf(QPainter& p, QPointF base, QPointF tip, double width, const QColor& col = kLeafGreen) {
    const QPointF d = tip - base;
    const QPointF n(-d.y() * width, d.x() * width);
    QPainterPath leaf;
    leaf.moveTo(base);
    leaf.quadTo(base + d * 0.5 + n, tip);
    leaf.quadTo(base + d * 0.5 - n, base);
    // The tip can lie above or below the base, so the smaller y goes first and the light colour
    // stays on the upper side either way.
    p.setBrush(VGrad(std::min(base.y(), tip.y()), std::max(base.y(), tip.y()), Light(col, 0.35),
                     Dark(col, 0.2)));
    p.setPen(QPen(Dark(col, 0.55), 0.7));
    p.drawPath(leaf);
    p.setPen(QPen(Dark(col, 0.4), 0.5));
    p.drawLine(base, base + d * 0.8);
}

void Cherries(QPainter& p) {
    // The stems are open curves, and drawPath would fill them with whatever brush is set, so the
    // brush is switched off first.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kStem, 1.5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stems;
    // Both stems meet at (17.5, 5), where the leaf also starts. Their lower ends lie inside the
    // fruit, for example y 19 against a ball that begins at 21.5 - 5.6 = 15.9, so the balls drawn
    // later hide them.
    stems.moveTo(8.5, 19);
    stems.quadTo(10, 10, 17.5, 5);
    stems.moveTo(20, 19.5);
    stems.quadTo(18, 11, 17.5, 5);
    p.drawPath(stems);
    Leaf(p, QPointF(17.5, 5), QPointF(25, 8), 0.28);
    const QColor red(215, 20, 35);
    Ball(p, QPointF(8.5, 21.5), 5.6, red);
    Ball(p, QPointF(20.2, 21.8), 5.6, red);
    Shine(p, QPointF(6.8, 19.6), 1.8, 1.3);
    Shine(p, QPointF(18.5, 19.9), 1.8, 1.3);
}

void Lemon(QPainter& p) {
    QPainterPath lemon;
    lemon.moveTo(2.5, 16);
    lemon.cubicTo(4, 6, 25, 6, 26.5, 14);
    lemon.cubicTo(25, 24, 4, 25, 2.5, 16);
    // Tilts the lemon around (14.5, 15) by moving that point to the origin, turning and moving
    // back; a bare rotate would swing it around the cell's corner. Pores and highlight are drawn
    // before the restore, so they tilt with the fruit.
    p.save();
    p.translate(14.5, 15);
    p.rotate(-18);
    p.translate(-14.5, -15);
    ShadedPath(p, lemon, QColor(250, 215, 30));
    // Pores of the peel.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 160, 10, 140));
    for (QPointF d : {QPointF(9, 17), QPointF(13, 19), QPointF(18, 18), QPointF(21, 15),
                      QPointF(16, 13), QPointF(11, 13)})
        p.drawEllipse(d, 0.5, 0.5);
    Shine(p, QPointF(10, 11.5), 4, 1.8);
    p.restore();
}

void Orange(QPainter& p) {
    const QColor orange(255, 135, 10);
    Ball(p, QPointF(14.5, 16.5), 11, orange);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 80, 0, 120));
    for (QPointF d : {QPointF(10, 20), QPointF(14, 23), QPointF(19, 21), QPointF(21, 16),
                      QPointF(17, 18), QPointF(12, 16), QPointF(8, 15)})
        p.drawEllipse(d, 0.5, 0.5);
    Shine(p, QPointF(10.5, 11.5), 3.2, 2.2);
    // The stem begins at y 6.3, a little inside the ball whose top is at 16.5 - 11 = 5.5, so no
    // gap shows. Leaf comes last because it leaves its own pen and brush on the painter.
    p.setPen(QPen(kStem, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 6.3), QPointF(15, 4));
    Leaf(p, QPointF(15, 5), QPointF(22, 2.5), 0.3);
}

void Plum(QPainter& p) {
    QPainterPath plum;
    plum.moveTo(14.5, 6);
    plum.cubicTo(26, 4, 27, 26, 14.5, 27);
    plum.cubicTo(2, 26, 3, 4, 14.5, 6);
    ShadedPath(p, plum, QColor(120, 40, 160));
    // Without this the open crease would be filled as a closed shape and leave a dark patch on the
    // plum.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 15, 100, 200), 0.9));
    QPainterPath crease;
    crease.moveTo(14.5, 7);
    crease.cubicTo(11, 13, 11, 20, 13.5, 26);
    p.drawPath(crease);
    Shine(p, QPointF(9.5, 12), 2.2, 3.5, 150);
    p.setPen(QPen(kStem, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 6.5), QPointF(13.5, 3));
    Leaf(p, QPointF(14, 4), QPointF(6, 2.5), 0.3);
}

// Stacks the berries as a triangle standing on its point, with the stalk and leaf drawn first so
// that the top row overlaps them.
void Grapes(QPainter& p) {
    const QColor green(120, 195, 50);
    p.setPen(QPen(kStem, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 8), QPointF(15.5, 3));
    Leaf(p, QPointF(15.5, 4), QPointF(24, 4), 0.32);
    const double r = 3.3;
    const int rows[] = {4, 3, 2, 1};
    double y = 10;
    for (int n : rows) {
        for (int i = 0; i < n; ++i) {
            // Centres a row of n berries on x 14.5. Four berries sit at 6.1, 11.7, 17.3 and 22.9,
            // three at 8.9, 14.5 and 20.1, so each row falls into the gaps of the one above. The
            // 2.0 matters: integer division would lose the half step of the even rows. Berries are
            // 6.6 across but 5.6 apart, so they overlap with no holes.
            const double x = 14.5 + (i - (n - 1) / 2.0) * 5.6;
            Ball(p, QPointF(x, y), r, green, 0.7);
            Shine(p, QPointF(x - 1.1, y - 1.2), 1.1, 0.8, 200);
        }
        y += 5;
    }
}

void Melon(QPainter& p) {
    // A slice seen from the side: rind, pale band, red flesh and seeds.
    const QPointF c(14.5, 8.5);
    // Returns the lower half of a disc of radius r around c. Qt measures arc angles
    // counter-clockwise from three o'clock, so 180 plus a sweep of 180 runs from the left end
    // through the bottom to the right. The path starts at that left end so arcTo adds no extra
    // line, and closing it makes the flat cut edge.
    auto half = [&](double r) {
        QPainterPath s;
        s.moveTo(c.x() - r, c.y());
        s.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, 180);
        s.closeSubpath();
        return s;
    };
    p.setPen(QPen(QColor(20, 80, 20), 0.8));
    p.setBrush(VGrad(8, 23, QColor(60, 160, 50), QColor(20, 90, 20)));
    // The three halves share one centre and must go from large to small, as each covers the middle
    // of the last. What stays visible is a rind of 13.5 - 11.8 = 1.7 and a pale band of 11.8 -
    // 10.6 = 1.2.
    p.drawPath(half(13.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 245, 190));
    p.drawPath(half(11.8));
    p.setBrush(VGrad(8, 20, QColor(255, 80, 90), QColor(200, 20, 40)));
    p.drawPath(half(10.6));
    p.setBrush(QColor(25, 15, 15));
    for (QPointF d : {QPointF(9, 12), QPointF(14.5, 13.5), QPointF(20, 12), QPointF(11.5, 16.5),
                      QPointF(17.5, 16.5)}) {
        p.save();
        p.translate(d);
        // Fans the seeds out by their distance from the middle: x 9 gives -33 degrees, x 14.5
        // gives 0 and x 20 gives 33. The save and restore around each seed keep the turns from
        // adding up.
        p.rotate((d.x() - 14.5) * 6);
        p.drawEllipse(QPointF(0, 0), 0.9, 1.5);
        p.restore();
    }
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRect(QRectF(3, 8.5, 23, 1.2));
}

void Strawberry(QPainter& p) {
    QPainterPath berry;
    berry.moveTo(14.5, 27.5);
    berry.cubicTo(7, 24, 2.5, 15, 5, 10);
    berry.cubicTo(7, 7, 22, 7, 24, 10);
    berry.cubicTo(26.5, 15, 22, 24, 14.5, 27.5);
    ShadedPath(p, berry, QColor(230, 30, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    // Seeds thin out towards the tip: the rows hold 4, 4, 3 and 2. The count is worked out in the
    // loop condition and again as n, and both must change together or the row is no longer
    // centred.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 4 - (row > 1 ? row - 1 : 0); ++i) {
            const double span = 13.0 - row * 3;
            const int n = 4 - (row > 1 ? row - 1 : 0);
            // Spreads n seeds evenly over the row's span and shifts odd rows by 0.8 so that the
            // columns don't line up. Row 0 runs from x 8 to 21 in steps of 13 / 3; row 3 puts its
            // two seeds at 13.3 and 17.3. The max guards the division should a row ever hold a
            // single seed.
            const double x =
                14.5 + (i - (n - 1) / 2.0) * (span / std::max(1, n - 1)) + (row % 2) * 0.8;
            p.drawEllipse(QPointF(x, 12.5 + row * 3.6), 0.55, 0.8);
        }
    p.setBrush(VGrad(4, 12, QColor(110, 200, 60), QColor(40, 120, 30)));
    p.setPen(QPen(QColor(25, 80, 20), 0.6));
    // The leafy star goes on after the berry and its seeds, so it lies over the fruit's top edge.
    p.drawPolygon(StarShape(QPointF(14.5, 8.5), 7, 2.5, 5, 180));
    p.setPen(QPen(kStem, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 7), QPointF(15.5, 3));
    Shine(p, QPointF(9, 13.5), 1.6, 2.8, 150);
}

// Draws a metal frame, a coloured plate inset by 1.4 on each side, and the word in pixel letters.
// The caller picks the rectangle and the letter scale together, since nothing here shrinks the
// text to fit.
void Bar(QPainter& p, QRectF r, const QColor& body, const QColor& edge, const QColor& text,
         int scale) {
    QPainterPath bar;
    bar.addRoundedRect(r, 2, 2);
    p.setBrush(Metal(r.top(), r.bottom(), edge));
    p.setPen(QPen(Dark(edge, 0.6), 0.7));
    p.drawPath(bar);
    QPainterPath in;
    in.addRoundedRect(r.adjusted(1.4, 1.4, -1.4, -1.4), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(VGrad(r.top(), r.bottom(), Light(body, 0.25), Dark(body, 0.3)));
    p.drawPath(in);
    const QString s = "BAR";
    const int w = PixelTextWidth(s, scale);
    // Adding 0.5 and cutting off the fraction rounds to the nearest whole pixel as long as the
    // value isn't negative. For the big bar the centre y is 15, and 15 - 5 + 0.5 = 10.5 gives 10.
    const int x = static_cast<int>(r.center().x() - w / 2.0 + 0.5);
    const int y = static_cast<int>(r.center().y() - 5 * scale / 2.0 + 0.5);
    // The dark copy, one cell pixel down and right whatever the scale, has to come first so that
    // the real letters lie on top of it.
    PixelText(p, x + 1, y + 1, s, Dark(body, 0.7), scale);
    PixelText(p, x, y, s, text, scale);
}

// Three gold bars on whole pixels, each lettered in dark brown so that "BAR" reads at 1x:
// a dark rim with rounded corners, a bright top edge and a light gold face.
void TripleGoldBar(QPainter& p) {
    p.save();
    // Smoothing is turned off inside the save, and the restore brings it back for the sparkle that
    // ClassicSymbol adds afterwards.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor rim(90, 48, 0), top(255, 244, 170), face(255, 214, 72), low(236, 178, 36),
        ink(58, 26, 0);
    for (int i = 0; i < 3; ++i) {
        // Each bar is 8 rows high and the step is 9, so the bars fill rows 2 to 9, 11 to 18 and 20
        // to 27 with one open row between them.
        const int y = 2 + 9 * i;
        // The rim's horizontal runs cover x 3 to 25 and its upright runs stop one row short at
        // both ends. The four corner pixels stay unpainted, which rounds the bar.
        p.fillRect(3, y, 23, 1, rim);
        p.fillRect(3, y + 7, 23, 1, rim);
        p.fillRect(2, y + 1, 1, 6, rim);
        p.fillRect(26, y + 1, 1, 6, rim);
        p.fillRect(3, y + 1, 23, 1, top);
        p.fillRect(3, y + 2, 23, 4, face);
        p.fillRect(3, y + 6, 23, 1, low);
        // The darker side columns replace the ends of the face, so they must follow it.
        p.fillRect(3, y + 2, 1, 4, low);
        p.fillRect(25, y + 2, 1, 4, low);
        PixelText(p, 9, y + 2, "BAR", ink);
    }
    p.restore();
}

void Seven(QPainter& p) {
    QPolygonF seven;
    seven << QPointF(4.5, 3.5) << QPointF(25, 3.5) << QPointF(25, 8.5) << QPointF(16, 26.5)
          << QPointF(8.5, 26.5) << QPointF(17.5, 9.8) << QPointF(4.5, 9.8);
    // The same outline is painted three times. A stroke lies half outside its line, so brown
    // reaches 1.8 out and gold 1.1, leaving a brown edge of 0.7. The red fill, done last, covers
    // the inner halves of both strokes.
    p.setPen(QPen(QColor(120, 70, 0), 3.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(seven);
    p.setPen(
        QPen(Metal(2, 28, QColor(240, 180, 30)), 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(seven);
    p.setPen(Qt::NoPen);
    p.setBrush(VGrad(3, 27, QColor(255, 70, 60), QColor(170, 0, 20)));
    p.drawPolygon(seven);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(QRectF(6, 4.6, 17.5, 1.2));
    Sparkle(p, QPointF(24.5, 4), 3.2, QColor(255, 255, 230));
}

void Bell(QPainter& p) {
    QPainterPath bell;
    bell.moveTo(14.5, 4);
    bell.cubicTo(20.5, 4, 21, 9, 21, 14);
    bell.cubicTo(21, 18, 23, 20, 26, 22);
    bell.lineTo(3, 22);
    bell.cubicTo(6, 20, 8, 18, 8, 14);
    bell.cubicTo(8, 9, 8.5, 4, 14.5, 4);
    QLinearGradient g(3, 0, 26, 0);
    g.setColorAt(0.0, QColor(150, 95, 10));
    g.setColorAt(0.3, QColor(255, 235, 120));
    g.setColorAt(0.55, QColor(240, 185, 30));
    g.setColorAt(1.0, QColor(140, 80, 5));
    // The clapper is drawn before the bell, so that the body and the rim hide its upper part and
    // only the lower part hangs out. The bell's pen is set after it and then serves the rim and
    // the knob too.
    Ball(p, QPointF(14.5, 24.5), 2.6, QColor(210, 150, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(110, 60, 0), 0.8));
    p.drawPath(bell);
    p.setBrush(Metal(20.5, 24, QColor(230, 170, 30)));
    p.drawRoundedRect(QRectF(2.5, 20.5, 24, 3), 1.5, 1.5);
    p.setBrush(QColor(230, 170, 30));
    p.drawEllipse(QPointF(14.5, 3.5), 1.8, 1.6);
    Shine(p, QPointF(11.5, 10), 1.4, 4, 200);
    Sparkle(p, QPointF(23.5, 6), 2.8, QColor(255, 255, 220));
}

void AppleCore(QPainter& p) {
    // Eaten down to the core: nothing to win here.
    QPainterPath core;
    // The sides bend inwards to make the waist: at half height the left edge reaches x 11 and the
    // right one x 18, so the core is 7 wide there against 13 at its ends.
    core.moveTo(8, 7);
    core.cubicTo(12, 10, 12, 20, 8, 24);
    core.lineTo(21, 24);
    core.cubicTo(17, 20, 17, 10, 21, 7);
    core.closeSubpath();
    p.setBrush(HGrad(8, 21, QColor(215, 200, 150), QColor(240, 230, 190)));
    p.setPen(QPen(QColor(150, 130, 80), 0.8));
    p.drawPath(core);
    p.setPen(QPen(QColor(150, 130, 90), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(6, 5, 17, 4));
    p.setPen(QPen(QColor(120, 30, 20), 0.8));
    p.setBrush(VGrad(5, 9, QColor(190, 60, 40), QColor(130, 30, 20)));
    // The two rounded caps cover the core's straight ends at y 7 and y 24, so they must be painted
    // after it.
    p.drawRoundedRect(QRectF(6, 5, 17, 3.4), 1.7, 1.7);
    p.drawRoundedRect(QRectF(6, 23, 17, 3.8), 1.9, 1.9);
    p.setBrush(QColor(80, 45, 20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(13.5, 15), 0.8, 1.3);
    p.drawEllipse(QPointF(15.5, 16.5), 0.8, 1.3);
    p.setPen(QPen(QColor(90, 60, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 5), QPointF(16, 2));
}

void Horseshoe(QPainter& p) {
    QPainterPath shoe;
    shoe.moveTo(7, 25);
    shoe.cubicTo(1, 14, 6, 5, 14.5, 5);
    shoe.cubicTo(23, 5, 28, 14, 22, 25);
    p.setBrush(Qt::NoBrush);
    // One open curve is stroked twice, dark at 6.2 and metal at 4.6, which leaves a dark edge of
    // 0.8 along both sides. Flat caps end both strokes at the same line, so the feet are cut
    // straight.
    p.setPen(QPen(QColor(70, 70, 80), 6.2, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(shoe);
    p.setPen(QPen(Metal(3, 27, QColor(170, 175, 190)), 4.6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(shoe);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 60));
    for (QPointF d : {QPointF(6.6, 20), QPointF(6.4, 13), QPointF(10.5, 7.6), QPointF(18.5, 7.6),
                      QPointF(22.6, 13), QPointF(22.4, 20)})
        p.drawEllipse(d, 0.7, 0.7);
}

void Clover(QPainter& p) {
    const QColor green(40, 160, 60);
    p.setPen(QPen(QColor(30, 100, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(14.5, 15);
    stem.quadTo(15, 23, 20, 27);
    p.drawPath(stem);
    // Paints one heart-shaped leaf four times, turned to 45, 135, 225 and 315 degrees with its
    // point at (14.5, 14). Each turn has its own save and restore, otherwise the angles would add
    // up. The leaves also cover the top of the stem.
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(14.5, 14);
        p.rotate(45 + 90 * k);
        QPainterPath heart;
        heart.moveTo(0, 0);
        heart.cubicTo(-7, -3, -6, -11, -2.5, -10.5);
        heart.cubicTo(-1, -10.3, 0, -9, 0, -8);
        heart.cubicTo(0, -9, 1, -10.3, 2.5, -10.5);
        heart.cubicTo(6, -11, 7, -3, 0, 0);
        ShadedPath(p, heart, green, 0.7);
        p.restore();
    }
    p.setPen(QPen(QColor(180, 240, 160, 160), 0.6));
    p.drawLine(QPointF(11, 11), QPointF(18, 17));
    p.drawLine(QPointF(18, 11), QPointF(11, 17));
}

// Shades the strip dark at both sides and bright in the middle, like a round reel. The symbol
// number is ignored and the colour changes only across the cell, so cells stacked on a wheel join
// without a seam.
void ClassicBackground(QPainter& p, int) {
    QLinearGradient g(0, 0, kCellW, 0);
    g.setColorAt(0.0, QColor(200, 190, 165));
    g.setColorAt(0.18, QColor(245, 238, 220));
    g.setColorAt(0.5, QColor(255, 252, 240));
    g.setColorAt(0.82, QColor(245, 238, 220));
    g.setColorAt(1.0, QColor(200, 190, 165));
    p.fillRect(QRectF(0, 0, kCellW, kCellH), g);
}

// Maps the symbol number to its painter. The numbers are shared with kSymbolNames, the reel strips
// and the pay chart, so moving a case would make the picture disagree with its name and its pay.
// An unknown number paints nothing and leaves the background as it is.
void ClassicSymbol(QPainter& p, int s) {
    switch (s) {
        case 0:
            Grapes(p);
            break;
        case 1:
            Horseshoe(p);
            break;
        case 2:
            Cherries(p);
            break;
        case 3:
            Lemon(p);
            break;
        case 4:
            Bar(p, QRectF(1.5, 8, 26, 14), QColor(30, 30, 40), QColor(190, 195, 210),
                QColor(255, 255, 255), 2);
            break;
        case 5:
            Melon(p);
            break;
        case 6:
            Strawberry(p);
            break;
        case 7:
            Orange(p);
            break;
        case 8:
            Plum(p);
            break;
        case 9:
            Seven(p);
            break;
        case 10:
            Bell(p);
            break;
        case 11:
            // Two smaller bars share the cell: the first ends at y 14.5 and the second begins at
            // 15.5, leaving a gap of one pixel.
            Bar(p, QRectF(2.5, 5, 24, 9.5), QColor(160, 20, 30), QColor(200, 200, 215),
                QColor(255, 255, 255), 1);
            Bar(p, QRectF(2.5, 15.5, 24, 9.5), QColor(160, 20, 30), QColor(200, 200, 215),
                QColor(255, 255, 255), 1);
            break;
        case 12:
            TripleGoldBar(p);
            Sparkle(p, QPointF(25.5, 2.5), 2.6, QColor(255, 255, 230));
            break;
        case 13:
            AppleCore(p);
            break;
        case 14:
            Clover(p);
            break;
        default:
            break;
    }
}

}  // namespace

// Fills in the theme's record. Each picture is one string of 49 letters, read by FromArt as seven
// rows of seven and coloured by PaletteColour; a shorter string would be read past its end.
// Symbols 1, 6, 13 and 14 have no string, so Mini shrinks their painted picture instead, and none
// of them appears in kPayChart. The strings are literals, so the pointers stay valid after the
// return.
ThemeStyle ClassicStyle() {
    ThemeStyle t{"Classic",          ClassicBackground,     ClassicSymbol,
                 QColor(20, 12, 8),  QColor(250, 244, 226), QColor(255, 210, 60),
                 QColor(105, 90, 70)};
    // The pay-label pictograms: each fruit by its outline and colour, the bars by their count.
    t.miniArt[0] =  // grapes: a bunch of beads on its stalk
        "....nG."
        ".lglglg"
        ".gGgGgG"
        "..lglg."
        "..gGgG."
        "...lg.."
        "...gG..";
    // Both cherries share the dark middle column, which is how two outlined fruits fit into seven
    // pixels.
    t.miniArt[2] =  // cherries: two on forked stalks
        "....GG."
        "...G.G."
        "..G..G."
        ".kk.kk."
        "kwrkwrk"
        "krrkrrk"
        ".kk.kk.";
    t.miniArt[3] =  // lemon: pointed at both ends
        "......."
        "..kkk.."
        ".kLyyk."
        "kyyyyyk"
        ".kyyok."
        "..kkk.."
        ".......";
    t.miniArt[4] =  // one black bar
        "......."
        ".kkkkk."
        "kkkkkkk"
        "kkwwwkk"
        "kkkkkkk"
        ".kkkkk."
        ".......";
    t.miniArt[5] =  // a melon slice: red flesh with pips, pale band, green rind
        "kkkkkkk"
        "krrrrrk"
        "krkrkrk"
        "kwrrrwk"
        "kgwwwgk"
        ".kgggk."
        "..kkk..";
    t.miniArt[7] =  // orange: round, with a leaf
        "....GG."
        "..kGkk."
        ".kyOOOk"
        "kOOOOOk"
        "kOOOORk"
        ".kORRk."
        "..kkk..";
    t.miniArt[8] =  // plum: an upright oval with its stalk
        "...n..."
        "..knk.."
        ".kVvvk."
        "kvVvvuk"
        "kvvvvuk"
        ".kvuuk."
        "..kkk..";
    t.miniArt[9] =  // the red seven
        "kkkkkkk"
        "krrrrrk"
        "kkkkrrk"
        "...krk."
        "..krrk."
        "..krk.."
        "..kkk..";
    t.miniArt[10] =  // the golden bell with its clapper
        "...k..."
        "..kyk.."
        ".kLyyk."
        ".kLyyk."
        "kyyyyYk"
        "kkkkkkk"
        "..kYk..";
    t.miniArt[11] =  // two red bars
        "kkkkkkk"
        "krrrrrk"
        "kkkkkkk"
        "......."
        "kkkkkkk"
        "krrrrrk"
        "kkkkkkk";
    // Neighbouring bars share their dark line, so three bars need 3 + 4 = 7 rows; separate
    // outlines would take nine.
    t.miniArt[12] =  // three gold bars
        "kkkkkkk"
        "kyyyyyk"
        "kkkkkkk"
        "kyyyyyk"
        "kkkkkkk"
        "kyyyyyk"
        "kkkkkkk";
    return t;
}

}  // namespace tumblor::themegen
