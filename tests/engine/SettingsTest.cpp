// The settings and statistics store: what a first run reads, what every quit writes.
#include <gtest/gtest.h>

#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;

// Checks what the game takes from its settings store at start and what it puts back at quit. A
// test plants text in the harness's store, starts the game so that the values land in Machine, may
// change some fields there, and then sends the quit command and looks at the store again. Values
// have to be planted before StartGame, since later ones are not read, and changes to Machine reach
// the store only through the quit. Player[0] is the game being played; rows 1 to 10 are the
// high-score list.
void Quit(Harness& h) {
    h.Menu({Menu::mnuQuit});
}

TEST(Settings, AFirstRunWithAnEmptyStoreUsesTheDefaults) {
    Harness h;
    h.StartGame();
    const Machine& m = h.m();
    EXPECT_EQ(m.SoundSetting, 1);
    EXPECT_EQ(m.ThemeIndex, 1);
    EXPECT_EQ(m.Player[0].Name, "NoName");
    EXPECT_EQ(m.Speed, 50);
    const char* names[] = {"Comet", "Meteor", "Rocket", "Planet", "Galaxy",
                           "Nova",  "Orbit",  "Quasar", "Nebula", "Pulsar"};
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(m.Player[n].Name, names[n - 1]);
        // Scores fall by ten a row, from 150 in row 1 to 60 in row 10; later tests rely on these
        // two ends.
        EXPECT_EQ(m.Player[n].Score, 160 - 10 * n);
        EXPECT_EQ(m.Player[n].ETime, 0);
        EXPECT_EQ(m.Player[n].Played, 0);
        EXPECT_EQ(m.Player[n].Stat, (std::array<int16, 12>{}));
    }
    // The built-in list was read to its end: the game tables were read from their start.
    EXPECT_EQ(m.WheelCoords[0][0], 93);
    EXPECT_EQ(m.Strip[0][0], 9);
}

TEST(Settings, EveryQuitWritesEveryKeyAsPlainDecimalText) {
    Harness h;
    h.StartGame();
    h.m().Speed = 120;
    h.m().Player[0].Name = "Ann";
    h.m().Player[0].Score = 5;  // below row 10: the list is written back unchanged
    Quit(h);
    auto& s = h.settings;
    EXPECT_EQ(s.Get("PrgInfo", "Version"), "5.1");
    EXPECT_EQ(s.Get("PrgInfo", "Date"), "00-02-20");
    EXPECT_EQ(s.Get("GameCfg", "Sound"), "1");
    EXPECT_EQ(s.Get("GameCfg", "Theme"), "1");
    // The number of themes is stored with the choice, so that the next start can tell whether the
    // set has changed.
    EXPECT_EQ(s.Get("GameCfg", "ThmNr"), std::to_string(h.m().ThemeCount));
    EXPECT_EQ(s.Get("GameCfg", "Name"), "Ann");
    EXPECT_EQ(s.Get("GameCfg", "Speed"), "120");
    EXPECT_EQ(s.Get("High-01", "Name"), "Comet");
    EXPECT_EQ(s.Get("High-01", "Score"), "150");
    EXPECT_EQ(s.Get("High-10", "Name"), "Pulsar");
    EXPECT_EQ(s.Get("High-10", "Score"), "60");
    for (const char* key : {"ETime", "Played", "Wun", "Stat-00", "Stat-11"})
        EXPECT_EQ(s.Get("High-07", key), "0") << key;
    // 2 + 5 + 10 * 17 keys of the machine's own sections, and the options beside them.
    std::size_t own = 0, options = 0;
    for (const auto& [key, value] : s.values) ++(std::get<1>(key) == "Options" ? options : own);
    // A list row has 17 keys: Name, Score, ETime, Played, Wun and the twelve from Stat-00 to
    // Stat-11. With two in PrgInfo and five in GameCfg that makes 177.
    EXPECT_EQ(own, 177u);
    EXPECT_EQ(options, 5u);
    EXPECT_EQ(h.windowing.endedWith, 0);
}

TEST(Settings, QuittingWithAScoreEqualToRowTenEntersAboveIt) {
    Harness h;
    h.StartGame();
    h.m().Player[0].Name = "Ann";
    // Ties with Pulsar's 60 in row 10. The newcomer goes above an equal score, so Pulsar drops off
    // the end and Nebula stays in row 9.
    h.m().Player[0].Score = 60;
    Quit(h);
    EXPECT_EQ(h.settings.Get("High-10", "Name"), "Ann");
    EXPECT_EQ(h.settings.Get("High-10", "Score"), "60");
    EXPECT_EQ(h.settings.Get("High-09", "Name"), "Nebula");
}

