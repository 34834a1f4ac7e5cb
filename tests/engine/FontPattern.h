// Test kit for drawing checks: a bitmap font whose 41 glyphs differ pixel by pixel, put into the
// game's sprite sheet, and checks that read text and sheet images back off a surface.
#pragma once

#include <string>

#include "game/Game.h"
#include "tests/fakes/Harness.h"

namespace tumblor::testing {

inline constexpr std::u32string_view kGlyphOrder =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C5\u00C4\u00D6:0123456789 ";
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kYellow = 0xFFFF00;

inline int GlyphOf(char32_t c) {
    return static_cast<int>(kGlyphOrder.find(c));
}

// Whether pixel (x, y) of glyph g is part of the letter; the space has no pixels.
// Any two glyphs differ in at least 11 of their 42 pixels.
inline bool Lit(int g, int x, int y) {
    if (g == 40) return false;
    std::uint32_t v = static_cast<std::uint32_t>(g * 64 + y * 8 + x + 1);
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return (v & 1U) != 0;
}

inline std::uint32_t Ink(int colour) {
    return colour == 0 ? kWhite : kYellow;
}

// Paints the font rows of the sheet: glyph g at x = 6g, y = 316 (white), 323 (yellow), and its
// mask at y = 330, the exact inverse of the glyph (the space's mask is black).
inline void InstallFont(Surface& sheet) {
    for (int g = 0; g < 41; ++g)
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 6; ++x) {
                const bool lit = Lit(g, x, y);
                sheet.At(6 * g + x, 316 + y) = lit ? kWhite : 0;
                sheet.At(6 * g + x, 323 + y) = lit ? kYellow : 0;
                sheet.At(6 * g + x, 330 + y) = (g == 40 || lit) ? 0 : kWhite;
            }
}

// The 6 x 7 cell at (x, y) shows glyph g drawn opaquely in this colour.
inline bool ShowsGlyph(const Surface& s, int x, int y, int g, int colour) {
    for (int cy = 0; cy < 7; ++cy)
        for (int cx = 0; cx < 6; ++cx)
            if (s.At(x + cx, y + cy) != (Lit(g, cx, cy) ? Ink(colour) : 0u)) return false;
    return true;
}

// Each character of text (upper case, in the font) shows opaquely at its cell from (x, y).
inline bool ShowsText(const Surface& s, int x, int y, const std::u32string& text, int colour) {
    for (size_t i = 0; i < text.size(); ++i)
        if (!ShowsGlyph(s, x + 7 * static_cast<int>(i), y, GlyphOf(text[i]), colour)) return false;
    return true;
}
inline bool ShowsText(const Surface& s, int x, int y, const std::string& ascii, int colour) {
    return ShowsText(s, x, y, std::u32string(ascii.begin(), ascii.end()), colour);
}

// The letter pixels of each character show in the colour (the rest is whatever lay beneath).
inline bool ShowsInk(const Surface& s, int x, int y, const std::string& ascii, int colour) {
    for (size_t i = 0; i < ascii.size(); ++i) {
        const int g = GlyphOf(static_cast<char32_t>(ascii[i]));
        for (int cy = 0; cy < 7; ++cy)
            for (int cx = 0; cx < 6; ++cx)
                if (Lit(g, cx, cy) && s.At(x + 7 * static_cast<int>(i) + cx, y + cy) != Ink(colour))
                    return false;
    }
    return true;
}

// The w x h rectangle at (x, y) of the surface equals the sheet image at (sx, sy).
inline bool ShowsSheet(GameSeam g, const Surface& s, int x, int y, int w, int h, int sx, int sy) {
    return SameRect(s, x, y, w, h, g.ItemsDC, sx, sy);
}

// Runs one of the game's procedures as an action of its own, to its end on virtual time.
inline void RunToEnd(Harness& h, Task action) {
    h.seam().scheduler.Run(std::move(action));
    h.RunUntilIdle();
}

// A started game with the test font in its sheet.
struct StartedGame {
    Harness h;
    StartedGame() {
        h.StartGame();
        InstallFont(h.seam().ItemsDC);
    }
    Seam& g() { return h.seam(); }
    Machine& m() { return h.seam().m; }
};

}  // namespace tumblor::testing
