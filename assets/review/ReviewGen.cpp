// tumblor-reviewgen: pictures for looking at the artwork as a player sees it.
//
//   tumblor-reviewgen <generated folder> <Gfx folder> <before folder>
//
// Reads the painted machine and sprite sheet (art/machine.rgba, art/sheet.rgba under the
// generated folder), every theme picture of the Gfx folder and the small pictures in the
// before folder (the same places as painted before the latest polish), and writes into
// <generated folder>/review/:
//
//   contact-sheet.png       the sprite sheet with its images named, then the hold buttons'
//                           three states and the marks of the best holds, every theme's pay chart
//                           at 1x and 4x and on the statistics panel, the classic bars and the
//                           lever hint, each also as seen with deuteranopia, with protanopia and
//                           without any colour
//   machine-<Theme>.png     the whole machine with that theme, and -3x three times as large
//   themes.png              every theme picture, and -3x three times as large
//   before-after/*.png      each polished place before and after, at 1x and enlarged
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "assets/art/ArtCommon.h"

namespace {

using tumblor::art::DrawPixelText;
using tumblor::art::PixelTextWidth;

const QColor kBoard(0x30, 0x30, 0x36);
const QColor kInk(0xf0, 0xf0, 0xf0);
const QColor kNote(0xa0, 0xa8, 0xb8);

// ------------------------------------------------------------------------ pictures in and out

QImage LoadRaw(const QString& path, int w, int h) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    if (bytes.size() != w * h * 4) return {};
    QImage img(w, h, QImage::Format_RGB32);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* px = b + 4 * (y * w + x);
            img.setPixel(x, y, qRgb(px[2], px[1], px[0]));
        }
    return img;
}

QImage Scaled(const QImage& img, int k) {
    return img.scaled(img.width() * k, img.height() * k, Qt::IgnoreAspectRatio,
                      Qt::FastTransformation);
}

bool Save(const QImage& img, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (img.save(path)) return true;
    std::fprintf(stderr, "tumblor-reviewgen: cannot write %s\n", qPrintable(path));
    return false;
}

// ------------------------------------------------------------------------ colour vision

enum class Vision { Normal, Deuteranopia, Protanopia, NoColour };

const char* VisionName(Vision v) {
    switch (v) {
        case Vision::Normal:
            return "AS DRAWN";
        case Vision::Deuteranopia:
            return "DEUTERANOPIA";
        case Vision::Protanopia:
            return "PROTANOPIA";
        case Vision::NoColour:
            return "NO COLOUR";
    }
    return "";
}

double Linear(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Encoded(double c) {
    c = std::clamp(c, 0.0, 1.0);
    const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(v * 255));
}

// Full dichromacy after Machado, Oliveira and Fernandes (2009), applied to linear RGB; no
// colour at all is the picture's relative luminance.
QImage Seen(const QImage& src, Vision v) {
    if (v == Vision::Normal) return src;
    static constexpr double kDeuteranopia[9] = {0.367322, 0.860646,  -0.227968, 0.280085, 0.672501,
                                                0.047413, -0.011820, 0.042940,  0.968881};
    static constexpr double kProtanopia[9] = {0.152286, 1.052583,  -0.204868, 0.114503, 0.786281,
                                              0.099216, -0.003882, -0.048116, 1.051998};
    static constexpr double kNoColour[9] = {0.2126, 0.7152, 0.0722, 0.2126, 0.7152,
                                            0.0722, 0.2126, 0.7152, 0.0722};
    const double* m = v == Vision::Deuteranopia ? kDeuteranopia
                      : v == Vision::Protanopia ? kProtanopia
                                                : kNoColour;
    QImage out = src.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const double r = Linear(qRed(row[x])), g = Linear(qGreen(row[x])),
                         b = Linear(qBlue(row[x]));
            row[x] = qRgb(Encoded(m[0] * r + m[1] * g + m[2] * b),
                          Encoded(m[3] * r + m[4] * g + m[5] * b),
                          Encoded(m[6] * r + m[7] * g + m[8] * b));
        }
    }
    return out;
}

// ------------------------------------------------------------------------ layout

QImage Text(const QString& s, const QColor& c = kInk, int scale = 2) {
    QImage img(std::max(1, PixelTextWidth(s, scale)), 5 * scale, QImage::Format_RGB32);
    img.fill(kBoard);
    QPainter p(&img);
    DrawPixelText(p, 0, 0, s, c, scale);
    return img;
}

