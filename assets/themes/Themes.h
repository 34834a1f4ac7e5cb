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

// The themes that come with the game: the one list of their names (the build reads it too, for
// the Gfx files it expects). X(Name) paints Name.Thm with NameStyle().
#define TUMBLOR_THEME_LIST(X) \
    X(Classic)                \
    X(Gems)                   \
    X(Space)                  \
    X(Sweets)

inline std::vector<ThemeStyle> AllStyles() {
    std::vector<ThemeStyle> styles;
#define TUMBLOR_THEME_STYLE(theme)    \
    styles.push_back(theme##Style()); \
    styles.back().name = QString(#theme);
    TUMBLOR_THEME_LIST(TUMBLOR_THEME_STYLE)
#undef TUMBLOR_THEME_STYLE
    return styles;
}

}  // namespace tumblor::themegen
