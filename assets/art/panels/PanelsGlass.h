// Builders of the individual panel pictures, each 137 x 98 unless said otherwise.
#pragma once

#include <QImage>

namespace panels_art {

QImage StatisticsPanel();
QImage HighScorePanel();
QImage NoMoneyPanel();
QImage CongratsPanel();

void DrawFontRows(QImage& sheet);       // (0, 316) 246 x 21: white, yellow, mask
void DrawCounterDigits(QImage& sheet);  // (274, 229) 55 x 9: digits 0..9 and the dark one

}  // namespace panels_art
