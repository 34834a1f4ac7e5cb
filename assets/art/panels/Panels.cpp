// Puts the glass panels, the bitmap font and the counter digits into the sprite sheet.
#include "Panels.h"

#include "PanelsGlass.h"

#include <QPainter>

void DrawPanelsAndFont(QImage& sheet) {
    {
        QPainter p(&sheet);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 120, panels_art::NoMoneyPanel());
        p.drawImage(137, 120, panels_art::CongratsPanel());
        p.drawImage(0, 218, panels_art::HighScorePanel());
        p.drawImage(137, 218, panels_art::StatisticsPanel());
    }
    panels_art::DrawCounterDigits(sheet);
    panels_art::DrawFontRows(sheet);
}
