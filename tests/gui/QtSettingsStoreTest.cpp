// The settings store on the real QSettings backend, in a configuration folder of the test's own:
// what a quit leaves in the file, what odd values read back as, and a store that cannot be
// written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "platform/headless/CountingDisplay.h"
#include "platform/headless/RunUntilIdle.h"
#include "platform/qt/QtSettingsStore.h"
#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using namespace testing;

// A configuration folder of our own for each test.
struct ConfigHome {
    // Declared first and so destroyed last: the destructor puts the variable back before the
    // folder and its contents are removed.
    QTemporaryDir dir;
    // Taken by a member initializer, which runs before the constructor's body overwrites the
    // variable.
    QByteArray before = qgetenv("XDG_CONFIG_HOME");
    ConfigHome() { qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit()); }
    // A variable that was set but empty counts as not set, and ends up unset.
    ~ConfigHome() {
        if (before.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", before);
    }
    QString File() const { return dir.path() + "/Tumblor/Tumblor.conf"; }
    QByteArray Read() const {
        QFile f(File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // A failed ASSERT marks the test failed but returns from this method alone, so the calling
    // test goes on. The text is flushed when f is destroyed at the end.
    void Write(const QByteArray& text) const {
        QDir().mkpath(dir.path() + "/Tumblor");
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
};

// The real game on fake services, except the settings store.
struct StoreGame {
    // Members are destroyed in reverse order, so the game goes before the store and the other
    // services it was built on. Keep it declared last.
    VirtualClock clock;
    FakeWake wake;
    CountingDisplay display;
    RecordingSound sound;
    MemoryFiles files;
    RecordingWindowing windowing;
    ScriptedRandom random;
    // Made along with the members, so a ConfigHome must already stand when a StoreGame is created;
    // without one the store would use the settings of whoever runs the test.
    std::unique_ptr<QtSettingsStore> store = std::make_unique<QtSettingsStore>();
    std::unique_ptr<frmTumblor> game;
    GameSeam seam() { return GameSeam(*game); }

    StoreGame() {
        sound.now = [this] { return clock.NowMs(); };
        files.pictures[std::string(kFolder) + "/Gfx/Classic.Thm"] = ClassicThemeSurface();
        game = std::make_unique<frmTumblor>(
            Services{clock, wake, display, sound, *store, files, windowing, random}, kFolder);
        game->Start();
        game->Post(Event::Activate());
        Run();
    }
    void Run() { headless::RunUntilIdle(*game, clock.nowNs); }
    // Returns once the game is idle again, so a test can look at the file and the messages
    // straight after it.
    void Quit() {
        game->Post(Event::MenuCommand({Menu::mnuQuit}));
        Run();
    }
    Machine& m() { return seam().m; }
};

// The file's [section] key=value lines as "section/key" -> value, exactly as written.
std::map<std::string, std::string> Lines(const QByteArray& text) {
    // A key that comes twice keeps its later value.
    std::map<std::string, std::string> out;
    std::string section;
    for (const QByteArray& raw : text.split('\n')) {
        const std::string line = raw.toStdString();
        // The text after the last newline is an empty piece, and front() must not be called on an
        // empty string.
        if (line.empty()) continue;
        if (line.front() == '[') {
            // "[High-03]" is 9 characters long, so substr(1, 7) leaves "High-03".
            section = line.substr(1, line.size() - 2);
            continue;
        }
        // The first '=' ends the key and later ones belong to the value: "Name=x=y" gives "Name"
        // and "x=y".
        const auto eq = line.find('=');
        out[section + "/" + line.substr(0, eq)] = line.substr(eq + 1);
    }
    return out;
}

// Pads to two digits as the section and key names need: 3 gives "03", 10 stays "10".
std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

TEST(QtSettings, AQuitWritesEveryKeyAsPlainTextInThePlayersConfigFolder) {
    ConfigHome home;
    StoreGame g;
    EXPECT_EQ(g.store->Describe(), QDir::toNativeSeparators(home.File()).toStdString());
    // Player[0] is saved under GameCfg and Player[1] to Player[10] under High-01 to High-10, so
    // Player[3].Stat[11] below must turn up as High-03/Stat-11.
    g.m().Player[0].Name = "Ann";
    g.m().Speed = 120;
    g.m().Player[3].Stat[11] = 4;
    // More than a signed 16-bit number holds (32767), so a time cut to that width would show.
    g.m().Player[3].ETime = 65000;
    g.Quit();
    ASSERT_TRUE(g.windowing.endedWith.has_value());
    EXPECT_TRUE(g.windowing.messages.empty()) << "the store was written";

    // The whole map is compared with the file, so a key too many fails the test just as a missing
    // or wrong one does.
    std::map<std::string, std::string> expected = {
        {"PrgInfo/Version", "5.1"}, {"PrgInfo/Date", "00-02-20"}, {"GameCfg/Sound", "1"},
        {"GameCfg/Theme", "1"},     {"GameCfg/ThmNr", "1"},       {"GameCfg/Name", "Ann"},
        {"GameCfg/Speed", "120"},
    };
    const char* names[] = {"Comet", "Meteor", "Rocket", "Planet", "Galaxy",
                           "Nova",  "Orbit",  "Quasar", "Nebula", "Pulsar"};
    for (int n = 1; n <= 10; ++n) {
        const std::string s = "High-" + Two(n) + "/";
        expected[s + "Name"] = names[n - 1];
        // The default scores fall from 150 in the first row to 60 in the tenth.
        expected[s + "Score"] = std::to_string(160 - 10 * n);
        expected[s + "ETime"] = n == 3 ? "65000" : "0";
        expected[s + "Played"] = "0";
        expected[s + "Wun"] = "0";
        for (int k = 0; k < 12; ++k)
            expected[s + "Stat-" + Two(k)] = (n == 3 && k == 11) ? "4" : "0";
    }
    // The options beside the machine's own sections, at their defaults.
    for (const auto& [key, value] : std::map<std::string, std::string>{{"Scale", "0"},
                                                                       {"FullScreen", "0"},
                                                                       {"ReduceFlashing", "0"},
                                                                       {"Volume", "80"},
                                                                       {"HoldHint", "0"}})
        expected["Options/" + key] = value;
    EXPECT_EQ(Lines(home.Read()), expected) << home.Read().toStdString();

    // The next run reads it back.
    StoreGame next;
    // This game has a store object of its own, so these values can have come only through the
    // file, although the first game is still alive.
    EXPECT_EQ(next.m().Player[0].Name, "Ann");
    EXPECT_EQ(next.m().Speed, 120);
    EXPECT_EQ(next.m().Player[3].ETime, 65000);
    EXPECT_EQ(next.m().Player[3].Stat[11], 4);
}

TEST(QtSettings, NamesWithTheFilesOwnPunctuationComeBackAsTheyWere) {
    ConfigHome home;
    // Each name holds something an INI file could take for its own syntax or lose: a list comma,
    // '=' and ';', quotes, an escape, a leading '@', a leading space, UTF-8 bytes, a comment sign.
    // The last is empty and must come back empty, not as the default "?".
    const std::string names[] = {
        "a, b", "x=y;z", "\"quoted\"", "back\\slash", "@at", " lead", "Zo\xc3\xab", "#hash", ""};
    {
        QtSettingsStore store;
        for (size_t i = 0; i < std::size(names); ++i)
            store.WriteText("Tumblor", "High-" + Two(static_cast<int>(i) + 1), "Name", names[i]);
        ASSERT_TRUE(store.Commit());
    }
    // A second store, made after the commit, has to take the names from the file and not from the
    // first one's memory.
    QtSettingsStore again;
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(again.ReadText("Tumblor", "High-" + Two(static_cast<int>(i) + 1), "Name", "?"),
                  names[i]);
}

TEST(QtSettings, ValuesThatAreNotNumbersReadBackAsTheDefaults) {
    ConfigHome home;
    // Some of these would pass a lenient parser in part: "5 coins" could give 5, "0x10" 16 or 0,
    // and "1,2" is a list to QSettings. 99999999999 does not fit in 32 bits. All must give the
    // default, not a partial or clamped number.
    const char* garbage[] = {"x1", "1,2", "@Variant(\\0\\0)", "99999999999", "", "5 coins", "0x10"};
    for (const char* bad : garbage) {
        QByteArray text = "[GameCfg]\nSound=" + QByteArray(bad) + "\nTheme=" + bad +
                          "\nThmNr=" + bad + "\nSpeed=" + bad + "\n";
        for (int n = 1; n <= 10; ++n) {
            text += "[High-" + QByteArray::fromStdString(Two(n)) + "]\n";
            for (const char* key : {"Score", "ETime", "Played", "Wun"})
                text += QByteArray(key) + "=" + bad + "\n";
            for (int k = 0; k < 12; ++k)
                text += "Stat-" + QByteArray::fromStdString(Two(k)) + "=" + bad + "\n";
        }
        // The file is truncated and written anew in each round, so nothing from the value before
        // remains.
        home.Write(text);
        StoreGame g;
        EXPECT_EQ(g.m().SoundSetting, 1) << bad;
        EXPECT_EQ(g.m().ThemeIndex, 1) << bad;
        EXPECT_EQ(g.m().Speed, 50) << bad;
        // The text has no Name line, so this is the default for a missing key.
        EXPECT_EQ(g.m().Player[0].Name, "NoName");
        for (int n = 1; n <= 10; ++n) {
            const PlayerRecord& r = g.m().Player[n];
            EXPECT_EQ(r.Score, 160 - 10 * n) << bad;
            EXPECT_EQ(r.ETime, 0) << bad;
            EXPECT_EQ(r.Played, 0) << bad;
            EXPECT_EQ(r.Wun, 0) << bad;
            EXPECT_EQ(r.Stat, (std::array<int16, 12>{})) << bad;
        }
    }
}

TEST(QtSettings, AStoreThatCannotBeWrittenSaysSoAndKeepsWhatItHeld) {
    ConfigHome home;
    // A folder where the file should be, with something of the player's inside.
    QDir().mkpath(home.File());
    {
        // With a file inside, the folder cannot be swapped for a file by a plain rename or removed
        // as an empty one. The block closes the file, so its text is on disk before the game
        // starts.
        QFile keep(home.File() + "/keep.txt");
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("mine");
    }
    StoreGame g;
    g.m().Player[0].Name = "Ann";
    g.Quit();
    // An ASSERT, because the next check reads messages[0].
    ASSERT_EQ(g.windowing.messages.size(), 1u) << "the player is told";
    EXPECT_NE(g.windowing.messages[0].text.find(home.File().toStdString()), std::string::npos);
    EXPECT_TRUE(g.windowing.endedWith.has_value()) << "and the program still ends";
    EXPECT_TRUE(QFileInfo(home.File()).isDir());
    QFile keep(home.File() + "/keep.txt");
    ASSERT_TRUE(keep.open(QIODevice::ReadOnly));
    EXPECT_EQ(keep.readAll(), "mine");
}

TEST(QtSettings, AFileWhereTheFolderShouldBeFailsTheCommit) {
    ConfigHome home;
    {
        QFile blocker(home.dir.path() + "/Tumblor");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
    }
    QtSettingsStore store;
    // WriteText gives no result to check here; the failure is expected from Commit.
    store.WriteText("Tumblor", "GameCfg", "Name", "Ann");
    EXPECT_FALSE(store.Commit());
    QFile blocker(home.dir.path() + "/Tumblor");
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocker.readAll(), "not a folder");
}

TEST(QtSettings, AReadOnlyFileOrFolderIsLeftAsItWas) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    // The two rounds block different steps. A read-only folder lets no new file be made in it. A
    // read-only file in a writable folder could still be replaced by a rename, so the store has to
    // respect the file's own mode.
    for (bool folder : {false, true}) {
        ConfigHome home;
        home.Write("[GameCfg]\nName=Old\n");
        const QString target = folder ? home.dir.path() + "/Tumblor" : home.File();
        ASSERT_EQ(::chmod(target.toLocal8Bit().constData(), folder ? 0555 : 0444), 0);
        QtSettingsStore store;
        store.WriteText("Tumblor", "GameCfg", "Name", "New");
        // An EXPECT, so that even on failure the mode is set back below; otherwise the temporary
        // folder could not be emptied when the round ends.
        EXPECT_FALSE(store.Commit()) << folder;
        ::chmod(target.toLocal8Bit().constData(), folder ? 0755 : 0644);
        EXPECT_EQ(home.Read(), "[GameCfg]\nName=Old\n") << folder;
    }
}

TEST(QtSettings, ACommitReplacesTheFileWholeAndLeavesNothingBeside) {
    ConfigHome home;
    home.Write("[GameCfg]\nName=Old\n[Other]\nKept=yes\n");
    struct stat before {};
    ASSERT_EQ(::stat(home.File().toLocal8Bit().constData(), &before), 0);
    QtSettingsStore store;
    EXPECT_EQ(store.ReadText("Tumblor", "GameCfg", "Name", "?"), "Old");
    // Truncating rewrites the file in place and keeps its inode, so the number taken above still
    // belongs to the file the commit will replace.
    home.Write("[GameCfg]\nName=Edited meanwhile\n");
    EXPECT_EQ(store.ReadText("Tumblor", "GameCfg", "Name", "?"), "Old") << "read once, at start";

    store.WriteText("Tumblor", "GameCfg", "Name", "New");
    ASSERT_TRUE(store.Commit());

    // A new file was put in place of the old one, not the old one rewritten where it stood, so
    // the file is at every moment either the old one or the new one.
    struct stat after {};
    ASSERT_EQ(::stat(home.File().toLocal8Bit().constData(), &after), 0);
    // The old file still exists while the new one is written beside it, so the two cannot share an
    // inode number.
    EXPECT_NE(before.st_ino, after.st_ino);
    // Other/Kept survives although the edit in between dropped it: the commit writes what the
    // store read at the start plus its own changes, and the edit is lost.
    EXPECT_EQ(Lines(home.Read()),
              (std::map<std::string, std::string>{{"GameCfg/Name", "New"}, {"Other/Kept", "yes"}}));
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would be
    // found.
    EXPECT_EQ(QDir(home.dir.path() + "/Tumblor")
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"Tumblor.conf"});
}

}  // namespace
}  // namespace tumblor
