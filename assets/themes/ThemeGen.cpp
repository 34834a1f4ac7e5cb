// tumblor-themegen: paints the theme pictures of the Gfx folder.
//
//   tumblor-themegen <gfx folder> <classic raw file> [<review folder>]
//
// Writes <Name>.Thm (PNG) for every theme, the classic theme once more as raw
// little-endian 0x00RRGGBB words (row by row, 435 wide) for the copy built into the
// program, and, when a review folder is given, enlarged sheets and a mock of the
// machine's wheel window and pay chart for each theme.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

#include "Paint.h"
#include "Themes.h"

using namespace tumblor::themegen;

namespace {

// The pay chart: which symbols each label shows on its three little reels (-1 = any symbol).
// Label k is win category k; the pays are those of the machine's rules and pay table.
struct LabelDesign {
    int reels[3];
    int pay;
};
constexpr LabelDesign kPayChart[kLabels] = {
    {{2, -1, -1}, 2},    // cherry role on wheel 0
    {{2, 2, -1}, 5},     // the same on wheels 0 and 1
    {{3, 3, 3}, 10},     // 3 with 3/0/10, then 3/0
    {{3, 3, 12}, 10},    // ... with 12 or 4 on wheel 2
    {{7, 7, 7}, 15},     // 7 with 7/11, then 7
    {{7, 7, 12}, 15},    // ... with 12 or 4 on wheel 2
    {{8, 8, 8}, 25},     // 6/8 with 8, then 8
    {{8, 8, 12}, 25},    // ... with 12 or 4 on wheel 2
    {{5, 0, 0}, 50},     // 5 with 0, then 0/5
    {{5, 0, 12}, 50},    // ... with 12 or 4 on wheel 2
    {{4, 4, 4}, 75},     // 4/6 with 4/11, then 12/4
    {{9, 10, 12}, 100},  // the jackpot: 9 with 10/9, then 12
};

// Reel strips of the machine, for the wheel window mock.
constexpr int kStrips[3][20] = {
    {9, 3, 7, 3, 8, 5, 3, 2, 4, 7, 2, 7, 5, 9, 3, 7, 5, 2, 3, 6},
    {10, 2, 7, 2, 0, 8, 7, 3, 4, 2, 9, 7, 0, 8, 3, 2, 8, 11, 8, 2},
    {12, 8, 7, 5, 13, 7, 8, 0, 8, 4, 3, 13, 7, 3, 12, 13, 7, 0, 8, 3},
};

QImage Symbol(const ThemeStyle& t, int s, bool withBackground, int scale = 1) {
    QImage img(kCellW * scale, kCellH * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setClipRect(QRectF(0, 0, kCellW, kCellH));
    if (withBackground) t.background(p, s);
    t.symbol(p, s);
    return img;
}

// The flat colours of the hand-drawn pay-label pictograms ('.' lets the window ground show).
QColor PaletteColour(char c) {
    switch (c) {
        case 'k':  // the outline
            return QColor(20, 20, 25);
        case 'w':
            return QColor(255, 255, 255);
        case 's':
            return QColor(185, 190, 205);
        case 'e':
            return QColor(120, 120, 130);
        case 'r':
            return QColor(225, 25, 35);
        case 'd':
            return QColor(130, 0, 15);
        case 'y':
            return QColor(255, 215, 70);
        case 'o':
            return QColor(165, 105, 10);
        case 'g':
            return QColor(70, 185, 60);
        case 'G':
            return QColor(20, 100, 30);
        case 'b':
            return QColor(70, 130, 255);
        case 'B':
            return QColor(20, 50, 150);
        case 'p':
            return QColor(245, 120, 185);
        case 'c':
            return QColor(120, 235, 255);
        case 'n':
            return QColor(125, 65, 30);
        case 'v':
            return QColor(160, 80, 215);
        case 'O':
            return QColor(255, 145, 25);
        case 'l':  // light green
            return QColor(160, 230, 90);
        case 'L':  // pale yellow
            return QColor(255, 248, 180);
        case 'u':  // deep purple
            return QColor(80, 25, 110);
        case 'V':  // lilac
            return QColor(210, 160, 250);
        case 't':  // tan
            return QColor(230, 185, 120);
        case 'D':  // dark brown
            return QColor(70, 35, 15);
        case 'P':  // light pink
            return QColor(255, 200, 225);
        case 'R':  // rust
            return QColor(190, 60, 20);
        case 'C':  // teal
            return QColor(20, 130, 170);
        case 'W':  // cream
            return QColor(255, 244, 222);
        case 'Y':  // amber
            return QColor(235, 165, 20);
        default:
            return QColor(0, 0, 0, 0);
    }
}

QImage FromArt(const char* art) {
    QImage mini(7, 7, QImage::Format_ARGB32);
    for (int i = 0; i < 49; ++i) mini.setPixelColor(i % 7, i / 7, PaletteColour(art[i]));
    return mini;
}

// A 7 x 7 copy of a symbol for the pay labels: the theme's hand-drawn pictogram, or for a
// symbol without one the picture painted large, cut to its outline, shrunk and given a firm edge.
QImage Mini(const ThemeStyle& t, int s) {
    if (const char* art = t.miniArt[s]) return FromArt(art);
    const int scale = 4;
    gBodyOnly = true;
    QImage big = Symbol(t, s, false, scale);
    gBodyOnly = false;
    int x0 = big.width(), y0 = big.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            if (qAlpha(big.pixel(x, y)) > 40) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) {
        QImage none(7, 7, QImage::Format_ARGB32);
        none.fill(Qt::transparent);
        return none;
    }
    // Flat or tall symbols are stretched a little towards the square of the label cell.
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    const int sw = std::max(bw, static_cast<int>(bh / 1.5)),
              sh = std::max(bh, static_cast<int>(bw / 1.5));
    QImage square(sw, sh, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    {
        QPainter p(&square);
        p.drawImage(QPoint((sw - bw) / 2, (sh - bh) / 2), big, QRect(x0, y0, bw, bh));
    }
    QImage mini = square.scaled(7, 7, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            QColor c = mini.pixelColor(x, y);
            c.setAlpha(std::clamp((c.alpha() - 50) * 2, 0, 255));
            mini.setPixelColor(x, y, c);
        }
    return mini;
}

// "Any picture on this wheel": a question mark filling the little reel window.
constexpr const char* kAnySign =
    "..xxx.."
    ".x...x."
    ".....x."
    "....x.."
    "...x..."
    "......."
    "...x...";

// A label reads like a tiny pay line: a strip with three reel places 8 pixels apart, each
// showing its symbol's 7 x 7 pictogram (or the any sign), and the pay at the right.
void PaintLabel(QPainter& p, const ThemeStyle& t, const LabelDesign& d,
                const QImage minis[kSymbols]) {
    p.fillRect(0, 0, kLabelW, kLabelH, t.labelBackground);
    p.fillRect(0, 0, kLabelWindowStep * 2 + kLabelWindow, kLabelH, t.slotColour);
    for (int w = 0; w < 3; ++w) {
        const int x = kLabelWindowStep * w;
        const int s = d.reels[w];
        if (s >= 0) {
            p.drawImage(x, 0, minis[s]);
        } else {
            for (int i = 0; i < 49; ++i)
                if (kAnySign[i] == 'x') p.fillRect(x + i % 7, i / 7, 1, 1, t.anyColour);
        }
    }
    const QString pay = QString::number(d.pay);
    PixelText(p, kLabelW - PixelTextWidth(pay), 1, pay, t.payColour);
}

QImage RenderTheme(const ThemeStyle& t) {
    QImage img(kThemeW, kThemeH, QImage::Format_RGB32);
    img.fill(Qt::black);
    QImage minis[kSymbols];
    for (int s = 0; s < kSymbols; ++s) minis[s] = Mini(t, s);
    QPainter p(&img);
    for (int s = 0; s < kSymbols; ++s) p.drawImage(kCellW * s, 0, Symbol(t, s, true));
    for (int k = 0; k < kLabels; ++k) {
        p.save();
        p.translate(kLabelW * k, kCellH);
        p.setClipRect(0, 0, kLabelW, kLabelH);
        PaintLabel(p, t, kPayChart[k], minis);
        p.restore();
    }
    return img;
}

bool WriteRaw(const QImage& img, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes;
    bytes.reserve(img.width() * img.height() * 4);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) & 0x00FFFFFFu;
            for (int b = 0; b < 4; ++b) bytes.append(static_cast<char>((c >> (8 * b)) & 0xFF));
        }
    return f.write(bytes) == bytes.size();
}

