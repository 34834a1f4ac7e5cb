// The About window's pictures (the smiling face, the home-page globe, the mail envelope)
// and its pointing-hand pointer.
#include "Panels.h"

#include "PanelsPixel.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// A transparent picture of w x h pixels of the 1x layout, `scale` screen pixels to each.
QImage Blank(int w, int h, int scale) {
    // The picture grows with the scale while the callers keep 1x coordinates: Blank(29, 26, 3)
    // gives 87 x 78 pixels.
    QImage img(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the painters leave the corners untouched, so the
    // clearing must come first.
    img.fill(Qt::transparent);
    return img;
}

// Paints in a fixed 32 x 32 layout and lets the painter's transform enlarge it, so every size is
// drawn afresh with smooth edges instead of being stretched. Pen widths grow too: the 1.2 outline
// is 9.6 pixels wide at scale 8.
QImage Face(int scale) {
    QImage img = Blank(32, 32, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    // The centre lies up and left of the face's own centre (16, 16), which puts the light at the
    // top left and the darkest orange at the lower right edge.
    QRadialGradient skin(QPointF(12, 10), 20);
    skin.setColorAt(0, QColor(0xff, 0xfc, 0xb0));
    skin.setColorAt(0.45, QColor(0xff, 0xe8, 0x20));
    skin.setColorAt(1, QColor(0xe8, 0xa0, 0x00));
    p.setPen(QPen(QColor(0x5a, 0x38, 0x00), 1.2));
    p.setBrush(skin);
    // The pen straddles the edge, so the outline reaches from 1.0 to 31.0 and stays inside the 32
    // pixel picture.
    p.drawEllipse(QRectF(1.6, 1.6, 28.8, 28.8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x14, 0x00));
    p.drawEllipse(QRectF(9.5, 8.5, 4, 6.5));
    p.drawEllipse(QRectF(18.5, 8.5, 4, 6.5));
    p.setBrush(QColor(0xff, 0xff, 0xff, 200));
    p.drawEllipse(QRectF(10.5, 9.5, 1.6, 1.8));
    p.drawEllipse(QRectF(19.5, 9.5, 1.6, 1.8));
    QPainterPath smile;
    smile.moveTo(8, 18.5);
    // The curve only leans towards its control points: its lowest point is (16, 23.75), not y
    // 25.5.
    smile.cubicTo(11, 25.5, 21, 25.5, 24, 18.5);
    p.setPen(QPen(QColor(0x20, 0x14, 0x00), 2.0, Qt::SolidLine, Qt::RoundCap));
    // drawPath also fills an open path, so the white brush left from the eye glints would fill the
    // mouth.
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    p.setPen(QPen(QColor(0x20, 0x14, 0x00), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.8, 17.6), QPointF(8.6, 19.6));
    p.drawLine(QPointF(25.2, 17.6), QPointF(23.4, 19.6));
    // shine on the forehead
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xff, 0xff, 110));
    p.drawEllipse(QRectF(7, 4, 9, 4));
    return img;
}

