// Small pixel-art helpers shared by the panel pictures: hand-made fonts, bevels, stamps.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <initializer_list>
#include <map>

namespace panels_art {

// Glyph of the machine's 6 x 7 font (5 columns of ink and a blank sixth), or nullptr.
// Covers the game's own characters plus a few extras ('!', '$', '?', '-', '.', '\'')
// used only by the panel pictures.
const char* const* BigGlyph(QChar c);

// Width of text in the 3 x 5 label font (letters are 3 wide, M N W wider).
int SmallTextWidth(const QString& text);

// Draws text in the 5 x 7 font: each ink pixel becomes a scale x scale block; pitch is the
// distance between characters in unscaled pixels (7 for the game's spacing).
void DrawBigText(QImage& img, int x, int y, const QString& text, QRgb colour, int scale = 1,
                 int pitch = 7);
// Width in pixels of DrawBigText's result.
int BigTextWidth(const QString& text, int scale = 1, int pitch = 7);

// Banner lettering: scale-2 letters with a dark outline and a gold top-to-bottom shading.
void DrawBannerText(QImage& img, int x, int y, const QString& text, int pitch = 6);
int BannerTextWidth(const QString& text, int pitch = 6);

// Draws text in the 3 x 5 label font, one pixel between characters.
void DrawSmallText(QImage& img, int x, int y, const QString& text, QRgb colour);

// Stamps a picture given as strings; each character is looked up in palette, characters
// missing from it (such as '.') leave the pixel alone.
void Stamp(QImage& img, int x, int y, std::initializer_list<const char*> rows,
           const std::map<char, QRgb>& palette);

// The chrome rim shared by every glass panel: three pixels wide, lit from the top left.
void DrawChromeRim(QImage& img);

void FillRect(QImage& img, int x, int y, int w, int h, QRgb colour);
void HLine(QImage& img, int x0, int x1, int y, QRgb colour);
void VLine(QImage& img, int x, int y0, int y1, QRgb colour);

}  // namespace panels_art
