// The statistics panel on the glass and its running play-time clock.
#include <string>

#include "core/Game.h"
#include "screen/BitmapText.h"

namespace tumblor {

namespace {

// x of a text of this many cells centred on the machine, moved by offset.
int Centred(const std::string& text, double offset) {
    return RoundHalfEven((320 - 7 * TextCells(text)) / 2.0 + offset);
}

}  // namespace

Task frmTumblor::ShowStatsPanel(int row) {
    // The pressed row of the list blinks: XOR its saved pixels onto it, ten times.
    if (row > 0) {
        const int y = 78 + 8 * row;
        Copy(ItemsDC, 274, 309, 131, 7, ScreenDC, 86, y);
        for (int i = 0; i < 10; ++i) {
            Copy(ScreenDC, 86, y, 131, 7, ItemsDC, 274, 309, SRCINVERT);
            co_await Pause(70);
        }
        co_await Pause(150);
    }

    Copy(BufferDC, 83, 71, 137, 98, ItemsDC, 137, 218);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 6; ++i) {
            const int k = 6 * c + i;
            Copy(BufferDC, 87 + 69 * c, 86 + 10 * i, 33, 7, ThemeDC, 33 * k, 30);
        }

    // The list on the glass has the current game inserted at PlayerRank.
    if (row == m.PlayerRank)
        m.InfoRecord = 0;
    else if (row < m.PlayerRank)
        m.InfoRecord = static_cast<int16>(row);
    else
        m.InfoRecord = static_cast<int16>(row - 1);
    if (m.InfoRecord < 0 || m.InfoRecord > 10) m.InfoRecord = 0;
    const PlayerRecord& r = m.Player[m.InfoRecord];

    DrawBitmapText(Centred(r.Name, -8), 75, r.Name, 1, BufferDC, 1);
    const auto count = [this](int value, double offset, int y) {
        const std::string text = std::to_string(value);
        DrawBitmapText(Centred(text, offset), y, text, value <= 0 ? 1 : 0, BufferDC, 0);
    };
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 6; ++i) count(r.Stat[6 * c + i], -25 + 69 * c, 86 + 10 * i);
    count(r.Played, -22, 158);
    count(r.Wun, 41, 158);

    if (m.InfoRecord == 0) {
        const auto now =
            static_cast<int32>(sv.clock.Ticks() - static_cast<std::uint32_t>(m.GameStartTick));
        DrawBitmapText(159, 147, FormatElapsed(now), 0, BufferDC, 0);
        scheduler.EnableTimer(tmrElapsedTime, true, 1000);
    } else {
        DrawBitmapText(159, 147, FormatElapsed(r.ETime), r.ETime <= 0 ? 1 : 0, BufferDC, 0);
    }

    m.PlayerRank = 0;
    co_await BlindWipe(1);
    m.ScreenMode = kModeStats;
}

void frmTumblor::ElapsedTimeTick() {
    // Only the current game's own panel has a running clock.
    if (m.ScreenMode != kModeStats || m.InfoRecord != 0) return;
    const auto now =
        static_cast<int32>(sv.clock.Ticks() - static_cast<std::uint32_t>(m.GameStartTick));
    DrawBitmapText(159, 147, FormatElapsed(now), 0, ScreenDC, 0);
}

}  // namespace tumblor
