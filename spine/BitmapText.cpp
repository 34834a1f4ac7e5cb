// Bitmap text from the sprite sheet's font, and the play-time format.
#include "spine/BitmapText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Map.h"
#include "base/Utf8.h"
#include "spine/Canvas.h"

namespace tumblor {

namespace {

// The 41 characters of the font, in glyph order; the space is the last glyph.
constexpr std::u32string_view kFontChars =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C5\u00C4\u00D6:0123456789 ";

// Appends the upper case of one character: Basic Latin, Latin-1, Latin Extended-A, the basic
// Greek and Cyrillic letters, and the few lower-case letters whose capital is more than one
// character (ß becomes SS, as the full rules say).
void AppendUpper(char32_t c, std::u32string& out) {
    if (c >= U'a' && c <= U'z') {
        out += static_cast<char32_t>(c - 0x20);
        return;
    }
    if (c < 0x80) {
        out += c;
        return;
    }
    switch (c) {
        case 0x00B5:
            out += U'\u039C';
            return;  // micro sign: Greek capital mu
        case 0x00DF:
            out += U"SS";
            return;  // sharp s
        case 0x00FF:
            out += U'\u0178';
            return;  // y with diaeresis
        case 0x0131:
            out += U'I';
            return;  // dotless i
        case 0x0149:
            out += U"\u02BCN";
            return;  // n preceded by apostrophe
        case 0x017F:
            out += U'S';
            return;  // long s
        case 0x01F0:
            out += U"J\u030C";
            return;  // j with caron
        case 0x03C2:
            out += U'\u03A3';
            return;  // final sigma
        case 0xFB00:
            out += U"FF";
            return;  // the Latin ligatures
        case 0xFB01:
            out += U"FI";
            return;
        case 0xFB02:
            out += U"FL";
            return;
        case 0xFB03:
            out += U"FFI";
            return;
        case 0xFB04:
            out += U"FFL";
            return;
        case 0xFB05:
        case 0xFB06:
            out += U"ST";
            return;
        default:
            break;
    }
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) {
        out += static_cast<char32_t>(c - 0x20);
        return;
    }
    if (c >= 0x0100 && c <= 0x017F) {
        // Pairs with the capital first at an even code, or at an odd one.
        if (c <= 0x012F || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) {
            out += static_cast<char32_t>(c & ~char32_t{1});
            return;
        }
        if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) {
            out += (c % 2 == 0) ? static_cast<char32_t>(c - 1) : c;
            return;
        }
    }
    if (c >= 0x03B1 && c <= 0x03C9) {
        out += static_cast<char32_t>(c - 0x20);
        return;
    }
    if (c >= 0x0430 && c <= 0x044F) {
        out += static_cast<char32_t>(c - 0x20);
        return;
    }
    if (c >= 0x0450 && c <= 0x045F) {
        out += static_cast<char32_t>(c - 0x50);
        return;
    }
    out += c;
}

}  // namespace

std::u32string UpperCaseCells(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) AppendUpper(DecodeUtf8(utf8, i), out);
    return out;
}

int TextCells(const std::string& utf8) {
    return static_cast<int>(UpperCaseCells(utf8).size());
}

std::string FirstCells(const std::string& utf8, int cells) {
    const std::u32string all = UpperCaseCells(utf8);
    if (static_cast<int>(all.size()) <= cells) return utf8;
    std::string out;
    for (char32_t c : all.substr(0, static_cast<size_t>(std::max(cells, 0)))) AppendUtf8(c, out);
    return out;
}

void Canvas::DrawBitmapText(int x, int y, const std::string& text, Ink colour, Surface& surface,
                            Backing backing) {
    const int glyphY = colour != Ink::White ? sheet::kFontYellowY : sheet::kFontWhiteY;
    const std::u32string cells = UpperCaseCells(text);
    for (size_t i = 0; i < cells.size(); ++i) {
        const size_t g = kFontChars.find(cells[i]);
        if (g == std::u32string_view::npos) continue;  // not in the font: the cell stays as it is
        const Point at{x + sheet::kCellAdvance * static_cast<int>(i), y};
        const int glyph = static_cast<int>(g);
        if (backing != Backing::Opaque) {
            Draw(surface, at, ItemsDC, sheet::Glyph(glyph, sheet::kFontMaskY), SRCAND);
            Draw(surface, at, ItemsDC, sheet::Glyph(glyph, glyphY), SRCINVERT);
        } else {
            Draw(surface, at, ItemsDC, sheet::Glyph(glyph, glyphY), SRCCOPY);
        }
    }
}

int RoundHalfEven(double v) {
    const double down = std::floor(v);
    const double rest = v - down;
    double r = down;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0)) r = down + 1.0;
    return static_cast<int>(r);
}

std::string FormatElapsed(std::int32_t ms) {
    // Truncating division; the remainders keep the sign of ms and are written without it.
    const int h = static_cast<int>((ms / 3'600'000) % 24);
    const int m = static_cast<int>((ms / 60'000) % 60);
    const int s = static_cast<int>((ms / 1'000) % 60);
    const auto two = [](int v) {
        const std::string d = std::to_string(std::abs(v));
        return d.size() == 1 ? "0" + d : d;
    };
    return two(h) + ":" + two(m) + ":" + two(s);
}

}  // namespace tumblor
