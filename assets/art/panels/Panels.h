// The glass panels, the bitmap font, the counter digits and the About window pictures.
#pragma once

#include <QImage>
#include <QString>

// Paints the no-money, congratulations, high-score and statistics panels, the counter
// digits and the three rows of the bitmap font into the sprite sheet (474 x 337, RGB32).
// Only those rectangles are touched.
void DrawPanelsAndFont(QImage& sheet);

// The About window's pictures come painted at 1 to this many times their size.
inline constexpr int kLargestAboutScale = 8;

// Writes face.png, web.png, mail.png and hand.png (the About window's pictures and its
// pointing-hand pointer) into dir, and the three pictures at k times their size as
// face@kx.png, web@kx.png and mail@kx.png for k = 2 .. kLargestAboutScale.
void WritePanelIcons(const QString& dir);
