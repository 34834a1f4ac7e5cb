// The file system on Qt: theme listings, whole files, pictures and their size limit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

#include "game/Game.h"
#include "platform/headless/CountingDisplay.h"
#include "platform/headless/FakeWake.h"
#include "platform/headless/MemorySettings.h"
#include "platform/headless/RunUntilIdle.h"
#include "platform/headless/ScriptedRandom.h"
#include "platform/headless/VirtualClock.h"
#include "platform/qt/QtFiles.h"
#include "tests/fakes/Harness.h"
#include "tests/fakes/RecordingSound.h"
#include "tests/fakes/RecordingWindowing.h"

namespace tumblor::qt {
namespace {

// Puts real files, folders, links and pipes into temporary folders and checks what QtFiles lists,
// reads, decodes or refuses. Each test has a folder of its own, which QTemporaryDir removes at the
// end, so no test sees another's files. Paths reach QtFiles as the bytes the file system uses,
// which is what the conversion here yields. The last test goes further and runs a whole headless
// game on the same file class, to see in which order the theme files arrive in its menu.
std::string Path(const QTemporaryDir& dir, const QString& name) {
    return QFile::encodeName(dir.filePath(name)).toStdString();
}

// The file is closed when f goes out of scope, so its bytes are on disk once this returns. A
// failed open ends only this helper, not the test that called it.
void Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(QtFiles, ListsOrdinaryVisibleFilesMatchingThePatternInAnyCase) {
    QTemporaryDir dir;
    // Only the first three names qualify. The others are hidden by a leading dot, have another
    // ending, lack the dot before "Thm", or carry a further ending after it.
    for (const char* name :
         {"Classic.Thm", "gems.thm", "SPACE.THM", ".Hidden.Thm", "notes.txt", "Thm", "x.Thm.bak"})
        Write(dir, name, "x");
    QDir(dir.path()).mkdir("Folder.Thm");
    QDir(dir.path()).mkdir("real");
    // A link to a folder counts as a folder, even though its own name matches the pattern.
    ASSERT_EQ(::symlink(QFile::encodeName(dir.filePath("real")).constData(),
                        QFile::encodeName(dir.filePath("Linked.Thm")).constData()),
              0);
    std::vector<std::string> names = QtFiles().List(dir.path().toStdString(), "*.Thm");
    // Sorted by byte value, capitals before small letters, so the test does not depend on the
    // order in which the folder is listed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Classic.Thm", "SPACE.THM", "gems.thm"}));
}

TEST(QtFiles, MissingFolderListsNothing) {
    EXPECT_TRUE(QtFiles().List("/nonexistent/tumblor/Gfx", "*.Thm").empty());
}

TEST(QtFiles, ReadsAFileWholeByteForByte) {
    QTemporaryDir dir;
    // The length is given because the constructor would otherwise stop at the first zero byte. The
    // 32 bytes are the 31 written characters and the literal's closing zero, so the file has a
    // zero in its middle and another at its end.
    const QByteArray bytes("line one\r\nline two\0with a zero\n", 32);
    Write(dir, "manual.txt", bytes);
    QtFiles files;
    EXPECT_EQ(files.ReadWhole(Path(dir, "manual.txt")), bytes.toStdString());
    EXPECT_FALSE(files.ReadWhole(Path(dir, "missing.txt")));
    EXPECT_FALSE(files.ReadWhole(dir.path().toStdString())) << "a folder is not a file";
}

TEST(QtFiles, LoadsAPictureWhateverItsNameEndsInAsOpaquePixels) {
    QTemporaryDir dir;
    QImage image(435, 37, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    // Three different channel values reveal a swap of red and blue: 255, 128, 1 must come back as
    // 0x00FF8001, with the top byte zero although the pixel was saved with alpha 255.
    image.setPixel(0, 0, qRgba(255, 128, 1, 255));
    image.setPixel(434, 36, qRgba(1, 2, 3, 255));
    // The format is named because QImage would otherwise choose it by the file's ending, and
    // ".Thm" tells it nothing.
    ASSERT_TRUE(image.save(dir.filePath("Classic.Thm"), "PNG"));
    const std::optional<Surface> s = QtFiles().LoadPicture(Path(dir, "Classic.Thm"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, 435);
    EXPECT_EQ(s->height, 37);
    EXPECT_EQ(s->At(0, 0), 0x00FF8001u);
    EXPECT_EQ(s->At(434, 36), 0x00010203u);
    EXPECT_EQ(s->At(100, 10), 0x000A141Eu);
}

TEST(QtFiles, RefusesWhatIsNoPictureAndPicturesLargerThanTheLimit) {
    QTemporaryDir dir;
    Write(dir, "Text.Thm", "not a picture at all");
    // One pixel over the limit on one side and only two on the other: the pictures are tiny in
    // area, so it is the length of a side that gets them refused.
    const int over = QtFiles::kMaxPictureSide + 1;
    QImage wide(over, 2, QImage::Format_RGB32);
    wide.fill(Qt::white);
    ASSERT_TRUE(wide.save(dir.filePath("Wide.Thm"), "PNG"));
    QImage tall(2, over, QImage::Format_RGB32);
    tall.fill(Qt::white);
    ASSERT_TRUE(tall.save(dir.filePath("Tall.Thm"), "PNG"));
    QtFiles files;
    EXPECT_FALSE(files.LoadPicture(Path(dir, "Text.Thm")));
    EXPECT_FALSE(files.LoadPicture(Path(dir, "Wide.Thm")));
    EXPECT_FALSE(files.LoadPicture(Path(dir, "Tall.Thm")));
    EXPECT_FALSE(files.LoadPicture(Path(dir, "Missing.Thm")));
    // What a refused picture claims, so the player can be told why.
    EXPECT_EQ(files.PictureSize(Path(dir, "Wide.Thm")), (std::pair{over, 2}));
    EXPECT_EQ(files.PictureSize(Path(dir, "Tall.Thm")), (std::pair{2, over}));
    // A size comes back only where a picture's header can be read; text and a missing file give
    // none.
    EXPECT_FALSE(files.PictureSize(Path(dir, "Text.Thm")));
    EXPECT_FALSE(files.PictureSize(Path(dir, "Missing.Thm")));
}

TEST(QtFiles, ReadsTheStartOfAFileAndNeverMore) {
    QTemporaryDir dir;
    const std::string big = Path(dir, "manual.txt");
    // A sparse file of 100 GB: read whole, it would take all the memory there is.
    {
        QFile f(dir.filePath("manual.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("The manual begins here.");
        // 100 x 2^30 bytes; the LL keeps the shift from overflowing a 32-bit int. Growing the file
        // this way writes no data, so it takes next to no disk space where sparse files are
        // supported.
        ASSERT_TRUE(f.resize(100LL << 30));
    }
    QtFiles files;
    const std::optional<std::string> start = files.ReadStart(big, 4 * 1024 * 1024 + 4);
    ASSERT_TRUE(start);
    // The result has exactly the asked-for 4,194,308 bytes: the 23 written characters, then zeros
    // from the part of the file that was never written.
    EXPECT_EQ(start->size(), 4u * 1024 * 1024 + 4);
    EXPECT_EQ(start->substr(0, 23), "The manual begins here.");
    EXPECT_EQ(files.ReadStart(big, 3), "The");
    Write(dir, "short.txt", "short");
    // A file shorter than the limit comes back whole, without padding.
    EXPECT_EQ(files.ReadStart(Path(dir, "short.txt"), 100), "short");
}

TEST(QtFiles, APipeOrFolderNamedLikeAGameFileIsNeverOpened) {
    QTemporaryDir dir;
    // A pipe with no writer: opening it to read would wait for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("manual.txt")).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("Pipe.Thm")).constData(), 0600), 0);
    QDir(dir.path()).mkdir("Folder.Thm");
    QtFiles files;
    // A call that did open the pipe would hang the test here rather than fail it, so the kind of
    // file has to be found out before opening.
    EXPECT_FALSE(files.ReadStart(Path(dir, "manual.txt"), 100));
    EXPECT_FALSE(files.ReadWhole(Path(dir, "manual.txt")));
    EXPECT_FALSE(files.LoadPicture(Path(dir, "Pipe.Thm")));
    EXPECT_FALSE(files.PictureSize(Path(dir, "Pipe.Thm")));
    EXPECT_TRUE(files.List(dir.path().toStdString(), "*.Thm").empty());
}

TEST(QtFiles, FoldersAndNamesThatAreNotUtf8AreUsedByteForByte) {
    QTemporaryDir dir;
    // The bytes FF and FE occur in no valid UTF-8 text, so a folder name that passed through a
    // decoding and back could come out changed and no longer be found.
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/Gfx-\xff\xfe";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    QImage image(435, 37, QImage::Format_RGB32);
    image.fill(QColor(1, 2, 3));
    QByteArray png;
    {
        // The picture is encoded in memory first, so that its file can be created through fopen
        // with the raw bytes of its name.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "PNG"));
    }
    // E9 opens a three-byte sequence in UTF-8, but a plain dot follows it, so this name is invalid
    // as well.
    const std::string theme = folder + "/Caf\xe9.Thm";
    {
        std::FILE* f = std::fopen(theme.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(png.constData(), 1, static_cast<std::size_t>(png.size()), f);
        std::fclose(f);
    }
    QtFiles files;
    EXPECT_EQ(files.List(folder, "*.Thm"), std::vector<std::string>{"Caf\xe9.Thm"});
    const std::optional<Surface> s = files.LoadPicture(theme);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->At(0, 0), 0x00010203u);
    // The first four bytes of the PNG signature, read back through the same undecodable path.
    EXPECT_EQ(files.ReadStart(theme, 4), std::string("\x89PNG"));
}

// Theme files on disk, listed and read by the real file system, in the Theme menu of the game.
std::vector<std::string> ThemeMenu(const std::vector<std::string>& names) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("Gfx");
    const Surface classic = testing::ClassicThemeSurface();
    // This QImage uses the surface's pixels without copying them, so classic has to outlive it.
    const QImage picture(reinterpret_cast<const uchar*>(classic.pixels.data()), classic.width,
                         classic.height, QImage::Format_RGB32);
    // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
    // returns void.
    for (const std::string& name : names)
        EXPECT_TRUE(
            picture.save(dir.filePath("Gfx/" + QString::fromStdString(name) + ".Thm"), "PNG"));
    headless::VirtualClock clock;
    headless::FakeWake wake;
    headless::CountingDisplay display;
    testing::RecordingSound sound;
    headless::MemorySettings settings;
    QtFiles files;
    testing::RecordingWindowing windowing;
    headless::ScriptedRandom random;
    // Declared after everything it is given, so the game is destroyed first and its services
    // outlive it.
    frmTumblor game(Services{clock, wake, display, sound, settings, files, windowing, random},
                    QFile::encodeName(dir.path()).toStdString());
    game.Start();
    headless::RunUntilIdle(game, clock.nowNs);
    std::vector<std::string> captions;
    // Menu entries count from 1, and the first invisible one ends the list. At most ten captions
    // are gathered, enough for the longest case below, which has nine.
    for (int i = 1; i <= 10 && game.MenuState({Menu::MnuWheelTheme, i}).visible; ++i)
        captions.push_back(game.MenuState({Menu::MnuWheelTheme, i}).caption);
    return captions;
}

TEST(QtFiles, ThemeMenuIsInTheOrderAPersonReadsAccentsAndCaseAside) {
    // The files are given out of order, and the menu holds the captions expected, each with the
    // "&" that marks its access key.
    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> menu;
    };
    // With accents and case set aside, "Ofen" comes before "ÖL" because f precedes l, and "Éclair"
    // before "eis" because c precedes i. Only names still equal after that are told apart by
    // accent and case, which gives Apfel, apfel, Äpfel.
    const Case cases[] = {
        // Accented letters sort with their letters, letter case aside, for every letter.
        {{"Zitrone", "\u00e4pfel", "Birne", "\u00c9clair", "eis", "\u00d6L", "Ofen", "\u00fcber",
          "Uhr"},
         {"&\u00e4pfel", "&Birne", "&\u00c9clair", "&eis", "&Ofen", "&\u00d6L", "&\u00fcber",
          "&Uhr", "&Zitrone"}},
        // Names that read alike: always in the same order, capitals first.
        {{"gems", "GEMS", "Gems", "apfel", "Apfel", "\u00c4pfel"},
         {"&Apfel", "&apfel", "&\u00c4pfel", "&GEMS", "&Gems", "&gems"}},
        // Greek and Cyrillic capitals and small letters alike.
        {{"\u03a9mega", "\u03b1lpha", "\u0416uk", "\u0430ist"},
         {"&\u03b1lpha", "&\u03a9mega", "&\u0430ist", "&\u0416uk"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ThemeMenu(c.files), c.menu);
}

}  // namespace
}  // namespace tumblor::qt
