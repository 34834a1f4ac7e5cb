// The Configuration command: what the dialog opens with, what OK and Cancel change, and the
// glass brought up to date after a new name or a reset list.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>

#include "tests/engine/FontPattern.h"

namespace tumblor {
namespace {

using namespace testing;

const char* const kBuiltInNames[] = {"Comet", "Meteor", "Rocket", "Planet", "Galaxy",
                                     "Nova",  "Orbit",  "Quasar", "Nebula", "Pulsar"};

// A started game whose high-score list is not the built-in one, with the current game (20
// coins) in row 3 of the list on the glass.
struct ConfigGame : StartedGame {
    ConfigGame() {
        for (int i = 1; i <= 10; ++i) {
            PlayerRecord& r = m().Player[i];
            r.Name = "P" + std::to_string(i % 10);
            r.Score = static_cast<int16>(i <= 2 ? 100 - i : 19 - i);
            r.ETime = 1000 * i;
            r.Played = static_cast<int16>(i);
            r.Stat[2] = static_cast<int16>(i);
        }
        m().Player[0].Name = "LONGNAMEXY";
    }
    // Open the dialog from the Game menu and answer it as the player would.
    void Configure(std::optional<ConfigDialogResult> answer) {
        h.windowing.configAnswer = [answer](const ConfigDialogState&) { return answer; };
        h.Menu({Menu::mnuConfig});
    }
    // OK with everything as the dialog opened, except what change alters.
    void Ok(const std::function<void(ConfigDialogResult&)>& change) {
        const ConfigDialogState s = g().config.ConfigOpening();
        ConfigDialogResult r{s.name, s.soundChecked, s.slider, false, s.volume};
        change(r);
        Configure(r);
    }
};

TEST(ConfigDialog, CancelAndTheCloseBoxChangeNothing) {
    ConfigGame t;
    t.m().SoundAvailable = true;
    t.m().SoundSetting = 1;
    t.m().Speed = 120;
    RunToEnd(t.h, t.g().highScores.ShowHighScores());
    const Machine before = t.m();
    const Surface screen = t.g().ScreenDC;

    t.Configure(std::nullopt);  // the dialog answers Cancel and its close box alike

    ASSERT_EQ(t.h.windowing.configOpenings.size(), 1u);
    EXPECT_EQ(t.m().Player, before.Player);
    EXPECT_EQ(t.m().Speed, 120);
    EXPECT_EQ(t.m().SoundSetting, 1);
    EXPECT_FALSE(t.m().ResetHighScoreRequest);
    EXPECT_EQ(t.g().ScreenDC, screen);
}

TEST(ConfigDialog, OpensWithTheNameSoundAndSliderOfTheMachine) {
    struct Case {
        bool available;
        int16 sound;
        int32 speed;
        bool checked;
        int slider;
    };
    const Case cases[] = {
        {true, 1, 50, true, 450},    // the defaults
        {true, 0, 0, false, 500},    // fastest: right end
        {true, 1, 500, true, 0},     // slowest: left end
        {true, 7, 50, false, 450},   // an odd value from an edited store shows as off
        {false, 1, 50, false, 450},  // no sound device: unavailable and unchecked
        {true, 1, -40, true, 500},   // outside the slider's range: shown at the nearer end
        {true, 1, 9000, true, 0},
    };
    for (const Case& c : cases) {
        ConfigGame t;
        t.m().SoundAvailable = c.available;
        t.m().SoundSetting = c.sound;
        t.m().Speed = c.speed;
        t.m().Player[0].Name = "Zoë";
        t.Configure(std::nullopt);
        ASSERT_EQ(t.h.windowing.configOpenings.size(), 1u);
        const ConfigDialogState& s = t.h.windowing.configOpenings[0];
        EXPECT_EQ(s.name, "Zoë");
        EXPECT_EQ(s.soundAvailable, c.available);
        EXPECT_EQ(s.soundChecked, c.checked) << c.sound;
        EXPECT_EQ(s.slider, c.slider) << c.speed;
        EXPECT_EQ(t.m().Speed, c.speed) << "Cancel keeps even an odd speed";
    }
}

TEST(ConfigDialog, OkSetsNameSoundAndSpeedFromTheControls) {
    struct Case {
        bool available;
        std::string name;
        bool checked;
        int slider;
        int16 sound;
        int32 speed;
    };
    const Case cases[] = {
        {true, "Ann", true, 500, 1, 0},      // slider at the right end: fastest
        {true, "Ann", false, 0, 0, 500},     // left end: slowest
        {true, "", true, 450, 1, 50},        // an emptied name box gives an empty name
        {false, "Bob", false, 300, 1, 200},  // no sound: the box stays unchecked, sound stays on
    };
    for (const Case& c : cases) {
        ConfigGame t;
        t.m().SoundAvailable = c.available;
        t.m().SoundSetting = 1;
        t.Ok([&](ConfigDialogResult& r) {
            r.name = c.name;
            r.soundChecked = c.checked;
            r.slider = c.slider;
        });
        EXPECT_EQ(t.m().Player[0].Name, c.name);
        EXPECT_EQ(t.m().SoundSetting, c.sound);
        EXPECT_EQ(t.m().Speed, c.speed) << c.slider;
        EXPECT_FALSE(t.m().ResetHighScoreRequest);
    }
}

TEST(ConfigDialog, AnOddStoredSpeedIsSavedAsThePlayerLeavesTheSlider) {
    ConfigGame t;
    t.m().Speed = 9000;
    t.Ok([](ConfigDialogResult&) {});
    EXPECT_EQ(t.m().Speed, 500);
    t.h.Menu({Menu::mnuQuit});
    EXPECT_EQ(t.h.settings.Get("GameCfg", "Speed"), "500");
}

TEST(ConfigDialog, RenamingRedrawsTheCurrentGamesRowOfTheListPaddedToTenCells) {
    ConfigGame t;
    RunToEnd(t.h, t.g().highScores.ShowHighScores());
    ASSERT_EQ(t.m().PlayerRank, 3);
    Surface expected = t.g().ScreenDC;
    t.g().canvas.DrawBitmapText(110, 102, "AB        ", static_cast<tumblor::Ink>(1), expected,
                                static_cast<Backing>(0));

    // The player takes a while over the dialog: the game waits for it.
    t.h.windowing.configAnswer = nullptr;
    t.h.Menu({Menu::mnuConfig});
    ASSERT_TRUE(t.g().scheduler.WaitingExternally());
    ConfigDialogState s = t.h.windowing.configOpenings.at(0);
    t.h.windowing.pendingConfig(ConfigDialogResult{"ab", s.soundChecked, s.slider, false});
    t.h.RunUntilIdle();

    EXPECT_EQ(t.m().Player[0].Name, "ab");
    EXPECT_TRUE(ShowsText(t.g().ScreenDC, 110, 102, "AB        ", 1))
        << "two letters and eight spaces cover the old ten-letter name";
    EXPECT_EQ(t.g().ScreenDC, expected) << "nothing else on the glass changes";
    EXPECT_EQ(t.g().BufferDC, t.g().ScreenDC) << "the window is saved";
    EXPECT_EQ(t.m().ScreenMode, Glass::HighScores);
}

TEST(ConfigDialog, RenamingRedrawsTheNameLineOfTheCurrentGamesStatistics) {
    struct Case {
        std::string name;
        int x;  // centred with the offset -8, a half going to the even neighbour
    };
    const Case cases[] = {{"Ann", 142}, {"Q", 148}, {"Bo", 145}, {"", 152}};
    for (const Case& c : cases) {
        ConfigGame t;
        RunToEnd(t.h, t.g().stats.ShowStatsPanel(0));
        ASSERT_EQ(t.m().InfoRecord, 0);
        Surface expected = t.g().ScreenDC;
        BlockCopy(expected, 86, 74, 131, 9, t.g().ItemsDC, 140, 221, SRCCOPY);
        t.g().canvas.DrawBitmapText(c.x, 75, c.name, static_cast<tumblor::Ink>(1), expected,
                                    static_cast<Backing>(1));

        t.Ok([&](ConfigDialogResult& r) { r.name = c.name; });

        std::string upper = c.name;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(ShowsInk(t.g().ScreenDC, c.x, 75, upper, 1)) << c.name;
        EXPECT_EQ(t.g().ScreenDC, expected) << c.name;
        EXPECT_EQ(t.g().BufferDC, t.g().ScreenDC);
    }
}

TEST(ConfigDialog, TheGlassStaysAsItIsUnlessItShowsTheRenamedGame) {
    struct Case {
        const char* what;
        std::function<void(ConfigGame&)> show;
        std::string newName;
    };
    const Case cases[] = {
        {"the wheels", [](ConfigGame&) {}, "Ann"},
        {"the list without the current game",
         [](ConfigGame& t) {
             t.m().Player[0].Score = 0;
             RunToEnd(t.h, t.g().highScores.ShowHighScores());
         },
         "Ann"},
        {"a list entry's statistics",
         [](ConfigGame& t) {
             t.m().PlayerRank = 11;
             RunToEnd(t.h, t.g().stats.ShowStatsPanel(1));
         },
         "Ann"},
        {"the list, name unchanged",
         [](ConfigGame& t) { RunToEnd(t.h, t.g().highScores.ShowHighScores()); }, "LONGNAMEXY"},
        {"the statistics, name unchanged",
         [](ConfigGame& t) { RunToEnd(t.h, t.g().stats.ShowStatsPanel(0)); }, "LONGNAMEXY"},
    };
    for (const Case& c : cases) {
        ConfigGame t;
        c.show(t);
        const Surface screen = t.g().ScreenDC;
        const Surface buffer = t.g().BufferDC;
        t.Ok([&](ConfigDialogResult& r) { r.name = c.newName; });
        EXPECT_EQ(t.m().Player[0].Name, c.newName);
        EXPECT_EQ(t.g().ScreenDC, screen) << c.what;
        EXPECT_EQ(t.g().BufferDC, buffer) << c.what;
    }
}

TEST(ConfigDialog, ResetWhileTheListIsShownRedrawsTheBuiltInList) {
    ConfigGame t;
    RunToEnd(t.h, t.g().highScores.ShowHighScores());
    ASSERT_EQ(t.m().PlayerRank, 3);
    t.m().Player[0].Stat[4] = 2;
    t.m().Player[0].Played = 9;
    const PlayerRecord me = t.m().Player[0];

    t.Ok([](ConfigDialogResult& r) { r.resetChecked = true; });

    EXPECT_FALSE(t.m().ResetHighScoreRequest);
    for (int i = 1; i <= 10; ++i) {
        PlayerRecord builtIn;
        builtIn.Name = kBuiltInNames[i - 1];
        builtIn.Score = static_cast<int16>(160 - 10 * i);
        EXPECT_EQ(t.m().Player[i], builtIn) << i;
    }
    EXPECT_EQ(t.m().Player[0], me) << "the current game keeps its money and statistics";
    // 20 coins are below the built-in tenth entry: ten white rows.
    EXPECT_EQ(t.m().PlayerRank, 11);
    EXPECT_EQ(t.m().ScreenMode, Glass::HighScores);
    const Surface& s = t.g().ScreenDC;
    EXPECT_TRUE(ShowsText(s, 110, 86, "COMET", 0));
    EXPECT_TRUE(ShowsText(s, 195, 86, "150", 0));
    EXPECT_TRUE(ShowsText(s, 110, 102, "ROCKET", 0));
    EXPECT_TRUE(ShowsText(s, 110, 158, "PULSAR", 0));
    EXPECT_TRUE(ShowsText(s, 202, 158, "60", 0));
    EXPECT_EQ(t.g().BufferDC, t.g().ScreenDC);
    EXPECT_EQ(t.g().data.DataCursor(), 0) << "the built-in list was read to its end";
}

TEST(ConfigDialog, ResetWhileAnEntrysStatisticsShowKeepsThePanel) {
    ConfigGame t;
    t.m().PlayerRank = 11;
    RunToEnd(t.h, t.g().stats.ShowStatsPanel(1));
    ASSERT_EQ(t.m().InfoRecord, 1);
    const Surface screen = t.g().ScreenDC;

    t.Ok([](ConfigDialogResult& r) { r.resetChecked = true; });

    EXPECT_EQ(t.m().Player[1].Name, "Comet");
    EXPECT_EQ(t.m().Player[1].ETime, 0);
    EXPECT_EQ(t.m().ScreenMode, Glass::Stats);
    EXPECT_EQ(t.g().ScreenDC, screen) << "the panel shows the old values until it is closed";
}

TEST(ConfigDialog, RenameAndResetTogetherEndWithTheBuiltInListOnTheGlass) {
    ConfigGame t;
    t.m().Player[0].Score = 200;  // enters the built-in list at row 1
    RunToEnd(t.h, t.g().highScores.ShowHighScores());
    t.Ok([](ConfigDialogResult& r) {
        r.name = "Ann";
        r.resetChecked = true;
    });
    EXPECT_EQ(t.m().PlayerRank, 1);
    EXPECT_TRUE(ShowsText(t.g().ScreenDC, 110, 86, "ANN", 1));
    EXPECT_TRUE(ShowsText(t.g().ScreenDC, 110, 94, "COMET", 0));
}

TEST(ConfigDialog, AResetIsNotRepeatedByTheNextOk) {
    ConfigGame t;
    t.Ok([](ConfigDialogResult& r) { r.resetChecked = true; });
    ASSERT_EQ(t.m().Player[1].Name, "Comet");
    t.m().Player[1].Name = "Later";  // as if the list had changed since

    t.Ok([](ConfigDialogResult&) {});

    ASSERT_EQ(t.h.windowing.configOpenings.size(), 2u);
    EXPECT_EQ(t.m().Player[1].Name, "Later");
    EXPECT_FALSE(t.m().ResetHighScoreRequest);
}

TEST(ConfigDialog, TheResetListAndTheNewSettingsReachTheStoreAtQuit) {
    ConfigGame t;
    t.m().SoundAvailable = true;
    t.Ok([](ConfigDialogResult& r) {
        r.name = "Ann";
        r.soundChecked = false;
        r.slider = 400;
        r.resetChecked = true;
    });
    EXPECT_EQ(t.h.settings.Get("GameCfg", "Name"), "<missing>")
        << "nothing is stored before the quit";
    t.h.Menu({Menu::mnuQuit});
    EXPECT_EQ(t.h.settings.Get("GameCfg", "Name"), "Ann");
    EXPECT_EQ(t.h.settings.Get("GameCfg", "Sound"), "0");
    EXPECT_EQ(t.h.settings.Get("GameCfg", "Speed"), "100");
    EXPECT_EQ(t.h.settings.Get("High-01", "Name"), "Comet");
    EXPECT_EQ(t.h.settings.Get("High-01", "ETime"), "0");
    EXPECT_EQ(t.h.settings.Get("High-10", "Name"), "Pulsar");
}

TEST(ConfigVolume, TheSliderOpensAtTheVolumeAndOkAppliesItToTheWholeMixAtOnce) {
    struct Case {
        int16 stored;
        int opened;
        int moved;  // where the player leaves the slider before OK
        int16 after;
    };
    const Case cases[] = {
        {80, 80, 80, 80},    // the default, left alone
        {80, 80, 0, 0},      // all the way down: silent
        {35, 35, 100, 100},  // all the way up
        {-7, 0, 140, 100},   // odd values show and count as the nearer end
    };
    for (const Case& c : cases) {
        ConfigGame t;
        t.m().SoundAvailable = true;
        t.m().Volume = c.stored;
        t.h.sound.volumes.clear();
        t.h.clock.nowNs = 5'000'000'000;
        t.Ok([&](ConfigDialogResult& r) {
            EXPECT_EQ(r.volume, c.opened) << c.stored;
            r.volume = c.moved;
        });
        EXPECT_EQ(t.m().Volume, c.after) << c.moved;
        using V = RecordingSound::VolumeCall;
        EXPECT_EQ(t.h.sound.volumes, (std::vector<V>{{5000, c.after}}))
            << "the new volume reaches the mix when OK is pressed";
    }
}

TEST(ConfigVolume, CancelKeepsTheVolumeAndTheMixAsTheyWere) {
    ConfigGame t;
    t.m().SoundAvailable = true;
    t.m().Volume = 60;
    t.h.sound.volumes.clear();
    t.Configure(std::nullopt);
    EXPECT_EQ(t.m().Volume, 60);
    EXPECT_TRUE(t.h.sound.volumes.empty());
}

TEST(ConfigVolume, WhileACueRepeatsOkTurnsItDownWithoutStoppingIt) {
    ConfigGame t;
    t.m().SoundAvailable = true;
    t.m().SoundSetting = 1;
    t.g().sound.PlaySfx(WhlRun, CueMode::Loop);
    t.h.clock.nowNs = 9'000'000'000;
    t.Ok([](ConfigDialogResult& r) { r.volume = 25; });
    EXPECT_EQ(t.h.sound.volume, 25);
    EXPECT_EQ(t.h.sound.Count(WhlRun, RecordingSound::Op::StopLoop), 0)
        << "the repeating cue goes on at the new volume";
}

// The store's volume reaches the mix as the device opens; with no device nothing is asked of it.
TEST(ConfigVolume, TheFirstActivationGivesTheMixTheStoredVolume) {
    struct Case {
        const char* stored;  // "" when the store has none
        int open;            // the device's answer
        std::vector<int> volumes;
    };
    const Case cases[] = {{"", 0, {80}}, {"35", 0, {35}}, {"0", 0, {0}}, {"35", 2, {}}};
    for (const Case& c : cases) {
        Harness h;
        if (*c.stored) h.settings.Set("Options", "Volume", c.stored);
        h.sound.openResult = c.open;
        h.StartGame();
        std::vector<int> got;
        for (const auto& v : h.sound.volumes) got.push_back(v.volume);
        EXPECT_EQ(got, c.volumes) << c.stored << " " << c.open;
        h.game->Post(Event::Activate());
        h.RunUntilIdle();
        EXPECT_EQ(h.sound.volumes.size(), c.volumes.size()) << "only the first activation";
    }
}

// Without a device the box and the slider cannot be changed, and OK keeps the player's sound
// switch and volume as they were: the next start with a device plays as the player chose.
TEST(ConfigNoDevice, OkKeepsTheSoundSwitchAndTheVolumeForTheNextStart) {
    for (const char* stored : {"1", "0"}) {
        Harness h;
        h.settings.Set("GameCfg", "Sound", stored);
        h.settings.Set("Options", "Volume", "45");
        h.sound.openResult = 1;  // no sound device
        h.StartGame();
        ASSERT_FALSE(h.m().SoundAvailable);
        std::optional<ConfigDialogState> opened;
        h.windowing.configAnswer = [&](const ConfigDialogState& s) {
            opened = s;
            // The player moves the slider and clicks at the box: neither can change.
            return ConfigDialogResult{"Ann", false, 300, false, 10};
        };
        h.Menu({Menu::mnuConfig});
        ASSERT_TRUE(opened);
        EXPECT_FALSE(opened->soundAvailable);
        EXPECT_FALSE(opened->soundChecked);
        EXPECT_EQ(opened->volume, 45);
        EXPECT_EQ(h.m().Player[0].Name, "Ann") << "the rest of OK is as ever";
        EXPECT_EQ(h.m().Speed, 200);
        EXPECT_EQ(h.m().SoundSetting, std::string(stored) == "1" ? 1 : 0) << stored;
        EXPECT_EQ(h.m().Volume, 45);
        h.Menu({Menu::mnuQuit});
        EXPECT_EQ(h.settings.Get("GameCfg", "Sound"), stored);
        EXPECT_EQ(h.settings.Get("Options", "Volume"), "45");

        // The next start finds a device again.
        h.sound.openResult = 0;
        h.sound.volumes.clear();
        h.Rebuild();
        h.StartGame();
        EXPECT_TRUE(h.m().SoundAvailable);
        EXPECT_EQ(h.m().SoundSetting, std::string(stored) == "1" ? 1 : 0);
        ASSERT_EQ(h.sound.volumes.size(), 1u);
        EXPECT_EQ(h.sound.volumes[0].volume, 45);
    }
}

}  // namespace
}  // namespace tumblor