TEST(Settings, QuittingWith150AgainstTheBuiltInListTakesRowOne) {
    Harness h;
    h.StartGame();
    h.m().Player[0].Name = "Ann";
    // Equals the top score, so every built-in row moves down one and the last falls out. Played
    // and Stat are set too, to show that the whole row is entered, not just name and score.
    h.m().Player[0].Score = 150;
    h.m().Player[0].Played = 7;
    h.m().Player[0].Stat[3] = 2;
    Quit(h);
    EXPECT_EQ(h.settings.Get("High-01", "Name"), "Ann");
    EXPECT_EQ(h.settings.Get("High-01", "Played"), "7");
    EXPECT_EQ(h.settings.Get("High-01", "Stat-03"), "2");
    EXPECT_EQ(h.settings.Get("High-02", "Name"), "Comet");
    EXPECT_EQ(h.settings.Get("High-10", "Name"), "Nebula");

    // The next run shows the stored list.
    h.Rebuild();
    h.StartGame();
    EXPECT_EQ(h.m().Player[1].Name, "Ann");
    EXPECT_EQ(h.m().Player[1].Score, 150);
    EXPECT_EQ(h.m().Player[1].Played, 7);
    EXPECT_EQ(h.m().Player[2].Name, "Comet");
    EXPECT_EQ(h.m().Player[0].Score, 20);  // every run starts with 20 coins
}

TEST(Settings, AThemeFileAddedBetweenRunsResetsTheChosenTheme) {
    Harness h;
    h.AddTheme("Zebra");
    h.settings.Set("GameCfg", "Theme", "2");
    // Matches the number of themes this run finds, so the stored choice of 2 is kept.
    h.settings.Set("GameCfg", "ThmNr", "2");
    h.StartGame();
    EXPECT_EQ(h.m().ThemeIndex, 2);

    Harness later;
    later.AddTheme("Zebra");
    later.AddTheme("Moon");
    // The first game never quits, so the copied store still says two themes while this run finds
    // one more. The choice then goes back to 1, as an index may mean another theme in a changed
    // set.
    later.settings.values = h.settings.values;
    later.StartGame();
    EXPECT_EQ(later.m().ThemeIndex, 1);
    EXPECT_TRUE(later.game->MenuState({Menu::MnuWheelTheme, 1}).checked);
}

struct Garbage {
    const char* section;
    const char* key;
    const char* stored;
};

TEST(Settings, AValueThatIsNotAWholeNumberOrOutOfRangeFallsBackToItsDefault) {
    // Some entries are not whole numbers, others are numbers outside the range: 40000 is above the
    // 32767 a score may reach, and the twenty nines do not even fit in 64 bits.
    const Garbage cases[] = {
        {"GameCfg", "Sound", "on"},         {"GameCfg", "Sound", "99999"},
        {"GameCfg", "Theme", "1.5"},        {"GameCfg", "Speed", "fast"},
        {"GameCfg", "Speed", ""},           {"High-01", "Score", "-40"},
        {"High-01", "Score", "40000"},      {"High-02", "ETime", "12e4"},
        {"High-03", "Played", "0x10"},      {"High-04", "Wun", "--1"},
        {"High-05", "Stat-04", "\xff\xfe"}, {"High-06", "Score", "99999999999999999999"},
    };
    for (const Garbage& g : cases) {
        Harness h;
        h.settings.Set(g.section, g.key, g.stored);
        h.StartGame();
        // All nine fields are checked in each case, which also shows that one bad value leaves its
        // neighbours at their own defaults.
        const Machine& m = h.m();
        EXPECT_EQ(m.SoundSetting, 1) << g.key << "=" << g.stored;
        EXPECT_EQ(m.ThemeIndex, 1) << g.key << "=" << g.stored;
        EXPECT_EQ(m.Speed, 50) << g.key << "=" << g.stored;
        EXPECT_EQ(m.Player[1].Score, 150) << g.key << "=" << g.stored;
        EXPECT_EQ(m.Player[2].ETime, 0) << g.key << "=" << g.stored;
        EXPECT_EQ(m.Player[3].Played, 0) << g.key << "=" << g.stored;
        EXPECT_EQ(m.Player[4].Wun, 0) << g.key << "=" << g.stored;
        EXPECT_EQ(m.Player[5].Stat[4], 0) << g.key << "=" << g.stored;
        EXPECT_EQ(m.Player[6].Score, 100) << g.key << "=" << g.stored;
    }
}

