// The two information panels on the glass (high-score list, statistics), the bitmap font
// rows and the money counter digits of the sprite sheet.
#include "PanelsGlass.h"

#include "PanelsPixel.h"

#include "base/Map.h"

namespace panels_art {

namespace {

const QRgb kBlack = 0xFF000000;
const QRgb kGrid = 0xFF1C3266;       // dim blue rulings on the black glass
const QRgb kGridLight = 0xFF2E4C8C;  // the ruling under the title bar
const QRgb kLabel = 0xFF7FA8E8;      // engraved label lettering
const QRgb kFontWhite = 0xFFFFFFFF;
const QRgb kFontYellow = 0xFFFFE000;

// Title bar, 131 x 9 at (3, 3) of a panel: red enamel ends with chrome studs and, sunk into
// the middle, a black name plate (x 29..108, y 4..10) so that lettering on it, spaces
// included, reads as it does on the glass.
void DrawTitleBar(QImage& img) {
    static const QRgb rows[9] = {0xFFF06048, 0xFFD82818, 0xFFC81A10, 0xFFBC140C, 0xFFB0100A,
                                 0xFFA20C08, 0xFF940A06, 0xFF820804, 0xFF5C0402};
    for (int r = 0; r < 9; ++r) HLine(img, 3, 133, 3 + r, rows[r]);
    FillRect(img, 29, 4, 80, 7, kBlack);
    HLine(img, 28, 109, 3, 0xFF3A0604);
    VLine(img, 28, 3, 11, 0xFF3A0604);
    HLine(img, 29, 109, 11, 0xFFC85040);
    VLine(img, 109, 4, 11, 0xFFC85040);
    // chrome studs in the middle of both ends
    for (int side = 0; side < 2; ++side) {
        const int x = side ? 120 : 13;
        // clang-format off
        Stamp(img, x, 5,
              {".ab.",
               "abbc",
               "abcc",
               ".cc."},
              {{'a', 0xFFFFFFFF}, {'b', 0xFFC8CCD8}, {'c', 0xFF6A7080}});
        // clang-format on
        // gold pin stripes either side of the stud
        HLine(img, side ? 111 : 5, side ? 118 : 11, 7, 0xFFFFC840);
        HLine(img, side ? 125 : 18, side ? 131 : 25, 7, 0xFFFFC840);
    }
}

void Frame(QImage& img) {
    img.fill(kBlack);
    DrawChromeRim(img);
}

}  // namespace

QImage StatisticsPanel() {
    QImage img(137, 98, QImage::Format_RGB32);
    Frame(img);
    DrawTitleBar(img);
    // Twelve rows of category rulings: label cells at x 4..36 and 73..105, counts
    // beside them, each line of text 7 high at y 15 + 10i with a black pixel above and below.
    for (int i = 0; i <= 6; ++i) {
        const int y = 13 + 10 * i;
        HLine(img, 3, 66, y, i == 0 ? kGridLight : kGrid);
        HLine(img, 72, 133, y, i == 0 ? kGridLight : kGrid);
    }
    VLine(img, 37, 13, 73, kGrid);
    VLine(img, 106, 13, 73, kGrid);
    // chrome divider between the two halves of the table
    static const QRgb divider[5] = {0xFF2A2E36, 0xFFE8ECF4, 0xFFB4BAC8, 0xFF7A8292, 0xFF2A2E36};
    for (int k = 0; k < 5; ++k) VLine(img, 67 + k, 13, 73, divider[k]);
    // play time and spin counts below the table
    HLine(img, 3, 133, 85, kGrid);
    VLine(img, 74, 74, 94, kGrid);
    DrawSmallText(img, 6, 77, "PLAY TIME", kLabel);
    DrawSmallText(img, 6, 88, "PLAYED", kLabel);
    DrawSmallText(img, 78, 88, "WON", kLabel);
    return img;
}

QImage HighScorePanel() {
    QImage img(137, 98, QImage::Format_RGB32);
    Frame(img);
    DrawTitleBar(img);
    const QString title = "HIGH SCORES";
    const int tw = BigTextWidth(title);
    const int tx = 3 + (131 - tw + 1) / 2;
    DrawBigText(img, tx, 4, title, kFontYellow);
    // Ten rows of 7 pixels at y 15 + 8i, ruled between them.
    for (int i = 0; i <= 10; ++i) HLine(img, 3, 133, 14 + 8 * i, i == 0 ? kGridLight : kGrid);
    VLine(img, 22, 14, 94, kGrid);  // rank | name
    VLine(img, 97, 14, 94, kGrid);  // name | score
    return img;
}

void DrawFontRows(QImage& sheet) {
    static const char16_t kChars[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C5\u00C4\u00D6:0123456789 ";
    using tumblor::sheet::Glyph;
    using tumblor::sheet::kFontMaskY;
    using tumblor::sheet::kFontWhiteY;
    using tumblor::sheet::kFontYellowY;
    constexpr int kRowWidth = tumblor::sheet::kFontWhite.w;
    FillRect(sheet, 0, kFontWhiteY, kRowWidth, kFontMaskY - kFontWhiteY, kBlack);
    FillRect(sheet, 0, kFontMaskY, kRowWidth, tumblor::sheet::kGlyphHeight, kBlack);
    for (int g = 0; g < tumblor::sheet::kGlyphCount; ++g) {
        const QChar c(kChars[g]);
        const QString s(c);
        DrawBigText(sheet, Glyph(g, kFontWhiteY).x, kFontWhiteY, s, kFontWhite);
        DrawBigText(sheet, Glyph(g, kFontYellowY).x, kFontYellowY, s, kFontYellow);
        if (g == 40) continue;  // the space: black in all three rows
        const char* const* rows = BigGlyph(c);
        for (int r = 0; r < 7; ++r)
            for (int col = 0; col < 6; ++col) {
                const bool ink = col < 5 && rows[r][col] == '#';
                sheet.setPixel(Glyph(g, kFontMaskY).x + col, kFontMaskY + r,
                               ink ? kBlack : 0xFFFFFFFF);
            }
    }
}

void DrawCounterDigits(QImage& sheet) {
    // Seven segments in a 5 x 9 cell: a top, b top right, c bottom right, d bottom,
    // e bottom left, f top left, g middle.
    static const char* kSegs[11] = {"abcdef", "bc",  "abged",   "abgcd",  "fgbc", "afgcd",
                                    "afgedc", "abc", "abcdefg", "abcdfg", ""};
    // Unlit segments are the same dull red as the counter printed on the machine picture.
    const QRgb bg = 0xFF000000, off = 0xFF300806, on = 0xFFFF4A1A, core = 0xFFFFB070;
    for (int d = 0; d <= 10; ++d) {
        const int x0 = tumblor::sheet::CounterDigit(d).x, y0 = tumblor::sheet::CounterDigit(d).y;
        FillRect(sheet, x0, y0, 5, 9, bg);
        auto lit = [&](char s) {
            for (const char* p = kSegs[d]; *p; ++p)
                if (*p == s) return true;
            return false;
        };
        struct Seg {
            char name;
            int x, y, w, h;
        };
        const Seg segs[7] = {{'a', 1, 0, 3, 1}, {'b', 4, 1, 1, 3}, {'c', 4, 5, 1, 3},
                             {'d', 1, 8, 3, 1}, {'e', 0, 5, 1, 3}, {'f', 0, 1, 1, 3},
                             {'g', 1, 4, 3, 1}};
        for (const Seg& s : segs) {
            const bool l = lit(s.name);
            FillRect(sheet, x0 + s.x, y0 + s.y, s.w, s.h, l ? on : off);
            if (l) {
                // a hotter centre pixel on each lit segment
                sheet.setPixel(x0 + s.x + s.w / 2, y0 + s.y + s.h / 2, core);
            }
        }
    }
}

}  // namespace panels_art
