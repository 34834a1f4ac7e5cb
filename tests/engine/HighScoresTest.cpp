// The high-score list: where the current game is placed, what is stored at quit, the panel.
#include <gtest/gtest.h>

#include "tests/engine/FontPattern.h"

namespace tumblor {
namespace {

using namespace testing;

// A started game with a known list: slots 1 to 10 hold P1 to P10 with descending scores, and slot
// 0 is the current game, ME. Each stored record gets its own ETime, so records stay
// distinguishable even where scores might tie.
struct ListGame : StartedGame {
    explicit ListGame(std::array<int16, 10> scores = {1000, 900, 800, 700, 600, 500, 400, 300, 200,
                                                      100}) {
        for (int i = 1; i <= 10; ++i) {
            // Clears the whole record first, so fields left by start-up cannot affect the
            // comparisons.
            m().Player[i] = PlayerRecord{};
            m().Player[i].Name = "P" + std::to_string(i);
            m().Player[i].Score = scores[i - 1];
            m().Player[i].ETime = 1000 * i;
        }
        m().Player[0].Name = "ME";
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (int i = 1; i <= 10; ++i) out.push_back(m().Player[i].Name);
        return out;
    }
};

// One score with its two separate results: the rank computed for the panel, and the stored order
// once the game is entered.
struct Placement {
    int16 score;
    int16 rank;                      // where the panel shows the game; 11 = not in the list
    std::vector<std::string> after;  // the stored names after the entry at quit
};

// With the default list, 950 falls between 1000 and 900 and takes rank 2. A score of 100 ties with
// P10, takes rank 10 and pushes P10 out, while 99 gets rank 11 and changes nothing.
TEST(HighScores, ATieGoesAboveTheEarlierGameAndBelowTheTenthStaysOut) {
    const Placement cases[] = {
        {5000, 1, {"ME", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"}},
        {1000, 1, {"ME", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"}},
        {950, 2, {"P1", "ME", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"}},
        {100, 10, {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "ME"}},
        {99, 11, {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"}},
    };
    for (const Placement& c : cases) {
        ListGame t;
        t.m().Player[0].Score = c.score;
        // A copy, not a reference, so it still holds the old list after the panel has run. The
        // panel must come before the insertion, which does change the list.
        const auto stored = t.m().Player;
        RunToEnd(t.h, t.g().highScores.ShowHighScores());
        EXPECT_EQ(t.m().PlayerRank, c.rank) << c.score;
        EXPECT_EQ(t.m().ScreenMode, Glass::HighScores);
        EXPECT_EQ(t.m().Player, stored) << "the panel leaves the stored list alone";
        t.g().highScores.InsertIntoHighScores();
        EXPECT_EQ(t.Names(), c.after) << c.score;
    }
}

TEST(HighScores, EntryTakesEveryFieldAndThePlayTimeAcrossATickWrap) {
    ListGame t;
    PlayerRecord& me = t.m().Player[0];
    me.Score = 850;
    // Twelve different values, so an entry that is skipped or swapped in copying is noticed.
    me.Stat = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    me.Played = 77;
    me.Wun = 30;
    // Starts from zero, so the 5000 expected below comes from the tick difference alone.
    me.ETime = 0;
    // The tick counter reads 1000 now and read 2^32 - 4000 when start-up ended.
    t.h.clock.tickOffset = 1000U - static_cast<std::uint32_t>(t.h.NowMs());
    // The start tick is stored signed, as -4000. Unsigned subtraction gives 1000 - (2^32 - 4000) =
    // 5000 modulo 2^32, whereas a plain comparison of the two readings would see time running
    // backwards.
    t.m().GameStartTick = static_cast<int32>(1000U - 5000U);
    // Copies taken before the insertion. 850 goes between 900 and 800, so the old third record
    // must end up in slot 4 and the old ninth in slot 10, and the old tenth drops out.
    const PlayerRecord old3 = t.m().Player[3];
    const PlayerRecord old9 = t.m().Player[9];

    t.g().highScores.InsertIntoHighScores();

    const PlayerRecord& entry = t.m().Player[3];
    EXPECT_EQ(entry.Name, "ME");
    EXPECT_EQ(entry.Score, 850);
    EXPECT_EQ(entry.Stat, me.Stat);
    EXPECT_EQ(entry.Played, 77);
    EXPECT_EQ(entry.Wun, 30);
    EXPECT_EQ(entry.ETime, 5000);
    EXPECT_EQ(t.m().Player[4], old3) << "the lower entries move down with all their fields";
    EXPECT_EQ(t.m().Player[10], old9);
}

TEST(HighScores, PanelRowsRankNameAndRightAlignedScoreWithTheCurrentGameHighlighted) {
    // Scores of one to four digits exercise the right alignment. The current game's 20 ranks
    // between 300 and 9, which moves P9 to row 10.
    ListGame t({1234, 900, 800, 700, 600, 500, 400, 300, 9, 5});
    t.m().Player[0].Score = 20;  // goes in at row 9; the 5 falls out of the shown list
    RunToEnd(t.h, t.g().highScores.ShowHighScores());
    ASSERT_EQ(t.m().PlayerRank, 9);
    const Surface& b = t.g().BufferDC;

    const std::vector<std::string> names = {"P1", "P2", "P3", "P4", "P5",
                                            "P6", "P7", "P8", "ME", "P9"};
    const std::vector<std::string> scores = {"1234", "900", "800", "700", "600",
                                             "500",  "400", "300", "20",  "9"};
    for (int i = 1; i <= 10; ++i) {
        // Rows are 8 pixels apart, from y = 86 to y = 158, and glyphs are 7 high, so one pixel row
        // separates them.
        const int y = 78 + 8 * i;
        const int colour = i == 9 ? 1 : 0;
        const std::string rank = std::to_string(i);
        // The two-digit rank starts only 4 pixels further left, not a full 7-pixel cell, so its
        // digits stand at 88 and 95 around the single digits' 92.
        EXPECT_TRUE(ShowsText(b, i == 10 ? 88 : 92, y, rank, colour)) << "rank " << i;
        EXPECT_TRUE(ShowsText(b, 110, y, names[i - 1], colour)) << "name " << i;
        const std::string& score = scores[i - 1];
        // Each character takes 7 pixels, so "1234" starts at 188 and "9" at 209.
        EXPECT_TRUE(ShowsText(b, 216 - 7 * static_cast<int>(score.size()), y, score, colour))
            << "score " << i;
        // Every score's last digit starts at x = 209.
        EXPECT_TRUE(ShowsGlyph(b, 209, y, GlyphOf(static_cast<char32_t>(score.back())), colour));
    }
    EXPECT_EQ(t.g().ScreenDC, t.g().BufferDC) << "the composed panel is revealed on the window";
}

TEST(HighScores, GameBelowTheTenthHighlightsNoRow) {
    ListGame t;
    t.m().Player[0].Score = 20;
    RunToEnd(t.h, t.g().highScores.ShowHighScores());
    EXPECT_EQ(t.m().PlayerRank, 11);
    for (int i = 1; i <= 10; ++i) {
        // Colour 0 is white and the match is exact, so a name highlighted in yellow fails. 20 is
        // below the tenth score, 100, and ME must not replace any of the ten names.
        EXPECT_TRUE(ShowsText(t.g().BufferDC, 110, 78 + 8 * i, "P" + std::to_string(i), 0)) << i;
    }
}

// Plays H, a row's statistics, Escape twice and a spin, with this name in the store for the game
// and for row 1; the pictures of the window after each step.
std::vector<Surface> PlayWithTheName(const std::string& name) {
    Harness h;
    h.settings.Set("GameCfg", "Name", name);
    h.settings.Set("High-01", "Name", name);
    h.StartGame();
    std::vector<Surface> shots;
    const auto step = [&](const Event& e) {
        h.Post(e);
        shots.push_back(h.seam().ScreenDC);
    };
    step(Event::KeyPress(Key::HighScores));
    step(Event::KeyPress(Key::Digit, 1));
    step(Event::KeyPress(Key::Escape));
    step(Event::KeyPress(Key::OwnStats));
    step(Event::KeyPress(Key::Escape));
    step(Event::KeyPress(Key::Coin));
    step(Event::KeyPress(Key::Go));
    return shots;
}

TEST(HighScores, ANameShowsOnlyInItsPlaceOnTheListAndThePanelAndLeavesNothingBehind) {
    struct Case {
        std::string stored, shown;  // a name from the store, and one that draws as it should
    };
    const Case cases[] = {
        // Forty characters: the first ten are taken.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD", "ABCDEFGHIJ"},
        // Ten characters of twenty capitals: the first ten cells show.
        {"\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF", "SSSSSSSSSS"},
        {"\uFB03\uFB03\uFB03\uFB03ab", "FFIFFIFFIF"},
    };
    for (const Case& c : cases) {
        const std::vector<Surface> stored = PlayWithTheName(c.stored);
        const std::vector<Surface> shown = PlayWithTheName(c.shown);
        ASSERT_EQ(stored.size(), shown.size());
        for (std::size_t i = 0; i < stored.size(); ++i)
            EXPECT_EQ(stored[i], shown[i]) << c.shown << ", step " << i;
    }
}

}  // namespace
}  // namespace tumblor