// The top of the machine as the game shows it: pay chart and the glass with the wheels,
// cut out of the 320 x 256 machine picture from x 40, enlarged 3 times.
QImage MachineMock(const QImage& theme, const int stops[3]) {
    const int left = 40, width = 200, height = 175;
    QImage m(width, height, QImage::Format_RGB32);
    QPainter p(&m);
    p.fillRect(m.rect(), QColor(70, 60, 75));
    p.translate(-left, 0);
    p.fillRect(48, 5, 125, 56, QColor(25, 20, 30));
    for (int k = 0; k < kLabels; ++k)
        p.drawImage(55 + 55 * (k / 6), 10 + 8 * (k % 6), theme, kLabelW * k, kCellH, kLabelW,
                    kLabelH);
    p.fillRect(83, 71, 137, 98, Qt::black);
    p.fillRect(127, 71, 1, 98, QColor(90, 90, 90));
    p.fillRect(171, 71, 1, 98, QColor(90, 90, 90));
    for (int r = 0; r < 3; ++r)
        for (int w = 0; w < 3; ++w) {
            const int pos = ((stops[w] - (r + 1)) % 20 + 20) % 20;
            const int s = kStrips[w][pos];
            p.drawImage(93 + 44 * w, 75 + 30 * r, theme, kCellW * s, 0, kCellW, kCellH);
        }
    p.fillRect(85, 119, 6, 2, QColor(220, 40, 40));
    p.fillRect(212, 119, 6, 2, QColor(220, 40, 40));
    p.end();
    return m.scaled(width * 3, height * 3);
}

