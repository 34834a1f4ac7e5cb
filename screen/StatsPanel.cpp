// The statistics panel on the glass and its running play-time clock.
#include <string>

#include "base/Map.h"
#include "core/Game.h"
#include "screen/BitmapText.h"

namespace tumblor {

namespace {

// x of a text of this many cells centred on the machine, moved by offset.
int Centred(const std::string& text, double offset) {
    return RoundHalfEven((place::kMachineWidth - sheet::kCellAdvance * TextCells(text)) / 2.0 +
                         offset);
}

}  // namespace

Task frmTumblor::ShowStatsPanel(int row) {
    // The pressed row of the list blinks: XOR its saved pixels onto it, ten times.
    if (row > 0) {
        const Rect strip = place::HighScoreBlink(row);
        Draw(ItemsDC, sheet::kRowScratch.At(), ScreenDC, strip);
        for (int i = 0; i < 10; ++i) {
            Draw(ScreenDC, strip.At(), ItemsDC, sheet::kRowScratch, SRCINVERT);
            co_await Pause(70);
        }
        co_await Pause(150);
    }

    Draw(BufferDC, place::kGlass.At(), ItemsDC, sheet::kStatsPanel);
    for (int k = 0; k < theme::kPayLabels; ++k)
        Draw(BufferDC, place::StatsLabel(k).At(), ThemeDC, theme::PayLabel(k));

    // The list on the glass has the current game inserted at PlayerRank.
    if (row == m.PlayerRank)
        m.InfoRecord = 0;
    else if (row < m.PlayerRank)
        m.InfoRecord = static_cast<int16>(row);
    else
        m.InfoRecord = static_cast<int16>(row - 1);
    if (m.InfoRecord < 0 || m.InfoRecord > 10) m.InfoRecord = 0;
    const PlayerRecord& r = m.Player[m.InfoRecord];

    DrawBitmapText(Centred(r.Name, place::kStatsNameOffset), place::kStatsNameY, r.Name, 1,
                   BufferDC, 1);
    const auto count = [this](int value, double offset, int y) {
        const std::string text = std::to_string(value);
        DrawBitmapText(Centred(text, offset), y, text, value <= 0 ? 1 : 0, BufferDC, 0);
    };
    for (int k = 0; k < theme::kPayLabels; ++k)
        count(r.Stat[static_cast<size_t>(k)], place::StatsCountOffset(k), place::StatsCountY(k));
    count(r.Played, place::kStatsPlayedOffset, place::kStatsTotalsY);
    count(r.Wun, place::kStatsWonOffset, place::kStatsTotalsY);

    if (m.InfoRecord == 0) {
        const auto now =
            static_cast<int32>(sv.clock.Ticks() - static_cast<std::uint32_t>(m.GameStartTick));
        DrawBitmapText(place::kStatsTime.x, place::kStatsTime.y, FormatElapsed(now), 0, BufferDC,
                       0);
        scheduler.EnableTimer(tmrElapsedTime, true, 1000);
    } else {
        DrawBitmapText(place::kStatsTime.x, place::kStatsTime.y, FormatElapsed(r.ETime),
                       r.ETime <= 0 ? 1 : 0, BufferDC, 0);
    }

    m.PlayerRank = 0;
    co_await BlindWipe(Wipe::Reveal);
    m.ScreenMode = Glass::Stats;
}

void frmTumblor::ElapsedTimeTick() {
    // Only the current game's own panel has a running clock.
    if (m.ScreenMode != Glass::Stats || m.InfoRecord != 0) return;
    const auto now =
        static_cast<int32>(sv.clock.Ticks() - static_cast<std::uint32_t>(m.GameStartTick));
    DrawBitmapText(place::kStatsTime.x, place::kStatsTime.y, FormatElapsed(now), 0, ScreenDC, 0);
}

}  // namespace tumblor
