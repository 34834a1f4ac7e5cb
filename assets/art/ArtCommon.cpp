// Chrome, enamel, pixel lettering, the coin and the panel buttons.
#include "assets/art/ArtCommon.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include <cctype>

namespace tumblor::art {

// The stops are fractions of the way from a to b, and beyond either end the last colour goes on.
// The dark stop at 0.55 between the bright ones at 0.18 and 0.75 makes a flat bar look round, so a
// and b belong on opposite sides of the bar, not at its two ends.
QLinearGradient ChromeGradient(QPointF a, QPointF b) {
    QLinearGradient g(a, b);
    g.setColorAt(0.00, QColor(0xd8, 0xdc, 0xe4));
    g.setColorAt(0.18, QColor(0xff, 0xff, 0xff));
    g.setColorAt(0.40, QColor(0xa8, 0xae, 0xb8));
    g.setColorAt(0.55, QColor(0x4c, 0x52, 0x5c));
    g.setColorAt(0.75, QColor(0xb4, 0xba, 0xc4));
    g.setColorAt(1.00, QColor(0x70, 0x76, 0x80));
    return g;
}

QLinearGradient SatinGradient(QPointF a, QPointF b) {
    QLinearGradient g(a, b);
    g.setColorAt(0.0, QColor(0xc6, 0xca, 0xd2));
    g.setColorAt(0.3, QColor(0xee, 0xf0, 0xf4));
    g.setColorAt(0.6, QColor(0x9a, 0xa0, 0xaa));
    g.setColorAt(1.0, QColor(0x6a, 0x70, 0x7a));
    return g;
}

// The second bright stop at 0.85, after the dark one at 0.60, is the light thrown back from the
// far edge. Without it the trim reads as a plain fade.
QLinearGradient GoldGradient(QPointF a, QPointF b) {
    QLinearGradient g(a, b);
    g.setColorAt(0.00, QColor(0xff, 0xf4, 0xb0));
    g.setColorAt(0.30, QColor(0xff, 0xd0, 0x40));
    g.setColorAt(0.60, QColor(0xb0, 0x70, 0x10));
    g.setColorAt(0.85, QColor(0xe8, 0xb0, 0x30));
    g.setColorAt(1.00, QColor(0x80, 0x4c, 0x08));
    return g;
}

// The factors are percentages of the colour's brightness: lighter(165) multiplies it by 1.65 and
// darker(190) divides it by 1.9. Black has no brightness to multiply and stays black, so such a
// face gets no lit edge.
QLinearGradient EnamelGradient(QPointF a, QPointF b, const QColor& colour) {
    QLinearGradient g(a, b);
    g.setColorAt(0.0, colour.lighter(165));
    g.setColorAt(0.12, colour.lighter(125));
    g.setColorAt(0.5, colour);
    g.setColorAt(1.0, colour.darker(190));
    return g;
}

// Each strip stops or starts one pixel short, so the light and dark sides never paint over each
// other. The top right and bottom left pixels, where they would meet, keep what was under them.
// QRect's right() and bottom() are the last pixels inside r, so nothing falls outside it.
void Bevel(QPainter& p, const QRect& r, const QColor& light, const QColor& dark, bool sunken) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor tl = sunken ? dark : light;
    const QColor br = sunken ? light : dark;
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), tl);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), tl);
    p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), br);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), br);
    p.restore();
}

