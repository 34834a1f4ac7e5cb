// Review pictures: 1x, 3x and the sheet with every image named (the top of the contact sheet).
#include "assets/art/Review.h"

#include <QDir>
#include <QPainter>

#include "assets/art/ArtCommon.h"

namespace tumblor::art {

namespace {

// Saves the machine picture and the sprite sheet at single and triple size, then a tripled sheet
// with each entry outlined and named; the scaling repeats whole pixels instead of smoothing, so
// the enlarged art can be checked pixel by pixel.
QImage Scaled(const QImage& img, int factor) {
    return img.scaled(img.width() * factor, img.height() * factor, Qt::IgnoreAspectRatio,
                      Qt::FastTransformation);
}

}  // namespace

void WriteReview(const QString& dir, const QImage& machine, const QImage& sheet,
                 const std::vector<SheetEntry>& entries) {
    QDir().mkpath(dir);
    machine.save(dir + "/machine.png");
    Scaled(machine, 3).save(dir + "/machine-3x.png");
    sheet.save(dir + "/sheet.png");
    Scaled(sheet, 3).save(dir + "/sheet-3x.png");

    constexpr int k = 3;
    QImage contact = Scaled(sheet, k).convertToFormat(QImage::Format_RGB32);
    QPainter p(&contact);
    static const QColor outlines[] = {QColor(0x00, 0xff, 0xff), QColor(0xff, 0x00, 0xff),
                                      QColor(0xff, 0xff, 0x00), QColor(0x60, 0xff, 0x60)};
    int n = 0;
    for (const SheetEntry& e : entries) {
        // The colours repeat after four entries.
        const QColor c = outlines[n++ % 4];
        const QRect r(e.rect.x() * k, e.rect.y() * k, e.rect.width() * k, e.rect.height() * k);
        p.setPen(QPen(c, 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen paints one pixel more than the rectangle's width, so the outline shrinks
        // by one to stay inside its image: 10 sheet pixels become 30, and the outline covers those
        // 30.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const int tw = PixelTextWidth(e.name) + 2;
        p.fillRect(QRect(r.left() + 1, r.top() + 1, tw, 7), QColor(0, 0, 0, 200));
        DrawPixelText(p, r.left() + 2, r.top() + 2, e.name, c);
    }
    p.end();
    contact.save(dir + "/sheet-named.png");
}

}  // namespace tumblor::art
