// Puts the glass panels, the bitmap font and the counter digits into the sprite sheet.
#include "Panels.h"

#include "PanelsGlass.h"

#include <QPainter>

#include "base/Map.h"

void DrawPanelsAndFont(QImage& sheet) {
    {
        QPainter p(&sheet);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        using namespace tumblor;
        auto at = [](const Rect& cell) { return QPoint(cell.x, cell.y); };
        p.drawImage(at(sheet::kNoMoneyPanel), panels_art::NoMoneyPanel());
        p.drawImage(at(sheet::kCongratsPanel), panels_art::CongratsPanel());
        p.drawImage(at(sheet::kHighScorePanel), panels_art::HighScorePanel());
        p.drawImage(at(sheet::kStatsPanel), panels_art::StatisticsPanel());
    }
    panels_art::DrawCounterDigits(sheet);
    panels_art::DrawFontRows(sheet);
}