QImage Row(const std::vector<QImage>& items, int gap = 12) {
    int w = 0, h = 0;
    for (const QImage& i : items) {
        w += i.width() + gap;
        h = std::max(h, i.height());
    }
    QImage img(std::max(1, w - gap), std::max(1, h), QImage::Format_RGB32);
    img.fill(kBoard);
    QPainter p(&img);
    int x = 0;
    for (const QImage& i : items) {
        p.drawImage(x, 0, i);
        x += i.width() + gap;
    }
    return img;
}

QImage Column(const std::vector<QImage>& items, int gap = 8) {
    int w = 0, h = 0;
    for (const QImage& i : items) {
        h += i.height() + gap;
        w = std::max(w, i.width());
    }
    QImage img(std::max(1, w), std::max(1, h - gap), QImage::Format_RGB32);
    img.fill(kBoard);
    QPainter p(&img);
    int y = 0;
    for (const QImage& i : items) {
        p.drawImage(0, y, i);
        y += i.height() + gap;
    }
    return img;
}

QImage Captioned(const QString& caption, const QImage& img, const QColor& c = kNote) {
    return Column({Text(caption, c, 1), img}, 3);
}

QImage Framed(const QImage& img, int margin = 16) {
    QImage out(img.width() + 2 * margin, img.height() + 2 * margin, QImage::Format_RGB32);
    out.fill(kBoard);
    QPainter p(&out);
    p.drawImage(margin, margin, img);
    return out;
}

// ------------------------------------------------------------------------ the machine

constexpr int kLabelW = 33, kLabelH = 7, kCellW = 29, kCellH = 30;

struct Art {
    QImage machine, sheet;
    std::vector<std::pair<QString, QImage>> themes;
};

// The wheels as the review shows them: the jackpot on the pay line, other symbols around it.
constexpr int kShownRows[3][3] = {{3, 7, 8}, {9, 10, 12}, {2, 0, 5}};

void PutLabels(QImage& machine, const QImage& theme) {
    QPainter p(&machine);
    for (int k = 0; k < 12; ++k)
        p.drawImage(55 + 55 * (k / 6), 10 + 8 * (k % 6), theme, kLabelW * k, kCellH, kLabelW,
                    kLabelH);
}

// The machine with a theme's wheels and pay chart, the hold buttons in the given states.
QImage MachineWith(const Art& art, const QImage& theme, std::array<int, 3> holds) {
    QImage m = art.machine.copy();
    PutLabels(m, theme);
    QPainter p(&m);
    for (int r = 0; r < 3; ++r)
        for (int w = 0; w < 3; ++w)
            p.drawImage(93 + 44 * w, 75 + 30 * r, theme, kCellW * kShownRows[r][w], 0, kCellW,
                        kCellH);
    for (int w = 0; w < 3; ++w)
        p.drawImage(97 + 44 * w, 180, art.sheet, 274 + 21 * holds[static_cast<size_t>(w)], 218, 21,
                    11);
    return m;
}

// One hold button in its place on the deck, with the caption above it.
const QRect kHoldCrop(92, 171, 31, 23);

QImage DeckWithButton(const QImage& machine, const QImage& button) {
    QImage m = machine.copy();
    QPainter p(&m);
    p.drawImage(97, 180, button);
    p.end();
    return m.copy(kHoldCrop);
}

const char* kHoldNames[3] = {"HELD", "READY", "LOCKED"};

// The three states of the hold buttons, 1x and 4x, in each kind of vision.
QImage HoldBoard(const QImage& machine, const QImage& buttons, bool withNames) {
    std::vector<QImage> rows;
    for (Vision v : {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia, Vision::NoColour}) {
        std::vector<QImage> small, large;
        for (int s = 0; s < 3; ++s) {
            const QImage deck = Seen(DeckWithButton(machine, buttons.copy(21 * s, 0, 21, 11)), v);
            small.push_back(deck);
            large.push_back(withNames ? Captioned(kHoldNames[s], Scaled(deck, 4))
                                      : Scaled(deck, 4));
        }
        rows.push_back(Captioned(VisionName(v), Row({Row(small, 4), Row(large, 8)}, 16)));
    }
    return Column(rows, 10);
}