// Builds the globe in layers: sea, land, web lines, then rim and shine. The order matters, since
// each layer covers part of those before it.
QImage Web(int scale) {
    QImage img = Blank(29, 26, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    const QRectF globe(2.5, 0.5, 24, 24);
    QRadialGradient sea(QPointF(10, 7), 22);
    sea.setColorAt(0, QColor(0x9c, 0xdc, 0xff));
    sea.setColorAt(0.5, QColor(0x20, 0x78, 0xd8));
    sea.setColorAt(1, QColor(0x08, 0x28, 0x78));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(globe);
    // land
    p.save();
    QPainterPath clip;
    clip.addEllipse(globe);
    p.setClipPath(clip);
    p.setBrush(QColor(0x3c, 0xb0, 0x38));
    QPainterPath land;
    land.moveTo(6, 5);
    land.cubicTo(10, 2, 15, 4, 14, 8);
    land.cubicTo(13, 11, 9, 10, 10, 14);
    land.cubicTo(11, 18, 7, 19, 5, 15);
    land.cubicTo(3, 11, 3, 7, 6, 5);
    p.drawPath(land);
    QPainterPath land2;
    land2.moveTo(17, 12);
    land2.cubicTo(21, 10, 26, 13, 24, 17);
    land2.cubicTo(22, 21, 18, 23, 17, 19);
    land2.cubicTo(16, 16, 15, 14, 17, 12);
    p.drawPath(land2);
    // the web of meridians and parallels
    p.setPen(QPen(QColor(0xff, 0xff, 0xff, 150), 0.8));
    // Without this the meridian ellipse would be filled with the land's green.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(8.5, 0.5, 12, 24));
    p.drawLine(QPointF(14.5, 0.5), QPointF(14.5, 24.5));
    p.drawLine(QPointF(2.5, 12.5), QPointF(26.5, 12.5));
    // At 6 above or below the centre the disc is about 20.8 wide, so these two parallels are 20
    // long, against 24 at the equator.
    p.drawLine(QPointF(4.5, 6.5), QPointF(24.5, 6.5));
    p.drawLine(QPointF(4.5, 18.5), QPointF(24.5, 18.5));
    p.restore();
    // The restore dropped the clip, which would have cut off the outer half of this rim, and
    // brought back the sea brush, which would paint over land and lines if it were not cleared.
    p.setPen(QPen(QColor(0x04, 0x18, 0x50), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(globe);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xff, 0xff, 120));
    p.drawEllipse(QRectF(7, 3, 6, 3));
    return img;
}

QImage Mail(int scale) {
    QImage img = Blank(27, 24, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    const QRectF env(1.5, 4.5, 24, 16);
    QLinearGradient paper(0, 4, 0, 21);
    paper.setColorAt(0, QColor(0xff, 0xff, 0xf8));
    paper.setColorAt(1, QColor(0xd8, 0xd4, 0xc4));
    p.setPen(QPen(QColor(0x40, 0x3c, 0x30), 1));
    p.setBrush(paper);
    p.drawRect(env);
    p.setPen(QPen(QColor(0x80, 0x78, 0x64), 0.9));
    // Both creases end at y 12.5, just where the flap's edge passes (about y 12.0 at x 11 and x
    // 16), so the flap drawn later meets them.
    p.drawLine(QPointF(1.5, 20.5), QPointF(11, 12.5));
    p.drawLine(QPointF(25.5, 20.5), QPointF(16, 12.5));
    QPainterPath flap;
    flap.moveTo(1.5, 4.5);
    flap.lineTo(13.5, 14);
    flap.lineTo(25.5, 4.5);
    p.setPen(QPen(QColor(0x40, 0x3c, 0x30), 1));
    p.setBrush(QColor(0xf0, 0xec, 0xe0));
    // The fill closes the open path along the top, but the pen does not draw that side.
    p.drawPath(flap);
    // a red seal where the flap closes
    p.setPen(QPen(QColor(0x60, 0x00, 0x00), 0.8));
    p.setBrush(QColor(0xd8, 0x18, 0x10));
    // Centred on (13.5, 14), the tip of the flap.
    p.drawEllipse(QRectF(11, 11.5, 5, 5));
    return img;
}

// The pointer: a white gloved hand, index finger up, its tip at (12, 5).
QImage Hand() {
    QImage img(32, 32, QImage::Format_ARGB32);
    // Stamp skips the '.' cells and the picture has only 26 rows, so everything else must already
    // be transparent.
    img.fill(Qt::transparent);
    // clang-format off
    panels_art::Stamp(img, 0, 0,
                      {"................................",
                       "................................",
                       "................................",
                       "................................",
                       "................................",
                       "...........KKK..................",
                       "..........KWWWK.................",
                       "..........KWWGK.................",
                       "..........KWWGK.................",
                       "..........KWWGK.................",
                       "..........KWWGKKKK..............",
                       "..........KWWGKWWGKKKK..........",
                       "..........KWWGKWWGKWWGKKK.......",
                       "..........KWWGKWWGKWWGKWGK......",
                       "..........KWWWKWWGKWWGKWGK......",
                       "......KKK.KWWWWWWWWWWWWWGK......",
                       ".....KWWWKKWWWWWWWWWWWWWGK......",
                       ".....KWWWWKWWWWWWWWWWWWWGK......",
                       "......KWWWWWWWWWWWWWWWWWGK......",
                       ".......KWWWWWWWWWWWWWWWWGK......",
                       "........KWWWWWWWWWWWWWWWGK......",
                       ".........KWWWWWWWWWWWWWGK.......",
                       "..........KWWWWWWWWWWWWGK.......",
                       "...........KWWWWWWWWWWGK........",
                       "...........KWWWWWWWWWWGK........",
                       "...........KKKKKKKKKKKKK........"},
                      {{'K', 0xFF000000}, {'W', 0xFFFFFFFF}, {'G', 0xFFB8B8C0}});
    // clang-format on
    return img;
}

}  // namespace

// Writes 25 files: three pictures at eight sizes and one pointer. Existing files of the same names
// are replaced.
void WritePanelIcons(const QString& dir) {
    // Saving an image does not create folders, so the path has to exist first.
    QDir().mkpath(dir);
    const QDir d(dir);
    // Each picture also painted at 2 to 8 times its size, for the window at the machine's scale.
    for (int k = 1; k <= kLargestAboutScale; ++k) {
        const QString at = k == 1 ? QString() : QString("@%1x").arg(k);
        // The painting uses premultiplied alpha, while PNG stores straight alpha, hence the
        // conversion before saving.
        Face(k).convertToFormat(QImage::Format_ARGB32).save(d.filePath("face" + at + ".png"));
        Web(k).convertToFormat(QImage::Format_ARGB32).save(d.filePath("web" + at + ".png"));
        Mail(k).convertToFormat(QImage::Format_ARGB32).save(d.filePath("mail" + at + ".png"));
    }
    // Outside the loop because the hand is stamped pixel by pixel and exists in one size only.
    Hand().save(d.filePath("hand.png"));
}
