// The settings store on its real file, in a configuration folder of the test's own: what a quit
// leaves in the file, what odd values read back as, files that cannot be read, and stores that
// cannot be written. The real game object runs on virtual time where the game is what matters.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <map>

#include "platform/ini/FileStore.h"
#include "platform/ini/StorePath.h"
#include "tests/fakes/Harness.h"
#include "tests/store/StoreTestSupport.h"

namespace tumblor::ini {
namespace {

using namespace tumblor::testing;

// A configuration folder of our own for each test.
struct ConfigHome {
    TempFolder dir;
    std::string before;
    // Tells a variable that was set to an empty text from one that was not set; before is empty in
    // both cases.
    bool had = false;
    // DefaultStorePath takes its folder from this variable, so a ConfigHome must be made before
    // the StoreGame or FileStore that is to use it. The environment belongs to the whole process,
    // so tests that use this cannot run side by side in one process.
    ConfigHome() {
        if (const char* v = std::getenv("XDG_CONFIG_HOME")) {
            had = true;
            // Copied at once, since the setenv below may overwrite or move the text v points to.
            before = v;
        }
        ::setenv("XDG_CONFIG_HOME", dir.path.c_str(), 1);
    }
    // The body runs before dir is destroyed, so the variable no longer names the test's folder by
    // the time that member goes.
    ~ConfigHome() {
        if (had)
            ::setenv("XDG_CONFIG_HOME", before.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    std::string Folder() const { return dir / "Tumblor"; }
    // Must agree with what DefaultStorePath builds; the first test below compares it with the
    // store's Describe().
    std::string File() const { return Folder() + "/Tumblor.conf"; }
    std::string Read() const { return ReadBytes(File()); }
    // The result of mkdir is dropped because the folder is often there already, as on the second
    // and later rounds of the garbage values. The whole file is replaced with text.
    void Write(const std::string& text) const {
        ::mkdir(Folder().c_str(), 0700);
        WriteBytes(File(), text);
    }
};

// The real game on fake services, except the settings store.
struct StoreGame {
    // The order of the members counts: game is declared last and so destroyed first, while the
    // services it was given still exist.
    VirtualClock clock;
    FakeWake wake;
    CountingDisplay display;
    RecordingSound sound;
    MemoryFiles files;
    RecordingWindowing windowing;
    headless::ScriptedRandom random;
    // The path is worked out when the StoreGame is made, and the file is read then too. What a
    // test puts in the file later is not seen by the reads of this run.
    std::unique_ptr<FileStore> store = std::make_unique<FileStore>(DefaultStorePath());
    std::unique_ptr<frmTumblor> game;
    GameSeam seam() { return GameSeam(*game); }

    StoreGame() {
        // The lambda keeps this, so a StoreGame has to stay where it was made and cannot be copied
        // or moved about.
        sound.now = [this] { return clock.NowMs(); };
        // The one theme picture of this game. A store that names four themes therefore comes out
        // of a quit with ThmNr=1.
        files.pictures[std::string(kFolder) + "/Gfx/Classic.Thm"] = ClassicThemeSurface();
        game = std::make_unique<frmTumblor>(
            Services{clock, wake, display, sound, *store, files, windowing, random}, kFolder);
        // The game is started, told that its window is active and run until it has nothing left to
        // do, so a message about the settings file is already in windowing.messages when the
        // constructor returns.
        game->Start();
        game->Post(Event::Activate());
        Run();
    }
    void Run() { headless::RunUntilIdle(*game, clock.nowNs); }
    // Takes the player's way out, through the menu command. When it returns, the store has been
    // written or has failed: endedWith is 0 after a save and 1 when nothing could be saved, and a
    // failure found at quit is in windowing.messages.
    void Quit() {
        game->Post(Event::MenuCommand({Menu::mnuQuit}));
        Run();
    }
    // Tests change settings and records straight in this machine, and Quit carries them into the
    // file.
    Machine& m() { return seam().m; }
};

// Flattens a file into "section/key" and value, for instance "High-03/ETime" and "65000". Order,
// comments and blank lines drop out, and of a key that stands twice only the last value is left,
// so tests that care about layout compare the bytes instead.
std::map<std::string, std::string> Values(const std::string& text) {
    std::map<std::string, std::string> out;
    for (const Entry& e : Entries(text)) out[e.section + "/" + e.key] = e.value;
    return out;
}

// Section and statistics numbers are two digits wide: 3 gives "03" and 10 stays "10". Meant for 0
// to 99.
std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// lstat does not follow links, so a symbolic link is reported as S_IFLNK and not as what it points
// to. The result is 0 when nothing stands at the path.
mode_t TypeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

TEST(FileStore, AQuitWritesEveryKeyAsPlainTextInThePlayersConfigFolder) {
    ConfigHome home;
    StoreGame g;
    EXPECT_EQ(g.store->Describe(), home.File());
    g.m().Player[0].Name = "Ann";
    g.m().Speed = 120;
    // Entry 3 of the list is the section High-03, and statistic 11 is its last key, Stat-11; both
    // changes must turn up there and in no other entry.
    g.m().Player[3].Stat[11] = 4;
    g.m().Player[3].ETime = 65000;
    g.Quit();
    EXPECT_EQ(g.windowing.endedWith, 0);
    EXPECT_TRUE(g.windowing.messages.empty()) << "the store was written";

    // The map is the complete file: the comparison below fails on a key too many as well as on a
    // missing one.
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
        // The built-in list falls by ten a place: Comet, first, has 160 - 10 = 150 and Pulsar,
        // tenth, has 160 - 100 = 60.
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
    EXPECT_EQ(Values(home.Read()), expected) << home.Read();

    // The next run reads it back.
    StoreGame next;
    EXPECT_EQ(next.m().Player[0].Name, "Ann");
    EXPECT_EQ(next.m().Speed, 120);
    EXPECT_EQ(next.m().Player[3].ETime, 65000);
    EXPECT_EQ(next.m().Player[3].Stat[11], 4);
}

TEST(FileStore, AnOlderStoreReadsTheOptionsAsDefaultsAndGainsThemBeforeTheProgramsSection) {
    ConfigHome home;
    // A store of the game before it had options, written with four themes in the Gfx folder.
    std::string older = Fixture("first-quit.conf");
    home.Write(older);
    StoreGame g;
    // The expected values come from a default-made OptionsPart, so this test follows when a
    // default is changed.
    const OptionsPart defaults;
    EXPECT_EQ(g.m().Scale, defaults.Scale);
    EXPECT_EQ(g.m().FullScreen, defaults.FullScreen);
    EXPECT_EQ(g.m().ReduceFlashing, defaults.ReduceFlashing);
    EXPECT_EQ(g.m().Volume, defaults.Volume);
    EXPECT_EQ(g.m().HoldHint, defaults.HoldHint);
    EXPECT_TRUE(g.windowing.messages.empty());
    g.Quit();
    ASSERT_EQ(g.windowing.endedWith, 0);
    // Every line stays where it was; the one theme here resets the count, and [Options] comes
    // between the list and [PrgInfo], where the game has always put it.
    std::string expected = Fixture("with-options.conf");
    const std::string four = "ThmNr=4\n";
    // Without this check, a fixture that lacks the line would make replace throw on npos instead
    // of failing with a clear message.
    ASSERT_NE(expected.find(four), std::string::npos);
    expected.replace(expected.find(four), four.size(), "ThmNr=1\n");
    // Compared byte for byte, so the place of [Options] and the blank lines around it are tested
    // as well as the values.
    EXPECT_EQ(home.Read(), expected);
}

TEST(FileStore, TheOptionsChosenComeBackInTheNextRun) {
    ConfigHome home;
    {
        StoreGame g;
        // The five values differ from their defaults of 0, 0, 0, 80 and 0, so an option that was
        // not saved or not read back would show. The inner block ends this game before the next
        // one starts.
        g.m().Scale = 3;
        g.m().FullScreen = true;
        g.m().ReduceFlashing = true;
        g.m().Volume = 35;
        g.m().HoldHint = true;
        g.Quit();
        ASSERT_EQ(g.windowing.endedWith, 0);
    }
    const std::map<std::string, std::string> values = Values(home.Read());
    EXPECT_EQ(values.at("Options/Scale"), "3");
    EXPECT_EQ(values.at("Options/FullScreen"), "1");
    EXPECT_EQ(values.at("Options/ReduceFlashing"), "1");
    EXPECT_EQ(values.at("Options/Volume"), "35");
    EXPECT_EQ(values.at("Options/HoldHint"), "1");
    StoreGame next;
    EXPECT_EQ(next.m().Scale, 3);
    EXPECT_TRUE(next.m().FullScreen);
    EXPECT_TRUE(next.m().ReduceFlashing);
    EXPECT_EQ(next.m().Volume, 35);
    EXPECT_TRUE(next.m().HoldHint);
}

TEST(FileStore, NamesWithTheFilesOwnPunctuationComeBackAsTheyWere) {
    ConfigHome home;
    // The file's own signs stand here as plain text: the comma, the equals sign, the semicolon,
    // quotes, the backslash, @ and #. A leading blank could be trimmed, the bytes ff fe are not
    // valid UTF-8, and the last name is empty.
    const std::string names[] = {"a, b",  "x=y;z",      "\"quoted\"", "back\\slash", "@at",
                                 " lead", "Zo\xc3\xab", "#hash",      "\xff\xfe!",   ""};
    {
        // The store is used without a game, and the block ends before the second store is made, so
        // what is read below can only come from the file.
        FileStore store(DefaultStorePath());
        for (size_t i = 0; i < std::size(names); ++i)
            store.WriteText("Tumblor", "High-" + Two(static_cast<int>(i) + 1), "Name", names[i]);
        ASSERT_TRUE(store.Commit());
    }
    FileStore again(DefaultStorePath());
    // The default "?" is none of the names, so the empty name at the end shows that its key was
    // found and not merely missing.
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(again.ReadText("Tumblor", "High-" + Two(static_cast<int>(i) + 1), "Name", "?"),
                  names[i]);
}

TEST(FileStore, ValuesThatAreNotNumbersReadBackAsTheDefaults) {
    ConfigHome home;
    // Some of these would get past a loose parser: "5 coins" begins with a number, "0x10" is 16 in
    // another notation, and 99999999999 is made of digits but does not fit in 32 bits.
    const char* garbage[] = {"x1", "1,2", "@Variant(\\0\\0)", "99999999999", "", "5 coins", "0x10"};
    for (const char* bad : garbage) {
        std::string text = "[GameCfg]\nSound=" + std::string(bad) + "\nTheme=" + bad +
                           "\nThmNr=" + bad + "\nSpeed=" + bad + "\n";
        for (int n = 1; n <= 10; ++n) {
            text += "[High-" + Two(n) + "]\n";
            for (const char* key : {"Score", "ETime", "Played", "Wun"})
                text += std::string(key) + "=" + bad + "\n";
            for (int k = 0; k < 12; ++k) text += "Stat-" + Two(k) + "=" + bad + "\n";
        }
        home.Write(text);
        StoreGame g;
        EXPECT_EQ(g.m().SoundSetting, 1) << bad;
        EXPECT_EQ(g.m().ThemeIndex, 1) << bad;
        EXPECT_EQ(g.m().Speed, 50) << bad;
        // The text above has no Name line, so this is the ordinary default and not an answer to a
        // bad value.
        EXPECT_EQ(g.m().Player[0].Name, "NoName");
        for (int n = 1; n <= 10; ++n) {
            const PlayerRecord& r = g.m().Player[n];
            // A bad score falls back to the default of its own place, 150 for the first entry down
            // to 60 for the tenth, and not to 0.
            EXPECT_EQ(r.Score, 160 - 10 * n) << bad;
            EXPECT_EQ(r.ETime, 0) << bad;
            EXPECT_EQ(r.Played, 0) << bad;
            EXPECT_EQ(r.Wun, 0) << bad;
            EXPECT_EQ(r.Stat, (std::array<int16, 12>{})) << bad;
        }
        EXPECT_TRUE(g.windowing.messages.empty()) << "a file with bad values is still read";
    }
}

TEST(FileStore, AFolderWhereTheFileShouldBeIsToldAtStartAndSetAsideAtQuit) {
    ConfigHome home;
    // A folder where the file should be, with something of the player's inside.
    ASSERT_EQ(::mkdir(home.Folder().c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(home.File().c_str(), 0700), 0);
    // The file inside shows after the quit whether the folder was renamed with its contents: it
    // must turn up under the new name.
    WriteBytes(home.File() + "/keep.txt", "mine");
    StoreGame g;
    // A fatal check, because the next line takes the first message and must not do so on an empty
    // list.
    ASSERT_EQ(g.windowing.messages.size(), 1u) << "the player is told at start";
    const std::string& told = g.windowing.messages[0].text;
    EXPECT_TRUE(Contains(told, home.File() + ": it is a folder")) << told;
    EXPECT_TRUE(Contains(told, "kept as " + home.File() + ".unreadable")) << told;
    EXPECT_EQ(g.m().Player[1].Name, "Comet") << "the built-in list";
    g.m().Player[0].Name = "Ann";
    g.Quit();
    EXPECT_EQ(g.windowing.messages.size(), 1u) << "and not again at quit";
    EXPECT_EQ(g.windowing.endedWith, 0);
    EXPECT_EQ(ReadBytes(home.File() + ".unreadable/keep.txt"), "mine");
    EXPECT_EQ(Values(home.Read())["GameCfg/Name"], "Ann");
}

// What stands where the file should be, and what the player is told about it.
struct Unreadable {
    const char* name;
    // Runs when the Tumblor folder exists and nothing stands at File() yet. A failed ASSERT in
    // here only leaves the lambda; the test itself goes on and then fails on its own checks.
    std::function<void(const ConfigHome&)> make;
    // The start of the reason is enough, since the test only looks for it right after the path:
    // "it is 1114113 bytes long" leaves out the rest of the sentence.
    const char* told;
    // Set by the one case that rests on permission bits; the others run for any user.
    bool needsUnprivileged = false;
};

void PrintTo(const Unreadable& u, std::ostream* os) {
    *os << u.name;
}

class UnreadableStore : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableStore, PlaysWithTheDefaultsTellsOnceAndIsKeptUnderANameThatSaysSo) {
    const Unreadable& u = GetParam();
    if (u.needsUnprivileged && Privileged())
        GTEST_SKIP() << "file permissions do not bind the administrator";
    ConfigHome home;
    ASSERT_EQ(::mkdir(home.Folder().c_str(), 0700), 0);
    u.make(home);
    // Taken before the store touches anything, to be compared with what is set aside. For the link
    // cases it is S_IFLNK, so a link must be moved as a link and its target left alone.
    const mode_t type = TypeOf(home.File());

    // Made without waiting for anything (a pipe with no writer would block an open).
    FileStore store(home.File());
    EXPECT_EQ(store.found(), FileStore::Found::Unreadable);
    const std::string notice = store.StartNotice();
    EXPECT_TRUE(
        Contains(notice, "Tumblor cannot read its settings file " + home.File() + ": " + u.told))
        << notice;
    EXPECT_TRUE(Contains(notice, "built-in settings and high-score list")) << notice;
    // With nothing readable, a read hands back the caller's own default.
    EXPECT_EQ(store.ReadText("Tumblor", "GameCfg", "Name", "NoName"), "NoName");

    store.WriteText("Tumblor", "GameCfg", "Name", "Ann");
    // One Commit does both steps: it moves the unreadable thing to its new name and writes a fresh
    // file in its place.
    ASSERT_TRUE(store.Commit()) << store.WhyNotSaved();
    EXPECT_EQ(TypeOf(home.File() + ".unreadable"), type) << "the same thing, under a new name";
    EXPECT_EQ(TypeOf(home.File()), S_IFREG);
    EXPECT_EQ(FileStore(home.File()).ReadText("Tumblor", "GameCfg", "Name", "?"), "Ann");
    // The full list of names also shows that no half-written file stays in the folder.
    EXPECT_EQ(TempFolder::Names(home.Folder()),
              (std::vector<std::string>{"Tumblor.conf", "Tumblor.conf.unreadable"}));
    EXPECT_TRUE(store.StartNotice().empty()) << "it is a store like any other now";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableStore,
    ::testing::Values(
        Unreadable{"NamedPipe",
                   [](const ConfigHome& h) { ASSERT_EQ(::mkfifo(h.File().c_str(), 0600), 0); },
                   "it is a named pipe (FIFO), not a file"},
        Unreadable{"Socket",
                   [](const ConfigHome& h) {
                       const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
                       sockaddr_un addr{};
                       addr.sun_family = AF_UNIX;
                       // sun_path is a short fixed array, 108 bytes on Linux, and strcpy does not
                       // check its room. A long path to the temporary folder has to stop here.
                       ASSERT_LT(h.File().size(), sizeof addr.sun_path);
                       std::strcpy(addr.sun_path, h.File().c_str());
                       // bind puts the socket into the folder, and it stays there after close, so
                       // nothing has to be listening for the test.
                       ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
                       ::close(s);
                   },
                   "it is a socket, not a file"},
        Unreadable{
            "LinkToADevice",
            [](const ConfigHome& h) { ASSERT_EQ(::symlink("/dev/zero", h.File().c_str()), 0); },
            "it is a device, not a file"},
        Unreadable{"HundredGigabytesSparse",
                   [](const ConfigHome& h) {
                       // The file begins like a good store, so the refusal can only rest on its
                       // length.
                       WriteBytes(h.File(), "[GameCfg]\nName=Big\n");
                       // 100 times 2 to the 30th is 107374182400 bytes, the number in the message;
                       // the LL keeps the shift from overflowing an int. truncate only sets the
                       // length, so on a file system with sparse files the disk is not filled.
                       ASSERT_EQ(::truncate(h.File().c_str(), 100LL << 30), 0);
                   },
                   "it is 107374182400 bytes long, and a settings file of Tumblor is never more "
                   "than 1088 KiB (1114112 bytes)"},
        Unreadable{"OneByteOverTheLimit",
                   [](const ConfigHome& h) {
                       const std::string head = "[GameCfg]\nName=Big\n";
                       // The head is 19 bytes and kMostBytes is 1114112, so 1114094 semicolons
                       // bring the file to 1114113, one more than is read.
                       WriteBytes(h.File(),
                                  head + std::string(FileStore::kMostBytes + 1 - head.size(), ';'));
                   },
                   "it is 1114113 bytes long"},
        Unreadable{
            "LinkLoop",
            [](const ConfigHome& h) { ASSERT_EQ(::symlink("Tumblor.conf", h.File().c_str()), 0); },
            "Too many levels of symbolic links"},
        Unreadable{"NoPermissionToRead",
                   [](const ConfigHome& h) {
                       WriteBytes(h.File(), "[GameCfg]\nName=Secret\n");
                       // Mode 0200 leaves writing but not reading. The folder keeps 0700, so the
                       // file can still be renamed, which asks for rights on the folder and not on
                       // the file.
                       ASSERT_EQ(::chmod(h.File().c_str(), 0200), 0);
                   },
                   "Permission denied", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileStore, AStoreOfExactlyTheLimitIsRead) {
    ConfigHome home;
    const std::string head = "[GameCfg]\nName=Big\n";
    // The same text as in the case one byte over the limit, with 1114093 semicolons: together they
    // fix the limit as the last length that is read.
    home.Write(head + std::string(FileStore::kMostBytes - head.size(), ';'));
    FileStore store(home.File());
    EXPECT_EQ(store.found(), FileStore::Found::Store);
    EXPECT_EQ(store.ReadText("Tumblor", "GameCfg", "Name", "?"), "Big");
    EXPECT_TRUE(store.StartNotice().empty());
}

TEST(FileStore, ASecondUnreadableFileGetsANumberAndTheFirstStays) {
    ConfigHome home;
    home.Write("first");
    // Takes the first name for things set aside, so the pipe made next has to get another.
    ASSERT_EQ(::rename(home.File().c_str(), (home.File() + ".unreadable").c_str()), 0);
    ASSERT_EQ(::mkfifo(home.File().c_str(), 0600), 0);
    FileStore store(home.File());
    // The blank after the 2 belongs to the check: without it ".unreadable.20" would pass too.
    // Numbers begin at 2, the plain name counting as the first.
    EXPECT_TRUE(Contains(store.StartNotice(), "kept as " + home.File() + ".unreadable.2 "))
        << store.StartNotice();
    // No value was written to this store, and Commit still sets the pipe aside.
    ASSERT_TRUE(store.Commit());
    EXPECT_EQ(ReadBytes(home.File() + ".unreadable"), "first");
    EXPECT_EQ(TypeOf(home.File() + ".unreadable.2"), S_IFIFO);
}

TEST(FileStore, AnUnreadableFileThatCannotBeSetAsideIsKeptAndNothingIsWritten) {
    if (Privileged()) GTEST_SKIP() << "file permissions do not bind the administrator";
    ConfigHome home;
    home.Write("[GameCfg]\nName=Secret\n");
    ASSERT_EQ(::chmod(home.File().c_str(), 0), 0);
    // The folder can be listed and entered but not changed. A rename needs write permission on the
    // folder, so setting the file aside fails whatever the file's own mode is.
    ASSERT_EQ(::chmod(home.Folder().c_str(), 0500), 0);
    StoreGame g;
    ASSERT_EQ(g.windowing.messages.size(), 1u);
    const std::string told = g.windowing.messages[0].text;
    EXPECT_TRUE(Contains(told,
                         "Tumblor cannot set it aside in its folder (Permission denied), "
                         "so nothing will be saved when you quit."))
        << told;
    g.Quit();
    EXPECT_EQ(g.windowing.endedWith, 1) << "nothing could be saved";
    ::chmod(home.Folder().c_str(), 0700);
    ::chmod(home.File().c_str(), 0600);
    // The modes were put back just above so that the test itself can read the file.
    EXPECT_EQ(home.Read(), "[GameCfg]\nName=Secret\n");
    EXPECT_EQ(TempFolder::Names(home.Folder()), std::vector<std::string>{"Tumblor.conf"});
}

TEST(FileStore, AFileWhereTheFolderShouldBeFailsTheQuitWithTheSystemsReason) {
    ConfigHome home;
    // A plain file stands where the folder should be, so a path below it fails with ENOTDIR. At
    // the start that counts as no store yet; at the quit it is an error that the player is told.
    WriteBytes(home.Folder(), "not a folder");
    StoreGame g;
    EXPECT_TRUE(g.windowing.messages.empty()) << "nothing to read is a first run";
    g.Quit();
    ASSERT_EQ(g.windowing.messages.size(), 1u);
    const std::string told = g.windowing.messages[0].text;
    EXPECT_TRUE(Contains(told, "could not save your settings and high scores to " + home.File() +
                                   " (" + std::strerror(ENOTDIR) + ")."))
        << told;
    EXPECT_EQ(g.windowing.endedWith, 1);
    EXPECT_EQ(ReadBytes(home.Folder()), "not a folder");
}

TEST(FileStore, AReadOnlyFileOrFolderIsLeftAsItWas) {
    if (Privileged()) GTEST_SKIP() << "file permissions do not bind the administrator";
    // Two rounds: a read-only file in a writable folder, then a writable file in a read-only
    // folder. In the first a rename could still replace the file, as that asks only for rights on
    // the folder, yet the store must leave it alone.
    for (bool folder : {false, true}) {
        ConfigHome home;
        home.Write("[GameCfg]\nName=Old\n");
        const std::string target = folder ? home.Folder() : home.File();
        ASSERT_EQ(::chmod(target.c_str(), folder ? 0555 : 0444), 0);
        FileStore store(home.File());
        store.WriteText("Tumblor", "GameCfg", "Name", "New");
        EXPECT_FALSE(store.Commit()) << folder;
        // Both rounds give the same reason, the system's own text for EACCES.
        EXPECT_EQ(store.WhyNotSaved(), std::strerror(EACCES)) << folder;
        ::chmod(target.c_str(), folder ? 0755 : 0644);
        EXPECT_EQ(home.Read(), "[GameCfg]\nName=Old\n") << folder;
        EXPECT_EQ(TempFolder::Names(home.Folder()), std::vector<std::string>{"Tumblor.conf"});
    }
}

TEST(FileStore, ACommitReplacesTheFileWholeAndLeavesNothingBeside) {
    ConfigHome home;
    home.Write("[GameCfg]\nName=Old\n[Other]\nKept=yes\n");
    // A mode that new files seldom get by themselves, so finding it after the commit means that it
    // was carried over from the old file.
    ASSERT_EQ(::chmod(home.File().c_str(), 0640), 0);
    struct stat before {};
    ASSERT_EQ(::stat(home.File().c_str(), &before), 0);
    FileStore store(home.File());
    EXPECT_EQ(store.ReadText("Tumblor", "GameCfg", "Name", "?"), "Old");
    // Edited in place by another program during the game.
    {
        std::ofstream out(home.File(), std::ios::binary | std::ios::trunc);
        out << "[GameCfg]\nName=Edited meanwhile\n[Other]\nKept=yes\n";
    }
    // Taken again so that the comparison below is with the file as it stands right before the
    // commit, after the other program's edit.
    ASSERT_EQ(::stat(home.File().c_str(), &before), 0);
    EXPECT_EQ(store.ReadText("Tumblor", "GameCfg", "Name", "?"), "Old") << "read once, at start";

    store.WriteText("Tumblor", "GameCfg", "Name", "New");
    ASSERT_TRUE(store.Commit());

    // A new file was put in place of the old one, not the old one rewritten where it stood, so
    // the file is at every moment either the old one or the new one.
    struct stat after {};
    ASSERT_EQ(::stat(home.File().c_str(), &after), 0);
    // Two files that exist at once on one file system have different inode numbers. A file written
    // in place, as by the stream above, would have kept its number.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0640u) << "the player's permissions stay";
    // [Other] stays as it was, and of Name only the value this store was given is left, not the
    // one edited meanwhile.
    EXPECT_EQ(home.Read(), "[GameCfg]\nName=New\n[Other]\nKept=yes\n");
    EXPECT_EQ(TempFolder::Names(home.Folder()), std::vector<std::string>{"Tumblor.conf"});
}

TEST(FileStore, AStoreThatIsALinkToAFileElsewhereStaysOne) {
    ConfigHome home;
    ASSERT_EQ(::mkdir(home.Folder().c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((home.dir / "dotfiles").c_str(), 0700), 0);
    WriteBytes(home.dir / "dotfiles/tumblor.conf", "[GameCfg]\nName=Old\n");
    // A relative link counts from the folder it stands in, so from Tumblor this leads to dotfiles
    // beside it.
    ASSERT_EQ(::symlink("../dotfiles/tumblor.conf", home.File().c_str()), 0);
    FileStore store(home.File());
    EXPECT_EQ(store.ReadText("Tumblor", "GameCfg", "Name", "?"), "Old");
    store.WriteText("Tumblor", "GameCfg", "Name", "New");
    ASSERT_TRUE(store.Commit());
    // A rename onto the link's own path would have put a plain file there, so the commit has to
    // replace the file the link points to.
    EXPECT_EQ(TypeOf(home.File()), S_IFLNK);
    EXPECT_EQ(ReadBytes(home.dir / "dotfiles/tumblor.conf"), "[GameCfg]\nName=New\n");
    EXPECT_EQ(TempFolder::Names(home.dir / "dotfiles"), std::vector<std::string>{"tumblor.conf"});
}

TEST(FileStore, NothingOfTheWriteGoesThroughTheTemporaryFolder) {
    ConfigHome home;
    const char* was = std::getenv("TMPDIR");
    // Copied before TMPDIR is changed, because setenv may overwrite the text that was points to.
    const std::string saved = was ? was : "";
    ::setenv("TMPDIR", (home.dir / "no-such-folder").c_str(), 1);
    // TMPDIR now names a folder that does not exist, so an attempt to make a file there would fail
    // and the commit with it.
    FileStore store(home.File());
    store.WriteText("Tumblor", "GameCfg", "Name", "Ann");
    // Kept in a variable so that the environment is put back before the checks are made.
    const bool committed = store.Commit();
    if (was)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_TRUE(committed) << store.WhyNotSaved();
    EXPECT_EQ(home.Read(), "[GameCfg]\nName=Ann\n");
}

// Every value of the game's own at its longest: names of ten characters that are written four
// bytes each, numbers at the far end of their ranges.
void EveryValueAtItsLongest(Machine& m) {
    // A control character and a hex digit after it, each written "\x..", and the quotes a ';'
    // brings.
    const std::string longest = std::string(
        "\x01"
        "A\x02"
        "B\x03"
        "C\x04"
        "D\x05;",
        10);
    // Player[0], the current player, is filled as well as the list. The literal above is split
    // after its escapes because \x takes in all hex digits that follow: "\x01A" would be one
    // character.
    for (PlayerRecord& r : m.Player) {
        r.Name = longest;
        // 32767 is the largest 16-bit value; the time below is the largest 32-bit one, ten digits
        // long.
        r.Score = r.Played = r.Wun = 32767;
        r.ETime = 2147483647;
        r.Stat.fill(32767);
    }
    // The sign makes -32768 the longest 16-bit number, six characters against five for 32767.
    m.SoundSetting = -32768;
    m.Speed = 500;
    m.Volume = 100;
    m.Scale = kMaxScale;
}

TEST(FileStore, TheLargestStoreTheGameWritesFromAFileItReadIsReadBackWhole) {
    // The others' lines the game keeps whole: a note of 1 MiB under a section of the player's,
    // with the file's own line ends.
    ConfigHome home;
    std::string others = "[Notes]\r\n;";
    // The 2 taken off is the room for the closing line end, so the text comes to exactly
    // kOthersBytes.
    others += std::string(FileStore::kOthersBytes - others.size() - 2, 'n') + "\r\n";
    ASSERT_EQ(others.size(), FileStore::kOthersBytes);
    home.Write(others);
    StoreGame g;
    EveryValueAtItsLongest(g.m());
    g.Quit();
    ASSERT_EQ(g.windowing.endedWith, 0) << g.windowing.messages.size();
    const std::string written = home.Read();
    EXPECT_LE(written.size(), FileStore::kMostBytes);
    // What the file has grown by is the game's own part, and it may take up less than a quarter of
    // the room set aside for it.
    EXPECT_LT(written.size() - others.size(), FileStore::kOwnRoom / 4)
        << "the game's own keys at their longest leave the room for them well free";
    EXPECT_TRUE(Contains(written, others)) << "the note kept byte for byte";

    FileStore again(home.File());
    ASSERT_EQ(again.found(), FileStore::Found::Store) << again.StartNotice();
    StoreGame next;
    // g has quit but still exists, so its machine serves as the record of what was saved.
    const Machine& a = g.m();
    const Machine& b = next.m();
    // Entry 0 is compared by name alone, since the file keeps only GameCfg/Name of the current
    // player; the entries 1 to 10 are saved whole and compared whole on the next line.
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(b.Player[n].Name, a.Player[n].Name) << n;
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(b.Player[n], a.Player[n]) << n;
    EXPECT_EQ(b.SoundSetting, a.SoundSetting);
    EXPECT_EQ(b.Volume, a.Volume);
    next.Quit();
    // EXPECT_TRUE on the comparison and not EXPECT_EQ, which would print more than a megabyte of
    // text when it fails.
    EXPECT_TRUE(home.Read() == written) << "and written again as it was";
}

TEST(FileStore, AStoreOfTheGamesOwnNearTheOldLimitComesBackAtTheNextStart) {
    // A store the game wrote, with a long note under a section of the player's: 1,048,376 bytes.
    ConfigHome home;
    {
        StoreGame first;
        first.m().Player[0].Name = "Ann";
        first.Quit();
    }
    const std::string store = home.Read();
    std::string note = "[Mine]\n;";
    // The note takes what the store and its own 8-byte beginning leave, less 1 for the final line
    // end. The file comes to 1,048,376 bytes, 200 short of 1 MiB, so the little that the next quit
    // adds matters.
    note += std::string(1'048'376 - store.size() - note.size() - 1, 'x') + "\n";
    home.Write(note + store);
    ASSERT_EQ(home.Read().size(), 1'048'376u);
    {
        StoreGame g;
        EXPECT_TRUE(g.windowing.messages.empty());
        // 5000 beats the 150 of the first place, so the quit puts Ann at the top of the list.
        g.m().Player[0].Score = 5000;  // enters the list
        g.Quit();
    }
    StoreGame next;
    // The text after << is worked out only when the check fails, so messages[0] is not reached on
    // an empty list.
    EXPECT_TRUE(next.windowing.messages.empty()) << next.windowing.messages[0].text;
    EXPECT_EQ(next.m().Player[0].Name, "Ann");
    EXPECT_EQ(next.m().Player[1].Score, 5000);
    EXPECT_EQ(next.m().Player[1].Name, "Ann");
    // Only the front of the file is compared, since the list after the note has changed with the
    // new score.
    EXPECT_TRUE(home.Read().compare(0, note.size(), note) == 0) << "the note kept";
}

TEST(FileStore, WhatAnotherProgramWritesDuringTheGameIsKeptAndTheGamesOwnKeysAreTheGames) {
    ConfigHome home;
    home.Write("[GameCfg]\nName=Ann\nSpeed=80\n");
    StoreGame g;
    // During the game: a section and a key of someone else's, and the game's own speed changed.
    home.Write("[Backup]\nwhen=today\n\n[GameCfg]\nName=Ann\nSpeed=300\nColour=red\n");
    // The quit starts from the file as it is now and sets the game's own keys in it. Starting from
    // what was read at the beginning would lose [Backup] and Colour.
    g.Quit();
    const std::string after = home.Read();
    EXPECT_TRUE(Contains(after, "[Backup]\nwhen=today\n")) << after;
    EXPECT_TRUE(Contains(after, "\nColour=red\n")) << after;
    // The game read 80 at its start and did not change it, and the 300 written meanwhile gives way
    // to that.
    EXPECT_EQ(Values(after)["GameCfg/Speed"], "80") << "the game's value, as it played";
}

TEST(FileStore, AStoreThatGrowsPastTheLimitDuringTheGameIsSetAsideAtQuit) {
    for (bool tooLarge : {true, false}) {
        ConfigHome home;
        home.Write("[GameCfg]\nName=Ann\n");
        StoreGame g;
        // The first text is 20 bytes over kMostBytes, so it cannot be read at all. The second is
        // 92 bytes under it and can be read, but 92 bytes do not hold the game's own keys.
        const std::string grown =
            tooLarge ? "[GameCfg]\nName=Ann\n;" + std::string(FileStore::kMostBytes, 'x')
                     // Others' lines that fit, but not together with the game's own.
                     : "[Big]\n;" + std::string(FileStore::kMostBytes - 100, 'x') + "\n";
        home.Write(grown);
        ::testing::internal::CaptureStderr();
        g.Quit();
        // The quit itself succeeds, so the note about the file set aside is looked for on the
        // error stream and not among the messages.
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(g.windowing.endedWith, 0);
        EXPECT_TRUE(ReadBytes(home.File() + ".unreadable") == grown) << "kept as it was";
        EXPECT_TRUE(Contains(said, "it is kept as " + home.File() + ".unreadable")) << said;
        EXPECT_EQ(Values(home.Read())["GameCfg/Name"], "Ann");
        // The grown text was left out of the new store; carried over, it would have made a file
        // that the next start refuses.
        EXPECT_LE(home.Read().size(), FileStore::kMostBytes);
    }
}

TEST(FileStore, ADanglingLinkIsFollowedWhenItsFolderIsThereAndNothingIsReplacedOtherwise) {
    for (bool folderThere : {true, false}) {
        ConfigHome home;
        ASSERT_EQ(::mkdir(home.Folder().c_str(), 0700), 0);
        // In one round only the last step of the link's path is missing, in the other the folder
        // as well.
        if (folderThere) {
            ASSERT_EQ(::mkdir((home.dir / "dotfiles").c_str(), 0700), 0);
        }
        ASSERT_EQ(::symlink("../dotfiles/tumblor.conf", home.File().c_str()), 0);
        StoreGame g;
        EXPECT_TRUE(g.windowing.messages.empty()) << "nothing there yet: a first run";
        g.m().Player[0].Name = "Ann";
        g.Quit();
        EXPECT_EQ(TypeOf(home.File()), S_IFLNK) << "the link stays a link";
        if (folderThere) {
            EXPECT_EQ(g.windowing.endedWith, 0);
            // The new file is made at the far end of the link, in the folder that was waiting for
            // it.
            EXPECT_EQ(Values(ReadBytes(home.dir / "dotfiles/tumblor.conf"))["GameCfg/Name"], "Ann");
        } else {
            EXPECT_EQ(g.windowing.endedWith, 1);
            ASSERT_EQ(g.windowing.messages.size(), 1u);
            // The message gives the target as the link has it, joined to the link's folder, with
            // the ".." still in it.
            EXPECT_TRUE(Contains(g.windowing.messages[0].text,
                                 "(it is a symbolic link to " + home.Folder() +
                                     "/../dotfiles/tumblor.conf, whose folder does not exist)"))
                << g.windowing.messages[0].text;
            // TypeOf gives 0 for a path where nothing stands.
            EXPECT_EQ(TypeOf(home.dir / "dotfiles"), 0u) << "no folder made for it";
        }
        EXPECT_EQ(TempFolder::Names(home.Folder()), std::vector<std::string>{"Tumblor.conf"});
    }
}

TEST(FileStore, NewFilesOfEarlierWritesGoAtStartAndNothingElse) {
    ConfigHome home;
    ASSERT_EQ(::mkdir(home.Folder().c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((home.dir / "real").c_str(), 0700), 0);
    // Leftovers are looked for beside the file the link leads to, and under that file's name,
    // game.conf.
    ASSERT_EQ(::symlink("../real/game.conf", home.File().c_str()), 0);
    const std::string real = home.dir / "real";
    // Only the first two go: the target's name, ".new-" and then exactly eight letters or digits.
    // The others miss it by another file's name, by three characters for eight, by a further
    // ending and by a hyphen among the eight.
    for (const char* name :
         {"game.conf.new-abcdEF12", "game.conf.new-00000000", "Tumblor.conf.new-abcdEF12",
          "game.conf.new-abc", "game.conf.new-abcdEF12.txt", "game.conf.new-abcd-F12"})
        WriteBytes(real + "/" + name, "half a store");
    // The folder and the link next to it have endings of eight letters or digits too, so only
    // their not being plain files keeps them.
    ASSERT_EQ(::mkdir((real + "/game.conf.new-folder12").c_str(), 0700), 0);
    ASSERT_EQ(::symlink("elsewhere", (real + "/game.conf.new-linkLink").c_str()), 0);
    RemoveLeftoverWrites(home.File());
    EXPECT_EQ(TempFolder::Names(real),
              (std::vector<std::string>{"Tumblor.conf.new-abcdEF12", "game.conf.new-abc",
                                        "game.conf.new-abcd-F12", "game.conf.new-abcdEF12.txt",
                                        "game.conf.new-folder12", "game.conf.new-linkLink"}));
}

TEST(StorePath, TheConfigurationFolderIsTakenAsTheEnvironmentGivesItWhenItIsAbsolute) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // Copied before the first setenv, which may overwrite what the two pointers lead to. Further
    // down the pointers are only tested for null.
    const std::string savedConfig = config ? config : "", savedHome = home ? home : "";
    ::setenv("HOME", "/home/ann\xff", 1);
    struct Row {
        const char* config;  // null: not set
        std::string path;
    };
    // An absolute path is used as it is, bytes that are not UTF-8 included, and the slash at the
    // end of "/cfg/" is not doubled. A relative path, an empty one and a variable not set all lead
    // to .config under HOME.
    for (const Row& r : {Row{"/cfg/\xfe\xff-bytes", "/cfg/\xfe\xff-bytes/Tumblor/Tumblor.conf"},
                         Row{"/cfg/", "/cfg/Tumblor/Tumblor.conf"},
                         Row{"relative/cfg", "/home/ann\xff/.config/Tumblor/Tumblor.conf"},
                         Row{"", "/home/ann\xff/.config/Tumblor/Tumblor.conf"},
                         Row{nullptr, "/home/ann\xff/.config/Tumblor/Tumblor.conf"}}) {
        if (r.config)
            ::setenv("XDG_CONFIG_HOME", r.config, 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(DefaultStorePath(), r.path) << (r.config ? r.config : "(not set)");
    }
    if (config)
        ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    if (home)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

}  // namespace
}  // namespace tumblor::ini