// The deck with the best holds marked: the left and middle buttons ready and marked on both
// sides, the right one locked, 1x and 4x, in each kind of vision.
QImage HintBoard(const QImage& machine, const QImage& sheet) {
    QImage m = machine.copy();
    QPainter p(&m);
    for (int w = 0; w < 3; ++w)
        p.drawImage(97 + 44 * w, 180, sheet, w < 2 ? 295 : 316, 218, 21, 11);
    for (int w = 0; w < 2; ++w) {
        p.drawImage(90 + 44 * w, 182, sheet, 411, 120, 5, 7);
        p.drawImage(121 + 44 * w, 182, sheet, 416, 120, 5, 7);
    }
    p.end();
    const QImage deck = m.copy(84, 170, 132, 26);
    std::vector<QImage> rows;
    for (Vision v : {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia, Vision::NoColour})
        rows.push_back(
            Captioned(VisionName(v), Row({Seen(deck, v), Scaled(Seen(deck, v), 4)}, 16)));
    return Column(rows, 10);
}

// A theme's pay chart cut from the machine picture, its labels put in.
const QRect kChartCrop(47, 3, 104, 59);

QImage ChartOf(const QImage& machine, const QImage& labels, int labelsTop) {
    QImage m = machine.copy();
    QPainter p(&m);
    for (int k = 0; k < 12; ++k)
        p.drawImage(55 + 55 * (k / 6), 10 + 8 * (k % 6), labels, kLabelW * k, labelsTop, kLabelW,
                    kLabelH);
    p.end();
    return m.copy(kChartCrop);
}

QImage ChartBoard(const QImage& chart) {
    return Row(
        {Captioned("1X", chart), Captioned("4X", Scaled(chart, 4)),
         Captioned(VisionName(Vision::Deuteranopia), Scaled(Seen(chart, Vision::Deuteranopia), 2)),
         Captioned(VisionName(Vision::Protanopia), Scaled(Seen(chart, Vision::Protanopia), 2)),
         Captioned(VisionName(Vision::NoColour), Scaled(Seen(chart, Vision::NoColour), 2))},
        16);
}

// The statistics panel, which shows the pay labels too, with a theme's labels in it.
QImage StatsPanelWith(const QImage& sheet, const QImage& theme) {
    QImage panel = sheet.copy(137, 218, 137, 98);
    QPainter p(&panel);
    for (int k = 0; k < 12; ++k)
        p.drawImage(4 + 69 * (k / 6), 15 + 10 * (k % 6), theme, kLabelW * k, kCellH, kLabelW,
                    kLabelH);
    return panel;
}

QImage BeforeAfter(const QString& title, const QImage& before, const QImage& after) {
    return Framed(Column(
        {Text(title), Row({Captioned("BEFORE", before), Captioned("AFTER", after)}, 32)}, 10));
}

// ------------------------------------------------------------------------ the pictures

bool WriteMachines(const Art& art, const QString& dir) {
    bool ok = true;
    std::vector<QImage> pictures;
    for (const auto& entry : art.themes) pictures.push_back(entry.second);
    if (!pictures.empty()) {
        const QImage all = Column(pictures, 2);
        ok = Save(all, dir + "/themes.png") && ok;
        ok = Save(Scaled(all, 3), dir + "/themes-3x.png") && ok;
    }
    for (const auto& [name, theme] : art.themes) {
        const QImage m = MachineWith(art, theme, {0, 1, 2});
        ok = Save(m, dir + "/machine-" + name + ".png") && ok;
        ok = Save(Scaled(m, 3), dir + "/machine-" + name + "-3x.png") && ok;
    }
    return ok;
}

bool WriteContactSheet(const Art& art, const QString& dir) {
    const QImage named(dir + "/sheet-named.png");
    std::vector<QImage> parts;
    if (!named.isNull()) parts.push_back(named);
    parts.push_back(Framed(Column({Text("HOLD BUTTONS: HELD, READY TO HOLD, LOCKED"),
                                   HoldBoard(art.machine, art.sheet.copy(274, 218, 63, 11), true)},
                                  10)));
    parts.push_back(Framed(Column(
        {Text("THE BEST HOLDS MARKED: LEFT AND MIDDLE"), HintBoard(art.machine, art.sheet)}, 10)));
    for (const auto& [name, theme] : art.themes) {
        const QImage panel = StatsPanelWith(art.sheet, theme);
        parts.push_back(Framed(Column(
            {Text("PAY LABELS " + name.toUpper()), ChartBoard(ChartOf(art.machine, theme, kCellH)),
             Row({Captioned("STATISTICS PANEL 1X", panel), Captioned("3X", Scaled(panel, 3))}, 16)},
            10)));
    }
    if (!art.themes.empty()) {
        const QImage& classic = art.themes.front().second;
        const QImage bars = classic.copy(kCellW * 11, 0, 2 * kCellW, kCellH);
        const QImage lever = art.machine.copy(205, 30, 115, 165);
        parts.push_back(
            Framed(Row({Column({Text("CLASSIC BARS"),
                                Row({Captioned("1X", bars), Captioned("4X", Scaled(bars, 4)),
                                     Captioned(VisionName(Vision::NoColour),
                                               Scaled(Seen(bars, Vision::NoColour), 4))})},
                               10),
                        Column({Text("LEVER HINT"),
                                Row({Captioned("1X", lever), Captioned("3X", Scaled(lever, 3))})},
                               10)},
                       48)));
    }
    return Save(Column(parts, 0), dir + "/contact-sheet.png");
}

