// Renders the panel artwork with sample texts the way the machine shows them, and checks
// the font mask. Usage: panels_preview OUTDIR
#include "Panels.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {

// Draws the whole panel sheet, checks its font rows and then composes sample screens from it by
// copying rectangles, saving most of them enlarged. Blit does the copying and Text builds on it,
// taking a character's position in this string as its cell number in the sheet. The sheet must
// therefore be painted before anything else is composed. The icons take another path: they are
// written to disk and loaded back. The exit code reports the font check alone.
const QString kChars = QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ:0123456789 ");

void Blit(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy, int op) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb s = src.pixel(sx + x, sy + y) & 0xFFFFFF, d = dst.pixel(dx + x, dy + y) & 0xFFFFFF;
            // 0 copies, 1 ANDs and any other value XORs, on the colour bits only; alpha is set to
            // opaque afterwards. Nothing is clipped, so both rectangles must lie inside their
            // pictures.
            QRgb r = op == 0 ? s : op == 1 ? (s & d) : (s ^ d);
            dst.setPixel(dx + x, dy + y, 0xFF000000 | r);
        }
}

void Text(QImage& win, const QImage& sheet, int x, int y, const QString& t, int colour,
          bool transparent) {
    const QString u = t.toUpper();
    for (int i = 0; i < u.size(); ++i) {
        // The string has 41 characters, which at 6 pixels each fill the 246-pixel font rows. 'C'
        // is index 2 and starts at x = 12. A character not listed is skipped but keeps its 7-pixel
        // place.
        const int g = kChars.indexOf(u[i]);
        if (g < 0) continue;
        if (transparent) {
            // The mask is black on ink and white around it, so the AND blackens the letter's shape
            // and keeps the ground. The XOR then puts the colour into the black and leaves the
            // rest alone. In the opposite order the ink would end up black.
            Blit(win, x + 7 * i, y, 6, 7, sheet, 6 * g, 330, 1);
            Blit(win, x + 7 * i, y, 6, 7, sheet, 6 * g, 316 + 7 * colour, 2);
        } else {
            Blit(win, x + 7 * i, y, 6, 7, sheet, 6 * g, 316 + 7 * colour, 0);
        }
    }
}

// Exact halves go to the even number under the default rounding mode. One digit at offset -25
// gives 131.5 and so 132, while at offset 44 it gives 200.5 and so 200.
int Centre(int n, int offset) {
    return static_cast<int>(std::nearbyint((320 - 7 * n) / 2.0 + offset));
}

QImage Scale(const QImage& img, int k) {
    return img.scaled(img.width() * k, img.height() * k);
}