namespace {

// 3 x 5 glyphs, one string of 15 bits per character, rows top to bottom.
const char* Glyph(char c) {
    // Read the string in threes: '1' is 010, 110, 010, 010, 111. Every case, the blank default
    // too, must return 15 characters, because DrawPixelText reads all 15 without looking at the
    // length. Space has no case of its own and comes out blank through the default.
    switch (c) {
        case '0':
            return "111101101101111";
        case '1':
            return "010110010010111";
        case '2':
            return "111001111100111";
        case '3':
            return "111001011001111";
        case '4':
            return "101101111001001";
        case '5':
            return "111100111001111";
        case '6':
            return "111100111101111";
        case '7':
            return "111001001010010";
        case '8':
            return "111101111101111";
        case '9':
            return "111101111001111";
        case 'A':
            return "010101111101101";
        case 'B':
            return "110101110101110";
        case 'C':
            return "011100100100011";
        case 'D':
            return "110101101101110";
        case 'E':
            return "111100110100111";
        case 'F':
            return "111100110100100";
        case 'G':
            return "011100101101011";
        case 'H':
            return "101101111101101";
        case 'I':
            return "111010010010111";
        case 'J':
            return "001001001101010";
        case 'K':
            return "101101110101101";
        case 'L':
            return "100100100100111";
        case 'M':
            return "101111111101101";
        case 'N':
            return "110101101101101";
        case 'O':
            return "010101101101010";
        case 'P':
            return "110101110100100";
        case 'Q':
            return "010101101110011";
        case 'R':
            return "110101110101101";
        case 'S':
            return "011100010001110";
        case 'T':
            return "111010010010010";
        case 'U':
            return "101101101101111";
        case 'V':
            return "101101101101010";
        case 'W':
            return "101101111111101";
        case 'X':
            return "101101010101101";
        case 'Y':
            return "101101010010010";
        case 'Z':
            return "111001010100111";
        case '-':
            return "000000111000000";
        case '.':
            return "000000000000010";
        case ',':
            return "000000000010100";
        case ':':
            return "000010000010000";
        case '/':
            return "001001010100100";
        case '(':
            return "010100100100010";
        case ')':
            return "010001001001010";
        case '+':
            return "000010111010000";
        case '!':
            return "010010010000010";
        case 'x':
            return "000101010101000";
        case '*':
            return "101010111010101";
        case '$':
            return "011110010011110";
        case 'c':
            return "000011100100011";  // a small cent sign
        default:
            return "000000000000000";
    }
}

}  // namespace

// A character takes 3 columns and a gap of 1, and the last gap is not counted: "25" is 4 * 2 - 1 =
// 7 pixels at scale 1 and 14 at scale 2. Empty text is answered apart, since the formula would
// give a negative width.
int PixelTextWidth(const QString& text, int scale) {
    if (text.isEmpty()) return 0;
    return (4 * static_cast<int>(text.size()) - 1) * scale;
}

void DrawPixelText(QPainter& p, int x, int y, const QString& text, const QColor& colour,
                   int scale) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    int cx = x;
    for (QChar qc : text) {
        // A character outside Latin-1 turns into 0 here, which has no glyph and so leaves a blank
        // of normal width.
        char c = qc.toLatin1();
        // Small x and c have glyphs of their own, so they must escape the change to capitals that
        // other letters go through. The cast to unsigned char is needed because toupper() is
        // undefined for negative values, which Latin-1 letters above 127 have where char is
        // signed.
        if (c != 'x' && c != 'c')
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const char* bits = Glyph(c);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (bits[row * 3 + col] == '1')
                    p.fillRect(QRect(cx + col * scale, y + row * scale, scale, scale), colour);
        // The step is the same for blanks and unknown characters, which keeps the drawn text in
        // line with PixelTextWidth.
        cx += 4 * scale;
    }
    p.restore();
}

void DrawPixelTextShadowed(QPainter& p, int x, int y, const QString& text, const QColor& colour,
                           const QColor& shadow, int scale) {
    // The shadow goes first so that the text covers it where they overlap. Its offset stays one
    // pixel at any scale, so the result is one pixel wider and higher than PixelTextWidth and the
    // 5 rows suggest.
    DrawPixelText(p, x + 1, y + 1, text, shadow, scale);
    DrawPixelText(p, x, y, text, colour, scale);
}