void WriteReview(const std::vector<std::pair<QString, QImage>>& themes, const QString& dir) {
    QDir().mkpath(dir);
    const int stopSets[3][3] = {{0, 0, 0}, {2, 2, 2}, {7, 19, 6}};
    QImage overview;
    int row = 0;
    for (const auto& [name, img] : themes) {
        img.scaled(img.width() * 4, img.height() * 4).save(dir + "/" + name + "-x4.png");
        QImage labels(kLabelW * 6, kLabelH * 2, QImage::Format_RGB32);
        {
            QPainter lp(&labels);
            for (int k = 0; k < kLabels; ++k)
                lp.drawImage(kLabelW * (k % 6), kLabelH * (k / 6), img, kLabelW * k, kCellH,
                             kLabelW, kLabelH);
        }
        labels.scaled(labels.width() * 8, labels.height() * 8)
            .save(dir + "/" + name + "-labels-x8.png");
        QImage sheet(600 * 3 + 40, 525, QImage::Format_RGB32);
        sheet.fill(QColor(40, 40, 40));
        QPainter p(&sheet);
        for (int i = 0; i < 3; ++i) p.drawImage(i * 620, 0, MachineMock(img, stopSets[i]));
        p.end();
        sheet.save(dir + "/" + name + "-machine.png");
        // One row per theme: the picture twice its size, and the machine mock beside it.
        constexpr int kRowH = 360;
        if (overview.isNull()) {
            overview = QImage(kThemeW * 2 + 420, kRowH * static_cast<int>(themes.size()),
                              QImage::Format_RGB32);
            overview.fill(QColor(40, 40, 40));
        }
        QPainter o(&overview);
        const int y = row * kRowH;
        o.drawImage(0, y + 5, img.scaled(img.width() * 2, img.height() * 2));
        o.drawImage(kThemeW * 2 + 10, y + 5, MachineMock(img, stopSets[1]).scaled(400, 350));
        ++row;
    }
    if (!overview.isNull()) overview.save(dir + "/overview.png");
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: tumblor-themegen <gfx folder> <classic raw file> [<review folder>]\n");
        return 2;
    }
    const QString gfx = QString::fromLocal8Bit(argv[1]);
    const QString raw = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(gfx) || !QDir().mkpath(QFileInfo(raw).absolutePath())) {
        std::fprintf(stderr, "tumblor-themegen: cannot make the output folders\n");
        return 1;
    }
    std::vector<std::pair<QString, QImage>> made;
    bool first = true;
    for (const ThemeStyle& t : AllStyles()) {
        const QImage img = RenderTheme(t);
        const QString file = gfx + "/" + t.name + ".Thm";
        if (!img.save(file, "PNG")) {
            std::fprintf(stderr, "tumblor-themegen: cannot write %s\n", qPrintable(file));
            return 1;
        }
        if (first && !WriteRaw(img, raw)) {
            std::fprintf(stderr, "tumblor-themegen: cannot write %s\n", qPrintable(raw));
            return 1;
        }
        first = false;
        made.emplace_back(t.name, img);
    }
    if (argc > 3) WriteReview(made, QString::fromLocal8Bit(argv[3]));
    return 0;
}
