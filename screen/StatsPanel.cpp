// The statistics panel on the glass and its running play-time clock.
#include <string>

#include "screen/StatsPanel.h"

#include "base/Map.h"
#include "spine/BitmapText.h"

namespace tumblor {

namespace {

// x of a text of this many cells centred on the machine, moved by offset.
int Centred(const std::string& text, double offset) {
    return CentredX(TextCells(text), offset);
}

}  // namespace

Task StatsPanel::ShowStatsPanel(int row) {
    // The pressed row of the list blinks: XOR its saved pixels onto it, ten times.
    if (row > 0) {
        const Rect strip = place::HighScoreBlink(row);
        Draw(canvas_.ItemsDC, sheet::kRowScratch.At(), canvas_.ScreenDC, strip);
        if (options_.ReduceFlashing) {
            // The row stays lit, as it is, for as long as it would blink.
            co_await scheduler_.Pause(10 * 70);
        } else {
            for (int i = 0; i < 10; ++i) {
                Draw(canvas_.ScreenDC, strip.At(), canvas_.ItemsDC, sheet::kRowScratch, SRCINVERT);
                co_await scheduler_.Pause(70);
            }
        }
        co_await scheduler_.Pause(150);
    }

    Draw(canvas_.BufferDC, place::kGlass.At(), canvas_.ItemsDC, sheet::kStatsPanel);
    for (int k = 0; k < theme::kPayLabels; ++k)
        Draw(canvas_.BufferDC, place::StatsLabel(k).At(), canvas_.ThemeDC, theme::PayLabel(k));

    // The list on the glass has the current game inserted at PlayerRank.
    if (row == glass_.PlayerRank)
        glass_.InfoRecord = 0;
    else if (row < glass_.PlayerRank)
        glass_.InfoRecord = static_cast<int16>(row);
    else
        glass_.InfoRecord = static_cast<int16>(row - 1);
    if (glass_.InfoRecord < 0 || glass_.InfoRecord > 10) glass_.InfoRecord = 0;
    const PlayerRecord& r = records_.Player[glass_.InfoRecord];

    // A name stays on the panel's name bar.
    const std::string name = FirstCells(r.Name, place::kHighScoreNameCells);
    canvas_.DrawBitmapText(Centred(name, place::kStatsNameOffset), place::kStatsNameY, name,
                           Ink::Yellow, canvas_.BufferDC, Backing::Transparent);
    const auto count = [this](int value, double offset, int y) {
        const std::string text = std::to_string(value);
        canvas_.DrawBitmapText(Centred(text, offset), y, text,
                               value <= 0 ? Ink::Yellow : Ink::White, canvas_.BufferDC,
                               Backing::Opaque);
    };
    for (int k = 0; k < theme::kPayLabels; ++k)
        count(r.Stat[static_cast<size_t>(k)], place::StatsCountOffset(k), place::StatsCountY(k));
    count(r.Played, place::kStatsPlayedOffset, place::kStatsTotalsY);
    count(r.Wun, place::kStatsWonOffset, place::kStatsTotalsY);

    if (glass_.InfoRecord == 0) {
        const auto now =
            static_cast<int32>(clock_.Ticks() - static_cast<std::uint32_t>(records_.GameStartTick));
        canvas_.DrawBitmapText(place::kStatsTime.x, place::kStatsTime.y, FormatElapsed(now),
                               Ink::White, canvas_.BufferDC, Backing::Opaque);
        scheduler_.EnableTimer(tmrElapsedTime, true, 1000);
    } else {
        canvas_.DrawBitmapText(place::kStatsTime.x, place::kStatsTime.y, FormatElapsed(r.ETime),
                               r.ETime <= 0 ? Ink::Yellow : Ink::White, canvas_.BufferDC,
                               Backing::Opaque);
    }

    glass_.PlayerRank = 0;
    co_await canvas_.BlindWipe(Wipe::Reveal);
    glass_.ScreenMode = Glass::Stats;
}

void StatsPanel::ElapsedTimeTick() {
    // Only the current game's own panel has a running clock.
    if (glass_.ScreenMode != Glass::Stats || glass_.InfoRecord != 0) return;
    const auto now =
        static_cast<int32>(clock_.Ticks() - static_cast<std::uint32_t>(records_.GameStartTick));
    canvas_.DrawBitmapText(place::kStatsTime.x, place::kStatsTime.y, FormatElapsed(now), Ink::White,
                           canvas_.ScreenDC, Backing::Opaque);
}

}  // namespace tumblor