void DrawCoinFace(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = r.width();
    // Milled rim.
    p.setPen(QPen(QColor(0x4a, 0x50, 0x5a), 0.8));
    QLinearGradient rim(r.topLeft(), r.bottomRight());
    rim.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    rim.setColorAt(0.45, QColor(0xc4, 0xc8, 0xd0));
    rim.setColorAt(1.0, QColor(0x6c, 0x72, 0x7c));
    p.setBrush(rim);
    p.drawEllipse(r.adjusted(0.4, 0.4, -0.4, -0.4));
    // Sunken field inside the rim: dark where the rim is bright.
    const double inset = w >= 14 ? w * 0.14 : 1.6;
    // The inset goes by the width alone: 14 per cent from 14 pixels up (2.8 at 20), and a fixed
    // 1.6 below that so that a small coin keeps a visible rim.
    const QRectF field = r.adjusted(inset, inset, -inset, -inset);
    QLinearGradient fg(field.topLeft(), field.bottomRight());
    fg.setColorAt(0.0, QColor(0x8e, 0x94, 0x9e));
    fg.setColorAt(0.6, QColor(0xd4, 0xd8, 0xe0));
    fg.setColorAt(1.0, QColor(0xf2, 0xf4, 0xf8));
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawEllipse(field);
    // At a width of 12 the field is 12 - 2 * 1.6 = 8.8 pixels wide, and the digits with their
    // offset copy need 7 + 1 = 8. At 11 the field is 7.8 and they would run onto the rim.
    if (w >= 12) {
        // The value struck into the field, lit from the top left.
        const int scale = w >= 30 ? 2 : 1;
        const int tw = PixelTextWidth("25", scale);
        // The position is rounded to whole pixels because the lettering is made of whole squares.
        // For a 30-pixel coin at 0,0 the scale is 2 and the text 14 by 10, so it starts at 15 - 7
        // = 8 across and 15 - 5 = 10 down.
        const int tx = static_cast<int>(std::lround(field.center().x() - tw / 2.0));
        const int ty = static_cast<int>(std::lround(field.center().y() - 2.5 * scale));
        // The light copy lies one pixel below right and the dark digits go over it, which makes
        // them look sunk in rather than raised.
        DrawPixelText(p, tx + 1, ty + 1, "25", QColor(0xff, 0xff, 0xff, 200), scale);
        DrawPixelText(p, tx, ty, "25", QColor(0x60, 0x66, 0x70), scale);
    }
    // Specular glint on the rim.
    QRadialGradient glint(r.left() + w * 0.3, r.top() + r.height() * 0.25, w * 0.3);
    // The gradient reaches full transparency at 0.3 of the width and stays so beyond, so the
    // ellipse below can cover the whole coin and still brighten only its upper left.
    glint.setColorAt(0.0, QColor(255, 255, 255, 200));
    glint.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glint);
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

namespace {

// The square push button of the panels: dark outline, chrome bezel, enamel face. Returns the
// face rectangle with the press offset applied.
QRect PanelButtonFrame(QPainter& p, const QRect& r, const QColor& face, bool pressed) {
    // The layers go from the outside in, each fill covering the middle of the one before and
    // leaving a one-pixel ring: outline, bezel, dark seam, then the face 3 pixels in. A 17-pixel
    // button so has a face of 17 - 6 = 11 pixels.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, QColor(0x14, 0x12, 0x18));
    const QRect bezel = r.adjusted(1, 1, -1, -1);
    p.fillRect(bezel, SatinGradient(bezel.topLeft(), bezel.bottomRight()));
    // Pressed is handed on as sunken, which swaps the light and dark edges.
    Bevel(p, bezel, QColor(0xff, 0xff, 0xff), QColor(0x40, 0x44, 0x4c), pressed);
    QRect faceRect = r.adjusted(3, 3, -3, -3);
    p.fillRect(faceRect.adjusted(-1, -1, 1, 1), QColor(0x20, 0x1c, 0x24));
    QColor c = pressed ? face.darker(135) : face;
    p.fillRect(faceRect, EnamelGradient(faceRect.topLeft(), faceRect.bottomLeft(), c));
    if (!pressed) {
        // Gloss on the upper half of the face.
        p.fillRect(QRect(faceRect.left(), faceRect.top(), faceRect.width(), 1),
                   QColor(255, 255, 255, 110));
    } else {
        // Pressed in: the face's top and left edges fall into shadow.
        p.fillRect(QRect(faceRect.left(), faceRect.top(), faceRect.width(), 1),
                   QColor(0, 0, 0, 110));
        p.fillRect(QRect(faceRect.left(), faceRect.top(), 1, faceRect.height()),
                   QColor(0, 0, 0, 90));
    }
    p.restore();
    // Only the returned rectangle moves; the painted face stays in its frame. The callers place
    // their symbol by it, so the symbol alone shifts one pixel down and right when pressed.
    return pressed ? faceRect.translated(1, 1) : faceRect;
}

}  // namespace

