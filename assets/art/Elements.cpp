// The lamps, buttons and animation frames of the machine.
#include "assets/art/Elements.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/art/ArtCommon.h"

namespace tumblor::art {

namespace {

// Draws the moving and lighting parts of a gaming machine as small pictures. Each Paint function
// is handed a tile and usually a frame or state number, and paints back to front at fixed
// coordinates, so the order of its drawing steps decides what covers what. Several leave part of
// the tile untouched, so its earlier content shows through there, and the setPixel loops rely on
// the tile having the size their bounds assume. CoinPicture and MaskOf build new images instead,
// the second working from a finished picture. Nothing but constant tables is kept between calls,
// so tiles may be painted in any order.
constexpr double kPi = 3.14159265358979323846;

// The value argument replaces the colour's HSV brightness outright and is not a factor: Dim(c,
// 0.16) gives brightness 0.16 however bright c was. The hue is kept and the saturation drops by a
// tenth, so an unlit lamp still hints at its lit colour.
QColor Dim(const QColor& c, double value) {
    QColor h = c.toHsv();
    return QColor::fromHsvF(h.hueF(), std::min(1.0, h.saturationF() * 0.9), value);
}

// Pixels outside the image are dropped silently. The banner outline is stamped around every letter
// pixel and may therefore run past the tile without its own bounds checks.
void SetPixel(QImage& img, int x, int y, QRgb c) {
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.setPixel(x, y, c);
}

// Letters of the Winner banner, 9 rows each, two-pixel strokes.
struct BannerGlyph {
    // Must equal the length of the row strings: the layout advances by this width, while painting
    // runs along each string to its terminator. A mismatch would shift or overlap the following
    // letters.
    int width;
    std::array<const char*, 9> rows;
};

const BannerGlyph kBannerW{10,
                           {"1100000011", "1100000011", "1100000011", "1100110011", "1100110011",
                            "1101111011", "1111001111", "1110000111", "1100000011"}};
const BannerGlyph kBannerI{
    6, {"111111", "001100", "001100", "001100", "001100", "001100", "001100", "001100", "111111"}};
const BannerGlyph kBannerN{8,
                           {"11000011", "11100011", "11110011", "11111011", "11011111", "11001111",
                            "11000111", "11000011", "11000011"}};
const BannerGlyph kBannerE{7,
                           {"1111111", "1111111", "1100000", "1100000", "1111110", "1100000",
                            "1100000", "1111111", "1111111"}};
const BannerGlyph kBannerR{8,
                           {"11111100", "11000110", "11000011", "11000110", "11111100", "11011000",
                            "11001100", "11000110", "11000011"}};

}  // namespace

// ---------------------------------------------------------------- lever

void PaintLever(QImage& tile, int frame) {
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The pivot stays put in every frame. The knob shares its x, so the lever is shown swinging by
    // a shortening shaft and a growing ball, not by a tilt.
    const QPointF hub(11.5, 84.5);
    // Mounting plate, continuing the bracket on the cabinet side.
    p.setPen(QPen(QColor(0x20, 0x22, 0x28), 0.8));
    p.setBrush(ChromeGradient(QPointF(0, 76), QPointF(0, 93)));
    // Starting at x = -6 pushes the plate's left rounded corners off the tile, which leaves a
    // straight cut at the tile's left edge.
    p.drawRoundedRect(QRectF(-6, 76.5, 22, 16), 4, 4);
    // Shaft, narrowing towards the knob as it swings out towards the player.
    const double knobR = 8.4 + 0.35 * frame;
    // A higher frame brings the knob lower. For frame 3 the centre is at y = 9 + 33.6 = 42.6, the
    // ball's radius is 8.4 + 1.05 = 9.45 and the shaft's top is 3.2 + 0.75 = 3.95 wide.
    const QPointF knob(11.5, 9.0 + 11.2 * frame);
    const double wBottom = 5.0;
    const double wTop = 3.2 + 0.25 * frame;
    QPolygonF shaft;
    // The outline runs up the left side and down the right. Both flat ends are hidden later by the
    // hub cap and the ball, so the shaft has to be painted before them.
    shaft << QPointF(hub.x() - wBottom / 2, hub.y()) << QPointF(knob.x() - wTop / 2, knob.y())
          << QPointF(knob.x() + wTop / 2, knob.y()) << QPointF(hub.x() + wBottom / 2, hub.y());
    p.setPen(QPen(QColor(0x28, 0x2a, 0x30), 0.6));
    p.setBrush(ChromeGradient(QPointF(hub.x() - 2.6, 0), QPointF(hub.x() + 2.6, 0)));
    p.drawPolygon(shaft);
    // The hub cap on its pivot.
    QRadialGradient hg(hub + QPointF(-2, -2.5), 8);
    hg.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    hg.setColorAt(0.4, QColor(0xb8, 0xbe, 0xc8));
    hg.setColorAt(1.0, QColor(0x40, 0x44, 0x4c));
    p.setPen(QPen(QColor(0x1c, 0x1e, 0x24), 0.8));
    p.setBrush(hg);
    p.drawEllipse(hub, 6.8, 6.8);
    p.setBrush(QColor(0x7a, 0x0a, 0x0a));
    p.drawEllipse(hub, 3.0, 3.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(hub + QPointF(-1.0, -1.2), 1.0, 0.8);
    // Chrome collar under the knob.
    p.setPen(QPen(QColor(0x28, 0x2a, 0x30), 0.5));
    p.setBrush(ChromeGradient(QPointF(knob.x() - 3.5, 0), QPointF(knob.x() + 3.5, 0)));
    // The collar reaches 0.7 below the ball's lower edge (3.2 high, starting 2.5 above it). The
    // ball is painted afterwards and covers the rest.
    p.drawRoundedRect(QRectF(knob.x() - 3.2, knob.y() + knobR - 2.5, 6.4, 3.2), 1.2, 1.2);
    // The red ball.
    QRadialGradient kg(knob + QPointF(-0.35 * knobR, -0.4 * knobR), knobR * 1.45);
    // The gradient is centred up and to the left of the ball, about 0.53 radii off. The opposite
    // edge is then some 1.53 radii away, just past the gradient's 1.45, so the darkest stop falls
    // on the lower right rim.
    kg.setColorAt(0.0, QColor(0xff, 0xe0, 0xe0));
    kg.setColorAt(0.18, QColor(0xff, 0x50, 0x48));
    kg.setColorAt(0.55, QColor(0xd0, 0x08, 0x10));
    kg.setColorAt(0.85, QColor(0x78, 0x00, 0x06));
    kg.setColorAt(1.0, QColor(0x40, 0x00, 0x02));
    p.setPen(QPen(QColor(0x30, 0x00, 0x00), 0.8));
    p.setBrush(kg);
    p.drawEllipse(knob, knobR, knobR);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(knob + QPointF(-0.38 * knobR, -0.45 * knobR), 0.22 * knobR, 0.16 * knobR);
    // Reflected rim light at the bottom of the ball.
    QPainterPath rim;
    rim.addEllipse(knob, knobR - 0.8, knobR - 0.8);
    QPainterPath cut;
    // Subtracting the same circle moved up by 1.6 leaves a thin crescent along the bottom.
    cut.addEllipse(knob + QPointF(0, -1.6), knobR - 0.8, knobR - 0.8);
    p.setBrush(QColor(0xff, 0x80, 0x70, 90));
    p.drawPath(rim.subtracted(cut));
}

// ---------------------------------------------------------------- lamp wheel

void PaintLampWheel(QImage& tile, int lit) {
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(26.5, 26.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x06, 0x06, 0x0a));
    p.drawEllipse(c, 25.6, 25.6);

    struct Ring {
        // Radii around the wheel's centre. An inner radius of 0 marks the solid disc in the
        // middle, which skips the hole below and gets its own lit gradient.
        double inner, outer;
        QColor colour;
        const char* label;
        double labelY;
    };
    const std::array<Ring, 4> rings{{
        {19.2, 24.6, QColor(0x30, 0xe8, 0x48), "20", 3},
        {13.4, 18.4, QColor(0x30, 0x9c, 0xff), "30", 9},
        {7.8, 12.6, QColor(0xff, 0x3c, 0xb4), "40", 15},
        {0.0, 7.0, QColor(0xff, 0xd0, 0x28), "50", 24},
    }};
    for (int k = 0; k < 4; ++k) {
        const Ring& r = rings[static_cast<size_t>(k)];
        // Values 0 to 3 light one ring, counted from the outside in, 4 lights all of them, and any
        // other value leaves the wheel dark.
        const bool on = lit == 4 || lit == k;
        QPainterPath band;
        band.addEllipse(c, r.outer, r.outer);
        if (r.inner > 0) {
            QPainterPath hole;
            hole.addEllipse(c, r.inner, r.inner);
            band = band.subtracted(hole);
        }
        QRadialGradient g(c, r.outer);
        // Gradient positions are fractions of the outer radius, so the band's own width has to be
        // mapped into them. The outermost ring starts at 19.2 / 24.6 = 0.78 and has its middle at
        // 21.9 / 24.6 = 0.89, where it is brightest.
        const double mid = r.inner > 0 ? (r.inner + r.outer) / 2 / r.outer : 0.0;
        if (on) {
            g.setColorAt(r.inner / r.outer, r.colour.darker(150));
            g.setColorAt(mid, r.colour.lighter(150));
            g.setColorAt(1.0, r.colour.darker(130));
            // For the disc, the inner and middle stops both fall on 0.0, and a second colour at
            // the same position replaces the first. This step puts a near-white centre there and
            // moves the plain colour out to 0.6.
            if (r.inner == 0) {
                g.setColorAt(0.0, QColor(0xff, 0xff, 0xe0));
                g.setColorAt(0.6, r.colour);
            }
        } else {
            g.setColorAt(r.inner / r.outer, Dim(r.colour, 0.16));
            g.setColorAt(mid, Dim(r.colour, 0.30));
            g.setColorAt(1.0, Dim(r.colour, 0.14));
        }
        p.setBrush(g);
        p.drawPath(band);
    }
    // Spokes dividing the rings into lamp segments.
    p.setPen(QPen(QColor(0x06, 0x06, 0x0a), 1.0));
    for (int s = 0; s < 8; ++s) {
        // The half step puts the spokes at 22.5, 67.5 degrees and so on, which keeps the top of
        // the wheel free for the numbers. They start at radius 7.6, outside the centre disc of
        // 7.0, so the disc stays undivided.
        const double a = (s + 0.5) * kPi / 4;
        p.drawLine(c + QPointF(std::cos(a) * 7.6, std::sin(a) * 7.6),
                   c + QPointF(std::cos(a) * 24.8, std::sin(a) * 24.8));
    }
    // Ring numbers at the top of each ring.
    for (int k = 0; k < 4; ++k) {
        const Ring& r = rings[static_cast<size_t>(k)];
        const bool on = lit == 4 || lit == k;
        // Dark ink reads against a lit ring. On an unlit ring the number takes brightness 0.55 of
        // the ring's own hue, above the 0.30 at the band's brightest point.
        const QColor ink = on ? QColor(0x20, 0x08, 0x00) : Dim(r.colour, 0.55);
        const int x = 27 - PixelTextWidth(r.label) / 2 - 1;
        DrawPixelText(p, x, static_cast<int>(r.labelY), r.label, ink);
    }
    // Gloss of the cover glass.
    QLinearGradient gloss(QPointF(10, 2), QPointF(30, 30));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    QPainterPath glossPath;
    glossPath.addEllipse(c, 24.6, 24.6);
    QPainterPath glossCut;
    // Cutting away a circle moved right and down leaves a crescent of gloss at the upper left.
    glossCut.addEllipse(c + QPointF(5, 6), 25, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawPath(glossPath.subtracted(glossCut));
}

// ---------------------------------------------------------------- winner banner

void PaintBanner(QImage& tile, int frame) {
    QPainter p(&tile);
    const int w = tile.width();
    const int h = tile.height();
    // Backlit panel.
    QLinearGradient bg(0, 0, 0, h);
    // Frame 0 is the unlit banner and frame 1 the red one; any other value gets the orange panel.
    // The same split picks the letter colours further down, so the two must be changed together.
    if (frame == 0) {
        bg.setColorAt(0.0, QColor(0x30, 0x08, 0x0a));
        bg.setColorAt(0.5, QColor(0x1a, 0x04, 0x06));
        bg.setColorAt(1.0, QColor(0x0c, 0x02, 0x03));
    } else if (frame == 1) {
        bg.setColorAt(0.0, QColor(0xd0, 0x20, 0x18));
        bg.setColorAt(0.5, QColor(0x90, 0x08, 0x08));
        bg.setColorAt(1.0, QColor(0x48, 0x02, 0x04));
    } else {
        bg.setColorAt(0.0, QColor(0xff, 0x90, 0x20));
        bg.setColorAt(0.5, QColor(0xd0, 0x40, 0x08));
        bg.setColorAt(1.0, QColor(0x6a, 0x14, 0x02));
    }
    p.fillRect(QRect(0, 0, w, h), bg);
    p.fillRect(QRect(0, 0, w, 1), QColor(0x10, 0x04, 0x04));
    p.fillRect(QRect(0, h - 1, w, 1), QColor(0x10, 0x04, 0x04));
    p.fillRect(QRect(0, 0, 1, h), QColor(0x10, 0x04, 0x04));
    p.fillRect(QRect(w - 1, 0, 1, h), QColor(0x10, 0x04, 0x04));

    // Chevrons pointing at the word from both ends, lit in turn.
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 5; ++i) {
        // Frame 1 lights chevrons 0, 2 and 4 and frame 2 lights 1 and 3, so alternating the two
        // frames makes them appear to run. In frame 0 none is lit.
        const bool on = (frame == 1 && i % 2 == 0) || (frame == 2 && i % 2 == 1);
        const QColor col = on ? QColor(0xff, 0xf0, 0x70) : QColor(0x58, 0x18, 0x10);
        const QColor edge = on ? QColor(0xff, 0xff, 0xff) : QColor(0x70, 0x24, 0x18);
        for (int side = 0; side < 2; ++side) {
            // The right-hand set is the mirror image of the left: it counts in from the right
            // edge, and dir flips every x offset so that its tips point left.
            const double x = side == 0 ? 5 + 7 * i : w - 5 - 7 * i;
            const double dir = side == 0 ? 1 : -1;
            QPolygonF chev;
            chev << QPointF(x, 2.5) << QPointF(x + 2.2 * dir, 2.5) << QPointF(x + 5.2 * dir, 7)
                 << QPointF(x + 2.2 * dir, 11.5) << QPointF(x, 11.5) << QPointF(x + 3.0 * dir, 7);
            p.setPen(QPen(edge, 0.5));
            p.setBrush(col);
            p.drawPolygon(chev);
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    // The word.
    const std::array<const BannerGlyph*, 6> word{&kBannerW, &kBannerI, &kBannerN,
                                                 &kBannerN, &kBannerE, &kBannerR};
    // Starting at -2 cancels the gap added after the last letter. The widths 10 + 6 + 8 + 8 + 7 +
    // 8 make 47, and five gaps of 2 bring the word to 57 pixels.
    int total = -2;
    for (const BannerGlyph* g : word) total += g->width + 2;
    const int x0 = (w - total) / 2;
    const int y0 = 2;
    // Calls plot once for every set pixel of the word, with its tile position and its row within
    // the letter. The outline and the face both go through it, so they cannot drift apart.
    auto letterPixels = [&](auto&& plot) {
        int x = x0;
        for (const BannerGlyph* g : word) {
            for (int row = 0; row < 9; ++row) {
                const char* bits = g->rows[static_cast<size_t>(row)];
                for (int col = 0; bits[col] != '\0'; ++col)
                    if (bits[col] == '1') plot(x + col, y0 + row, row);
            }
            x += g->width + 2;
        }
    };
    // Dark outline and drop shadow first.
    const QRgb outline = frame == 0 ? qRgb(0x0a, 0x02, 0x02) : qRgb(0x30, 0x00, 0x00);
    // Each letter pixel stamps a 4 x 4 block, reaching one pixel up and left but two down and
    // right, which forms outline and shadow in one go. The whole word must be stamped before the
    // faces are painted, because the blocks also cover neighbouring strokes.
    letterPixels([&](int x, int y, int) {
        for (int dy = -1; dy <= 2; ++dy)
            for (int dx = -1; dx <= 2; ++dx) SetPixel(tile, x + dx, y + dy, outline);
    });
    p.end();
    letterPixels([&](int x, int y, int row) {
        // Runs from 0 in the top row to 1 in the ninth. In the lit frames rows 0 to 2 (t up to
        // 0.25) take the flat highlight, and row 3 (0.375) is the first of the fade.
        const double t = row / 8.0;
        QColor c;
        if (frame == 0) {
            c = QColor::fromRgbF(0.42 - 0.12 * t, 0.16 - 0.06 * t, 0.08);
        } else if (frame == 1) {
            c = t < 0.35 ? QColor(0xff, 0xfc, 0xd8)
                         : QColor::fromRgbF(1.0, 0.85 - 0.4 * t, 0.15 - 0.12 * t);
        } else {
            c = t < 0.35 ? QColor(0xff, 0xff, 0xff)
                         : QColor::fromRgbF(1.0, 1.0 - 0.25 * t, 0.55 - 0.45 * t);
        }
        SetPixel(tile, x, y, c.rgb());
    });
}

// ---------------------------------------------------------------- big-win lamps

void PaintBigWinLamp(QImage& tile, int k, bool lit) {
    static const std::array<QColor, 3> colours{QColor(0xff, 0xc8, 0x18), QColor(0xff, 0x78, 0x18),
                                               QColor(0xff, 0x20, 0x30)};
    static const std::array<const char*, 3> labels{"50", "75", "100"};
    // k indexes the colours and the labels without a check, so it must be 0, 1 or 2.
    const QColor col = colours[static_cast<size_t>(k)];
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Chrome bezel.
    p.setPen(QPen(QColor(0x0c, 0x0c, 0x10), 1.0));
    p.setBrush(ChromeGradient(QPointF(0, 0), QPointF(0, 20)));
    p.drawRoundedRect(QRectF(0.5, 0.5, 28, 19), 4.5, 4.5);
    // Lens.
    const QRectF lens(2.5, 2.5, 24, 15);
    QRadialGradient g(lens.center() + QPointF(0, -1), 15);
    if (lit) {
        g.setColorAt(0.0, QColor(0xff, 0xff, 0xf0));
        g.setColorAt(0.35, col.lighter(130));
        g.setColorAt(0.8, col);
        g.setColorAt(1.0, col.darker(170));
    } else {
        g.setColorAt(0.0, Dim(col, 0.34));
        g.setColorAt(1.0, Dim(col, 0.13));
    }
    p.setPen(QPen(QColor(0x20, 0x10, 0x08), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(lens, 3, 3);
    // Number.
    const QString label = labels[static_cast<size_t>(k)];
    const int tw = PixelTextWidth(label, 2);
    // Centres the number in a width of 29, with one pixel more to the right for a three-digit
    // label. The shadow copy is drawn first at one pixel right and down, so the number itself
    // lands on top of it.
    const int tx = (29 - tw) / 2 + (label.size() == 3 ? 1 : 0);
    const int ty = 5;
    if (lit) {
        DrawPixelText(p, tx + 1, ty + 1, label, col.darker(260), 2);
        DrawPixelText(p, tx, ty, label, QColor(0xff, 0xff, 0xff), 2);
    } else {
        DrawPixelText(p, tx + 1, ty + 1, label, QColor(0x08, 0x04, 0x02), 2);
        DrawPixelText(p, tx, ty, label, Dim(col, 0.52), 2);
    }
    // Glass gloss on the upper half.
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient gloss(0, 3, 0, 10);
    gloss.setColorAt(0.0, QColor(255, 255, 255, lit ? 150 : 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(4, 3.2, 21, 5.5), 2.5, 2.5);
}

// ---------------------------------------------------------------- coin slot

void PaintCoinSlot(QImage& tile, int frame) {
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Chrome escutcheon.
    p.setPen(QPen(QColor(0x1c, 0x1e, 0x24), 0.8));
    p.setBrush(ChromeGradient(QPointF(2, 0), QPointF(14, 15)));
    p.drawRoundedRect(QRectF(3.5, 0.5, 9, 14), 4, 4);
    // The slit, glowing while a coin goes in.
    const QRectF slit(6.6, 2.5, 2.8, 10);
    QLinearGradient sg(slit.topLeft(), slit.topRight());
    if (frame == 3) {
        sg.setColorAt(0.0, QColor(0x00, 0x00, 0x00));
        sg.setColorAt(1.0, QColor(0x20, 0x20, 0x24));
    } else {
        // The slit is brightest in frame 2, when the coin has gone in, and half transparent in its
        // middle while the coin is still outside. Frame 3 is the idle slot, with a dark slit and
        // no coin.
        const int a = frame == 2 ? 255 : 170;
        sg.setColorAt(0.0, QColor(0x60, 0x30, 0x00, 255));
        sg.setColorAt(0.5, QColor(0xff, 0xc0, 0x40, a));
        sg.setColorAt(1.0, QColor(0x80, 0x40, 0x00, 255));
    }
    p.setPen(QPen(QColor(0x10, 0x10, 0x14), 0.6));
    p.setBrush(sg);
    p.drawRoundedRect(slit, 1.2, 1.2);
    // The coin turning edge-on and slipping in.
    if (frame == 0) {
        DrawCoinFace(p, QRectF(3.0, 0.5, 10, 10));
    } else if (frame == 1) {
        p.save();
        // The coin would reach down to y = 11, but the clip cuts it at 7.5, so its lower part
        // seems to be inside the slit already. At half its former width it also looks partly
        // turned.
        p.setClipRect(QRectF(0, 0, 16, 7.5));
        DrawCoinFace(p, QRectF(5.5, 1.0, 5, 10));
        p.restore();
    } else if (frame == 2) {
        // Only a glint is left at the mouth of the slit.
        QRadialGradient glint(QPointF(8, 4), 4);
        glint.setColorAt(0.0, QColor(255, 255, 255, 255));
        glint.setColorAt(1.0, QColor(255, 220, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glint);
        p.drawEllipse(QPointF(8, 4), 4, 4);
        p.setPen(QPen(QColor(255, 255, 255, 220), 0.7));
        p.drawLine(QPointF(8, 0.5), QPointF(8, 7.5));
        p.drawLine(QPointF(4.5, 4), QPointF(11.5, 4));
    }
}

// ---------------------------------------------------------------- payout tray coin

void PaintPayoutCoin(QImage& tile, int frame) {
    // From frame 12 on the tile is left exactly as it was handed in, so it must already show the
    // empty tray.
    if (frame >= 12) return;  // the empty tray is the tray itself
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The coin drops out of the chute, spinning, and disappears behind the front lip (row 19).
    p.setClipRect(QRect(0, 0, 16, 19));
    // Frames 0 to 11 map to 0 to 1, and the exponent above 1 makes the fall speed up. The coin's
    // top goes from -9 through about 0.3 in frame 5 to 19 in frame 11, where it has reached the
    // clip's lower edge. A negative frame has no valid power here.
    const double t = frame / 11.0;
    const double top = -9.0 + 28.0 * std::pow(t, 1.4);
    const double spin = std::abs(std::cos(frame * 0.95));
    // The cosine narrows the face as the coin turns, and the floor of 3 keeps it visible edge-on.
    // Frame 0 gives the full 14, frame 2 about 4.5, and frame 5 would give about 0.5 and is raised
    // to 3.
    const double width = std::max(3.0, 14.0 * spin);
    const QRectF face(8.0 - width / 2, top, width, 14.0);
    // The coin's edge gives it thickness while it turns.
    if (width < 12) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x70, 0x76, 0x80));
        // A grey copy behind the face, moved 1.2 to the right in even frames and to the left in
        // odd ones, shows as the rim. It must be painted before the face.
        p.drawEllipse(face.translated(frame % 2 == 0 ? 1.2 : -1.2, 0));
    }
    DrawCoinFace(p, face);
}

// ---------------------------------------------------------------- siren

void PaintSiren(QImage& tile, int frame) {
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Frames 0 to 7 are one full turn in steps of 45 degrees, so they loop without a jump. Any
    // frame from 8 up shows the siren switched off.
    const bool on = frame < 8;
    const double a = frame * kPi / 4;
    // How far the mirror faces the viewer: 1 in frame 0, about 0.71 in frames 1 and 7, and
    // practically 0 from frame 2 to frame 6. It drives the strength of the halo and the size of
    // the bright spot.
    const double facing = on ? std::max(0.0, std::cos(a)) : 0.0;
    // The light swings 5.5 either side of the dome's centre at x = 13, reaching 18.5 in frame 2
    // and 7.5 in frame 6.
    const double beamX = 13.0 + 5.5 * std::sin(a);

    QPainterPath dome;
    dome.moveTo(5, 16);
    dome.lineTo(5, 9);
    // Qt counts angles anticlockwise, so a sweep of -180 from the left point goes over the top and
    // ends at the right side.
    dome.arcTo(QRectF(5, 1, 16, 16), 180, -180);
    dome.lineTo(21, 16);
    dome.closeSubpath();

    // The halo and the beam are painted before the dome, which then covers their inner parts and
    // leaves just the light outside the glass.
    if (on) {
        // Red light thrown around the dome, strongest on the side the mirror faces.
        QRadialGradient halo(QPointF(beamX, 8), 13);
        halo.setColorAt(0.0, QColor(0xff, 0x40, 0x20, static_cast<int>(120 + 100 * facing)));
        halo.setColorAt(1.0, QColor(0xff, 0x10, 0x00, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawRect(QRectF(0, 0, 26, 16));
        const double side = std::sin(a);
        // With 45-degree steps the sine is either about 0, 0.71 or 1, so the beam shows to the
        // right in frames 1 to 3, to the left in frames 5 to 7, and not at all in frames 0 and 4.
        if (std::abs(side) > 0.6) {
            // A beam sweeping out sideways.
            const double x = side > 0 ? 21 : 5;
            const double d = side > 0 ? 1 : -1;
            QPolygonF beam;
            beam << QPointF(x, 6) << QPointF(x + 6 * d, 2) << QPointF(x + 6 * d, 14)
                 << QPointF(x, 10);
            QLinearGradient bg(QPointF(x, 0), QPointF(x + 6 * d, 0));
            bg.setColorAt(0.0, QColor(0xff, 0xe0, 0x80, 220));
            bg.setColorAt(1.0, QColor(0xff, 0x60, 0x20, 0));
            p.setBrush(bg);
            p.drawPolygon(beam);
        }
    }
    // The red glass dome.
    QRadialGradient dg(QPointF(10, 5), 14);
    if (on) {
        dg.setColorAt(0.0, QColor(0xff, 0x70, 0x60));
        dg.setColorAt(0.5, QColor(0xf0, 0x10, 0x10));
        dg.setColorAt(1.0, QColor(0x90, 0x00, 0x04));
    } else {
        dg.setColorAt(0.0, QColor(0x80, 0x18, 0x18));
        dg.setColorAt(0.5, QColor(0x50, 0x06, 0x08));
        dg.setColorAt(1.0, QColor(0x22, 0x00, 0x02));
    }
    p.setPen(QPen(QColor(0x28, 0x00, 0x00), 0.8));
    p.setBrush(dg);
    p.drawPath(dome);
    // The turning mirror and bulb seen through the glass.
    p.save();
    p.setClipPath(dome);
    if (on) {
        // The spot grows from radius 4 at the sides or back to 7 when the mirror faces the viewer.
        // The ellipse drawn with it may spill past the glass, which is why the dome is set as the
        // clip.
        QRadialGradient spot(QPointF(beamX, 9), 4.0 + 3.0 * facing);
        spot.setColorAt(0.0, QColor(0xff, 0xff, 0xf0, 255));
        spot.setColorAt(0.4, QColor(0xff, 0xe0, 0x60, static_cast<int>(160 + 95 * facing)));
        spot.setColorAt(1.0, QColor(0xff, 0x40, 0x10, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(spot);
        p.drawEllipse(QPointF(beamX, 9), 8, 8);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x04, 0x04));
        p.drawRect(QRectF(11.5, 7, 3, 8));
        p.setBrush(QColor(0x6a, 0x50, 0x50));
        p.drawEllipse(QPointF(13, 8), 1.6, 1.6);
    }
    // Highlight on the glass.
    p.setBrush(QColor(255, 255, 255, on ? 170 : 90));
    p.drawEllipse(QRectF(7.2, 3.5, 2.4, 6));
    // Lifts the dome clip before the base is painted, since the base is wider than the dome and
    // would otherwise be cut off at its sides.
    p.restore();
    // Chrome base.
    p.setPen(QPen(QColor(0x18, 0x1a, 0x20), 0.8));
    p.setBrush(ChromeGradient(QPointF(0, 15), QPointF(0, 20)));
    p.drawRoundedRect(QRectF(2.5, 15, 21, 4.5), 1.5, 1.5);
}

// ---------------------------------------------------------------- wheel window

void PaintWheelWindow(QImage& tile) {
    tile.fill(qRgb(0, 0, 0));
    QPainter p(&tile);
    const int w = tile.width();   // 137
    const int h = tile.height();  // 98
    // Outer chrome lip of the glass opening.
    p.fillRect(QRect(0, 0, w, 1), QColor(0xe8, 0xec, 0xf2));
    p.fillRect(QRect(0, 0, 1, h), QColor(0xc8, 0xcc, 0xd4));
    p.fillRect(QRect(0, h - 1, w, 1), QColor(0x50, 0x54, 0x5c));
    p.fillRect(QRect(w - 1, 0, 1, h), QColor(0x6a, 0x6e, 0x76));
    p.fillRect(QRect(1, 1, w - 2, 1), QColor(0x22, 0x24, 0x2a));
    // The recess walls, lit from the top left: the left and top walls in shadow, the right
    // and bottom walls catching the light.
    for (int i = 0; i < 8; ++i) {
        // Columns 1 to 8, starting next to the lip. The grey falls from 42 to 14 on the way in, so
        // the wall seems to recede towards the wheels.
        const int x = 1 + i;
        const int v = 0x2a - i * 4;
        p.fillRect(QRect(x, 2, 1, h - 3), QColor(v, v, v + 6));
    }
    for (int i = 0; i < 8; ++i) {
        // Mirrors the left wall from the outer edge inwards, in lighter greys that fall from 88 to
        // 39.
        const int x = w - 2 - i;
        const int v = 0x58 - i * 7;
        p.fillRect(QRect(x, 2, 1, h - 3), QColor(v, v, v + 8));
    }
    // The top wall takes rows 2 and 3 and the bottom wall rows 94 and 95, which leaves rows 4 to
    // 93 for the wheels.
    p.fillRect(QRect(9, 2, w - 18, 1), QColor(0x10, 0x10, 0x14));
    p.fillRect(QRect(9, 3, w - 18, 1), QColor(0x06, 0x06, 0x08));
    p.fillRect(QRect(9, h - 4, w - 18, 1), QColor(0x14, 0x14, 0x18));
    p.fillRect(QRect(9, h - 3, w - 18, 1), QColor(0x3a, 0x3c, 0x44));
    p.fillRect(QRect(2, h - 2, w - 3, 1), QColor(0x6a, 0x6e, 0x76));
    // Wheel columns: black, ready for the symbols.
    for (int wheel = 0; wheel < 3; ++wheel)
        p.fillRect(QRect(10 + 44 * wheel, 4, 29, 90), QColor(0, 0, 0));
    // Dividers between the wheels: a chrome bar between two shadowed wheel edges. Every
    // column is the same from the top to the bottom of the wheels, because the spin slides
    // the whole window down a row at a time.
    static const std::array<QRgb, 15> divider{
        qRgb(0x00, 0x00, 0x00), qRgb(0x04, 0x04, 0x06), qRgb(0x0a, 0x0a, 0x0e),
        qRgb(0x14, 0x14, 0x1a), qRgb(0x22, 0x24, 0x2a), qRgb(0x5a, 0x5e, 0x68),
        qRgb(0xb4, 0xb8, 0xc2), qRgb(0xf4, 0xf6, 0xfa), qRgb(0x9a, 0xa0, 0xaa),
        qRgb(0x4a, 0x4e, 0x58), qRgb(0x1e, 0x20, 0x26), qRgb(0x12, 0x12, 0x16),
        qRgb(0x0a, 0x0a, 0x0c), qRgb(0x04, 0x04, 0x06), qRgb(0x00, 0x00, 0x00)};
    // Wheels are 29 wide and repeat every 44 columns, so the gaps are 15 wide, matching the
    // divider table. They begin at column 39 and column 83, directly after the first and second
    // wheel.
    for (int gap = 0; gap < 2; ++gap)
        for (int i = 0; i < 15; ++i)
            p.fillRect(QRect(39 + 44 * gap + i, 2, 1, h - 4),
                       QColor(divider[static_cast<size_t>(i)]));
    // Pay-line pointers at the middle row, in the side walls.
    p.setRenderHint(QPainter::Antialiasing, true);
    // The centre of the 90 wheel rows: they span y = 4 to 94, and (4 + 94) / 2 = 49. It has to
    // move with the wheel area.
    const double mid = 49.0;
    QPolygonF left;
    left << QPointF(2.0, mid - 4) << QPointF(8.5, mid) << QPointF(2.0, mid + 4);
    QPolygonF right;
    right << QPointF(w - 2.0, mid - 4) << QPointF(w - 8.5, mid) << QPointF(w - 2.0, mid + 4);
    p.setPen(QPen(QColor(0x50, 0x20, 0x00), 0.6));
    p.setBrush(GoldGradient(QPointF(0, mid - 4), QPointF(0, mid + 4)));
    p.drawPolygon(left);
    p.drawPolygon(right);
    // Reflections on the glass where it lies over the frame.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath frame;
    frame.addRect(QRectF(0, 0, w, h));
    QPainterPath inner;
    // Covers the wheels and the dividers between them: 3 x 29 + 2 x 15 = 117 columns. Taking it
    // out of the clip keeps the reflections off the black wheels and keeps the divider columns
    // uniform from top to bottom.
    inner.addRect(QRectF(10, 4, 117, 90));
    frame = frame.subtracted(inner);
    p.setClipPath(frame);
    p.setPen(Qt::NoPen);
    QLinearGradient streak(QPointF(0, 0), QPointF(24, 24));
    streak.setColorAt(0.0, QColor(255, 255, 255, 0));
    streak.setColorAt(0.45, QColor(255, 255, 255, 70));
    streak.setColorAt(0.6, QColor(255, 255, 255, 0));
    p.setBrush(streak);
    QPolygonF band;
    band << QPointF(0, 14) << QPointF(14, 0) << QPointF(26, 0) << QPointF(0, 26);
    p.drawPolygon(band);
    QPolygonF band2;
    band2 << QPointF(w, h - 30) << QPointF(w, h - 20) << QPointF(w - 20, h) << QPointF(w - 30, h);
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawPolygon(band2);
}

// ---------------------------------------------------------------- hold buttons

// The three states must tell themselves apart without their colours: held is the brightest
// face, pressed in and lettered dark; ready stands out lit with white lettering; locked is an
// unlit face that shows only a padlock.
void PaintHoldButton(QImage& tile, int state) {
    QPainter p(&tile);
    p.fillRect(QRect(0, 0, 21, 11), QColor(0x08, 0x08, 0x0a));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(ChromeGradient(QPointF(0, 0), QPointF(0, 11)));
    p.drawRoundedRect(QRectF(0.5, 0.5, 20, 10), 2.5, 2.5);
    // Smoothing is needed for the rounded rim alone; the face, its edge lines and the lettering
    // are laid out on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect f(2, 2, 17, 7);
    if (state == 0) {
        // Held: an amber lamp behind a pressed-in face, dark letters sunk with it.
        p.fillRect(f, QColor(0xff, 0xc4, 0x1c));
        p.fillRect(QRect(3, 4, 15, 4), QColor(0xff, 0xe2, 0x6a));
        // Dark lines along the top and left read as the shadow of the rim on a sunken face. The
        // ready state does the opposite, with a light top and a dark bottom line, so it appears
        // raised.
        p.fillRect(QRect(2, 2, 17, 1), QColor(0x70, 0x40, 0x00));
        p.fillRect(QRect(2, 3, 1, 6), QColor(0x9a, 0x60, 0x00));
        DrawPixelText(p, 3, 4, "HELD", QColor(0x20, 0x10, 0x00));
    } else if (state == 1) {
        // Ready to hold: a lit green face standing out, white letters with a dark edge; the face
        // stays darker than the held one so that the two differ without their colours too.
        const QColor face(0x12, 0x84, 0x26);
        p.fillRect(f, face);
        p.fillRect(QRect(2, 2, 17, 1), QColor(0x4c, 0xc8, 0x5c));
        p.fillRect(QRect(2, 8, 17, 1), QColor(0x0a, 0x5a, 0x18));
        DrawPixelTextShadowed(p, 3, 3, "HOLD", QColor(0xff, 0xff, 0xff), QColor(0x02, 0x30, 0x08));
    } else {
        // Cannot be held now: the lamp is out and the face shows a padlock.
        p.fillRect(f, QColor(0x24, 0x26, 0x2c));
        p.fillRect(QRect(2, 8, 17, 1), QColor(0x1a, 0x1b, 0x20));
        // The 5 x 6 pattern is placed at column 8, which centres it on the face's columns 2 to 18.
        // Pixels marked with a dot keep the face colour, including the keyhole.
        static const char* kPadlock[] = {".###.", "#...#", "#...#", "#####", "##.##", "#####"};
        const QColor metal(0x8c, 0x90, 0x9c);
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 5; ++col)
                if (kPadlock[row][col] == '#') p.fillRect(QRect(8 + col, 3 + row, 1, 1), metal);
    }
}

// A lamp behind a small arrow, lit steadily in the amber of a held button, with a dark rim so it
// stands out of the deck; the top edge catches the light.
void PaintHoldHint(QImage& tile, bool pointsRight) {
    static const char* kArrow[] = {"o....", "oho..", "oaho.", "oaaao", "oaao.", "oao..", "o...."};
    const QRgb rim = qRgb(0x3a, 0x1c, 0x00);
    const QRgb amber = qRgb(0xff, 0xb0, 0x10);
    const QRgb light = qRgb(0xff, 0xf0, 0x90);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x) {
            // Reading the columns backwards turns the arrow to the left. The rows are not flipped,
            // so the highlight stays on the upper edge in both directions. Dots are skipped, so
            // the tile's existing background remains around the arrow.
            const char c = kArrow[y][pointsRight ? x : 4 - x];
            if (c == 'o') tile.setPixel(x, y, rim);
            if (c == 'a') tile.setPixel(x, y, amber);
            if (c == 'h') tile.setPixel(x, y, light);
        }
}

// ---------------------------------------------------------------- slot bar and credit lamps

void PaintSlotBar(QImage& tile, bool lit) {
    for (int x = 0; x < 31; ++x) {
        // Darkens the two outermost columns at either end, to 0.55 and then 0.8, so the bar looks
        // rounded. It applies to the lit and the unlit bar alike.
        const double edge = (x == 0 || x == 30) ? 0.55 : (x == 1 || x == 29) ? 0.8 : 1.0;
        // Falls from 1.0 at column 15 to 0.625 at columns 0 and 30. It is used just for the middle
        // row of the lit bar.
        const double centre = 1.0 - std::abs(x - 15) / 40.0;
        for (int y = 0; y < 3; ++y) {
            QColor c;
            if (lit) {
                static const std::array<QColor, 3> rows{
                    QColor(0x90, 0xff, 0xa0), QColor(0x40, 0xf0, 0x58), QColor(0x10, 0x90, 0x28)};
                c = rows[static_cast<size_t>(y)];
                // Extra red whitens the green towards the middle of the bar: about 0.55 at column
                // 15 against 0.36 at the ends, before the edge darkening. The green would go
                // slightly above 1.0 and is capped.
                if (y == 1)
                    c = QColor::fromRgbF(std::min(1.0, c.redF() + 0.5 * centre - 0.2),
                                         std::min(1.0, c.greenF() + 0.1), c.blueF() + 0.1);
            } else {
                static const std::array<QColor, 3> rows{
                    QColor(0x1a, 0x34, 0x1e), QColor(0x10, 0x26, 0x14), QColor(0x06, 0x12, 0x08)};
                c = rows[static_cast<size_t>(y)];
            }
            c = QColor::fromRgbF(c.redF() * edge, c.greenF() * edge, c.blueF() * edge);
            tile.setPixel(x, y, c.rgb());
        }
    }
}

// Both looks are fixed 4 x 3 pixel tables indexed by row and then column. Every pixel of that area
// is overwritten, so one state can be painted straight over the other.
void PaintCreditLamp(QImage& tile, bool lit) {
    static const QRgb on[3][4] = {{qRgb(0xa0, 0x50, 0x00), qRgb(0xff, 0xe0, 0x70),
                                   qRgb(0xff, 0xd0, 0x50), qRgb(0xa0, 0x50, 0x00)},
                                  {qRgb(0xe0, 0x80, 0x00), qRgb(0xff, 0xff, 0xc0),
                                   qRgb(0xff, 0xf0, 0x80), qRgb(0xd0, 0x70, 0x00)},
                                  {qRgb(0x70, 0x28, 0x00), qRgb(0xd0, 0x70, 0x00),
                                   qRgb(0xc0, 0x60, 0x00), qRgb(0x60, 0x20, 0x00)}};
    static const QRgb off[3][4] = {{qRgb(0x2a, 0x12, 0x04), qRgb(0x4a, 0x2a, 0x10),
                                    qRgb(0x44, 0x24, 0x0c), qRgb(0x2a, 0x12, 0x04)},
                                   {qRgb(0x30, 0x16, 0x04), qRgb(0x50, 0x30, 0x12),
                                    qRgb(0x48, 0x28, 0x0e), qRgb(0x2c, 0x14, 0x04)},
                                   {qRgb(0x1a, 0x0a, 0x02), qRgb(0x2e, 0x14, 0x04),
                                    qRgb(0x2a, 0x12, 0x04), qRgb(0x18, 0x08, 0x02)}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) tile.setPixel(x, y, lit ? on[y][x] : off[y][x]);
}

// ---------------------------------------------------------------- Mania thermometer

namespace {
// Shared by the empty scale and the lit cells, so that a cell lights up in the same hue as its
// unlit tint. Any value other than 0 and 1 gives red.
QColor CellColour(int colour) {
    switch (colour) {
        case 0:
            return QColor(0x30, 0xf0, 0x40);
        case 1:
            return QColor(0xff, 0xe0, 0x20);
        default:
            return QColor(0xff, 0x28, 0x18);
    }
}
}  // namespace

void PaintThermometer(QImage& tile) {
    const int h = tile.height();  // 40
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 9; ++x) tile.setPixel(x, y, qRgb(0x04, 0x05, 0x06));
    for (int y = 0; y < h; ++y) {
        tile.setPixel(0, y, qRgb(0xd0, 0xd4, 0xdc));
        tile.setPixel(8, y, qRgb(0x5a, 0x60, 0x6a));
    }
    // Painted after the sides, so the top and bottom lines own the four corners.
    for (int x = 0; x < 9; ++x) {
        tile.setPixel(x, 0, qRgb(0xf0, 0xf2, 0xf6));
        tile.setPixel(x, h - 1, qRgb(0x50, 0x56, 0x60));
    }
    // Thirteen unlit cells from the bottom (tick 1) to the top (tick 13), tinted by the colour
    // they will light in.
    for (int t = 1; t <= 13; ++t) {
        // Cells are two rows high with a pitch of three, and the spare row stays dark as a gap.
        // Tick 1 fills rows 37 and 38, tick 13 rows 1 and 2, just inside the frame of a tile 40
        // rows high.
        const int y = 37 - 3 * (t - 1);
        // Ticks 1 to 7 are green, 8 to 11 yellow, and 12 and 13 red.
        const int colour = t < 8 ? 0 : t < 12 ? 1 : 2;
        const QColor base = Dim(CellColour(colour), 0.22);
        for (int x = 1; x <= 7; ++x) {
            // A bright column near the left and darker outer columns make the flat cell look like
            // a glass tube.
            const double shade = x == 2 ? 1.5 : (x == 1 || x == 7) ? 0.7 : 1.0;
            QColor c0 = QColor::fromRgbF(std::min(1.0, base.redF() * shade * 1.15),
                                         std::min(1.0, base.greenF() * shade * 1.15),
                                         std::min(1.0, base.blueF() * shade * 1.15));
            QColor c1 = QColor::fromRgbF(base.redF() * shade * 0.8, base.greenF() * shade * 0.8,
                                         base.blueF() * shade * 0.8);
            tile.setPixel(x, y, c0.rgb());
            tile.setPixel(x, y + 1, c1.rgb());
        }
    }
}

// Paints one lit cell, 7 x 2 pixels, the same size as an unlit cell inside the frame. Its column 1
// corresponds to the scale's column 2, so the highlight falls in the same place in both.
void PaintThermometerCell(QImage& tile, int colour) {
    const QColor c = CellColour(colour);
    for (int x = 0; x < 7; ++x) {
        const double edge = (x == 0 || x == 6) ? 0.75 : 1.0;
        // Raising the brightness of a colour that is already near its maximum makes Qt lower the
        // saturation instead, so the top row turns paler, most of all in the highlight column.
        const QColor top = c.lighter(x == 1 ? 160 : 135);
        tile.setPixel(
            x, 0,
            QColor::fromRgbF(top.redF() * edge, top.greenF() * edge, top.blueF() * edge).rgb());
        tile.setPixel(x, 1,
                      QColor::fromRgbF(c.redF() * edge * 0.85, c.greenF() * edge * 0.85,
                                       c.blueF() * edge * 0.85)
                          .rgb());
    }
}

// ---------------------------------------------------------------- counter digit (spare)

void PaintCounterDigit(QImage& tile, int digit) {
    static const std::array<int, 11> segments{0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d,
                                              0x7d, 0x07, 0x7f, 0x6f, 0x00};
    tile.fill(qRgb(0, 0, 0));
    // The digit is clamped, so a negative one uses the first entry and anything above 10 the last,
    // which has no bits set and leaves all segments unlit.
    const int on = segments[static_cast<size_t>(std::clamp(digit, 0, 10))];
    auto seg = [&](int s, QRect r) {
        // Bit s of the mask decides segment s. Unlit segments are painted too, in a dark red, so
        // the whole figure stays faintly visible.
        const QRgb c = (on >> s) & 1 ? qRgb(0xff, 0x30, 0x20) : qRgb(0x30, 0x08, 0x06);
        // QRect's bottom and right name the last row and column inside the rectangle, hence the
        // inclusive comparisons.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) tile.setPixel(x, y, c);
    };
    seg(0, QRect(1, 0, 3, 1));
    seg(1, QRect(4, 1, 1, 3));
    seg(2, QRect(4, 5, 1, 3));
    seg(3, QRect(1, 8, 3, 1));
    seg(4, QRect(0, 5, 1, 3));
    seg(5, QRect(0, 1, 1, 3));
    seg(6, QRect(1, 4, 3, 1));
}

// ---------------------------------------------------------------- dragged coins

QImage CoinPicture(int coins) {
    // A count of 1 gives a single coin; any other count gives the same wider picture of five,
    // whatever the number.
    const int w = coins == 1 ? 16 : 28;
    QImage img(w, 15, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 0));
    QPainter p(&img);
    if (coins == 1) {
        DrawCoinFace(p, QRectF(0.5, 0.0, 15, 15));
    } else {
        // Each coin overlaps the one to its left, so the last lies on top in full. It starts at
        // 0.3 + 3.45 x 4 = 14.1 and ends at 27.7, just within the 28 columns.
        for (int i = 0; i < 5; ++i) DrawCoinFace(p, QRectF(0.3 + 3.45 * i, 0.5, 13.6, 14));
    }
    return img;
}

// Marks pure black pixels of the picture white and all others black, ignoring the alpha byte.
// Black is therefore the background key, matching the fill in CoinPicture, and a pixel inside a
// coin counts as part of it only if its colour is not exactly black.
QImage MaskOf(const QImage& picture) {
    QImage mask(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            mask.setPixel(
                x, y, (picture.pixel(x, y) & 0xffffff) == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return mask;
}

}  // namespace tumblor::art