QImage Window() {
    QImage w(320, 256, QImage::Format_RGB32);
    w.fill(0xFF405060);
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? argv[1] : "out";
    QDir().mkpath(out);
    QImage sheet(474, 337, QImage::Format_RGB32);
    // Grey is neither black nor pure white, so a font cell left unpainted shows up in the check
    // below.
    sheet.fill(0xFF808080);
    DrawPanelsAndFont(sheet);
    sheet.save(out + "/sheet.png");
    Scale(sheet, 3).save(out + "/sheet3.png");

    // Font mask check.
    int bad = 0;
    for (int g = 0; g < 41; ++g)
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 6; ++x) {
                QRgb w = sheet.pixel(6 * g + x, 316 + y) & 0xFFFFFF,
                     yl = sheet.pixel(6 * g + x, 323 + y) & 0xFFFFFF,
                     m = sheet.pixel(6 * g + x, 330 + y) & 0xFFFFFF;
                bool ink = w != 0;
                if ((yl != 0) != ink) ++bad;
                // The mask must be the inverse of the ink, except for the space, cell 40, whose
                // mask is black throughout. One pixel can add to the count more than once.
                if (g == 40 ? (m != 0 || ink) : (m != (ink ? 0u : 0xFFFFFFu))) ++bad;
                if (ink && (w != 0xFFFFFF)) ++bad;
            }
    std::printf("font mask mismatches: %d\n", bad);

    // Statistics panel with sample values.
    QImage win = Window();
    Blit(win, 83, 71, 137, 98, sheet, 137, 218, 0);
    const QRgb lab[4] = {0xFFC02020, 0xFF20A040, 0xFF2040C0, 0xFFC0A020};
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 6; ++i) {
            // The painter ends with each pass, before Text writes to the same picture directly.
            QPainter p(&win);
            p.fillRect(87 + 69 * c, 86 + 10 * i, 33, 7, QColor::fromRgb(lab[(c + i) % 4]));
        }
    Text(win, sheet, Centre(6, -8), 75, "Gunnar", 1, true);
    const int counts[12] = {0, 3, 12, 145, 0, 7, 1, 2222, 0, 33, 9, 0};
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 6; ++i) {
            // The counts are stored column by column: c = 1, i = 1 reads entry 7, which is 2222.
            const QString s = QString::number(counts[6 * c + i]);
            Text(win, sheet, Centre(s.size(), -25 + 69 * c), 86 + 10 * i, s,
                 counts[6 * c + i] <= 0 ? 1 : 0, false);
        }
    Text(win, sheet, Centre(3, -22), 158, "512", 0, false);
    Text(win, sheet, Centre(2, 41), 158, "87", 0, false);
    Text(win, sheet, 159, 147, "01:05:09", 0, false);
    win.save(out + "/stats.png");
    // The 137 x 98 panel at (83, 71) with 8 pixels of window around it: 83 - 8 = 75 and 137 + 16 =
    // 153.
    Scale(win.copy(75, 63, 153, 114), 4).save(out + "/stats4.png");
    // the title bar blank restores the panel's own bar
    Blit(win, 86, 74, 131, 9, sheet, 140, 221, 0);
    // Transparent text leaves its surroundings alone, so the first name would still show here
    // without the blank bar.
    Text(win, sheet, Centre(10, -8), 75, "Åsa Öberg", 1, true);
    Scale(win.copy(75, 63, 153, 114), 4).save(out + "/stats4b.png");

    // High-score list.
    win = Window();
    Blit(win, 83, 71, 137, 98, sheet, 0, 218, 0);
    const char* names[10] = {"ANNA",  "BOSSE", "CARL-ERIK", "DORIS", "YOUR NAME",
                             "FRIDA", "GÖRAN", "HASSE",     "INGA",  "JÖNS ÄLG"};
    const int scores[10] = {5000, 2500, 1200, 800, 640, 400, 150, 99, 20, 5};
    for (int i = 1; i <= 10; ++i) {
        const int colour = i == 5 ? 1 : 0;
        const QString r = QString::number(i), sc = QString::number(scores[i - 1]);
        Text(win, sheet, Centre(r.size(), -65), 78 + 8 * i, r, colour, false);
        Text(win, sheet, 110, 78 + 8 * i, QString::fromUtf8(names[i - 1]), colour, false);
        // Right-aligned: "5000" starts at 216 - 28 = 188 and "5" at 209, and both end in the same
        // column.
        Text(win, sheet, 216 - 7 * sc.size(), 78 + 8 * i, sc, colour, false);
    }
    win.save(out + "/scores.png");
    Scale(win.copy(75, 63, 153, 114), 4).save(out + "/scores4.png");

    // The end panels.
    for (int k = 0; k < 2; ++k) {
        win = Window();
        Blit(win, 83, 71, 137, 98, sheet, 137 * k, 120, 0);
        Scale(win.copy(75, 63, 153, 114), 4).save(out + QString("/end%1_4.png").arg(k));
    }
    // Digits.
    {
        QImage strip(6 * 11 + 1, 11, QImage::Format_RGB32);
        strip.fill(0xFF202020);
        // Cells are 5 apart in the sheet and 6 in the strip, which leaves a dark line between
        // digits.
        for (int d = 0; d <= 10; ++d) Blit(strip, 1 + 6 * d, 1, 5, 9, sheet, 274 + 5 * d, 229, 0);
        Scale(strip, 10).save(out + "/digits8.png");
    }
    Scale(sheet.copy(0, 314, 246, 23), 4).save(out + "/font4.png");

    // Icons on a dialog-grey ground.
    WritePanelIcons(out + "/icons");
    QImage board(140, 40, QImage::Format_RGB32);
    board.fill(0xFFD4D0C8);
    {
        QPainter p(&board);
        int x = 2;
        for (const char* n : {"face", "web", "mail", "hand"}) {
            // Loading from disk tests the saved files; one that can't be read prints as 0x0.
            QImage ic(out + "/icons/" + n + ".png");
            std::printf("%s %dx%d\n", n, ic.width(), ic.height());
            p.drawImage(x, 2, ic);
            x += 35;
        }
        p.setPen(Qt::red);
        // Marks the pointer's tip, (12, 5) inside the fourth icon, which was drawn at x = 2 + 3 *
        // 35 and y = 2.
        p.drawPoint(3 * 35 + 2 + 12, 2 + 5);
    }
    Scale(board, 4).save(out + "/icons4.png");
    return bad == 0 ? 0 : 1;
}
