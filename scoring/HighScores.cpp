// The high-score list: the placement rule, the panel, the entry at quit.
#include <string>

#include "base/Map.h"
#include "core/Game.h"

namespace tumblor {

namespace {

// The row the current game goes to: the first whose score it reaches (a tie goes above the
// earlier game); 11 when it is below the tenth entry.
int Placement(const Machine& m) {
    for (int i = 1; i <= 10; ++i)
        if (m.Player[0].Score >= m.Player[i].Score) return i;
    return 11;
}

}  // namespace

void frmTumblor::InsertIntoHighScores() {
    const int i = Placement(m);
    if (i > 10) return;
    for (int j = 10; j > i; --j) m.Player[j] = m.Player[j - 1];
    PlayerRecord entry = m.Player[0];
    // The play time since the end of start-up, right across a wrap of the tick counter.
    entry.ETime =
        static_cast<int32>(sv.clock.Ticks() - static_cast<std::uint32_t>(m.GameStartTick));
    m.Player[i] = entry;
}

Task frmTumblor::ShowHighScores() {
    struct Row {
        std::string Name;
        int16 Score = 0;
    };
    Row rows[11];  // 1 .. 10
    for (int i = 1; i <= 10; ++i) rows[i] = {m.Player[i].Name, m.Player[i].Score};
    m.PlayerRank = static_cast<int16>(Placement(m));
    if (m.PlayerRank <= 10) {
        for (int j = 10; j > m.PlayerRank; --j) rows[j] = rows[j - 1];
        rows[m.PlayerRank] = {m.Player[0].Name, m.Player[0].Score};
    }

    Draw(BufferDC, place::kGlass.At(), ItemsDC, sheet::kHighScorePanel);
    for (int i = 1; i <= 10; ++i) {
        const int y = place::HighScoreTextY(i);
        const int colour = i == m.PlayerRank ? 1 : 0;
        const std::string rank = std::to_string(i);
        const std::string score = std::to_string(rows[i].Score);
        const int rankX = RoundHalfEven(
            (place::kMachineWidth - sheet::kCellAdvance * static_cast<int>(rank.size())) / 2.0 +
            place::kHighScoreRankOffset);
        DrawBitmapText(rankX, y, rank, colour, BufferDC, 0);
        DrawBitmapText(place::kHighScoreNameX, y, rows[i].Name, colour, BufferDC, 0);
        DrawBitmapText(
            place::kHighScoreScoreRight - sheet::kCellAdvance * static_cast<int>(score.size()), y,
            score, colour, BufferDC, 0);
    }
    co_await BlindWipe(Wipe::Reveal);
    m.ScreenMode = Glass::HighScores;
}

}  // namespace tumblor