void DrawDoorButton(QPainter& p, QRect r, bool pressed) {
    const QRect face = PanelButtonFrame(p, r, QColor(0xb0, 0x18, 0x18), pressed);
    p.save();
    // The clip is the face where it was painted, without the press offset, so a shifted symbol
    // cannot run over the bezel.
    p.setClipRect(r.adjusted(3, 3, -3, -3));
    p.setRenderHint(QPainter::Antialiasing, false);
    const double s = face.width() / 11.0;  // 11 for the 17-pixel button
    const int x0 = face.left() + static_cast<int>(3 * s);
    const int y0 = face.top() + static_cast<int>(1 * s);
    // The door is 5 by 9 units of a face 11 units wide. The lower limits of 4 and 7 pixels keep it
    // from shrinking to a sliver on a small button, where cutting down to whole pixels takes away
    // most.
    const int dw = std::max(4, static_cast<int>(5 * s));
    const int dh = std::max(7, static_cast<int>(9 * s));
    // Door frame and the light of the way out through the open door.
    p.fillRect(QRect(x0 - 1, y0 - 1, dw + 2, dh + 1), QColor(0x2a, 0x14, 0x08));
    QLinearGradient light(x0, y0, x0 + dw, y0 + dh);
    light.setColorAt(0.0, QColor(0xff, 0xfc, 0xd0));
    light.setColorAt(1.0, QColor(0xff, 0xb0, 0x30));
    p.fillRect(QRect(x0, y0, dw, dh), light);
    // The door leaf swung open towards us on its left hinges.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPolygonF leaf;
    // The hinge edge has the height of the opening, while the free edge, at 62 per cent of the
    // width, reaches one unit above and below it. That flare is what makes the leaf seem to come
    // forward. The rest of the opening stays free for the light behind.
    leaf << QPointF(x0, y0) << QPointF(x0 + dw * 0.62, y0 - 1.0 * s)
         << QPointF(x0 + dw * 0.62, y0 + dh + 1.0 * s) << QPointF(x0, y0 + dh);
    QLinearGradient wood(leaf.boundingRect().topLeft(), leaf.boundingRect().topRight());
    wood.setColorAt(0.0, QColor(0x6a, 0x34, 0x10));
    wood.setColorAt(1.0, QColor(0xc0, 0x70, 0x28));
    p.setPen(QPen(QColor(0x30, 0x14, 0x04), 0.7));
    p.setBrush(wood);
    p.drawPolygon(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe0, 0x60));
    p.drawEllipse(QPointF(x0 + dw * 0.48, y0 + dh * 0.55), 0.75 * s, 0.75 * s);
    // Floor line.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Drawn after the leaf, whose free edge hangs below the opening, so the line runs unbroken
    // across it. Smoothing is off to fill exactly one row.
    p.fillRect(QRect(face.left(), y0 + dh, face.width(), 1), QColor(0x40, 0x08, 0x08));
    p.restore();
}

void DrawCoinsButton(QPainter& p, QRect r, bool pressed) {
    const QRect face = PanelButtonFrame(p, r, QColor(0x18, 0x90, 0x30), pressed);
    p.save();
    p.setClipRect(r.adjusted(3, 3, -3, -3));
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = face.width() / 11.0;
    const double bx = face.left();
    const double by = face.top();
    auto coin = [&](double cx, double cy) {
        // The centre is given in units of the face, 11 across, so 5.5 is the middle whatever the
        // button's size. A coin is 4.6 by 2.4 units, a circle seen at a slant.
        QRectF e(bx + (cx - 2.3) * s, by + (cy - 1.2) * s, 4.6 * s, 2.4 * s);
        // Coin edge below, face on top.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8a, 0x5a, 0x08));
        // The same ellipse 0.9 units lower, painted first, shows only as a crescent under the face
        // and gives the coin its thickness.
        p.drawEllipse(e.translated(0, 0.9 * s));
        QLinearGradient g(e.topLeft(), e.bottomRight());
        g.setColorAt(0.0, QColor(0xff, 0xf6, 0xb8));
        g.setColorAt(0.6, QColor(0xf0, 0xb8, 0x30));
        g.setColorAt(1.0, QColor(0xa8, 0x6c, 0x10));
        p.setPen(QPen(QColor(0x6a, 0x40, 0x04), 0.5));
        p.setBrush(g);
        p.drawEllipse(e);
    };
    // A coin standing upright behind the heap.
    p.setPen(QPen(QColor(0x6a, 0x40, 0x04), 0.5));
    QLinearGradient g(bx + 6 * s, by, bx + 10 * s, by + 4 * s);
    g.setColorAt(0.0, QColor(0xff, 0xf6, 0xb8));
    g.setColorAt(1.0, QColor(0xc8, 0x88, 0x18));
    p.setBrush(g);
    // It has to come before the heap: it reaches down to 4.2 units, and the top coin, which starts
    // at 3.0, covers its lower left.
    p.drawEllipse(QRectF(bx + 6.4 * s, by + 0.4 * s, 3.8 * s, 3.8 * s));
    // A heap: three coins below, two on them, one on top.
    coin(2.6, 8.6);
    coin(5.5, 9.0);
    coin(8.4, 8.6);
    // The heap is painted from the bottom up. The rows are about 2.2 units apart while a coin with
    // its edge is 3.3 high, so each row hides part of the one below.
    coin(4.0, 6.4);
    coin(7.0, 6.4);
    coin(5.5, 4.2);
    p.restore();
}

