// A whole game played through posted presses and drops, from the first coin to the quit, and the
// next run that shows what the first one stored.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;

TEST(WholeGame, CoinsSpinsHoldsPanelsAndQuitThenTheNextRunShowsTheList) {
    Harness h;
    h.settings.Set("GameCfg", "Name", "Ann");
    for (int n = 1; n <= 10; ++n)
        h.settings.Set("High-" + std::string(n < 10 ? "0" : "") + std::to_string(n), "Score",
                       std::to_string(11 - n));
    h.StartGame();
    Machine& m = h.m();
    ASSERT_EQ(m.Player[0].Score, 20);

    h.DropOnSlot(1);  // one coin
    EXPECT_EQ(m.Credits, 1);
    EXPECT_EQ(m.Player[0].Score, 19);
    h.DropOnSlot(2);  // five coins
    EXPECT_EQ(m.Credits, 6);
    EXPECT_EQ(m.Player[0].Score, 14);

    int spins = 0, held = 0;
    while (m.Credits > 0 && spins < 6) {
        if (m.HoldAllowed && m.HoldLock[2] == 0) {
            h.Press(1, 190, 185);  // hold wheel 2
            held += m.Held[2];
        }
        h.PullLever();
        ++spins;
        if (m.ScreenMode != Glass::Wheels) break;
    }
    EXPECT_EQ(m.Player[0].Played, spins);
    EXPECT_GT(held, 0);
    EXPECT_EQ(m.Held, (std::array<int16, 3>{0, 0, 0}));

    h.Press(1, 150, 120);  // the high-score list
    ASSERT_EQ(m.ScreenMode, Glass::HighScores);
    EXPECT_EQ(m.PlayerRank, 1);  // more money than 10 coins
    h.Press(1, 150, 90);         // row 1: the current game's own statistics
    ASSERT_EQ(m.ScreenMode, Glass::Stats);
    EXPECT_EQ(m.InfoRecord, 0);
    EXPECT_TRUE(h.seam().scheduler.TimerEnabled(tmrElapsedTime));
    h.RunFor(3000);
    h.Press(1, 150, 120);  // close it
    EXPECT_EQ(m.ScreenMode, Glass::Wheels);
    EXPECT_FALSE(h.seam().scheduler.TimerEnabled(tmrElapsedTime));

    const int16 money = m.Player[0].Score;
    const int16 played = m.Player[0].Played;
    h.Menu({Menu::mnuQuit});
    ASSERT_EQ(h.windowing.endedWith, 0);
    EXPECT_EQ(h.settings.Get("High-01", "Name"), "Ann");
    EXPECT_EQ(h.settings.Get("High-01", "Score"), std::to_string(money));
    EXPECT_EQ(h.settings.Get("High-01", "Played"), std::to_string(played));
    EXPECT_EQ(h.settings.Get("High-02", "Score"), "10");

    h.Rebuild();
    h.StartGame();
    EXPECT_EQ(h.m().Player[1].Name, "Ann");
    EXPECT_EQ(h.m().Player[1].Score, money);
    EXPECT_EQ(h.m().Player[1].Played, played);
    EXPECT_GT(h.m().Player[1].ETime, 3000);
    h.Press(1, 150, 120);
    EXPECT_EQ(h.m().PlayerRank, money <= 20 ? 1 : 2);  // 20 coins again, placed against Ann's game
}

TEST(WholeGame, AnActionThatFailsSaysSoInOneLineAndTheGameGoesOnAndSavesAtQuit) {
    Harness h;
    h.settings.Set("GameCfg", "Name", "Bo");
    for (int n = 1; n <= 10; ++n)
        h.settings.Set("High-" + std::string(n < 10 ? "0" : "") + std::to_string(n), "Score", "1");
    h.StartGame();
    Machine& m = h.m();
    h.DropOnSlot(2);
    ASSERT_EQ(m.Credits, 5);
    // The first wheel's stop fails in the middle of the spin.
    h.sound.onPlay = [](int cue) {
        if (cue == klonk1) throw std::runtime_error("the reel stop is broken");
    };
    ::testing::internal::CaptureStderr();
    h.PullLever();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "Tumblor: the left press at (270, 40) failed and was left unfinished: the reel stop "
              "is broken\n");
    EXPECT_FALSE(h.game->Busy());
    EXPECT_FALSE(h.game->Ended());

    // The game goes on from where the spin was left: the lever and the coins work.
    h.sound.onPlay = nullptr;
    const int16 played = m.Player[0].Played;
    h.PullLever();
    EXPECT_EQ(m.Player[0].Played, played + 1);
    EXPECT_FALSE(m.LineText.empty());
    const int16 credits = m.Credits;
    h.DropOnSlot(1);
    EXPECT_EQ(m.Credits, credits + 1);

    const int16 money = m.Player[0].Score;
    h.Menu({Menu::mnuQuit});
    ASSERT_EQ(h.windowing.endedWith, 0);
    EXPECT_EQ(h.settings.Get("GameCfg", "Name"), "Bo");
    EXPECT_EQ(h.settings.Get("High-01", "Name"), "Bo");
    EXPECT_EQ(h.settings.Get("High-01", "Score"), std::to_string(money));
}

TEST(WholeGame, AKeysActionThatFailsIsNamedByItsKeyAndTheKeysGoOn) {
    struct Case {
        Event key;
        int failingCue;
        int alsoFailingCue;
        const char* said;
    };
    const Case cases[] = {
        {Event::KeyPress(Key::Go), klonk1, klonk1,
         "Tumblor: the key Go (Space or Return) failed and was left unfinished: broken\n"},
        {Event::KeyPress(Key::Coin), Pay, Pay,
         "Tumblor: the key C failed and was left unfinished: broken\n"},
        // the hold button clicks, or sounds wrong when holds are not allowed
        {Event::KeyPress(Key::Digit, 1), Click, Wrong,
         "Tumblor: the key 1 failed and was left unfinished: broken\n"},
    };
    for (const Case& c : cases) {
        Harness h;
        h.StartGame();
        Machine& m = h.m();
        h.DropOnSlot(2);
        ASSERT_EQ(m.Credits, 5);
        h.sound.onPlay = [&c](int cue) {
            if (cue == c.failingCue || cue == c.alsoFailingCue) throw std::runtime_error("broken");
        };
        ::testing::internal::CaptureStderr();
        h.Post(c.key);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
        EXPECT_FALSE(h.game->Busy());

        // The keys still play: Go spins the wheels once more.
        h.sound.onPlay = nullptr;
        const int16 played = m.Player[0].Played;
        h.Post(Event::KeyPress(Key::Go));
        EXPECT_EQ(m.Player[0].Played, played + 1) << c.said;
    }
}

}  // namespace
}  // namespace tumblor