TEST(Settings, StoredValuesWithinRangeAreTakenAndANameAsItStands) {
    Harness h;
    h.settings.Set("GameCfg", "Sound", "2");
    // Blanks around a number are accepted, and a stored 0 is a real speed, not a missing one that
    // would become 50.
    h.settings.Set("GameCfg", "Speed", " 0 ");
    // Leading blanks belong to a name. This one has exactly ten characters, the most that are
    // kept, in eleven bytes.
    h.settings.Set("GameCfg", "Name", "  Zoë & Co");
    h.settings.Set("High-03", "Score", "32767");
    // The largest signed 32-bit value, as the score above is the largest signed 16-bit one.
    h.settings.Set("High-03", "ETime", "2147483647");
    h.StartGame();
    EXPECT_EQ(h.m().SoundSetting, 2);
    EXPECT_EQ(h.m().Speed, 0);
    EXPECT_EQ(h.m().Player[0].Name, "  Zoë & Co");
    EXPECT_EQ(h.m().Player[3].Score, 32767);
    EXPECT_EQ(h.m().Player[3].ETime, 2147483647);
}

TEST(Settings, ANameIsTakenUpToItsTenthCharacterWithItsBytesAsTheyStand) {
    struct Case {
        std::string stored, taken;
    };
    // The limit counts characters, not bytes: ten characters of the Ørsted name take 12 bytes, and
    // those of the Jackpot name 13. One literal is split before Ann because a hex escape takes in
    // every hex digit after it, and A is one.
    const Case cases[] = {
        {"Ann", "Ann"},
        {"0123456789", "0123456789"},
        {"0123456789X", "0123456789"},
        {std::string(600'000, 'N'), std::string(10, 'N')},
        {"Zoë Ørsted-Åström", "Zoë Ørsted"},  // characters of two bytes count once
        {"\xF0\x9F\x8E\xB0 Jackpot Joe", "\xF0\x9F\x8E\xB0 Jackpot "},  // and of four
        {"\xff\xfe"
         "Ann\xc3",
         "\xff\xfe"
         "Ann\xc3"},  // a broken byte is a character of its own
        {"\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\xf7\xf6\xf5",
         "\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\xf7\xf6"},
        {"abcdefghi\xC3\xA9xyz", "abcdefghi\xC3\xA9"},  // not cut inside the é
    };
    for (const Case& c : cases) {
        Harness h;
        h.settings.Set("GameCfg", "Name", c.stored);
        h.settings.Set("High-04", "Name", c.stored);
        h.StartGame();
        // Only the first 40 bytes go into the message, or the 600,000-byte name would flood it.
        EXPECT_EQ(h.m().Player[0].Name, c.taken) << c.stored.substr(0, 40);
        EXPECT_EQ(h.m().Player[4].Name, c.taken) << c.stored.substr(0, 40);
        Quit(h);
        EXPECT_EQ(h.settings.Get("GameCfg", "Name"), c.taken);
        // Row 4 is still row 4 after the quit, because the 20 coins of an unplayed game do not
        // reach row 10's 60.
        EXPECT_EQ(h.settings.Get("High-04", "Name"), c.taken);
    }
}

TEST(Settings, ASpeedOutsideTheSlidersRangeIsBroughtIntoIt) {
    // A speed that is a number is moved to the nearer end, 0 or 500; only text that is no number
    // gives the default of 50.
    for (auto [stored, expected] : {std::pair{"-20", 0}, {"501", 500}, {"2000000000", 500}}) {
        Harness h;
        h.settings.Set("GameCfg", "Speed", stored);
        h.StartGame();
        EXPECT_EQ(h.m().Speed, expected) << stored;
    }
}

TEST(Settings, AStoreThatCannotBeWrittenIsReportedAtQuitAndKeepsWhatItHeld) {
    Harness h;
    h.settings.Set("GameCfg", "Name", "Old");
    h.StartGame();
    h.m().Player[0].Name = "New";
    h.settings.failCommit = true;
    Quit(h);
    // Has to hold before the next lines may index the first message.
    ASSERT_EQ(h.windowing.messages.size(), 1u);
    EXPECT_EQ(h.windowing.messages[0].caption, "Tumblor");
    EXPECT_NE(h.windowing.messages[0].text.find("could not save"), std::string::npos);
    // The refused commit leaves the old name in place, so a failed save does not change the store
    // in part.
    EXPECT_EQ(h.settings.Get("GameCfg", "Name"), "Old");
    EXPECT_EQ(h.windowing.endedWith, 1) << "whoever started the game can tell nothing was kept";
}

TEST(Settings, NothingIsReadAfterStartNorWrittenBeforeQuit) {
    Harness h;
    h.StartGame();
    // Taken after the start, so the comparison below covers only the play that follows.
    const int reads = h.settings.reads;
    h.PullLever();
    h.Press(1, 150, 120);
    h.RunFor(2000);
    EXPECT_EQ(h.settings.reads, reads);
    EXPECT_EQ(h.settings.commits, 0);
    // Nothing was planted here, so an empty store rules out even a write that was never committed.
    EXPECT_TRUE(h.settings.values.empty());
}

}  // namespace
}  // namespace tumblor
