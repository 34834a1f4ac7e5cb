// Hand-made pixel fonts and the chrome rim of the glass panels.
#include "PanelsPixel.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace panels_art {

namespace {

// Draws lettering, stamps, lines and rims straight into a QImage, one pixel at a time. Two
// constant tables hold the fonts as strings in which '#' is ink; a lookup finds a letter's rows
// and the text functions turn them into pixels. Writes to the caller's picture pass through Put,
// which drops whatever falls outside, so callers may draw across an edge. Banner lettering reuses
// the big font by drawing it into a scratch picture first and deriving outline, shadow and shading
// from that. The width functions repeat the spacing of the drawing functions, so the two must
// change together.
struct BigEntry {
    char16_t ch;
    const char* rows[7];
};

// clang-format off
// 5 x 7 capitals, digits and the few signs the machine's texts use.
const BigEntry kBig[] = {
    {u'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {u'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {u'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {u'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {u'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {u'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {u'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {u'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {u'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {u'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {u'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {u'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {u'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {u'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {u'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {u'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {u'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {u'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {u'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {u'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {u'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {u'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {u'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {u'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {u'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {u'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {u'\u00C5', {"..#..", ".#.#.", "..#..", ".###.", "#...#", "#####", "#...#"}},
    {u'\u00C4', {".#.#.", ".....", ".###.", "#...#", "#####", "#...#", "#...#"}},
    {u'\u00D6', {".#.#.", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {u':', {".....", "..#..", "..#..", ".....", "..#..", "..#..", "....."}},
    {u'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {u'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {u'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {u'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {u'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {u'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {u'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {u'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {u'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {u'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {u' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {u'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {u'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {u'$', {"..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."}},
    {u'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
    {u'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {u'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
};

// The width isn't stored: it is the length of rows[0]. The five strings of a letter must therefore
// be equally long, because the drawing loop reads that many characters from each. The key is a
// plain char, and the table holds capitals, digits and a few signs.
struct SmallEntry {
    char ch;
    const char* rows[5];
};

// 3 x 5 letters for the engraved labels; M, N and W are wider to stay readable.
const SmallEntry kSmall[] = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},     {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}},     {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}},     {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}},     {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}},     {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},     {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},     {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}},     {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}},     {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},     {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},     {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
    {'Z', {"###", "..#", ".#.", "#..", "###"}},     {'0', {"###", "#.#", "#.#", "#.#", "###"}},
    {'1', {".#.", "##.", ".#.", ".#.", "###"}},     {'2', {"##.", "..#", ".#.", "#..", "###"}},
    {'3', {"##.", "..#", ".#.", "..#", "##."}},     {'4', {"#.#", "#.#", "###", "..#", "..#"}},
    {'5', {"###", "#..", "##.", "..#", "##."}},     {'6', {".##", "#..", "###", "#.#", "###"}},
    {'7', {"###", "..#", ".#.", ".#.", ".#."}},     {'8', {"###", "#.#", "###", "#.#", "###"}},
    {'9', {"###", "#.#", "###", "..#", "##."}},     {':', {".", "#", ".", "#", "."}},
    {'!', {"#", "#", "#", ".", "#"}},               {'+', {"...", ".#.", "###", ".#.", "..."}},
    {' ', {"..", "..", "..", "..", ".."}},
};

// clang-format on

const SmallEntry* SmallGlyph(QChar c) {
    // A plain search of a short table. The result points into static data, so it stays valid and
    // must not be freed. Lower case isn't found here; callers convert to upper case first.
    for (const auto& e : kSmall)
        if (QChar(e.ch) == c) return &e;
    return nullptr;
}

// Replaces the pixel without blending. The bounds test is what lets text, stamps and rims run over
// the picture's edge, as setPixel needs a position inside it.
void Put(QImage& img, int x, int y, QRgb c) {
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.setPixel(x, y, c);
}

}  // namespace

// Returns the seven row strings of the table entry itself, with nothing to free. The match is
// exact and the table has capitals only, so a lower-case letter gives nullptr.
const char* const* BigGlyph(QChar c) {
    for (const auto& e : kBig)
        if (c.unicode() == e.ch) return e.rows;
    return nullptr;
}

void DrawBigText(QImage& img, int x, int y, const QString& text, QRgb colour, int scale,
                 int pitch) {
    for (int i = 0; i < text.size(); ++i) {
        const char* const* g = BigGlyph(text[i]);
        // An unknown character draws nothing but keeps its place, because the position comes from
        // the index i and not from a running sum.
        if (!g) continue;
        // The pitch is in unscaled pixels: at pitch 6 and scale 2 the third character starts at x
        // + 2 * 6 * 2 = x + 24.
        const int gx = x + i * pitch * scale;
        for (int r = 0; r < 7; ++r)
            for (int col = 0; col < 5; ++col)
                if (g[r][col] == '#')
                    for (int sy = 0; sy < scale; ++sy)
                        for (int sx = 0; sx < scale; ++sx)
                            Put(img, gx + col * scale + sx, y + r * scale + sy, colour);
    }
}

// The last character adds its 5 ink columns and no gap after them. "AB" at scale 2 and pitch 6
// gives (1 * 6 + 5) * 2 = 22. Empty text is answered first, since the formula would make it
// negative at that pitch.
int BigTextWidth(const QString& text, int scale, int pitch) {
    if (text.isEmpty()) return 0;
    return ((static_cast<int>(text.size()) - 1) * pitch + 5) * scale;
}

// Adds one outline pixel on the left and one on the right, so "AB" at pitch 6 measures 22 + 2 =
// 24. Empty text still measures 2.
int BannerTextWidth(const QString& text, int pitch) {
    return BigTextWidth(text, 2, pitch) + 2;
}

void DrawBannerText(QImage& img, int x, int y, const QString& text, int pitch) {
    // Ink mask at scale 2, then a one-pixel dark outline, a drop shadow and a gold ramp.
    const int w = BannerTextWidth(text, pitch) + 2, h = 14 + 4;
    // One flag for each scratch pixel. The scratch area is 4 larger than the ink both ways, 18
    // high for 14 rows of ink, which leaves a margin of two on each side for outline and shadow.
    std::vector<char> ink(static_cast<size_t>(w * h), 0);
    QImage tmp(w, h, QImage::Format_RGB32);
    tmp.fill(0);
    // The ink starts at (2, 2) in the scratch picture, and the writes below take the 2 off again.
    // The first ink column therefore lands at x, and the outline reaches x - 1.
    DrawBigText(tmp, 2, 2, text, 0xFFFFFFFF, 2, pitch);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            ink[static_cast<size_t>(yy * w + xx)] = (tmp.pixel(xx, yy) & 0xFFFFFF) != 0;
    // Answers false outside the scratch area, so the neighbour tests below need no bounds checks
    // of their own.
    auto at = [&](int xx, int yy) {
        return xx >= 0 && yy >= 0 && xx < w && yy < h && ink[static_cast<size_t>(yy * w + xx)];
    };
    static const QRgb ramp[14] = {0xFFFFF8C0, 0xFFFFF090, 0xFFFFE868, 0xFFFFE040, 0xFFFFD628,
                                  0xFFFFC818, 0xFFFFB810, 0xFFF8A808, 0xFFF09C08, 0xFFE88C08,
                                  0xFFE07C08, 0xFFD86C08, 0xFFC85C08, 0xFFB04C08};
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            // Ink is left for the last pass. Of the others, the shadow is tested first and wins
            // over the outline. A lone ink pixel at (5, 5) casts shadow on (6, 6), (7, 6) and (6,
            // 7), and its remaining seven neighbours become outline.
            if (at(xx, yy)) continue;
            // shadow one pixel down-right, outline around
            if (at(xx - 1, yy - 1) || at(xx - 2, yy - 1) || at(xx - 1, yy - 2)) {
                Put(img, x + xx - 2, y + yy - 2, 0xFF200800);
                continue;
            }
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = at(xx + dx, yy + dy);
            if (near) Put(img, x + xx - 2, y + yy - 2, 0xFF3A1400);
        }
    // The ramp has one colour for each of the 14 ink rows, 7 font rows at scale 2. Scratch row 2
    // takes entry 0 and row 15 entry 13, so a letter is pale at the top and dark at the foot.
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            if (at(xx, yy)) Put(img, x + xx - 2, y + yy - 2, ramp[std::clamp(yy - 2, 0, 13)]);
}

// Adds each letter's width plus a gap of one, then drops the final gap: "AM" is 3 + 1 + 5 + 1 - 1
// = 9. A character missing from the font counts as two wide, and empty text gives 0.
int SmallTextWidth(const QString& text) {
    int w = 0;
    for (QChar c : text) {
        const SmallEntry* g = SmallGlyph(c.toUpper());
        w += (g ? static_cast<int>(std::strlen(g->rows[0])) : 2) + 1;
    }
    return w > 0 ? w - 1 : 0;
}

void DrawSmallText(QImage& img, int x, int y, const QString& text, QRgb colour) {
    for (QChar c : text) {
        const SmallEntry* g = SmallGlyph(c.toUpper());
        // The same fallback width as in SmallTextWidth; if the two differed, text placed by its
        // measured width would be off.
        const int gw = g ? static_cast<int>(std::strlen(g->rows[0])) : 2;
        if (g)
            for (int r = 0; r < 5; ++r)
                for (int col = 0; col < gw; ++col)
                    if (g->rows[r][col] == '#') Put(img, x + col, y + r, colour);
        x += gw + 1;
    }
}

// Rows may differ in length, since each is read up to its own terminator. Palette colours
// overwrite what is there, and (x, y) is the place of the first character of the first row.
void Stamp(QImage& img, int x, int y, std::initializer_list<const char*> rows,
           const std::map<char, QRgb>& palette) {
    int r = 0;
    for (const char* row : rows) {
        for (int col = 0; row[col]; ++col) {
            auto it = palette.find(row[col]);
            if (it != palette.end()) Put(img, x + col, y + r, it->second);
        }
        ++r;
    }
}

// Covers x to x + w - 1 and y to y + h - 1; a zero or negative size draws nothing.
void FillRect(QImage& img, int x, int y, int w, int h, QRgb colour) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) Put(img, xx, yy, colour);
}

// Both ends are included: 3 to 7 sets five pixels. Nothing is drawn if x1 is less than x0.
void HLine(QImage& img, int x0, int x1, int y, QRgb colour) {
    for (int x = x0; x <= x1; ++x) Put(img, x, y, colour);
}

// Includes both ends too, so y1 is the last row drawn and not a height.
void VLine(QImage& img, int x, int y0, int y1, QRgb colour) {
    for (int y = y0; y <= y1; ++y) Put(img, x, y, colour);
}

void DrawChromeRim(QImage& img) {
    const int w = img.width(), h = img.height();
    // ring 0: dark outer edge; ring 1: bright chrome, lit top-left; ring 2: inner bevel.
    const QRgb outerTL = 0xFF5A606C, outerBR = 0xFF2A2E36;
    const QRgb midTL = 0xFFF4F6FA, midBR = 0xFF8A92A2;
    const QRgb innerTL = 0xFFA8B0C0, innerBR = 0xFFD8DEE8;
    struct Ring {
        QRgb tl, br;
    };
    // Each pair is top-left colour, then bottom-right. The third ring takes innerBR first, which
    // puts the brighter of its two colours at the top and left.
    const Ring rings[3] = {{outerTL, outerBR}, {midTL, midBR}, {innerBR, innerTL}};
    for (int r = 0; r < 3; ++r) {
        HLine(img, r, w - 1 - r, r, rings[r].tl);
        VLine(img, r, r, h - 1 - r, rings[r].tl);
        // Bottom and right are drawn after top and left, so the two corners they share, top right
        // and bottom left, get the darker colour. Ring 1 of a 137 x 98 panel runs from (1, 1) to
        // (135, 96).
        HLine(img, r, w - 1 - r, h - 1 - r, rings[r].br);
        VLine(img, w - 1 - r, r, h - 1 - r, rings[r].br);
    }
    // a glint of polish near the top-left and bottom-right corners
    for (int i = 4; i < 24; ++i) Put(img, i, 1, i < 14 ? 0xFFFFFFFF : 0xFFF8FAFF);
    // Lies on the middle ring, so it has to follow the ring loop, which would paint over it. The
    // length is fixed and doesn't grow with the picture.
    for (int i = 4; i < 18; ++i) Put(img, 1, i, 0xFFFFFFFF);
    Put(img, 2, 2, 0xFF707888);
    Put(img, w - 3, h - 3, 0xFF707888);
}

}  // namespace panels_art