// A cherry pair on a stalk: the fruit machine's oldest symbol, as a decal.
void DrawCherries(QPainter& p, QPointF at, double s) {
    p.save();
    p.translate(at);
    // Moving before scaling keeps the given point in the caller's pixels, and everything after it,
    // pen widths too, is in units around that point.
    p.scale(s, s);
    QPainterPath stalk;
    stalk.moveTo(-5, 6);
    stalk.cubicTo(-4, -2, 1, -8, 5, -10);
    // A second moveTo starts a new line in the same path. Both stems end at 5,-10, where the leaf
    // also begins.
    stalk.moveTo(6, 7);
    stalk.cubicTo(6, 0, 5, -6, 5, -10);
    p.setPen(QPen(QColor(0x30, 0x70, 0x10), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Without this a brush left by the caller would fill the area between each curved stem and its
    // chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(stalk);
    // Leaf.
    QPainterPath leaf;
    leaf.moveTo(5, -10);
    leaf.cubicTo(9, -14, 13, -12, 14, -9);
    leaf.cubicTo(10, -7, 7, -8, 5, -10);
    p.setPen(QPen(QColor(0x10, 0x40, 0x08), 0.5));
    p.setBrush(QColor(0x40, 0xb0, 0x20));
    p.drawPath(leaf);
    // The cherries come last to cover the stem ends: the left stem starts at y 6, inside a fruit
    // that reaches from 4.7 to 14.3.
    for (QPointF c : {QPointF(-5.5, 9.5), QPointF(6.0, 10.5)}) {
        // The gradient's centre sits up and left of the fruit's, so the far rim lies beyond the
        // radius of 6.5 and gets the full dark red.
        QRadialGradient g(c + QPointF(-1.6, -1.8), 6.5);
        g.setColorAt(0.0, QColor(0xff, 0xd0, 0xd0));
        g.setColorAt(0.25, QColor(0xf0, 0x20, 0x30));
        g.setColorAt(1.0, QColor(0x60, 0x00, 0x08));
        p.setPen(QPen(QColor(0x30, 0x00, 0x04), 0.6));
        p.setBrush(g);
        p.drawEllipse(c, 4.8, 4.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(c + QPointF(-1.8, -1.8), 1.1, 0.8);
    }
    p.restore();
}

// A red seven with a gold outline, the other classic decal.
void DrawSeven(QPainter& p, QPointF at, double s) {
    p.save();
    p.translate(at);
    p.scale(s, s);
    QPolygonF seven;
    seven << QPointF(-7, -10) << QPointF(7, -10) << QPointF(7, -6) << QPointF(0, 10)
          << QPointF(-5, 10) << QPointF(2, -5.5) << QPointF(-3, -5.5) << QPointF(-3, -3.5)
          << QPointF(-7, -3.5);
    // The same outline is drawn twice. This dark pen of 3.2 goes under the gold one of 1.8, which
    // leaves (3.2 - 1.8) / 2 = 0.7 units of dark edge outside the gold; on the inside the red fill
    // covers it. Mitred joins keep the corners sharp.
    p.setPen(QPen(QColor(0x50, 0x20, 0x00), 3.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(seven);
    p.setPen(QPen(GoldGradient(QPointF(0, -10), QPointF(0, 10)), 1.8, Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin));
    QLinearGradient red(0, -10, 0, 10);
    red.setColorAt(0.0, QColor(0xff, 0x60, 0x50));
    red.setColorAt(0.4, QColor(0xe8, 0x10, 0x18));
    red.setColorAt(1.0, QColor(0x80, 0x00, 0x08));
    p.setBrush(red);
    p.drawPolygon(seven);
    p.restore();
}

}  // namespace tumblor::art
