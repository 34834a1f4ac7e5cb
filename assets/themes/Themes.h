// The theme styles the generator paints. Each style draws the 15 wheel symbols in a
// 29 x 30 cell (symbol number = cell number) and gives the colours of its pay labels.
#pragma once

#include <QColor>
#include <QPainter>
#include <QString>

#include <array>
#include <vector>

namespace tumblor::themegen {

struct ThemeStyle {
    QString name;                               // file name without ".Thm"
    void (*background)(QPainter&, int symbol);  // fills the whole cell (the reel strip)
    void (*symbol)(QPainter&, int symbol);      // the picture itself, no background
    QColor labelBackground;                     // pay chart label ground
    QColor slotColour;                          // ground of the three little reels in a label
    QColor payColour;                           // the pay digits
    QColor anyColour;                           // the "any symbol" dot
    // Hand-drawn 7 x 7 pay-label pictures for symbols that do not shrink well: 49
    // characters, row by row, in the palette of the generator ('.' = ground); nullptr
    // means the symbol itself is shrunk.
    std::array<const char*, 15> miniArt{};
};

ThemeStyle ClassicStyle();
ThemeStyle GemsStyle();
ThemeStyle SpaceStyle();
ThemeStyle SweetsStyle();

inline std::vector<ThemeStyle> AllStyles() {
    return {ClassicStyle(), GemsStyle(), SpaceStyle(), SweetsStyle()};
}

}  // namespace tumblor::themegen