bool WriteBeforeAfter(const Art& art, const QString& before, const QString& dir) {
    bool ok = true;
    const QString out = dir + "/before-after";
    QDir().mkpath(out);
    // 1. The pay labels of every theme.
    for (const auto& [name, theme] : art.themes) {
        const QImage old(before + "/labels-" + name + ".png");
        if (old.isNull()) continue;
        const QImage a = ChartOf(art.machine, old.convertToFormat(QImage::Format_RGB32), 0);
        const QImage b = ChartOf(art.machine, theme, kCellH);
        ok = Save(BeforeAfter("PAY LABELS " + name.toUpper(), Row({a, Scaled(a, 4)}, 16),
                              Row({b, Scaled(b, 4)}, 16)),
                  out + "/1-pay-labels-" + name.toLower() + ".png") &&
             ok;
    }
    // 2. The classic theme's double and triple bars.
    if (!art.themes.empty()) {
        const QImage old(before + "/classic-bars.png");
        const QImage now = art.themes.front().second.copy(kCellW * 11, 0, 2 * kCellW, kCellH);
        if (!old.isNull()) {
            const QImage a = old.convertToFormat(QImage::Format_RGB32);
            auto board = [](const QImage& i) {
                return Row({i, Scaled(i, 4), Scaled(Seen(i, Vision::NoColour), 4)}, 16);
            };
            ok = Save(BeforeAfter("CLASSIC BARS: 1X, 4X, NO COLOUR", board(a), board(now)),
                      out + "/2-triple-bar.png") &&
                 ok;
        }
    }
    // 3. The hold buttons, in every kind of vision.
    {
        const QImage old(before + "/hold-buttons.png");
        if (!old.isNull())
            ok = Save(BeforeAfter(
                          "HOLD BUTTONS: HELD, READY TO HOLD, LOCKED",
                          HoldBoard(art.machine, old.convertToFormat(QImage::Format_RGB32), false),
                          HoldBoard(art.machine, art.sheet.copy(274, 218, 63, 11), true)),
                      out + "/3-hold-buttons.png") &&
                 ok;
    }
    // 4. The lever hint.
    {
        const QImage old(before + "/lever-side.png");
        const QImage now = art.machine.copy(205, 30, 115, 165);
        if (!old.isNull()) {
            const QImage a = old.convertToFormat(QImage::Format_RGB32);
            ok = Save(BeforeAfter("LEVER HINT", Row({a, Scaled(a, 3)}, 16),
                                  Row({now, Scaled(now, 3)}, 16)),
                      out + "/4-pull-arrow.png") &&
                 ok;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: tumblor-reviewgen <generated folder> <Gfx folder> <before folder>\n");
        return 2;
    }
    const QString generated = QString::fromLocal8Bit(argv[1]);
    const QString gfx = QString::fromLocal8Bit(argv[2]);
    const QString before = QString::fromLocal8Bit(argv[3]);
    const QString dir = generated + "/review";

    Art art;
    art.machine = LoadRaw(generated + "/art/machine.rgba", 320, 256);
    art.sheet = LoadRaw(generated + "/art/sheet.rgba", 474, 337);
    if (art.machine.isNull() || art.sheet.isNull()) {
        std::fprintf(stderr, "tumblor-reviewgen: the machine pictures are missing in %s/art\n",
                     qPrintable(generated));
        return 1;
    }
    // The Classic theme first, as the Theme menu lists it; then the others by name.
    const QStringList files =
        QDir(gfx).entryList({"*.Thm"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& f : files) {
        const QImage img = QImage(gfx + "/" + f).convertToFormat(QImage::Format_RGB32);
        if (img.width() >= 15 * kCellW && img.height() >= kCellH + kLabelH)
            art.themes.emplace_back(QFileInfo(f).completeBaseName(), img);
    }
    bool ok = WriteMachines(art, dir);
    ok = WriteContactSheet(art, dir) && ok;
    ok = WriteBeforeAfter(art, before, dir) && ok;
    return ok ? 0 : 1;
}
