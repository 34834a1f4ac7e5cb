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
    QColor slotColour;                          // ground of the three little reel windows
    QColor payColour;                           // the pay digits
    QColor anyColour;                           // the "any picture" question mark
    // The 7 x 7 pay-label pictograms, drawn by hand for 7 pixels of height: 49 characters,
    // row by row, in the palette of the generator ('.' = window ground, 'k' = the outline);
    // nullptr means the symbol itself is shrunk (only symbols no label shows).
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
