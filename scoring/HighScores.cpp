// The high-score list: the placement rule, the panel, the entry at quit.
#include <string>

#include "scoring/HighScores.h"

#include "base/Map.h"
#include "spine/BitmapText.h"

namespace tumblor {

namespace {

// The row the current game goes to: the first whose score it reaches (a tie goes above the
// earlier game); 11 when it is below the tenth entry.
int Placement(const RecordsPart& m) {
    for (int i = 1; i <= 10; ++i)
        if (m.Player[0].Score >= m.Player[i].Score) return i;
    return 11;
}

}  // namespace

void HighScores::InsertIntoHighScores() {
    const int i = Placement(records_);
    if (i > 10) return;
    for (int j = 10; j > i; --j) records_.Player[j] = records_.Player[j - 1];
    PlayerRecord entry = records_.Player[0];
    // The play time since the end of start-up, right across a wrap of the tick counter.
    entry.ETime =
        static_cast<int32>(clock_.Ticks() - static_cast<std::uint32_t>(records_.GameStartTick));
    records_.Player[i] = entry;
}

Task HighScores::ShowHighScores() {
    struct Row {
        std::string Name;
        int16 Score = 0;
    };
    Row rows[11];  // 1 .. 10
    for (int i = 1; i <= 10; ++i) rows[i] = {records_.Player[i].Name, records_.Player[i].Score};
    glass_.PlayerRank = static_cast<int16>(Placement(records_));
    if (glass_.PlayerRank <= 10) {
        for (int j = 10; j > glass_.PlayerRank; --j) rows[j] = rows[j - 1];
        rows[glass_.PlayerRank] = {records_.Player[0].Name, records_.Player[0].Score};
    }

    Draw(canvas_.BufferDC, place::kGlass.At(), canvas_.ItemsDC, sheet::kHighScorePanel);
    for (int i = 1; i <= 10; ++i) {
        const int y = place::HighScoreTextY(i);
        const Ink colour = i == glass_.PlayerRank ? Ink::Yellow : Ink::White;
        const std::string rank = std::to_string(i);
        const std::string score = std::to_string(rows[i].Score);
        const int rankX = CentredX(static_cast<int>(rank.size()), place::kHighScoreRankOffset);
        canvas_.DrawBitmapText(rankX, y, rank, colour, canvas_.BufferDC, Backing::Opaque);
        // A name stays in its place, left of the score column.
        canvas_.DrawBitmapText(place::kHighScoreNameX, y,
                               FirstCells(rows[i].Name, place::kHighScoreNameCells), colour,
                               canvas_.BufferDC, Backing::Opaque);
        canvas_.DrawBitmapText(
            place::kHighScoreScoreRight - sheet::kCellAdvance * static_cast<int>(score.size()), y,
            score, colour, canvas_.BufferDC, Backing::Opaque);
    }
    co_await canvas_.BlindWipe(Wipe::Reveal);
    glass_.ScreenMode = Glass::HighScores;
}

}  // namespace tumblor
